// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// What each piece of work scored, and what the student aims for in each
// subject. Marks are in tenths of a per cent (785 is 78.5 %).
namespace MainM {

// A project's mark, known by the project's ID, which it keeps through
// delivery; the subject as last seen, which the archive's line may not
// know of after a rename.
struct ProjectMark
{
    qint16 projectId = 0;
    QString subject; // stored form
    qint16 mark = 0;
    friend bool operator==(const ProjectMark&, const ProjectMark&) = default;
};

struct SubjectTarget
{
    QString subject; // stored form
    qint16 target = 0;
    friend bool operator==(const SubjectTarget&, const SubjectTarget&) = default;
};

extern std::vector<ProjectMark> ProjectMarks;
extern std::vector<SubjectTarget> SubjectTargets;

} // namespace MainM
