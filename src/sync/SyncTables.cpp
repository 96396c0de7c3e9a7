// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncTables.h"

#include "archive/Archive.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "model/Wording.h"
#include "store/ProjectsFile.h"
#include "store/StoreIdentity.h"
#include "store/SubjectsFile.h"
#include "store/SyncFiles.h"

#include <QColor>
#include <QSet>

#include <map>

namespace MainM {

namespace {

const SyncedItem* ItemOf(qint16 id)
{
    // Searches the global SyncedItems, not an input copy; first item linked to the ID, or nullptr.
    for (const SyncedItem& item : SyncedItems) {
        if (item.projectId == id)
            return &item;
    }
    return nullptr;
}

TaskFields FieldsOf(const ProjectDef& project)
{
    TaskFields fields;
    fields.name = OutsideText(project.PName);
    fields.dueDate = project.DueDate;
    fields.subject = OutsideText(project.Subject);
    fields.weighting = project.Weighting;
    // Done when the project is complete or handed in.
    fields.complete = project.ClassV == ClassComplete || project.ClassV == ClassDelivered;
    const SyncedItem* item = ItemOf(project.ID);
    // A class up to ClassUrgent is the open class itself. Past it (complete or delivered), the
    // open class last agreed with the server is kept, so completing a project does not lose it;
    // with no item it is ClassNormal.
    fields.openClass = project.ClassV <= ClassUrgent ? project.ClassV
                       : item                        ? item->base.openClass
                                                     : qint16(ClassNormal);
    fields.notes = OutsideText(project.Description);
    return fields;
}

// Back into the project; a subject the planner does not have is made, as
// an imported calendar's category is.
void Write(ProjectDef& project, const TaskFields& fields)
{
    project.PName = CompStr(fields.name);
    project.DueDate = fields.dueDate;
    const QString subject = CompStr(fields.subject.trimmed());
    if (!subject.isEmpty()) {
        // When the subject found does not carry this name (ignoring case), a new subject is added
        // first.
        if (FindSubject(subject)->SName.compare(subject, Qt::CaseInsensitive) != 0) {
            auto made = std::make_shared<SubjectDef>();
            made->SName = subject;
            made->Colour = std::make_shared<ColourTriplet>();
            // The hue steps with the subject count. E.g. SubjectCount 2 gives (274 + 337) % 360 =
            // 251, at saturation 90 and value 235.
            const QColor colour = QColor::fromHsv((SubjectCount * 137 + 337) % 360, 90, 235);
            // Red in the lowest byte, then green, then blue.
            made->Colour->SetFromInt(colour.red() + 256 * colour.green() + 65536 * colour.blue());
            AddSubjectEntry(std::move(made));
        }
        // Looked up again so the project takes the stored spelling, e.g. the case of an existing
        // subject.
        project.Subject = FindSubject(subject)->SName;
    }
    project.Weighting = fields.weighting;
    // A delivered project keeps its class; otherwise done maps to ClassComplete and open to the
    // open class.
    if (project.ClassV != ClassDelivered)
        project.ClassV = fields.complete ? qint16(ClassComplete) : fields.openClass;
    project.Description = CompStr(fields.notes);
}

// Each field as it is now, unless the pass saw it so and merged another.
TaskFields Merged(const TaskFields& now, const TaskFields& seen, const TaskFields& merged)
{
    // A field still as the pass saw it takes the merged value; one edited while the pass ran keeps
    // its current value. E.g. seen "Essay", now "Essay 2", merged "Essay!" keeps "Essay 2".
    TaskFields result = now;
    const auto take = [&](auto TaskFields::*member) {
        if (now.*member == seen.*member)
            result.*member = merged.*member;
    };
    take(&TaskFields::name);
    take(&TaskFields::dueDate);
    take(&TaskFields::subject);
    take(&TaskFields::weighting);
    take(&TaskFields::openClass);
    take(&TaskFields::complete);
    take(&TaskFields::notes);
    return result;
}

} // namespace

SyncInput TakeSyncInput(const QDateTime& now)
{
    SyncInput input;
    // Only the first account is synced; with none, a default account is used.
    input.account = SyncAccounts.empty() ? SyncAccount() : SyncAccounts.front();
    // A copy, so the pass never touches the global tables and a failed pass leaves them as they
    // were.
    input.items = SyncedItems;
    input.storeId = StoreIdentity();
    input.now = now;
    QSet<qint16> known;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        const ProjectDef& project = *Projects[size_t(i)];
        if (project.Deleted)
            continue;
        input.projects.push_back({project.ID, FieldsOf(project), project.ClassV == ClassDelivered});
        known.insert(project.ID);
    }
    // Handed in on an earlier run: in the archive, known by the IDs that
    // sync remembers (an ID an open project holds now is that project's).
    QSet<qint16> remembered;
    // A non-delivered item whose project is not in the table may belong to a project handed in on
    // an earlier run.
    for (const SyncedItem& item : SyncedItems) {
        if (!known.contains(item.projectId) && !item.delivered)
            remembered.insert(item.projectId);
    }
    if (!remembered.isEmpty()) {
        for (const auto& delivered : ReadArchive().projects) {
            // remove is true only the first time, so each archived ID is added once.
            if (remembered.remove(delivered->ID))
                input.projects.push_back({delivered->ID, FieldsOf(*delivered), true});
        }
    }
    // A delivered task restored is the same task again: its UID goes on.
    for (LocalProject& project : input.projects) {
        // An open project with no item is matched against a delivered item by name, subject and
        // due day. The first match is reopened and relinked, only in the input copy.
        if (project.delivered || ItemOf(project.id))
            continue;
        for (SyncedItem& item : input.items) {
            TaskFields open = item.base;
            if (item.delivered && open.name == project.fields.name
                && open.subject == project.fields.subject
                && open.dueDate == project.fields.dueDate) {
                item.delivered = false;
                item.projectId = project.id;
                break;
            }
        }
    }
    return input;
}

