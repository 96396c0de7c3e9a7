// SPDX-License-Identifier: GPL-3.0-or-later
#include "StripLayout.h"

#include "ProjectF.h"

#include <algorithm>
#include <cmath>

namespace MainM {

namespace {

constexpr int StripWidth = ProjectF::StripWidth;
constexpr int StripHeight = ProjectF::StripHeight;
constexpr int BarWidth = 276;
constexpr int BarHeight = 22;

int Right(const QRect& area)
{
    return area.x() + area.width();
}

int ColumnLeft(const QRect& area, int column)
{
    return Right(area) - StripWidth * (column + 1);
}

// When not all fit, the last place goes to the "and N more" strip.
void SumUpTheRest(StripPlacement& placement, int count)
{
    if (placement.strips.size() >= count || placement.strips.isEmpty())
        return;
    placement.moreStrip = placement.strips.takeLast();
    placement.more = count - int(placement.strips.size());
}

} // namespace

int StripPitch(double scale)
{
    // The screen's pixels decide: at 1.25 a pitch of 27 is 33.75 of them, so
    // the gaps would alternate and some strips touch. The smallest pitch
    // from 27 that is a whole number of the screen's pixels and leaves one
    // at least between strips keeps the gaps equal.
    const double strip = std::ceil(StripHeight * scale - 1e-9);
    for (int pitch = StripHeight + 1; pitch <= StripHeight + 8; ++pitch) {
        const double pixels = pitch * scale;
        if (std::abs(pixels - std::round(pixels)) < 1e-6 && std::round(pixels) - strip >= 1)
            return pitch;
    }
    return StripHeight + 1;
}

int StripColumns(const QRect& area)
{
    const int fit = std::max(1, area.width() / StripWidth);
    return std::min(fit, std::max(2, area.width() / (2 * StripWidth)));
}

StripPlacement ColumnPlacement(int count, const QRect& area, double scale)
{
    const int Pitch = StripPitch(scale);
    // Each column leaves room for the bar under its last strip.
    const int rows = std::max(1, (area.height() - BarHeight) / Pitch);
    const int columns = StripColumns(area);
    StripPlacement placement;
    const int places = std::min(count, rows * columns);
    for (int k = 0; k < places; ++k)
        placement.strips << QPoint(ColumnLeft(area, k / rows), area.top() + (k % rows) * Pitch);
    SumUpTheRest(placement, count);
    const int used = int(placement.strips.size()) + (placement.more > 0 ? 1 : 0);
    const int column = used == 0 ? 0 : (used - 1) / rows;
    const int row = used == 0 ? 0 : (used - 1) % rows + 1;
    placement.bar = QPoint(ColumnLeft(area, column) + StripWidth - BarWidth,
                           area.top() + row * Pitch);
    return placement;
}

StripPlacement TimeLinePlacement(const QList<qint32>& daysToGo, qint32 firstDay, qint32 lastDay,
                                 const QRect& area, double pixelScale)
{
    const int Pitch = StripPitch(pixelScale);
    const int firstTop = area.top() + BarHeight;
    const int lastTop = area.top() + area.height() - StripHeight;
    const qint32 span = lastDay - firstDay;
    // Every project due on the same day (span 0) stands right under the bar.
    const double scale = span <= 0 ? 0.0 : double(lastTop - firstTop) / span;
    const int columns = StripColumns(area);

    // Down the time line: each strip in the rightmost column it clears, else
    // just below the strip in its way, in the column that ends highest.
    QList<int> bottoms(columns, area.top());
    QList<int> columnOf, tops;
    for (const qint32 days : daysToGo) {
        const int wanted = std::clamp(
            int(std::lround(double(days - firstDay) * scale)) + firstTop, firstTop, lastTop);
        int column = 0;
        while (column < columns && bottoms[column] > wanted)
            ++column;
        if (column == columns)
            column = int(std::min_element(bottoms.begin(), bottoms.end()) - bottoms.begin());
        columnOf << column;
        tops << std::max(wanted, bottoms[column]);
        bottoms[column] = tops.constLast() + StripHeight;
    }
    // Up from the bottom: strips pushed below the area move up just enough.
    for (int column = 0; column < columns; ++column) {
        int limit = lastTop;
        for (qsizetype k = tops.size() - 1; k >= 0; --k) {
            if (columnOf[k] == column) {
                tops[k] = std::min(tops[k], limit);
                limit = tops[k] - StripHeight;
            }
        }
    }

    StripPlacement placement;
    placement.bar = QPoint(Right(area) - BarWidth, area.top());
    const bool fits = std::all_of(tops.begin(), tops.end(), [&](int top) { return top >= firstTop; });
    if (fits) {
        for (qsizetype k = 0; k < tops.size(); ++k)
            placement.strips << QPoint(ColumnLeft(area, columnOf[k]), tops[k]);
        return placement;
    }
    // More than the time line can hold: packed in columns under the bar, in
    // order, the rest summed up.
    const int rows = std::max(1, (area.height() - BarHeight) / Pitch);
    const int places = std::min(int(daysToGo.size()), rows * columns);
    for (int k = 0; k < places; ++k)
        placement.strips << QPoint(ColumnLeft(area, k / rows), firstTop + (k % rows) * Pitch);
    SumUpTheRest(placement, int(daysToGo.size()));
    return placement;
}

} // namespace MainM
