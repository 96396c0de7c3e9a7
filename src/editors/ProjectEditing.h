// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class ProjPropF;
class ProjectDef;

// Adding and editing projects in the modal project editor. The editor holds
// its project by ID: whatever changes the tables while it is open, Done
// writes into that project, looked up again then.
namespace MainM {

// Opens the editor on a new project, due today with its weighting not known
// yet; returns when the editor has closed. The project joins the table, and
// takes an ID, only at Done.
void AddProject();
// Opens the editor on the open project with that ID; returns when the
// editor has closed, true when by Done. False at once when it is gone.
bool EditProject(qint16 id);
// Done: the editor's values into its project, or into a new one for an
// added project, or for an edited one that went away meanwhile when the
// user wants the edit kept. False when nothing was stored.
bool StoreProjectEdit(const ProjPropF& editor);
// Copies the editor's values into the project.
void UpdateProject(ProjectDef& project, const ProjPropF& editor);

} // namespace MainM