SyncTaken TakeSyncOutcome(const SyncOutcome& outcome)
{
    SyncTaken taken;
    // A failed pass changes nothing and reports nothing to save.
    if (!outcome.error.isEmpty())
        return taken;
    // Write may add subjects; the count before tells whether the subjects file needs saving.
    const qint32 subjectsBefore = SubjectCount;
    std::vector<SyncedItem> items = outcome.items;
    for (const LocalUpdate& update : outcome.updates) {
        // Each project is looked up again by ID; one deleted while the pass ran is skipped.
        const std::shared_ptr<ProjectDef> project = FindProject(update.id);
        if (!project)
            continue;
        const TaskFields now = FieldsOf(*project);
        const TaskFields result = Merged(now, update.seen, update.merged);
        if (result != now) {
            Write(*project, result);
            taken.projectsChanged = true;
        }
    }
    ProjectIDs ids;
    for (const NewProject& made : outcome.made) {
        // When the table is full, the remaining new tasks are not made.
        if (!RoomForProjects(1))
            break;
        auto project = std::make_shared<ProjectDef>();
        project->ID = ids.Issue();
        // The basic subject first, because Write leaves the subject alone when the server's is
        // blank.
        project->Subject = BasicSubject()->SName;
        Write(*project, made.fields);
        // Items made for this UID take the new project's ID.
        for (SyncedItem& item : items) {
            if (item.uid == made.uid)
                item.projectId = project->ID;
        }
        AddProjectEntry(std::move(project));
        taken.projectsChanged = true;
    }
    for (const qint16 id : outcome.delivered) {
        if (const std::shared_ptr<ProjectDef> project = FindProject(id)) {
            project->ClassV = ClassDelivered;
            taken.projectsChanged = true;
        }
    }
    std::vector<SyncConflict> conflicts = SyncConflicts;
    for (const SyncConflict& conflict : outcome.conflicts) {
        // A newer conflict on the same task and field replaces the one held.
        std::erase_if(conflicts, [&](const SyncConflict& held) {
            return held.uid == conflict.uid && held.field == conflict.field;
        });
        conflicts.push_back(conflict);
    }
    const std::vector<SyncAccount> accounts{outcome.account};
    // Compared before anything is assigned, so unchanged sync files are not rewritten.
    const bool syncChanged =
        items != SyncedItems || conflicts != SyncConflicts || accounts != SyncAccounts;
    if (SubjectCount != subjectsBefore)
        taken.saved = SaveSubjects() && taken.saved;
    if (taken.projectsChanged)
        taken.saved = SaveProjects() && taken.saved;
    if (syncChanged) {
        SyncedItems = std::move(items);
        SyncConflicts = std::move(conflicts);
        SyncAccounts = accounts;
        taken.saved = SaveSyncFiles() && taken.saved;
    }
    return taken;
}

