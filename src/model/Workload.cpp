// SPDX-License-Identifier: GPL-3.0-or-later
#include "Workload.h"

#include "DayNumbers.h"
#include "Tables.h"

#include <algorithm>

namespace MainM {

ClashRule Clashes;

namespace {

bool Counts(const ProjectDef& project)
{
    // A subject missing from the table gives the grey stand-alone record, which is not invisible,
    // so its projects still count.
    return project.IsOpen() && project.ClassV != ClassComplete
           && !FindSubject(project.Subject)->Invisible;
}

QDate MondayOf(const QDate& date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday steps back six days.
    return date.addDays(1 - date.dayOfWeek());
}

bool Crowded(int deadlines, int heavy, const ClashRule& rule)
{
    // Either limit alone makes a clash: with the defaults, three deadlines, or two heavy ones
    // among fewer.
    return deadlines >= rule.deadlines || heavy >= rule.heavyDeadlines;
}

// Day numbers of the dates are compared, as the projects hold them.
struct DayRange
{
    qint32 first;
    qint32 end; // the first day after
    bool Holds(qint32 day) const { return day >= first && day < end; }
};

DayRange WeekHolding(const QDate& date)
{
    const QDate monday = MondayOf(date);
    // The end is the next Monday's day number, so the range holds the seven days from Monday to
    // Sunday.
    return {DayNumberOf(monday), DayNumberOf(monday.addDays(7))};
}

} // namespace

bool IsHeavy(qint32 weighting, const ClashRule& rule)
{
    return weighting >= rule.heavyWeighting;
}

std::vector<WorkloadWeek> WorkloadAhead(const QDate& today, const ClashRule& rule,
                                        std::optional<int> shown)
{
    std::vector<WorkloadWeek> ahead;
    const qint32 from = DayNumberOf(today);
    std::vector<std::shared_ptr<ProjectDef>> open;
    for (const auto& project : Projects) {
        // Overdue work, due before today, is left out of every week.
        if (Counts(*project) && project->DueDate >= from)
            open.push_back(project);
    }
    // A stable sort keeps table order among equal due dates, so each week lists its projects
    // soonest first.
    std::stable_sort(open.begin(), open.end(),
                     [](const auto& a, const auto& b) { return a->DueDate < b->DueDate; });
    int weeks = WorkloadWeeks;
    if (shown)
        weeks = *shown;
    else if (!open.empty())
        weeks = int(std::clamp<qint64>(
            (qint64(open.back()->DueDate) - DayNumberOf(MondayOf(today))) / 7 + 1, WorkloadWeeks,
            MostWorkloadWeeks));
    for (int i = 0; i < weeks; ++i) {
        WorkloadWeek week;
        week.monday = MondayOf(today).addDays(7 * i);
        const DayRange days = WeekHolding(week.monday);
        for (const auto& project : open) {
            if (!days.Holds(project->DueDate))
                continue;
            week.projects.push_back(project);
            // Unknown (-1) and no weighting (-2) add nothing to the sums.
            const qint32 known = std::max(project->Weighting, 0);
            week.weighting += known;
            // With the default threshold of 20, a negative weighting code is never heavy.
            week.heavy += IsHeavy(project->Weighting, rule) ? 1 : 0;
            auto share =
                std::find_if(week.subjects.begin(), week.subjects.end(), [&](const auto& s) {
                    return s.subject.compare(project->Subject, Qt::CaseInsensitive) == 0;
                });
            if (share == week.subjects.end())
                share = week.subjects.insert(week.subjects.end(), {project->Subject, 0, 0});
            ++share->deadlines;
            share->weighting += known;
        }
        // Every deadline of the week counts towards the clash, heavy or not.
        week.clash = Crowded(int(week.projects.size()), week.heavy, rule);
        ahead.push_back(std::move(week));
    }
    return ahead;
}

WeekCrowd CrowdInWeekOf(qint32 dueDate, bool heavy, std::optional<qint16> editID,
                        const ClashRule& rule)
{
    WeekCrowd crowd;
    const QDate date = DateOfDayNumber(dueDate);
    // A day number with no valid date gives an empty crowd and no clash.
    if (!date.isValid())
        return crowd;
    const DayRange days = WeekHolding(date);
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        const ProjectDef& project = *Projects[size_t(i)];
        // The edited project is skipped here and counted once below, so its stored date and
        // weighting do not count twice.
        if ((editID && project.ID == *editID) || !Counts(project) || !days.Holds(project.DueDate))
            continue;
        ++crowd.others;
        crowd.heavyOthers += IsHeavy(project.Weighting, rule) ? 1 : 0;
    }
    // Two others, one of them heavy, plus a heavy edit make 3 deadlines and 2 heavy: a clash under
    // the defaults.
    crowd.clash = Crowded(crowd.others + 1, crowd.heavyOthers + (heavy ? 1 : 0), rule);
    return crowd;
}

} // namespace MainM
