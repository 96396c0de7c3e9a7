// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectsFile.h"

#include "DataFile.h"
#include "Fields.h"
#include "Lines.h"
#include "Merge.h"
#include "SafeSave.h"
#include "Unsaved.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "model/Wording.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace MainM {

namespace {

const QString ProjectsName = QStringLiteral("Projects.txt");
const QString CompletedName = QStringLiteral("Completed.txt");

QString OpenContent()
{
    QString open = QString::number(NextProjectID) + QStringLiteral("\r\n");
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        const ProjectDef& project = *Projects[size_t(i)];
        if (project.IsOpen())
            AppendProjectLine(open, project, project.Subject);
    }
    return open;
}

// The fields a merge compares, in this order.
enum Field { Name, Subject, DueDate, Class, Weighting, Notes };

KeyedRecord RecordOf(const ProjectDef& project)
{
    return {QString::number(project.ID),
            {project.PName, project.Subject, QString::number(project.DueDate),
             QString::number(project.ClassV), QString::number(project.Weighting),
             project.Description}};
}

void SetFields(ProjectDef& project, const QStringList& fields)
{
    project.PName = fields.value(Name);
    project.Subject = fields.value(Subject);
    project.DueDate = fields.value(DueDate).toInt();
    project.ClassV = qint16(fields.value(Class).toInt());
    project.Weighting = fields.value(Weighting).toInt();
    project.Description = fields.value(Notes);
}

// The project lines of a projects file, without its first line.
std::vector<std::shared_ptr<ProjectDef>> ProjectsIn(const QByteArray& bytes)
{
    std::vector<std::shared_ptr<ProjectDef>> projects;
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!IsBlankLine(lines[i]))
            projects.push_back(ParseProjectLine(lines[i]));
    }
    return projects;
}

qint16 CounterOf(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    return Wrapped16(LeadingValue(SplitLines(text).value(0)));
}

// Of two next IDs, the one further on: the IDs before it may be in use.
qint16 FurtherOn(qint16 a, qint16 b)
{
    return ((b - a) & 0x7FFF) < 0x4000 ? b : a;
}

// A damaged file may hold one ID twice, and another program may have given
// a project it added an ID that this planner gave one of its own meanwhile:
// such a project of theirs takes a free ID, so that no two projects share
// one and the project this planner holds keeps its own.
std::vector<KeyedRecord> TheirRecords(const std::vector<std::shared_ptr<ProjectDef>>& theirs,
                                      const QHash<QString, KeyedRecord>& base,
                                      const QHash<QString, KeyedRecord>& mine)
{
    QSet<qint16> taken;
    for (const auto& project : theirs)
        taken.insert(project->ID);
    for (const QString& key : base.keys())
        taken.insert(qint16(key.toInt()));
    std::vector<KeyedRecord> records;
    QSet<QString> seen;
    for (const auto& project : theirs) {
        KeyedRecord record = RecordOf(*project);
        const bool addedOnBothSides = !base.contains(record.key) && mine.contains(record.key)
                                      && mine.value(record.key) != record;
        if (seen.contains(record.key) || addedOnBothSides) {
            const qint16 id = IssueProjectID(taken);
            taken.insert(id);
            record.key = QString::number(id);
        }
        seen.insert(record.key);
        records.push_back(std::move(record));
    }
    return records;
}

// The table becomes the merge: the projects it holds keep their records,
// and so their strips; those removed elsewhere go; those new come in. A
// project delivered (or deleted) here stays so, whatever was edited in its
// line elsewhere: delivered, it is in the archive, and must not be on the
// list as well.
void TakeIntoTable(const std::vector<KeyedRecord>& merged,
                   const QHash<QString, KeyedRecord>& baseByKey)
{
    QHash<QString, std::shared_ptr<ProjectDef>> open;
    std::vector<std::shared_ptr<ProjectDef>> gone; // delivered or deleted
    for (const auto& project : Projects) {
        if (!project->IsOpen())
            gone.push_back(project);
        else
            open.insert(QString::number(project->ID), project);
    }
    std::vector<std::shared_ptr<ProjectDef>> table;
    for (const KeyedRecord& record : merged) {
        std::shared_ptr<ProjectDef> project = open.take(record.key);
        if (!project) {
            const bool goneHere = std::any_of(gone.begin(), gone.end(), [&](const auto& p) {
                return QString::number(p->ID) == record.key;
            });
            if (goneHere && baseByKey.contains(record.key))
                continue; // its own line, edited elsewhere
            project = std::make_shared<ProjectDef>();
            project->ID = qint16(record.key.toInt());
        }
        SetFields(*project, record.fields);
        table.push_back(std::move(project));
    }
    table.insert(table.end(), gone.begin(), gone.end());
    ClearProjects();
    for (auto& project : table)
        AddProjectEntry(std::move(project));
}

