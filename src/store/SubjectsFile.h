// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace MainM {

// "Subjects.txt": one line per subject, its name and its colour number.

// Replaces the subjects table with the file. False, after telling the user
// why, when the file cannot be read and the program must end.
bool LoadSubjects();
// Writes the whole table, and every other file not saved yet; false (the
// user told) when the subjects could not be saved.
bool SaveSubjects();
// Writes the whole table only. When something else changed the file
// meanwhile, its changes and the table's are merged into the table first.
bool WriteSubjectsFile();

// The table from a file's bytes; hidden subjects stay hidden.
void FillSubjects(const QByteArray& bytes);

} // namespace MainM
