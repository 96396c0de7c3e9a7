// SPDX-License-Identifier: GPL-3.0-or-later
#include "Archive.h"

#include "marks/Marks.h"
#include "model/MarkRecords.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "store/DataFile.h"
#include "store/Lines.h"
#include "store/SafeRead.h"

#include <QFile>
#include <QSet>

namespace MainM {

namespace {

const QString ArchiveName = QStringLiteral("Completed.txt");

// Years of delivered work are a few hundred kilobytes.
constexpr qint64 MaxArchiveSize = 16 * 1024 * 1024;

} // namespace

ArchiveReading ReadArchive()
{
    const QString path = DataFilePath(ArchiveName);
    if (!QFile::exists(path))
        return {};
    const FileReading file = ReadWholeFile(path, MaxArchiveSize);
    if (!file.bytes)
        return {{}, file.reason};
    const QString text = DecodeText(*file.bytes);
    const QList<QStringView> lines = SplitLines(text);
    ArchiveReading reading;
    // An archive kept through earlier troubles may hold one delivery on
    // several lines; the same line is the same delivery.
    QSet<QString> seen;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (IsBlankLine(*line))
            continue;
        std::shared_ptr<ProjectDef> project = ParseProjectLine(*line);
        const QString record = ProjectLine(*project, project->Subject);
        if (seen.contains(record))
            continue;
        seen.insert(record);
        reading.projects.push_back(std::move(project));
    }
    return reading;
}

std::shared_ptr<ProjectDef> RestoreProject(const ProjectDef& delivered)
{
    auto project = std::make_shared<ProjectDef>();
    project->PName = delivered.PName;
    project->Subject = delivered.Subject;
    project->DueDate = delivered.DueDate;
    project->Weighting = delivered.Weighting;
    project->Description = delivered.Description;
    project->ClassV = ClassComplete;
    project->ID = delivered.ID >= 0 && !FindProject(delivered.ID) ? delivered.ID : IssueProjectID();
    // Its mark comes back with it, and with it the subject's name since a
    // rename, which the archive's line does not know.
    for (const ProjectMark& mark : ProjectMarks) {
        if (mark.projectId == delivered.ID && !mark.subject.isEmpty())
            project->Subject = mark.subject;
    }
    MoveMark(delivered.ID, project->ID);
    AddProjectEntry(project);
    return project;
}

std::shared_ptr<ProjectDef> RestoredCopy(const ProjectDef& delivered)
{
    for (const auto& project : Projects) {
        if (project->IsOpen() && project->PName == delivered.PName
            && project->Subject.compare(delivered.Subject, Qt::CaseInsensitive) == 0
            && project->DueDate == delivered.DueDate && project->Weighting == delivered.Weighting
            && project->Description == delivered.Description)
            return project;
    }
    return nullptr;
}

bool MatchesFilter(const ProjectDef& project, const QString& filter)
{
    const QString wanted = filter.trimmed();
    return wanted.isEmpty() || ExpandStr(project.PName).contains(wanted, Qt::CaseInsensitive)
           || ExpandStr(project.Subject).contains(wanted, Qt::CaseInsensitive);
}

} // namespace MainM