QString ShownValue(int field, const QString& value)
{
    switch (field) {
    case DueDate:
        return CDate(value.toInt());
    case Class:
        return ClassName(qint16(value.toInt()));
    case Weighting:
        return value.toInt() == WeightingNone ? tr("none")
                                              : ResolveWeighting(value.toInt()).trimmed();
    case Notes:
        return u'"' + ExpandStr(value).simplified().left(60) + u'"';
    default:
        return u'"' + ExpandStr(value) + u'"';
    }
}

QString ClashLine(const FieldClash& clash, const QHash<QString, KeyedRecord>& records)
{
    static const char* const FieldNames[] = {
        QT_TRANSLATE_NOOP("MainM", "name"),      QT_TRANSLATE_NOOP("MainM", "subject"),
        QT_TRANSLATE_NOOP("MainM", "due date"),  QT_TRANSLATE_NOOP("MainM", "class"),
        QT_TRANSLATE_NOOP("MainM", "weighting"), QT_TRANSLATE_NOOP("MainM", "notes")};
    return tr("\"%1\", %2: kept yours; the other program had %3.")
        .arg(ExpandStr(records.value(clash.key).fields.value(Name)),
             tr(FieldNames[qBound(0, clash.field, int(Notes))]),
             ShownValue(clash.field, clash.theirs));
}

QStringList Merge(const QByteArray& lastKnown, const QByteArray& onDisk)
{
    QHash<QString, KeyedRecord> baseByKey;
    std::vector<KeyedRecord> base;
    for (const auto& project : ProjectsIn(lastKnown)) {
        const KeyedRecord record = RecordOf(*project);
        if (!baseByKey.contains(record.key)) { // a repeated ID is no record of ours
            baseByKey.insert(record.key, record);
            base.push_back(record);
        }
    }
    QHash<QString, KeyedRecord> mineByKey;
    std::vector<KeyedRecord> mine;
    for (const auto& project : Projects) {
        if (project->IsOpen()) {
            mine.push_back(RecordOf(*project));
            mineByKey.insert(mine.back().key, mine.back());
        }
    }
    const std::vector<KeyedRecord> theirs = TheirRecords(ProjectsIn(onDisk), baseByKey, mineByKey);
    const qint16 counter = FurtherOn(CounterOf(onDisk), NextProjectID);
    const KeyedMerge merge = MergeByKey(base, mine, theirs);
    TakeIntoTable(merge.records, baseByKey);
    NextProjectID = counter;
    QStringList told;
    if (!merge.clashes.empty())
        told << tr("Where you both changed the same thing, Duetide kept yours:");
    for (const FieldClash& clash : merge.clashes)
        told << ClashLine(clash, mineByKey);
    return told;
}

// The delivered projects not yet in the archive go there first: a crash
// between the two files can then at worst leave a delivered project in
// both, never in neither.
bool Archive()
{
    QString archived;
    std::vector<ProjectDef*> newlyArchived;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        ProjectDef& project = *Projects[size_t(i)];
        if (project.ClassV == ClassDelivered && !project.Archived) {
            AppendProjectLine(archived, project, project.Subject);
            newlyArchived.push_back(&project);
        }
    }
    if (archived.isEmpty()) {
        // Made by the first save even when nothing is delivered yet; if it
        // cannot be, nothing is lost and the next save tries again.
        const QString path = DataFilePath(CompletedName);
        if (!QFileInfo::exists(path))
            AppendLines(path, {});
        return true;
    }
    const DataFileAppend append = AppendDataFile(CompletedName, archived.toUtf8());
    // Lines that are in the file are never written a second time, even when
    // the last step of their save failed.
    if (append.landed) {
        for (ProjectDef* project : newlyArchived)
            project->Archived = true;
    }
    return append.saved;
}

} // namespace

int FillProjects(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    NextProjectID = Wrapped16(LeadingValue(lines.value(0)));
    ClearProjects();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!IsBlankLine(lines[i]))
            AddProjectEntry(ParseProjectLine(lines[i]));
    }
    // Open projects are known by their IDs: one that repeats an earlier
    // line's takes a free one.
    int renumbered = 0;
    QSet<qint16> seen;
    for (const auto& project : Projects) {
        if (seen.contains(project->ID)) {
            project->ID = IssueProjectID();
            ++renumbered;
        }
        seen.insert(project->ID);
    }
    return renumbered;
}

bool LoadProjects(int* renumbered)
{
    const FileReading reading = ReadDataFile(ProjectsName);
    if (!reading.bytes) {
        platform::ShowMessage(UnreadableDataFileText(tr("NilObjectException in LoadProjects"),
                                                     ProjectsName, reading.reason));
        return false;
    }
    const int given = FillProjects(*reading.bytes);
    if (renumbered)
        *renumbered = given;
    return true;
}

bool WriteProjectsFiles()
{
    return Archive()
           && SaveMerging(
               ProjectsName, [] { return OpenContent().toUtf8(); }, Merge, ReadsAsProjectsFile);
}

bool SaveProjects()
{
    return SaveStoreFile(StoreFile::Projects);
}

} // namespace MainM
