// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The delivered work in "Completed.txt", to look back on and to bring back.
// The archive is only ever read here: it keeps every line it was given.
namespace MainM {

struct ArchiveReading
{
    std::vector<std::shared_ptr<ProjectDef>> projects; // newest first, each once
    QString error;                                     // why it cannot be read
};
// A missing archive is an empty one.
ArchiveReading ReadArchive();

// A copy of the delivered project on the open list again, as Complete,
// under its own ID where no open project holds it, else under a new one
// from the counter; saved, and the list rebuilt by the caller. Returns the
// new project.
std::shared_ptr<ProjectDef> RestoreProject(const ProjectDef& delivered);
// The open project that is this delivered one brought back (the same
// name, subject, due date, weighting and notes), if there is one: a
// delivery is brought back once.
std::shared_ptr<ProjectDef> RestoredCopy(const ProjectDef& delivered);

// Whether the project's name or subject holds `filter` (any letter case).
bool MatchesFilter(const ProjectDef& project, const QString& filter);

} // namespace MainM
