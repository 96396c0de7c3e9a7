// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Standing.h"

#include "model/Records.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Marks and targets over the planner's tables: a project's mark follows it
// by its ID through delivery and restore, and its subject through a rename.
namespace MainM {

std::optional<Tenths> MarkOf(qint16 projectId);
// Sets or clears it (nothing); the caller saves the marks file.
void SetMark(const ProjectDef& project, std::optional<Tenths> mark);
// Each mark of an open project takes its project's subject now, so that
// after delivery it is counted there; true when one changed.
bool FollowProjects();
// A project restored under a new ID takes its mark along.
void MoveMark(qint16 from, qint16 to);

std::optional<Tenths> TargetOf(const QString& subject);
void SetTarget(const QString& subject, std::optional<Tenths> target);

// A subject renamed: its marks (of delivered work too) and target follow.
void RenameSubjectInMarks(const QString& before, const QString& after);

struct SubjectStanding
{
    QString subject; // as shown
    Standing standing;
};
// Every subject of the table, in its order, over its open projects and the
// delivered ones given (the archive, and this run's deliveries).
std::vector<SubjectStanding>
AllStandings(const std::vector<std::shared_ptr<ProjectDef>>& delivered);

// "78.5", "78,5", "78.5 %", "78" read as a mark; nothing for anything else
// or outside 0 to 100.
std::optional<Tenths> ReadMark(const QString& text);
// "78.5 %", "78 %" in the user's locale.
QString MarkText(Tenths mark);
// What the rest needs, in words: "72.0 %", "reached", "out of reach", "no
// weighted work left", or nothing without a target.
QString NeededText(const Standing& standing);

} // namespace MainM
