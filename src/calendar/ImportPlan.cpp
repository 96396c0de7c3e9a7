// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportPlan.h"

#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"

#include <QLocale>

#include <algorithm>

namespace MainM {

namespace {

// The item's fields as the planner stores them.
struct StoredFields
{
    QString name;
    // The due date as a day number, the form DayNumberOf gives.
    qint32 dueDate = 0;
    QString subject;
    QString notes;
};

// The item's whitespace is simplified before CompStr, so "  Lab\n report " becomes "Lab report". A
// blank title becomes "(no title)". The subject is the one already chosen for the candidate, not
// the raw category.
StoredFields FieldsOf(const ImportCandidate& candidate)
{
    QString name = CompStr(candidate.item.name.simplified());
    if (name.isEmpty())
        name = tr("(no title)");
    return {name, DayNumberOf(candidate.item.due), candidate.subject,
            CompStr(candidate.item.notes)};
}

HeldProject HeldOf(const StoredFields& fields, qint16 id)
{
    return {id, fields.name, fields.dueDate, fields.subject, fields.notes};
}

// The calendar's own versions: SEQUENCE first, then when it was revised.
// Without versions on either side, neither is older.
bool IsOlder(const CalendarItem& item, const CalendarOrigin& origin)
{
    // SEQUENCE decides first: item 2 against record 3 is older. When the sequences are equal, the
    // item is older only if both revision times are valid and the item's is earlier.
    if (item.sequence != origin.sequence)
        return item.sequence < origin.sequence;
    return item.revised.isValid() && origin.revised.isValid() && item.revised < origin.revised;
}

// Records the item's version, so the next import compares against it.
void TakeVersion(CalendarOrigin& origin, const CalendarItem& item)
{
    origin.sequence = item.sequence;
    origin.revised = item.revised;
}

// An item with no category takes the fallback subject. Otherwise the course choice is used: first
// for this source, then for any other source. If there is none, the category itself is used. The
// result is then matched without regard to case against existing subjects, so a category of
// "maths" takes a stored "Maths" spelling.
QString SubjectOf(const CalendarItem& item, const StoreView& store, const QString& source,
                  const QString& fallback)
{
    if (item.category.isEmpty())
        return fallback;
    QString subject = CourseSubjectOf(store.courses, source, item.category);
    if (subject.isEmpty())
        subject = CompStr(item.category);
    for (const QString& known : store.subjects) {
        if (known.compare(subject, Qt::CaseInsensitive) == 0)
            return known;
    }
    return subject;
}

// An ID is given again once its project has left the list, so a record
// names its project only while that project still has the name or the
// date it was imported with: a new project under the old ID has neither,
// barring the rare case of both. A project renamed and moved by the user
// is let go the same way, and offered again as new.
bool StillItsProject(const CalendarOrigin& origin, const QString& name, qint32 dueDate)
{
    // Either one is enough. A project the user only renamed still matches on its date, and a
    // project the user only moved still matches on its name.
    return name == origin.name || dueDate == origin.dueDate;
}

QString ItemKey(const QString& uid, const QString& recurrenceId)
{
    // The NUL separator keeps the pairs apart: a uid of "ab" with "c" and a uid of "a" with "bc"
    // give different keys.
    return uid + QChar(0) + recurrenceId;
}

QString FieldsKey(const QString& name, qint32 dueDate, const QString& subject)
{
    // The subject is case-folded, so "Maths" and "maths" match. The name must match exactly.
    return name + QChar(0) + QString::number(dueDate) + QChar(0) + subject.toCaseFolded();
}

// The lookups a plan makes, each built once over the view of the store.
class ViewIndex
{
public:
    // Holds pointers into `view`, so the view must outlive the index. For projects, a later one
    // with the same fields replaces the earlier one. For records, the first one for an item is
    // kept and later ones are ignored.
    explicit ViewIndex(const StoreView& view)
    {
        for (const HeldProject& project : view.open) {
            m_open.insert(project.id, &project);
            m_byFields.insert(FieldsKey(project.name, project.dueDate, project.subject), &project);
        }
        for (const CalendarOrigin& origin : view.origins) {
            const QString key = ItemKey(origin.uid, origin.recurrenceId);
            if (!m_origins.contains(key))
                m_origins.insert(key, &origin);
        }
    }
    const HeldProject* Open(qint16 id) const { return m_open.value(id); }
    // The record of where the item's project came from, while it still
    // names that project.
    const CalendarOrigin* OriginOf(const CalendarItem& item) const
    {
        // Returns null when there is no record, when its project is not open, or when the record
        // no longer names that project.
        const CalendarOrigin* origin = m_origins.value(ItemKey(item.uid, item.recurrenceId));
        const HeldProject* project = origin ? Open(origin->projectId) : nullptr;
        return project && StillItsProject(*origin, project->name, project->dueDate) ? origin
                                                                                    : nullptr;
    }
    const HeldProject* SameHeld(const StoredFields& fields) const
    {
        return m_byFields.value(FieldsKey(fields.name, fields.dueDate, fields.subject));
    }

private:
    QHash<qint16, const HeldProject*> m_open;
    QHash<QString, const HeldProject*> m_byFields;
    QHash<QString, const CalendarOrigin*> m_origins;
};

// The project's fields the calendar changed since the last import and the
// user did not.
StoredFields Updated(const CalendarOrigin& origin, const HeldProject& project,
                     const StoredFields& now, bool* changed)
{
    // Starts from the project as it is now. A field takes the calendar's new value only when the
    // calendar changed it since the record was made and the project still holds the recorded
    // value. For example, record due 10, now 12, project 10 gives 12 and marks `changed`. A
    // project the user moved to 11 stays at 11.
    StoredFields result{project.name, project.dueDate, project.subject, project.notes};
    const auto take = [changed](auto& field, const auto& before, const auto& after) {
        if (after != before && field == before && field != after) {
            field = after;
            *changed = true;
        }
    };
    take(result.name, origin.name, now.name);
    take(result.dueDate, origin.dueDate, now.dueDate);
    // The subject is offered to `take` only when the project's subject equals the record's
    // ignoring case.
    if (result.subject.compare(origin.subject, Qt::CaseInsensitive) == 0)
        take(result.subject, origin.subject, now.subject);
    take(result.notes, origin.notes, now.notes);
    return result;
}

HeldProject HeldOf(const ProjectDef& project)
{
    return {project.ID, project.PName, project.DueDate, project.Subject, project.Description};
}

bool SubjectExists(const QString& name)
{
    // FindSubject's result counts only if its name equals `name` ignoring case.
    return FindSubject(name)->SName.compare(name, Qt::CaseInsensitive) == 0;
}

// Light, well apart hues, which the strips' dark text reads well on.
QColor NewSubjectColour(int index)
{
    // Hues step 137° around the wheel, so neighbouring indexes land far apart: 1 gives 337, 2
    // gives 114 and 3 gives 251.
    return QColor::fromHsv((index * 137 + 200) % 360, 90, 235);
}

void MakeSubject(const QString& name, const QColor& wanted)
{
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = name;
    subject->Colour = std::make_shared<ColourTriplet>();
    // The calendar's own colour is used when it is valid. Otherwise a hue is chosen for the next
    // index.
    const QColor colour = wanted.isValid() ? wanted : NewSubjectColour(SubjectCount + 1);
    // The colour is packed as red + 256·green + 65536·blue. For example, (10, 20, 30) gives
    // 1971210.
    subject->Colour->SetFromInt(colour.red() + 256 * colour.green() + 65536 * colour.blue());
    AddSubjectEntry(std::move(subject));
}

// The stored fields as the calendar gives them now, with its version. These become the "before"
// values that Updated compares against at the next import.
CalendarOrigin OriginOf(const ImportCandidate& candidate, const QString& source, qint16 id)
{
    const StoredFields fields = FieldsOf(candidate);
    return {id,
            candidate.item.uid,
            candidate.item.recurrenceId,
            source,
            fields.name,
            fields.dueDate,
            fields.subject,
            fields.notes,
            candidate.item.sequence,
            candidate.item.revised};
}

// Where the project already holds what the calendar says, the record of it
// says so too: a record left behind (its save was cut short) would take the
// calendar's next change for one of the user's own.
void CatchUp(CalendarOrigin& origin, const ProjectDef& project, const StoredFields& now)
{
    // Each field is aligned only where the project already equals the calendar. The other fields
    // keep their recorded values, so the user's own edits are still told apart from the
    // calendar's.
    if (project.PName == now.name)
        origin.name = now.name;
    if (project.DueDate == now.dueDate)
        origin.dueDate = now.dueDate;
    if (project.Subject.compare(now.subject, Qt::CaseInsensitive) == 0)
        origin.subject = now.subject;
    if (project.Description == now.notes)
        origin.notes = now.notes;
}

// The tables as ApplyImport finds them, looked up by ID, by fields and by
// calendar item, and kept up to date as it adds.
class LiveIndex
{
public:
    // Reads the global tables when it is built. It keeps positions in CalendarOrigins rather than
    // pointers, so adding records later does not spoil it. Erasing records would shift those
    // positions, so ApplyImport builds it only after its erase.
    LiveIndex()
    {
        for (const auto& project : Projects) {
            if (project->IsOpen())
                Add(project);
        }
        for (qsizetype i = 0; i < qsizetype(CalendarOrigins.size()); ++i)
            AddOrigin(i);
    }
    void Add(const std::shared_ptr<ProjectDef>& project)
    {
        m_open.insert(project->ID, project);
        m_byFields.insert(FieldsKey(project->PName, project->DueDate, project->Subject), project);
    }
    // The first record for an item wins, as in ViewIndex.
    void AddOrigin(qsizetype index)
    {
        const CalendarOrigin& origin = CalendarOrigins[size_t(index)];
        const QString key = ItemKey(origin.uid, origin.recurrenceId);
        if (!m_origins.contains(key))
            m_origins.insert(key, index);
    }
    std::shared_ptr<ProjectDef> Open(qint16 id) const { return m_open.value(id); }
    CalendarOrigin* OriginOf(const CalendarItem& item) const
    {
        // -1 stands for no record.
        const qsizetype index = m_origins.value(ItemKey(item.uid, item.recurrenceId), -1);
        if (index < 0)
            return nullptr;
        CalendarOrigin& origin = CalendarOrigins[size_t(index)];
        const auto project = Open(origin.projectId);
        return project && StillItsProject(origin, project->PName, project->DueDate) ? &origin
                                                                                    : nullptr;
    }
    std::shared_ptr<ProjectDef> SameHeld(const StoredFields& fields) const
    {
        return m_byFields.value(FieldsKey(fields.name, fields.dueDate, fields.subject));
    }

private:
    QHash<qint16, std::shared_ptr<ProjectDef>> m_open;
    QHash<QString, std::shared_ptr<ProjectDef>> m_byFields;
    QHash<QString, qsizetype> m_origins;
};

// Ticked, it becomes a new project.
bool MakesAProject(const ImportCandidate& candidate)
{
    return candidate.status == ImportCandidate::Status::New
           || candidate.status == ImportCandidate::Status::Declined;
}

} // namespace

// A copy of the open projects, subject names, records, declined items and course choices.
// StartWork hands it to a worker, which then plans without touching the tables.
StoreView ViewOfStore()
{
    StoreView view;
    view.open.reserve(Projects.size());
    for (const auto& project : Projects) {
        if (project->IsOpen())
            view.open.push_back(HeldOf(*project));
    }
    for (qint32 i = 0; i <= SubjectCount; ++i)
        view.subjects << Subjects[size_t(i)]->SName;
    view.origins = CalendarOrigins;
    view.declined = DeclinedItems;
    view.courses = CourseSubjects;
    return view;
}

ImportPlan PlanImport(const CalendarReading& reading, const QString& source,
                      const QString& fallbackSubject, qint32 today, bool allDates)
{
    return PlanImport(reading, ViewOfStore(), source, fallbackSubject, today, allDates);
}

// For each item, the checks run in order: a record that still names its project; then an open
// project with the same name, date and subject; then the declined list. The first check that
// matches sets the status.
ImportPlan PlanImport(const CalendarReading& reading, const StoreView& store, const QString& source,
                      const QString& fallbackSubject, qint32 today, bool allDates)
{
    using Status = ImportCandidate::Status;
    const ViewIndex index(store);
    ImportPlan plan;
    plan.source = source;
    QSet<QString> declined;
    for (const DeclinedItem& item : store.declined)
        declined.insert(ItemKey(item.uid, item.recurrenceId));
    QSet<QString> items;
    for (const CalendarItem& item : reading.items) {
        items.insert(ItemKey(item.uid, item.recurrenceId));
        ImportCandidate candidate;
        candidate.item = item;
        candidate.subject = SubjectOf(item, store, source, fallbackSubject);
        const StoredFields fields = FieldsOf(candidate);
        // Due before today counts as past; due today does not.
        candidate.past = fields.dueDate < today;
        if (const CalendarOrigin* origin = index.OriginOf(item)) {
            candidate.projectId = origin->projectId;
            bool changed = false;
            candidate.before = *index.Open(origin->projectId);
            candidate.after =
                HeldOf(Updated(*origin, candidate.before, fields, &changed), origin->projectId);
            // Being older matters only when the item would change or cancel the project. An older
            // item that matches anyway counts as Unchanged. A cancellation from an item that is
            // not older is listed for ApplyImport.
            if (IsOlder(item, *origin) && (changed || item.cancelled)) {
                candidate.status = Status::Older;
            } else {
                candidate.status = changed ? Status::Changed : Status::Unchanged;
                if (item.cancelled)
                    plan.cancelled.push_back(origin->projectId);
            }
        } else if (const HeldProject* held = index.SameHeld(fields)) {
            candidate.projectId = held->id;
            candidate.status = Status::Unchanged;
        } else if (declined.contains(ItemKey(item.uid, item.recurrenceId))) {
            candidate.status = Status::Declined;
        }
        // Cancelled overrides every status but Older, including items with no project, and a
        // cancelled item is never ticked.
        if (item.cancelled && candidate.status != Status::Older)
            candidate.status = Status::Cancelled;
        // Changed items are ticked. New items are ticked unless past, or in any case when allDates
        // is set. Declined items start unticked.
        candidate.ticked = candidate.status == Status::Changed
                           || (candidate.status == Status::New && (!candidate.past || allDates));
        plan.candidates.push_back(std::move(candidate));
    }
    // A record counts as vanished only if it is from this same source, its item is missing from
    // this reading, and it still names an open project.
    for (const CalendarOrigin& origin : store.origins) {
        const HeldProject* project = index.Open(origin.projectId);
        if (origin.source == source && !items.contains(ItemKey(origin.uid, origin.recurrenceId))
            && project && StillItsProject(origin, project->name, project->dueDate))
            plan.vanished.push_back(origin.projectId);
    }
    return plan;
}

// Only ticked candidates that make a project count. A subject is listed once, under the first
// spelling met.
QStringList NewSubjects(const ImportPlan& plan)
{
    QStringList names;
    for (const ImportCandidate& candidate : plan.candidates) {
        if (candidate.ticked && MakesAProject(candidate) && !SubjectExists(candidate.subject)
            && !names.contains(candidate.subject, Qt::CaseInsensitive))
            names << candidate.subject;
    }
    return names;
}

ImportOutcome ApplyImport(const ImportPlan& plan)
{
    using Status = ImportCandidate::Status;
    ImportOutcome outcome;
    // Nothing is changed when the new projects would not fit.
    const auto newlyTicked =
        std::count_if(plan.candidates.begin(), plan.candidates.end(),
                      [](const ImportCandidate& c) { return c.ticked && MakesAProject(c); });
    if (!RoomForProjects(newlyTicked)) {
        outcome.error = NoRoomForProjects();
        return outcome;
    }
    QHash<qint16, std::shared_ptr<ProjectDef>> open;
    for (const auto& project : Projects) {
        if (project->IsOpen())
            open.insert(project->ID, project);
    }
    const auto nameOf = [&open](qint16 id) {
        const auto project = open.value(id);
        return project ? ExpandStr(project->PName) : QString();
    };
    // Names are taken while every project is still looked up. A project that is no longer open
    // gives an empty name.
    for (const qint16 id : plan.vanished)
        outcome.vanished << nameOf(id);
    for (const qint16 id : plan.cancelled)
        outcome.cancelled << nameOf(id);
    // Told once, whichever calendar the item came by first: the projects
    // stay, and the records of them go.
    const QSet<qint16> told = QSet<qint16>(plan.vanished.begin(), plan.vanished.end())
                              | QSet<qint16>(plan.cancelled.begin(), plan.cancelled.end());
    // Also drops records whose project is closed or gone, and records that no longer name their
    // project.
    std::erase_if(CalendarOrigins, [&](const CalendarOrigin& origin) {
        const auto project = open.value(origin.projectId);
        return told.contains(origin.projectId) || !project
               || !StillItsProject(origin, project->PName, project->DueDate);
    });

    // Built after the erase, because it keeps positions in CalendarOrigins.
    LiveIndex index;
    ProjectIDs ids;
    for (const ImportCandidate& candidate : plan.candidates) {
        const StoredFields fields = FieldsOf(candidate);
        CalendarOrigin* origin = index.OriginOf(candidate.item);
        const auto project = origin ? index.Open(origin->projectId) : nullptr;
        const bool wanted = candidate.ticked && MakesAProject(candidate);
        const DeclinedItem declined{candidate.item.uid, candidate.item.recurrenceId};
        if (candidate.status == Status::Older)
            ++outcome.older;
        // An unticked, current New item is remembered as declined, once, so later plans show it
        // unticked. Past items are not remembered.
        if (candidate.status == Status::New && !candidate.ticked && !candidate.past
            && std::find(DeclinedItems.begin(), DeclinedItems.end(), declined)
                   == DeclinedItems.end())
            DeclinedItems.push_back(declined); // left out by the user: until ticked
        if (wanted && candidate.status == Status::Declined)
            std::erase(DeclinedItems,
                       DeclinedItem{candidate.item.uid, candidate.item.recurrenceId});
        if (wanted) {
            // Records are added to the index as this loop goes, so a second item with the same uid
            // and recurrence ID finds the project the first one made.
            if (origin)
                continue; // made from the same item meanwhile
            // A project with these fields is linked to the item instead of being made a second
            // time.
            if (const auto held = index.SameHeld(fields)) {
                CalendarOrigins.push_back(OriginOf(candidate, plan.source, held->ID));
                index.AddOrigin(qsizetype(CalendarOrigins.size()) - 1);
                continue;
            }
            if (!SubjectExists(candidate.subject)) {
                MakeSubject(candidate.subject, candidate.item.colour);
                outcome.newSubjects << candidate.subject;
            }
            auto made = std::make_shared<ProjectDef>();
            made->PName = fields.name;
            made->ID = ids.Issue();
            made->DueDate = fields.dueDate;
            // Takes the subject's stored spelling.
            made->Subject = FindSubject(candidate.subject)->SName;
            made->Weighting = candidate.item.weighting.value_or(WeightingUnknown);
            // A missing class is ClassNormal, and any class is capped at ClassComplete.
            made->ClassV =
                std::min(candidate.item.classV.value_or(ClassNormal), qint16(ClassComplete));
            made->Description = fields.notes;
            CalendarOrigins.push_back(OriginOf(candidate, plan.source, made->ID));
            // The record keeps the same spelling as the project, so the next Updated compares like
            // with like.
            CalendarOrigins.back().subject = made->Subject;
            index.AddOrigin(qsizetype(CalendarOrigins.size()) - 1);
            index.Add(made);
            outcome.names << ExpandStr(made->PName);
            if (candidate.item.mark) {
                SetMark(*made, candidate.item.mark);
                ++outcome.marked;
            }
            AddProjectEntry(std::move(made));
            ++outcome.added;
        } else if (candidate.status == Status::Changed && candidate.ticked && project) {
            bool changed = false;
            const StoredFields updated = Updated(*origin, HeldOf(*project), fields, &changed);
            if (!SubjectExists(updated.subject)) {
                MakeSubject(updated.subject, candidate.item.colour);
                outcome.newSubjects << updated.subject;
            }
            const HeldProject before = HeldOf(*project);
            project->PName = updated.name;
            project->DueDate = updated.dueDate;
            project->Subject = FindSubject(updated.subject)->SName;
            project->Description = updated.notes;
            *origin = OriginOf(candidate, plan.source, project->ID);
            outcome.changes << ChangeText(before, HeldOf(*project));
            ++outcome.updated;
        } else if (candidate.status == Status::Unchanged && project) {
            // The source moves to this calendar, and the version is taken only if it is not older
            // than the one recorded.
            CatchUp(*origin, *project, fields);
            // Known by its UID, whichever calendar brings it now.
            origin->source = plan.source;
            if (!IsOlder(candidate.item, *origin))
                TakeVersion(*origin, candidate.item);
        } else if (candidate.status == Status::Unchanged && candidate.projectId && !origin) {
            // Held already, perhaps typed in by hand: from now on it follows
            // the calendar.
            CalendarOrigins.push_back(OriginOf(candidate, plan.source, *candidate.projectId));
            index.AddOrigin(qsizetype(CalendarOrigins.size()) - 1);
        }
    }
    return outcome;
}

// The added count is pluralised through %n and the updated count fills %1. Each further sentence
// is added only when it has something to say.
QString ImportSummary(const ImportOutcome& outcome)
{
    QString summary =
        tr("Added %n project(s), updated %1.", nullptr, outcome.added).arg(outcome.updated);
    if (!outcome.newSubjects.isEmpty())
        summary +=
            u' ' + tr("New subjects: %1.").arg(outcome.newSubjects.join(QStringLiteral(", ")));
    if (!outcome.cancelled.isEmpty())
        summary += u' '
                   + tr("Cancelled in the calendar: %1.")
                         .arg(outcome.cancelled.join(QStringLiteral(", ")));
    if (!outcome.vanished.isEmpty())
        summary +=
            u' '
            + tr("No longer in the calendar: %1.").arg(outcome.vanished.join(QStringLiteral(", ")));
    if (outcome.older > 0)
        summary += u' '
                   + tr("%n item(s) are older than the versions taken before and were left as "
                        "they are.",
                        nullptr, outcome.older);
    return summary;
}

// One line per changed project, then new, cancelled and vanished names. The result is empty when
// nothing happened.
QString RefreshSummary(const ImportOutcome& outcome)
{
    QStringList lines = outcome.changes;
    if (!outcome.names.isEmpty())
        lines << tr("New: %1").arg(outcome.names.join(QStringLiteral(", ")));
    if (!outcome.cancelled.isEmpty())
        lines << tr("Cancelled in the calendar: %1.")
                     .arg(outcome.cancelled.join(QStringLiteral(", ")));
    if (!outcome.vanished.isEmpty())
        lines << tr("No longer in the calendar: %1.")
                     .arg(outcome.vanished.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}

// Lists only the fields that differ, under the old name. The year is shown only when the two dates
// fall in different years. A subject that changes only in case is not reported. New notes are
// named but not shown.
QString ChangeText(const HeldProject& before, const HeldProject& after)
{
    QStringList parts;
    const QString arrow = QStringLiteral("%1 → %2");
    if (after.name != before.name)
        parts << arrow.arg(ExpandStr(before.name), ExpandStr(after.name));
    if (after.dueDate != before.dueDate) {
        const QDate from = DateOfDayNumber(before.dueDate);
        const QDate to = DateOfDayNumber(after.dueDate);
        const QString form =
            from.year() == to.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy");
        parts << arrow.arg(QLocale().toString(from, form), QLocale().toString(to, form));
    }
    if (after.subject.compare(before.subject, Qt::CaseInsensitive) != 0)
        parts << arrow.arg(ExpandStr(before.subject), ExpandStr(after.subject));
    if (after.notes != before.notes)
        parts << tr("new notes");
    return tr("%1: %2").arg(ExpandStr(before.name), parts.join(QStringLiteral(", ")));
}

// A choice for this source wins at once. Otherwise the last choice for the same code from another
// calendar is used, or an empty string if there is none. Codes are compared exactly.
QString CourseSubjectOf(const std::vector<CourseSubject>& courses, const QString& source,
                        const QString& course)
{
    QString elsewhere;
    for (const CourseSubject& chosen : courses) {
        if (chosen.course != course)
            continue;
        if (chosen.source == source)
            return chosen.subject;
        elsewhere = chosen.subject; // the same code in another calendar
    }
    return elsewhere;
}

void ChooseCourseSubject(const QString& source, const QString& course, const QString& subject)
{
    // Replaces any earlier choice for this source and code. An empty subject only removes the
    // choice.
    std::erase_if(CourseSubjects, [&](const CourseSubject& chosen) {
        return chosen.source == source && chosen.course == course;
    });
    if (!subject.isEmpty())
        CourseSubjects.push_back({source, course, subject});
}

} // namespace MainM
