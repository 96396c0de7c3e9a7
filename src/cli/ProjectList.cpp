// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectList.h"

#include "list/DisplayList.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Wording.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace MainM {

QList<ListedProject> OpenProjects()
{
    QList<ListedProject> listed;
    // Takes the ids in the order ListedProjects gives them, so the output follows the list as it
    // was last sorted. Each id is expected to resolve, because FindProject's result is
    // dereferenced.
    for (const qint16 id : ListedProjects()) {
        const ProjectDef& project = *FindProject(id);
        // Both the raw day count (for scripts) and its worded form (for people) are kept. The
        // weighting wording is trimmed of the padding it carries.
        listed << ListedProject{
            OutsideText(project.PName),    OutsideText(project.Subject),
            CDate(project.DueDate),        project.DaysToGo,
            ResolveDays(project.DaysToGo), ResolveWeighting(project.Weighting).trimmed()};
    }
    return listed;
}

QString ProjectListText(const QList<ListedProject>& projects)
{
    // Translates in the "MainM" context, so these headings share translations with the rest of the
    // command line.
    const auto tr = [](const char* text) { return QCoreApplication::translate("MainM", text); };
    QList<QStringList> rows{{tr("Due"), tr("Left"), tr("Weight"), tr("Subject"), tr("Project")}};
    for (const ListedProject& project : projects)
        rows << QStringList{project.due, project.timeLeft, project.weighting, project.subject,
                            project.name};
    // One width per heading. Every row has the heading's five fields, so indexing `widths` by a
    // row's column stays in range.
    QList<qsizetype> widths(rows[0].size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool last = c + 1 == row.size();
            // Each column but the last is padded to its widest cell plus two spaces. For widths 11
            // and 4, "Due" becomes "Due" followed by 8 + 2 spaces. The last column is left as is,
            // so lines carry no trailing spaces.
            line += last ? row[c] : row[c].leftJustified(widths[c]) + QStringLiteral("  ");
        }
        text += line + u'\n';
    }
    return text;
}

QByteArray ProjectListJson(const QList<ListedProject>& projects)
{
    QJsonArray array;
    for (const ListedProject& project : projects)
        array.append(QJsonObject{{QStringLiteral("name"), project.name},
                                 {QStringLiteral("subject"), project.subject},
                                 {QStringLiteral("due"), project.due},
                                 {QStringLiteral("daysLeft"), project.daysLeft},
                                 {QStringLiteral("timeLeft"), project.timeLeft},
                                 {QStringLiteral("weighting"), project.weighting}});
    // Indented JSON, with the same field names whatever the language.
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace MainM
