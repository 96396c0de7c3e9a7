// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where the strips and the button bar stand in the screen's free area: pure
// geometry, so that every arrangement can be checked without a window.
// Strips never cover one another, and the bar always lies wholly inside the
// area. Strips that do not fit are summed up by a last strip, "and N more".
namespace MainM {

struct StripPlacement
{
    QList<QPoint> strips; // top-left of each strip that fits, in list order
    int more = 0;         // how many shown projects did not fit
    QPoint moreStrip;     // where the "and N more" strip stands, when `more`
    QPoint bar;
};

// From one strip's top to the next one's in a column, on a screen of this
// scale (device pixels to the planner's): equal gaps of a pixel or more.
int StripPitch(double scale = 1.0);

// How many columns the strips may take: two where the screen has room, and
// more only while they cover no more than half of its width.
int StripColumns(const QRect& area);

// The column view: strips stacked soonest first, a full column continued in
// the next one to its left, the bar under the last strip.
StripPlacement ColumnPlacement(int count, const QRect& area, double scale = 1.0);

// The time-line view: each strip as far down as its days left, between
// `firstDay` and `lastDay`; a strip that would cover another goes to a
// column further left, and when none is free, down to just below the strip
// that is in its way. The bar stands at the top. More than fit are packed
// in columns as in the column view.
StripPlacement TimeLinePlacement(const QList<qint32>& daysToGo, qint32 firstDay, qint32 lastDay,
                                 const QRect& area, double scale = 1.0);

} // namespace MainM
