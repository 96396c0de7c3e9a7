// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Marks.txt": ProjectMarks and SubjectTargets, a line a record: "mark",
// the project's ID, its subject and the mark; or "target", the subject and
// the target; tab-separated and percent-encoded, marks as per cent with one
// decimal ("78.5").
namespace MainM {

// A missing file is empty; an unreadable one leaves the tables empty.
void LoadMarksFile();
// Saves through the checked saves; false when not saved (the user told).
bool SaveMarksFile();
bool WriteMarksFile();

} // namespace MainM
