// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Workload.h"

#include <QWidget>

#include <vector>

// The weeks ahead as bars: a block per deadline in its subject's colour,
// the summed weighting above as a rough sign of effort, the week's first
// day below, clash weeks marked in red.
class WorkloadChart : public QWidget
{
    Q_OBJECT

public:
    explicit WorkloadChart(QWidget* parent);
    void SetWeeks(std::vector<MainM::WorkloadWeek> weeks);
    const std::vector<MainM::WorkloadWeek>& Weeks() const { return m_weeks; }
    // The week whose column holds `point`, or -1.
    int WeekAt(const QPoint& point) const;
    QRect ColumnOf(int week) const;

Q_SIGNALS:
    void WeekPressed(int week);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::vector<MainM::WorkloadWeek> m_weeks;
};
