// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

// The list of strips on the screen.
namespace MainM {

// Brings the screen up to date with the tables: orders the projects by time
// left, updates, moves, shows or closes the strips, places the button bar and
// gives it the focus. A strip stays the same window from one rebuild to the
// next while its project is shown.
void DisplayList();
// The same for a rebuild no user asked for (a new day, a changed screen, a
// file changed elsewhere): it never takes the focus from another program.
void RefreshList();

// Brings every strip, and the bar, before other windows: the planner was
// raised or activated. Not when the strips are to stay below.
void RaiseStrips();

// The IDs of the projects on the list, in list order: those with a strip,
// then those summed up in "and N more".
QList<qint16> ListedProjects();
// Moves the keyboard focus from the strip of the project with ID `from`
// (none: the bar) to the next strip in list order, or the one before; past
// either end, to the bar.
void FocusNextStrip(std::optional<qint16> from, bool forward);

// Refreshes TodayInt and every DaysToGo and orders Projects by DaysToGo,
// equal ones keeping their order.
void SortList();
qint32 FirstDay(); // the smaller of 0 and the least DaysToGo
qint32 LastDay();  // the greatest DaysToGo

// Rebuilds the list when the date has changed since the last rebuild;
// called once a minute.
void CheckDate();

} // namespace MainM
