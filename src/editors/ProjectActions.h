// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The one-step actions on an open project, from its strip's menu. Each
// finds the project by ID when it acts, rebuilds the list and saves; false
// when the project is gone or the user thought better of it.
namespace MainM {

bool MarkComplete(qint16 id);
// Delivered: off the list, and into the archive with the save.
bool HandIn(qint16 id);
// Asks once, then takes the project out of the list and the files (not
// into the archive); a notice offers Undo for as long as the planner runs.
// A project made from a calendar item declines that item, so that the
// calendar does not bring it back.
bool DeleteProject(qint16 id);
// Brings a deleted project back, under its ID where no open project took
// it meanwhile, and takes its calendar item back in.
bool UndoDelete(qint16 id);

} // namespace MainM
