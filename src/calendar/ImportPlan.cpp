// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportPlan.h"

#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"

#include <QCoreApplication>

#include <algorithm>

namespace MainM {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainM", text);
}

// The item's fields as the planner stores them.
struct StoredFields
{
    QString name;
    qint32 dueDate = 0;
    QString subject;
    QString notes;
};

StoredFields FieldsOf(const ImportCandidate& candidate)
{
    QString name = CompStr(candidate.item.name.simplified());
    if (name.isEmpty())
        name = tr("(no title)");
    return {name, DayNumberOf(candidate.item.due), candidate.subject, CompStr(candidate.item.notes)};
}

std::shared_ptr<ProjectDef> OpenProject(qint16 id)
{
    for (const auto& project : Projects) {
        if (project->ID == id && project->ClassV != ClassDelivered)
            return project;
    }
    return nullptr;
}

// An ID is given again once its project has left the list, so a record
// names its project only while that project still has the name or the
// date it was imported with: a new project under the old ID has neither,
// barring the rare case of both. A project renamed and moved by the user
// is let go the same way, and offered again as new.
bool StillItsProject(const CalendarOrigin& origin, const ProjectDef& project)
{
    return project.PName == origin.name || project.DueDate == origin.dueDate;
}

CalendarOrigin* FindOrigin(const CalendarItem& item)
{
    for (CalendarOrigin& origin : CalendarOrigins) {
        if (origin.uid == item.uid && origin.recurrenceId == item.recurrenceId) {
            const auto project = OpenProject(origin.projectId);
            return project && StillItsProject(origin, *project) ? &origin : nullptr;
        }
    }
    return nullptr;
}

// The project's fields the calendar changed since the last import and the
// user did not.
StoredFields Updated(const CalendarOrigin& origin, const ProjectDef& project,
                     const StoredFields& now, bool* changed)
{
    StoredFields result{project.PName, project.DueDate, project.Subject, project.Description};
    const auto take = [changed](auto& field, const auto& before, const auto& after) {
        if (after != before && field == before && field != after) {
            field = after;
            *changed = true;
        }
    };
    take(result.name, origin.name, now.name);
    take(result.dueDate, origin.dueDate, now.dueDate);
    if (result.subject.compare(origin.subject, Qt::CaseInsensitive) == 0)
        take(result.subject, origin.subject, now.subject);
    take(result.notes, origin.notes, now.notes);
    return result;
}

std::shared_ptr<ProjectDef> SameProjectHeld(const StoredFields& fields)
{
    for (const auto& project : Projects) {
        if (project->ClassV != ClassDelivered && project->PName == fields.name
            && project->DueDate == fields.dueDate
            && project->Subject.compare(fields.subject, Qt::CaseInsensitive) == 0)
            return project;
    }
    return nullptr;
}

bool SubjectExists(const QString& name)
{
    return FindSubject(name)->SName.compare(name, Qt::CaseInsensitive) == 0;
}

// Light, well apart hues, which the strips' dark text reads well on.
QColor NewSubjectColour(int index)
{
    return QColor::fromHsv((index * 137 + 200) % 360, 90, 235);
}

void MakeSubject(const QString& name, const QColor& wanted)
{
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = name;
    subject->Colour = std::make_shared<ColourTriplet>();
    const QColor colour = wanted.isValid() ? wanted : NewSubjectColour(SubjectCount + 1);
    subject->Colour->SetFromInt(colour.red() + 256 * colour.green() + 65536 * colour.blue());
    AddSubjectEntry(std::move(subject));
}

CalendarOrigin OriginOf(const ImportCandidate& candidate, const QString& source, qint16 id)
{
    const StoredFields fields = FieldsOf(candidate);
    return {id, candidate.item.uid, candidate.item.recurrenceId, source, fields.name,
            fields.dueDate, fields.subject, fields.notes};
}

QString NameOf(qint16 id)
{
    const auto project = OpenProject(id);
    return project ? ExpandStr(project->PName) : QString();
}

} // namespace

ImportPlan PlanImport(const CalendarReading& reading, const QString& source,
                      const QString& fallbackSubject, qint32 today, bool allDates)
{
    using Status = ImportCandidate::Status;
    ImportPlan plan;
    plan.source = source;
    for (const CalendarItem& item : reading.items) {
        ImportCandidate candidate;
        candidate.item = item;
        candidate.subject = item.category.isEmpty() ? fallbackSubject : CompStr(item.category);
        const StoredFields fields = FieldsOf(candidate);
        candidate.past = fields.dueDate < today;
        if (const CalendarOrigin* origin = FindOrigin(item)) {
            candidate.projectId = origin->projectId;
            bool changed = false;
            Updated(*origin, *OpenProject(origin->projectId), fields, &changed);
            candidate.status = changed ? Status::Changed : Status::Unchanged;
            if (item.cancelled)
                plan.cancelled.push_back(origin->projectId);
        } else if (const auto held = SameProjectHeld(fields)) {
            candidate.projectId = held->ID;
            candidate.status = Status::Unchanged;
        }
        if (item.cancelled)
            candidate.status = Status::Cancelled;
        candidate.ticked = candidate.status == Status::Changed
                           || (candidate.status == Status::New && (!candidate.past || allDates));
        plan.candidates.push_back(std::move(candidate));
    }
    for (const CalendarOrigin& origin : CalendarOrigins) {
        const bool stillThere =
            std::any_of(reading.items.begin(), reading.items.end(), [&origin](const auto& item) {
                return item.uid == origin.uid && item.recurrenceId == origin.recurrenceId;
            });
        const auto project = OpenProject(origin.projectId);
        if (origin.source == source && !stillThere && project && StillItsProject(origin, *project))
            plan.vanished.push_back(origin.projectId);
    }
    return plan;
}

