// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectsFile.h"

#include "DataFile.h"
#include "Fields.h"
#include "Lines.h"
#include "Merge.h"
#include "SafeSave.h"
#include "Unsaved.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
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
        if (project.ClassV != ClassDelivered)
            AppendProjectLine(open, project, project.Subject);
    }
    return open;
}

// The project lines as the planner writes them, without the first line.
QStringList Records(const QByteArray& bytes)
{
    QStringList records;
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!IsBlankLine(lines[i])) {
            const std::shared_ptr<ProjectDef> project = ParseProjectLine(lines[i]);
            records << ProjectLine(*project, project->Subject);
        }
    }
    return records;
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

// Two sides that each added a project may have given both the same ID; the
// later one gets a new ID, so that no two open projects share one.
void RenumberSharedIDs()
{
    QSet<qint16> seen;
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        ProjectDef& project = *Projects[size_t(i)];
        if (seen.contains(project.ID))
            project.ID = IssueProjectID();
        seen.insert(project.ID);
    }
}

void Merge(const QByteArray& lastKnown, const QByteArray& mine, const QByteArray& onDisk)
{
    const qint16 counter = FurtherOn(CounterOf(onDisk), NextProjectID);
    const QStringList merged = MergeRecords(Records(lastKnown), Records(mine), Records(onDisk));
    FillProjects(QByteArray::number(counter) + "\r\n" + merged.join(QString()).toUtf8());
    RenumberSharedIDs();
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

void FillProjects(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    NextProjectID = Wrapped16(LeadingValue(lines.value(0)));
    ClearProjects();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!IsBlankLine(lines[i]))
            AddProjectEntry(ParseProjectLine(lines[i]));
    }
}

bool LoadProjects()
{
    const FileReading reading = ReadDataFile(ProjectsName);
    if (!reading.bytes) {
        platform::ShowMessage(
            QCoreApplication::translate("MainM", "NilObjectException in LoadProjects") + u'\n'
            + reading.reason);
        return false;
    }
    FillProjects(*reading.bytes);
    return true;
}

bool WriteProjectsFiles()
{
    return Archive()
           && SaveMerging(ProjectsName, [] { return OpenContent().toUtf8(); }, Merge);
}

bool SaveProjects()
{
    return SaveStoreFile(StoreFile::Projects);
}

} // namespace MainM
