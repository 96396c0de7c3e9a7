// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

#include <QPointer>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QSpinBox;
class WorkloadChart;

// The weeks ahead, through the last deadline (scrolled beyond twelve): how
// many deadlines each holds, in which subjects,
// and the weeks that crowd them. A bar pressed lists its work; a project
// pressed there opens its editor.
class WorkloadF : public Dialog
{
    Q_OBJECT

public:
    static WorkloadF* Show();
    // Draws the weeks again from the tables (after any change to them).
    void Refresh();

    QScrollArea* ChartArea;
    WorkloadChart* Chart;
    QLabel* WeekLbl;
    QListWidget* WeekList;
    QSpinBox* DeadlinesSpn;
    QSpinBox* HeavySpn;
    QSpinBox* HeavyWeightSpn;
    QPushButton* SaveBut;
    QPushButton* CloseBut;

protected:
    bool event(QEvent* event) override;

private:
    WorkloadF();
    void Chart_WeekPressed(int week);
    void WeekList_Activated(QListWidgetItem* item);
    void Thresholds_Change();
    void SaveBut_Action();

    int m_week = -1;
    static QPointer<WorkloadF> s_window;
};
