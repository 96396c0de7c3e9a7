// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/Dialog.h"

#include <QPointer>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// Where each subject stands: the weighted average of its marks, the
// weighting still open, the student's target (typed in its column) and
// what the open work needs to reach it.
class MarksF : public Dialog
{
    Q_OBJECT

public:
    static MarksF* Show();
    // The rows again from the tables.
    void Refresh();

    QTableWidget* StandingTbl;
    QPushButton* CloseBut;

private:
    MarksF();
    void StandingTbl_Changed(QTableWidgetItem* item);

    bool m_filling = false;
    static QPointer<MarksF> s_window;
};
