// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SyncPass.h"

#include <QString>

// Between the planner's tables and a sync pass: what the pass is given, and
// its outcome taken in. Runs where the tables live (the event loop's
// thread); the pass itself may run anywhere.
namespace MainM {

// The projects as tasks, with what sync remembers. Needs the tables, the
// sync files and the archive loaded.
SyncInput TakeSyncInput(const QDateTime& now);

struct SyncTaken
{
    bool projectsChanged = false; // the list needs a rebuild
    bool saved = true;            // false: a save failed (the user told)
};
// The outcome into the tables and the files; each project looked up again
// by its ID, and a field changed here while the pass ran kept as it is now
// (the next pass sends it). Nothing is written when nothing changed.
SyncTaken TakeSyncOutcome(const SyncOutcome& outcome);

// The server's value of a conflict taken after all: into its project, and
// the conflict gone; the next pass sends it on. False when the project is
// gone (the conflict goes all the same).
bool TakeTheirs(const SyncConflict& conflict);
// A conflict as the Sync window lists it.
QString ConflictText(const SyncConflict& conflict);

// "Sent 3, received 2, conflicts 0"
QString SyncSummary(const SyncOutcome& outcome);

} // namespace MainM