bool TakeTheirs(const SyncConflict& held)
{
    // Often one of SyncConflicts itself, which the erase frees.
    const SyncConflict conflict = held;
    // Removes every held conflict equal to this one.
    std::erase(SyncConflicts, conflict);
    const std::shared_ptr<ProjectDef> project = FindProject(conflict.projectId);
    if (!project) {
        // The conflict's removal is saved even though there is no project to write.
        SaveSyncFiles();
        return false;
    }
    TaskFields fields = FieldsOf(*project);
    const QString& value = conflict.theirs;
    // The value is parsed back from the text MergeTask stored: due via CIntOfDate, class bounded
    // to 0..ClassUrgent.
    if (conflict.field == QLatin1String("name"))
        fields.name = value;
    else if (conflict.field == QLatin1String("due"))
        fields.dueDate = CIntOfDate(value);
    else if (conflict.field == QLatin1String("subject"))
        fields.subject = value;
    else if (conflict.field == QLatin1String("weighting"))
        fields.weighting = value.toInt();
    else if (conflict.field == QLatin1String("class"))
        fields.openClass = qint16(qBound(0, value.toInt(), int(ClassUrgent)));
    else if (conflict.field == QLatin1String("notes"))
        fields.notes = value;
    Write(*project, fields);
    // Write may have made a new subject.
    SaveSubjects();
    SaveSyncFiles();
    SaveProjects();
    return true;
}

QString ConflictText(const SyncConflict& conflict)
{
    const std::shared_ptr<ProjectDef> project = FindProject(conflict.projectId);
    // The project's current name, or the UID when the project is gone.
    const QString name = project ? OutsideText(project->PName) : conflict.uid;
    static const std::map<QString, const char*> fieldNames{
        {QStringLiteral("name"), QT_TRANSLATE_NOOP("MainM", "name")},
        {QStringLiteral("due"), QT_TRANSLATE_NOOP("MainM", "due date")},
        {QStringLiteral("subject"), QT_TRANSLATE_NOOP("MainM", "subject")},
        {QStringLiteral("weighting"), QT_TRANSLATE_NOOP("MainM", "weighting")},
        {QStringLiteral("class"), QT_TRANSLATE_NOOP("MainM", "class")},
        {QStringLiteral("notes"), QT_TRANSLATE_NOOP("MainM", "notes")}};
    const auto field = fieldNames.find(conflict.field);
    QString theirs = conflict.theirs;
    // Class and weighting are stored as numbers and shown as words.
    if (conflict.field == QLatin1String("class"))
        theirs = ClassName(qint16(conflict.theirs.toInt()));
    else if (conflict.field == QLatin1String("weighting"))
        theirs = WeightingText(conflict.theirs.toInt());
    // simplified folds line breaks and runs of spaces, so multi-line notes fit on one list line;
    // an unknown field name is shown as stored.
    return tr("%1: the server's %2 is \"%3\"")
        .arg(name, field == fieldNames.end() ? conflict.field : tr(field->second),
             theirs.simplified());
}

QString SyncSummary(const SyncOutcome& outcome)
{
    return tr("Sent %1, received %2, conflicts %3")
        .arg(outcome.sent)
        .arg(outcome.received)
        .arg(outcome.conflicts.size());
}

} // namespace MainM
