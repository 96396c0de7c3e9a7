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

// A copy of the delivered project on the open list again, under a new ID
// from the counter and as Complete; saved, and the list rebuilt by the
// caller. Returns the new project.
std::shared_ptr<ProjectDef> RestoreProject(const ProjectDef& delivered);

// Whether the project's name or subject holds `filter` (any letter case).
bool MatchesFilter(const ProjectDef& project, const QString& filter);

} // namespace MainM
