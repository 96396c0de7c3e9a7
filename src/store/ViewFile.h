// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace MainM {

// "View.txt": the planner's own view settings beyond "Portable Settings",
// one "key=value" a line in UTF-8, for a person to read. Keys this planner
// does not know are kept as they are.
//   strips=normal|on-top|below   how the strips stack (Stacking)
//   clash-deadlines=3            deadlines in a week that make a clash
//   clash-heavy-deadlines=2      heavy deadlines in a week that make one
//   heavy-weighting=20           per cent from which a deadline is heavy
//   view=column|time-line        the list's view (ViewMode)
//   hidden-subjects=A,B%2C%20C   the subjects taken off the screen, their
//                                names percent-encoded
//   reminders=on|off             desktop reminders of deadlines
//   remind-days-before=1         the lead of every reminder
//   remind-heavy-days-before=7   the lead for heavy or pressing work
// Settings at their defaults are written only once they were changed.

// Sets the settings from the file; a missing or unreadable file, or an
// unknown value, leaves the defaults. The subjects must be loaded first.
void LoadViewFile();
// Saves them, and every other file not saved yet; false (the user told)
// when the file could not be saved.
bool SaveViewFile();
bool WriteViewFile();

} // namespace MainM
