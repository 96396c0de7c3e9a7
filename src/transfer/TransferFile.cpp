// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransferFile.h"

#include "model/Tables.h"
#include "model/Tr.h"
#include "store/Lines.h"

#include <QSet>

#include <algorithm>

namespace MainM {

QString TransferFileType::NameFilter() const
{
    // Gives the file dialogs the display name followed by the pattern, such as "(*.dtxf)".
    return QStringLiteral("%1 (*.%2)").arg(displayName, extension);
}

TransferFileType SubjectTransferType()
{
    return {tr("Duetide Subject Transfer"), QStringLiteral("DTXF"), QStringLiteral("dtxf")};
}

TransferReading ReadTransfer(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    const QList<QStringView> lines = SplitLines(text);
    const auto failing = [](qsizetype index) {
        return TransferReading{std::nullopt, int(index + 1)};
    };
    if (lines.isEmpty())
        return failing(0);
    TransferContent content;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        // A NUL anywhere fails the file, so no name read in can hold the NUL that MergeTransfer's
        // key uses between its parts.
        if (line.contains(QChar(0)))
            return failing(i);
        if (i == 0) {
            if (!HasSubjectLayout(line))
                return failing(i);
            content.subject = ParseSubjectLine(line);
        } else if (!IsBlankLine(line)) {
            if (!HasProjectLayout(line))
                return failing(i);
            content.projects.push_back(ParseProjectLine(line));
        }
    }
    return {std::move(content), 0};
}

QByteArray WriteTransfer(const QString& exportName, const ColourTriplet& colour,
                         const std::vector<std::shared_ptr<ProjectDef>>& projects)
{
    QString text;
    // Each project line is written with the export name as its subject, so on import the projects
    // belong to the name on the subject line.
    AppendSubjectLine(text, exportName, colour);
    for (const auto& project : projects)
        AppendProjectLine(text, *project, exportName);
    return text.toUtf8();
}

bool MergeTransfer(const TransferContent& content)
{
    // Imported again, a project already here is the same project: the
    // same name and due date in the same subject; and so is one the file
    // holds twice.
    const auto key = [](const ProjectDef& project) {
        // The name and due date compare exactly and the subject ignores case. "Essay", 120,
        // "History" and "Essay", 120, "HISTORY" match; "essay" does not.
        return project.PName + QChar(0) + QString::number(project.DueDate) + QChar(0)
               + project.Subject.toCaseFolded();
    };
    QSet<QString> held;
    for (const auto& open : Projects)
        held.insert(key(*open));
    std::vector<std::shared_ptr<ProjectDef>> added;
    for (const auto& project : content.projects) {
        if (!held.contains(key(*project)))
            added.push_back(project);
        // The key is inserted after the check, so a second copy within the same file matches the
        // first and is skipped.
        held.insert(key(*project));
    }
    // Room is checked before any change, so a failure adds neither the subject nor any project.
    if (!RoomForProjects(qsizetype(added.size())))
        return false;
    // A subject of that name, in any letter case, stays wholly as it is.
    const QString& name = content.subject->SName;
    if (FindSubject(name)->SName.compare(name, Qt::CaseInsensitive) != 0)
        AddSubjectEntry(content.subject);
    ProjectIDs ids;
    for (const auto& project : added) {
        // Each added project gets a freshly issued ID before it joins the table. IDs carried in
        // the file are overwritten.
        project->ID = ids.Issue();
        AddProjectEntry(project);
    }
    return true;
}

} // namespace MainM
