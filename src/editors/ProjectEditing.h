// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class ProjPropF;
class ProjectDef;

// Adding and editing projects in the modal project editor.
namespace MainM {

// Appends a new project, due today with its weighting not known yet, and
// opens the editor on it; returns when the editor has closed. A project the
// user cancels is taken out again, and its ID is not used up.
void AddProject();
// Opens the editor on the project at that index of Projects; returns when
// the editor has closed, true when by Done.
bool EditProject(qint32 index);
// The same for a project known by its record (from a list of its own); false
// at once when the record is no longer in Projects.
bool EditProject(const ProjectDef* project);
// Copies the editor's values into the project at that index.
void UpdateProject(qint32 index, const ProjPropF& editor);

} // namespace MainM
