// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Records.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The work ahead, week by week, and the weeks that crowd too much of it
// together. Weightings are per cent of each subject's own grade, so they
// are never added across subjects as if they shared one scale: a clash is
// counted in deadlines.
namespace MainM {

struct ClashRule
{
    int deadlines = 3;          // this many deadlines in a week make a clash
    int heavyDeadlines = 2;     // and so do this many heavy ones
    qint32 heavyWeighting = 20; // per cent from which a deadline is heavy
};
extern ClashRule Clashes; // as the user set it

// The weeks shown: at least these, and on through the week of the last
// open deadline, but no further than the most (a date typed far out would
// otherwise give a chart of centuries).
constexpr int WorkloadWeeks = 12;
constexpr int MostWorkloadWeeks = 104;

struct SubjectLoad
{
    QString subject; // as the projects name it
    int deadlines = 0;
    qint32 weighting = 0; // summed over known weightings: effort, roughly
};

struct WorkloadWeek
{
    QDate monday;
    std::vector<std::shared_ptr<ProjectDef>> projects; // soonest due first
    std::vector<SubjectLoad> subjects;                 // in order of first deadline
    int heavy = 0;
    qint32 weighting = 0; // summed over known weightings, an indication only
    bool clash = false;
};

// The weeks from the one holding `today` (Monday to Sunday), each with the
// open work due from today on: neither Complete nor Delivered, nor of a
// hidden subject. Without `weeks`, through the last of that work.
std::vector<WorkloadWeek> WorkloadAhead(const QDate& today, const ClashRule& rule,
                                        std::optional<int> weeks = std::nullopt);

// The other open work due in the week of `dueDate` (a day number), leaving
// out the project being edited, by ID (none for a new one).
struct WeekCrowd
{
    int others = 0;
    int heavyOthers = 0;
    bool clash = false; // counting the project being edited with `heavy`
};
WeekCrowd CrowdInWeekOf(qint32 dueDate, bool heavy, std::optional<qint16> editID,
                        const ClashRule& rule);

bool IsHeavy(qint32 weighting, const ClashRule& rule);

} // namespace MainM
