// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkloadChart.h"

#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// The plot spans the height less both bands. The bottom band holds two 15-pixel rows, dates
// starting 2 pixels below the base line and "clash" starting 16 below, so the text ends 31 pixels
// down.
constexpr int Top = 22;    // room for the effort figure
constexpr int Bottom = 34; // room for the dates
// SetWeeks makes the widget at least this wide per column for every week.
constexpr int MinColumnWidth = 52;
const QColor ClashRed(200, 30, 30);
const QColor ClashBack(255, 228, 225);

// Each project gets a line of the form "name (subject)", or "name (subject, weighting)" when
// WeightingText gives a non-empty text.
QString WeekList(const MainM::WorkloadWeek& week)
{
    QStringList lines;
    for (const auto& project : week.projects) {
        const QString weighting = MainM::WeightingText(project->Weighting);
        lines << QStringLiteral("%1 (%2%3)")
                     .arg(MainM::ExpandStr(project->PName), MainM::ExpandStr(project->Subject),
                          weighting.isEmpty() ? QString() : QStringLiteral(", ") + weighting);
    }
    return lines.join(u'\n');
}

} // namespace

WorkloadChart::WorkloadChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkloadChart"));
    setMouseTracking(true);
    // paintEvent fills the whole rectangle white, so Qt can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WorkloadChart::SetWeeks(std::vector<MainM::WorkloadWeek> weeks)
{
    m_weeks = std::move(weeks);
    // Twelve weeks fill the view; more make it wider, to scroll through.
    const int columns = std::max(MainM::WorkloadWeeks, int(m_weeks.size()));
    // Twelve weeks need 8 + 12 × 52 = 632 pixels, and twenty weeks need 1048, wider than the view.
    setMinimumWidth(8 + columns * MinColumnWidth);
    update();
}

QRect WorkloadChart::ColumnOf(int week) const
{
    // The columns share the width left after a 4-pixel margin on each side: with 632 pixels and 12
    // weeks each is 52 wide, and week 3 starts at x 160. max(1, ...) keeps the divisor above zero
    // when there are no weeks.
    const int count = std::max(1, int(m_weeks.size()));
    const int width = (this->width() - 8) / count;
    return {4 + week * width, 0, width, height()};
}

int WorkloadChart::WeekAt(const QPoint& point) const
{
    // Points in the margins, or in pixels left over by the integer division at the right, fall in
    // no column and give -1.
    for (int week = 0; week < int(m_weeks.size()); ++week) {
        if (ColumnOf(week).contains(point))
            return week;
    }
    return -1;
}

void WorkloadChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Starting at 4 means a block is never taller than a quarter of the plot. With a 174-pixel
    // plot, blocks are 43 high; a week with 6 deadlines makes every block 29 high.
    int most = 4;
    for (const auto& week : m_weeks)
        most = std::max(most, int(week.projects.size()));
    const int plotHeight = height() - Top - Bottom;
    const int block = plotHeight / most;
    const QLocale locale;
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(QColor(210, 210, 210));
    painter.drawLine(0, Top + plotHeight, width(), Top + plotHeight);

    for (int i = 0; i < int(m_weeks.size()); ++i) {
        const MainM::WorkloadWeek& week = m_weeks[size_t(i)];
        const QRect column = ColumnOf(i);
        if (week.clash)
            painter.fillRect(column.adjusted(1, 0, -1, 0), ClashBack);
        // Each bar is three fifths of its column, centred: in a 52-pixel column a bar is 31 wide
        // and starts 10 pixels in.
        const int barWidth = column.width() * 3 / 5;
        const int left = column.left() + (column.width() - barWidth) / 2;
        int bottom = Top + plotHeight;
        // The blocks stack upward from the base line, one per project. Afterwards, bottom is the
        // top of the stack, and the weighting figure is drawn just above it.
        for (const auto& project : week.projects) {
            const QRect piece(left, bottom - block, barWidth, block);
            painter.fillRect(piece.adjusted(0, 1, 0, 0),
                             MainM::FindSubject(project->Subject)->Colour->getColor());
            painter.setPen(QColor(90, 90, 90));
            painter.drawRect(piece.adjusted(0, 1, -1, -1));
            bottom -= block;
        }
        painter.setPen(week.clash ? ClashRed : QColor(60, 60, 60));
        if (week.weighting > 0)
            painter.drawText(QRect(column.left(), bottom - 18, column.width(), 16),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             MainM::PercentText(week.weighting));
        // Clash weeks get bold dates, and the small font is restored after each column.
        QFont dates = small;
        dates.setBold(week.clash);
        painter.setFont(dates);
        painter.drawText(QRect(column.left(), Top + plotHeight + 2, column.width(), 15),
                         Qt::AlignHCenter, locale.toString(week.monday, QStringLiteral("d MMM")));
        if (week.clash)
            painter.drawText(QRect(column.left(), Top + plotHeight + 16, column.width(), 15),
                             Qt::AlignHCenter, tr("clash"));
        painter.setFont(small);
    }
}

void WorkloadChart::mousePressEvent(QMouseEvent* event)
{
    // Presses that fall between columns send no signal.
    const int week = WeekAt(event->position().toPoint());
    if (week >= 0)
        Q_EMIT WeekPressed(week);
}

bool WorkloadChart::event(QEvent* event)
{
    // Handling ToolTip here and returning true replaces Qt's default tooltip. The tip lasts while
    // the pointer stays inside the column's rectangle, and it is hidden over an empty week or
    // outside every column.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int week = WeekAt(help->pos());
        if (week >= 0 && !m_weeks[size_t(week)].projects.empty())
            QToolTip::showText(help->globalPos(), WeekList(m_weeks[size_t(week)]), this,
                               ColumnOf(week));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
