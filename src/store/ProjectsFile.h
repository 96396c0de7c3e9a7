// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace MainM {

// "Projects.txt": the next project ID, then one line per open project.
// "Completed.txt": the archive of delivered projects, only ever appended to.

// Replaces NextProjectID and the projects table with "Projects.txt". False,
// after telling the user why, when the file cannot be read and the program
// must end. `renumbered` gets how many projects repeated an earlier one's ID
// and were given a free one.
bool LoadProjects(int* renumbered = nullptr);
// Archives the delivered projects not yet archived, then rewrites
// "Projects.txt", and every other file not saved yet; false (the user told)
// when the projects could not be saved.
bool SaveProjects();
// The same without the other files. When something else changed
// "Projects.txt" meanwhile, its changes are merged into the table first,
// project by project (known by ID) and field by field.
bool WriteProjectsFiles();

// NextProjectID and the table from the bytes of a projects file; returns
// how many projects took a free ID because theirs was taken already.
int FillProjects(const QByteArray& bytes);

} // namespace MainM
