// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace MainM {

// "Projects.txt": the next project ID, then one line per open project.
// "Completed.txt": the archive of delivered projects, only ever appended to.

// Replaces NextProjectID and the projects table with "Projects.txt". False,
// after telling the user why, when the file cannot be read and the program
// must end.
bool LoadProjects();
// Archives the delivered projects not yet archived, then rewrites
// "Projects.txt", and every other file not saved yet; false (the user told)
// when the projects could not be saved.
bool SaveProjects();
// The same without the other files. When something else changed
// "Projects.txt" meanwhile, its changes and the table's are merged into the
// table first.
bool WriteProjectsFiles();

// NextProjectID and the table from the bytes of a projects file.
void FillProjects(const QByteArray& bytes);

} // namespace MainM