QStringList NewSubjects(const ImportPlan& plan)
{
    QStringList names;
    for (const ImportCandidate& candidate : plan.candidates) {
        if (candidate.ticked && candidate.status == ImportCandidate::Status::New
            && !SubjectExists(candidate.subject)
            && !names.contains(candidate.subject, Qt::CaseInsensitive))
            names << candidate.subject;
    }
    return names;
}

ImportOutcome ApplyImport(const ImportPlan& plan)
{
    using Status = ImportCandidate::Status;
    ImportOutcome outcome;
    for (const qint16 id : plan.vanished)
        outcome.vanished << NameOf(id);
    for (const qint16 id : plan.cancelled)
        outcome.cancelled << NameOf(id);
    // Told once: the projects stay, and the records of them go.
    std::erase_if(CalendarOrigins, [&plan](const CalendarOrigin& origin) {
        const auto project = OpenProject(origin.projectId);
        const bool told = origin.source == plan.source
                          && (std::count(plan.vanished.begin(), plan.vanished.end(), origin.projectId)
                              || std::count(plan.cancelled.begin(), plan.cancelled.end(),
                                            origin.projectId));
        return told || !project || !StillItsProject(origin, *project);
    });

    for (const ImportCandidate& candidate : plan.candidates) {
        const StoredFields fields = FieldsOf(candidate);
        if (candidate.status == Status::New && candidate.ticked) {
            if (!SubjectExists(candidate.subject)) {
                MakeSubject(candidate.subject, candidate.item.colour);
                outcome.newSubjects << candidate.subject;
            }
            auto project = std::make_shared<ProjectDef>();
            project->PName = fields.name;
            project->ID = IssueProjectID();
            project->DueDate = fields.dueDate;
            project->Subject = FindSubject(candidate.subject)->SName;
            project->Weighting = candidate.item.weighting.value_or(WeightingUnknown);
            project->ClassV = std::min(candidate.item.classV.value_or(ClassNormal), qint16(ClassComplete));
            project->Description = fields.notes;
            CalendarOrigins.push_back(OriginOf(candidate, plan.source, project->ID));
            CalendarOrigins.back().subject = project->Subject;
            AddProjectEntry(std::move(project));
            ++outcome.added;
        } else if (candidate.status == Status::Changed && candidate.ticked) {
            CalendarOrigin* origin = FindOrigin(candidate.item);
            const auto project = origin ? OpenProject(origin->projectId) : nullptr;
            if (!project)
                continue;
            bool changed = false;
            const StoredFields updated = Updated(*origin, *project, fields, &changed);
            if (!SubjectExists(updated.subject)) {
                MakeSubject(updated.subject, candidate.item.colour);
                outcome.newSubjects << updated.subject;
            }
            project->PName = updated.name;
            project->DueDate = updated.dueDate;
            project->Subject = FindSubject(updated.subject)->SName;
            project->Description = updated.notes;
            *origin = OriginOf(candidate, plan.source, project->ID);
            ++outcome.updated;
        } else if (candidate.status == Status::Unchanged && candidate.projectId
                   && !FindOrigin(candidate.item)) {
            // Held already, perhaps typed in by hand: from now on it follows
            // the calendar.
            CalendarOrigins.push_back(OriginOf(candidate, plan.source, *candidate.projectId));
        }
    }
    return outcome;
}

QString ImportSummary(const ImportOutcome& outcome)
{
    QString summary = tr("Added %1 projects, updated %2.").arg(outcome.added).arg(outcome.updated);
    if (!outcome.newSubjects.isEmpty())
        summary += u' ' + tr("New subjects: %1.").arg(outcome.newSubjects.join(QStringLiteral(", ")));
    if (!outcome.cancelled.isEmpty())
        summary += u' ' + tr("Cancelled in the calendar: %1.")
                              .arg(outcome.cancelled.join(QStringLiteral(", ")));
    if (!outcome.vanished.isEmpty())
        summary += u' ' + tr("No longer in the calendar: %1.")
                              .arg(outcome.vanished.join(QStringLiteral(", ")));
    return summary;
}

} // namespace MainM
