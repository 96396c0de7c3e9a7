// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "ProjectList.h"
#include "calendar/CalendarExport.h"
#include "model/Tables.h"
#include "app/StartUp.h"
#include "list/DisplayList.h"
#include "platform/Dialogs.h"
#include "store/ProjectsFile.h"
#include "store/SafeSave.h"
#include "store/SettingsFile.h"
#include "store/StoreIdentity.h"
#include "store/SubjectsFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace MainM {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainM", text);
}

void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// No window may open: messages go to standard error, questions are no.
void AnswerWithoutWindows()
{
    platform::SetDialogScript([](const platform::DialogRequest& request) {
        if (request.kind == platform::DialogRequest::Kind::Message)
            Print(stderr, QStringLiteral("duetide: %1\n").arg(request.text));
        return platform::DialogAnswer{};
    });
}

// The store the planner would use, its tables loaded, for reading only;
// false (the reason printed) when it cannot be found or read.
bool OpenStoreToRead()
{
    AnswerWithoutWindows();
    if (!LocateDataStore()) {
        Print(stderr, QStringLiteral("duetide: %1\n").arg(tr("no data store was found")));
        return false;
    }
    return LoadSubjects() && LoadProjects();
}

int ListProjects(bool asJson)
{
    if (!OpenStoreToRead())
        return 1;
    LoadSettings();
    SortList();
    const QList<ListedProject> projects = OpenProjects();
    Print(stdout, asJson ? QString::fromUtf8(ProjectListJson(projects)) : ProjectListText(projects));
    return 0;
}

int ExportIcs(const QString& file, const QString& subject, bool tasks)
{
    if (!OpenStoreToRead())
        return 1;
    if (!subject.isEmpty() && FindSubject(subject)->SName.compare(subject, Qt::CaseInsensitive) != 0) {
        Print(stderr, QStringLiteral("duetide: %1\n").arg(tr("there is no subject \"%1\"").arg(subject)));
        return 1;
    }
    const QString identity = StoreIdentity();
    if (identity.isEmpty())
        return 1;
    SortList(); // soonest due first, as on the screen
    std::vector<std::shared_ptr<ProjectDef>> projects;
    for (const auto& project : Projects) {
        if (subject.isEmpty() || project->Subject.compare(subject, Qt::CaseInsensitive) == 0)
            projects.push_back(project);
    }
    const QByteArray calendar = ExportCalendar(
        projects, {tasks ? CalendarForm::Tasks : CalendarForm::Events, identity,
                   subject.isEmpty() ? QStringLiteral("Duetide") : QStringLiteral("Duetide: ") + subject,
                   QDateTime::currentDateTimeUtc()});
    if (const QString reason = WriteWholeFile(file, calendar); !reason.isEmpty()) {
        Print(stderr, QStringLiteral("duetide: %1\n")
                          .arg(tr("could not write \"%1\": %2").arg(QDir::toNativeSeparators(file), reason)));
        return 1;
    }
    const qsizetype items = calendar.count(tasks ? "BEGIN:VTODO" : "BEGIN:VEVENT");
    Print(stdout, tr("Exported %1 projects to %2").arg(items).arg(QDir::toNativeSeparators(file)) + u'\n');
    return 0;
}

} // namespace

CommandLine RunCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("A deadline planner that keeps coursework due dates in view at the edge of the "
           "screen."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption list(QStringLiteral("list"),
                                  tr("Print the open projects, soonest due first, and end."));
    const QCommandLineOption json(QStringLiteral("json"), tr("With --list: print them as JSON."));
    const QCommandLineOption exportIcs(QStringLiteral("export-ics"),
                                       tr("Write the open projects to an iCalendar file, and end."),
                                       QStringLiteral("file"));
    const QCommandLineOption subject(QStringLiteral("subject"),
                                     tr("With --export-ics: only the projects of this subject."),
                                     QStringLiteral("name"));
    const QCommandLineOption tasks(QStringLiteral("tasks"),
                                   tr("With --export-ics: as tasks (to-dos), not events."));
    parser.addOption(list);
    parser.addOption(json);
    parser.addOption(exportIcs);
    parser.addOption(subject);
    parser.addOption(tasks);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 tr("A subject transfer file (.dtxf) to import."),
                                 QStringLiteral("[file]"));

    const auto wrong = [&parser](const QString& error) {
        Print(stderr, QStringLiteral("duetide: %1\n\n%2").arg(error, parser.helpText()));
        return CommandLine{2, {}};
    };
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return {0, {}};
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Duetide %1\n").arg(QStringLiteral(DUETIDE_VERSION)));
        return {0, {}};
    }
    if (parser.isSet(json) && !parser.isSet(list))
        return wrong(tr("--json goes with --list."));
    if (parser.positionalArguments().size() > 1)
        return wrong(tr("Only one file can be opened at a time."));
    if ((parser.isSet(subject) || parser.isSet(tasks)) && !parser.isSet(exportIcs))
        return wrong(tr("--subject and --tasks go with --export-ics."));
    if (parser.isSet(list))
        return {ListProjects(parser.isSet(json)), {}};
    if (parser.isSet(exportIcs))
        return {ExportIcs(QFileInfo(parser.value(exportIcs)).absoluteFilePath(), parser.value(subject),
                          parser.isSet(tasks)),
                {}};
    const QString file = parser.positionalArguments().value(0);
    return {std::nullopt, file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath()};
}

} // namespace MainM
