// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "CommandStore.h"
#include "MarkCommands.h"
#include "ProjectList.h"
#include "SyncCommand.h"
#include "app/InstanceChannel.h"
#include "app/StartUp.h"
#include "calendar/CalendarFetch.h"
#include "calendar/CalendarImport.h"
#include "calendar/Calendars.h"
#include "list/DisplayList.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "store/CalendarFiles.h"
#include "store/DataFile.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "store/SafeRead.h"
#include "store/SettingsFile.h"
#include "store/StoreLock.h"
#include "store/SubjectsFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace MainM {

namespace {

// The store the planner would use, its tables loaded, for reading only;
// false (the reason printed) when it cannot be found or read.
bool OpenStoreToRead()
{
    // Set first, so that anything the loading steps below would show in a window goes to standard
    // error instead, and no window opens.
    AnswerWithoutWindows();
    // Subjects and projects must both load; the marks file's result is not checked, so a read-only
    // job goes on without it.
    if (!FindStore() || !LoadSubjects() || !LoadProjects())
        return false;
    LoadMarksFile();
    return true;
}

// Prints the open projects as text or as JSON and returns the exit status: 1 when the store cannot
// be read, else 0.
int ListProjects(bool asJson)
{
    if (!OpenStoreToRead())
        return 1;
    // Settings are loaded before SortList, and OpenProjects is read only after the sort, so the
    // printed order is the sorted one.
    LoadSettings();
    SortList();
    const QList<ListedProject> projects = OpenProjects();
    Print(stdout,
          asJson ? QString::fromUtf8(ProjectListJson(projects)) : ProjectListText(projects));
    return 0;
}

// Writes an iCalendar file, or standard output for "-", from the open projects, limited to one
// subject when `subject` is not empty.
int ExportIcs(const QString& file, const QString& subject, bool tasks)
{
    if (!OpenStoreToRead())
        return 1;
    // The subject FindSubject returns must carry the asked name, ignoring letter case, or the
    // export is refused before anything is written; "maths" passes for a subject stored as
    // "Maths".
    if (!subject.isEmpty()
        && FindSubject(subject)->SName.compare(subject, Qt::CaseInsensitive) != 0)
        return Fail(tr("there is no subject \"%1\"").arg(subject));
    // Filled in by WriteCalendarFile alone; the standard-output path never reports a count.
    int items = 0;
    // "-" is standard output, as everywhere: the calendar alone goes there.
    if (file == QLatin1String("-")) {
        QByteArray calendar;
        if (const QString reason = MakeCalendar(subject, tasks, calendar); !reason.isEmpty())
            return Fail(reason);
        // The bytes go out raw with fwrite, not through Print, which would convert them to the
        // local 8-bit encoding. A short write or a failed flush both count as failure.
        const bool written = std::fwrite(calendar.constData(), 1, size_t(calendar.size()), stdout)
                                 == size_t(calendar.size())
                             && std::fflush(stdout) == 0;
        // errno here is the one left by the failed fwrite or fflush.
        return written ? 0
                       : Fail(tr("could not write the calendar: %1")
                                  .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (const QString reason = WriteCalendarFile(file, subject, tasks, &items); !reason.isEmpty())
        return Fail(tr("could not write \"%1\": %2").arg(QDir::toNativeSeparators(file), reason));
    Print(stdout,
          tr("Exported %n project(s) to %1", nullptr, items).arg(QDir::toNativeSeparators(file))
              + u'\n');
    return 0;
}

// The calendar's bytes from a file or the web, or why not.
std::optional<QByteArray> ReadCalendarSource(const QString& source)
{
    // Web addresses are fetched now. Anything else is read as a local file, capped at
    // MaxCalendarSize.
    if (IsWebAddress(source)) {
        const FetchedCalendar fetched = FetchCalendarNow(source);
        if (fetched.error.isEmpty())
            return fetched.bytes;
        // Fail's status is dropped: the empty optional tells the caller to return 1.
        Fail(
            tr("could not read the calendar from %1: %2").arg(ShownAddress(source), fetched.error));
        return std::nullopt;
    }
    const FileReading file = ReadWholeFile(source, MaxCalendarSize);
    if (file.bytes)
        return file.bytes;
    Fail(tr("could not read \"%1\": %2").arg(QDir::toNativeSeparators(source), file.reason));
    return std::nullopt;
}

// A planner running on the store imports it there: the command line must
// not write under it.
int HandCalendarOver(const QByteArray& bytes, const QStringList& arguments)
{
    // The XXXXXX becomes a unique name. The file is removed when `copy` goes out of scope, which
    // is after the running planner has answered, so it must live until then.
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("duetide-calendar-XXXXXX.ics")));
    // The flush makes every byte reach the disk before the other process opens the file.
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return Fail(
            tr("could not hand the calendar to the running planner: %1").arg(copy.errorString()));
    QString answer;
    // The arguments are the temporary file's name, then source, subject and the "all" flag. The
    // planner gets up to 120000 ms, two minutes, to answer.
    if (!HandToRunningPlanner(DataRoot.NativePath(),
                              {ImportCalendarCommand, QStringList{copy.fileName()} + arguments},
                              120000, &answer))
        return Fail(tr("the running planner did not answer"));
    // An answer that starts with FailedAnswer carries the planner's reason after that prefix. Any
    // other answer is the summary to print.
    if (answer.startsWith(FailedAnswer))
        return Fail(answer.mid(FailedAnswer.size()));
    Print(stdout, answer + u'\n');
    return 0;
}

// Imports a calendar from a file or web address either here, under the store's lock, or through a
// planner already running on the store.
int ImportIcs(const QString& source, const QString& subject, bool allDates)
{
    AnswerWithoutWindows();
    // The calendar is read before the store is looked for, so an unreachable address fails without
    // touching the store.
    const std::optional<QByteArray> bytes = ReadCalendarSource(source);
    if (!bytes)
        return 1;
    // Read once, and refused before the store is touched.
    const CalendarReading reading = ReadCalendar(*bytes, platform::CurrentDate());
    if (!reading.error.isEmpty())
        return Fail(tr("could not import %1: %2").arg(ShownAddress(source), reading.error));
    if (!FindStore())
        return 1;
    // Packed for the running planner, in the order it takes them. "all" stands for allDates; an
    // empty string means only items due from today.
    const QStringList handed{source, subject, allDates ? QStringLiteral("all") : QString()};
    const StoreClaim claim = ClaimStore();
    // The bytes already read are handed over, so a web calendar is not fetched twice.
    if (claim == StoreClaim::PlannerRuns)
        return HandCalendarOver(*bytes, handed);
    if (claim == StoreClaim::Failed)
        return 1;
    // Once the claim is Ours, every return below unlocks the store.
    const auto unlock = qScopeGuard([] { UnlockStore(); });
    // Runs under the lock, before the tables are loaded.
    RemoveLeftoverSaves();
    if (!LoadSubjects() || !LoadProjects())
        return 1;
    // The calendar files and the marks are loaded as well, for the import to work against.
    LoadCalendarFiles();
    LoadMarksFile();
    // The import runs on the single reading taken above.
    const CalendarImportRun run = ImportCalendarNow(reading, source, subject, allDates);
    if (!run.error.isEmpty())
        return Fail(tr("could not import %1: %2").arg(ShownAddress(source), run.error));
    Print(stdout, ImportSummary(run.outcome) + u'\n');
    return 0;
}

QString VersionText()
{
    return QStringLiteral("Duetide %1\n").arg(QStringLiteral(DUETIDE_VERSION))
           + tr("Copyright (C) 2026 The Duetide team.\n"
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The options that each do a job and end; at most one a run.
const QStringList Jobs{QStringLiteral("list"),         QStringLiteral("export-ics"),
                       QStringLiteral("import-ics"),   QStringLiteral("sync"),
                       QStringLiteral("sync-account"), QStringLiteral("mark"),
                       QStringLiteral("target"),       QStringLiteral("marks")};

// The options that only say how a job is done, and the jobs they go with.
const QList<std::pair<QString, QStringList>> Qualifiers{
    {QStringLiteral("json"), {QStringLiteral("list"), QStringLiteral("marks")}},
    {QStringLiteral("subject"), {QStringLiteral("export-ics"), QStringLiteral("import-ics")}},
    {QStringLiteral("tasks"), {QStringLiteral("export-ics")}},
    {QStringLiteral("all"), {QStringLiteral("import-ics")}},
    {QStringLiteral("user"), {QStringLiteral("sync-account")}},
    {QStringLiteral("calendar"), {QStringLiteral("sync-account")}},
    {QStringLiteral("clear"), {QStringLiteral("mark")}},
};

// "list" gives "--list", the form the user typed, for messages.
QString Dashed(const QString& option)
{
    return QStringLiteral("--") + option;
}

// Why these options cannot run together, or nothing when they can. A
// refused line does nothing at all, rather than part of what was asked.
QString RefusedCombination(const QCommandLineParser& parser)
{
    // Collected in the order of Jobs, not of the command line. With "--sync --list", the message
    // names --list first.
    QStringList jobs;
    for (const QString& job : Jobs) {
        if (parser.isSet(job))
            jobs << Dashed(job);
    }
    if (jobs.size() > 1)
        return tr("%1 and %2 are two jobs: give one at a time.").arg(jobs[0], jobs[1]);
    // The first qualifier set without any of its jobs refuses the line. "--tasks --import-ics
    // x.ics" gives "--tasks goes with --export-ics." This runs before the no-job check, so a
    // qualifier alone is refused too.
    for (const auto& [qualifier, itsJobs] : Qualifiers) {
        if (!parser.isSet(qualifier))
            continue;
        if (std::none_of(itsJobs.begin(), itsJobs.end(),
                         [&parser](const QString& job) { return parser.isSet(job); })) {
            QStringList named;
            for (const QString& job : itsJobs)
                named << Dashed(job);
            return tr("%1 goes with %2.").arg(Dashed(qualifier), named.join(tr(" or ")));
        }
    }
    const QStringList rest = parser.positionalArguments();
    // With no job the planner starts, taking at most one file.
    if (jobs.isEmpty())
        return rest.size() > 1 ? tr("Only one file can be opened at a time.") : QString();
    if (parser.isSet(QStringLiteral("wayland")))
        return tr("--wayland goes with no job: it only says how the planner is shown.");
    // --calendar is optional, but --user is not.
    if (parser.isSet(QStringLiteral("sync-account")) && !parser.isSet(QStringLiteral("user")))
        return tr("--sync-account needs --user.");
    // The mark or target follows its option as a second word.
    if (parser.isSet(QStringLiteral("mark")) && parser.isSet(QStringLiteral("clear")))
        return rest.isEmpty() ? QString() : tr("--mark NAME --clear takes nothing more.");
    // The per cent is the one positional argument: "--target Maths 80" leaves rest as ["80"]. Zero
    // or two of them are refused.
    if (parser.isSet(QStringLiteral("mark")) || parser.isSet(QStringLiteral("target")))
        return rest.size() == 1 ? QString()
                                : tr("Give the per cent after the name: --mark NAME PERCENT, "
                                     "--target SUBJECT PERCENT.");
    // Every other job takes nothing positional, so a stray word is refused.
    return rest.isEmpty() ? QString() : tr("%1 takes no file.").arg(jobs[0]);
}

} // namespace

// Declares every option, parses, refuses bad lines with status 2, and runs at most one job. Its
// status ends the run; with no job, the planner is told which file to open.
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
    const QCommandLineOption importIcs(
        QStringLiteral("import-ics"),
        tr("Import the dated items of an iCalendar file or web address as projects, and end."),
        QStringLiteral("file-or-address"));
    const QCommandLineOption subject(
        QStringLiteral("subject"),
        tr("With --export-ics: only the projects of this subject. With --import-ics: the subject "
           "for items that name none."),
        QStringLiteral("name"));
    const QCommandLineOption tasks(QStringLiteral("tasks"),
                                   tr("With --export-ics: as tasks (to-dos), not events."));
    const QCommandLineOption all(
        QStringLiteral("all"),
        tr("With --import-ics: past items too, not only those due from today."));
    const QCommandLineOption store(
        QStringLiteral("store"),
        tr("Use the data store in this folder, for the planner and every option alike, instead "
           "of the one found beside the program. The planner makes it when missing."),
        QStringLiteral("folder"));
    const QCommandLineOption wayland(
        QStringLiteral("wayland"),
        tr("Show the planner through Wayland even where X is at hand: in one window that "
           "holds the list, as Wayland lets no program place its windows at the screen's "
           "edge."));
    const QCommandLineOption sync(
        QStringLiteral("sync"),
        tr("Sync the projects with the task calendar of the sync account once, and end."));
    const QCommandLineOption syncAccount(
        QStringLiteral("sync-account"),
        tr("Set up two-way sync with the task calendar at this address (a CalDAV server or "
           "calendar), and end. The password comes from DUETIDE_PASSWORD, else standard "
           "input, else it is asked for."),
        QStringLiteral("address"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  tr("With --sync-account: the user name on the server."),
                                  QStringLiteral("name"));
    const QCommandLineOption calendar(
        QStringLiteral("calendar"),
        tr("With --sync-account: the task calendar to sync with, when the server has several "
           "(without it, they are listed)."),
        QStringLiteral("name"));
    const QCommandLineOption mark(
        QStringLiteral("mark"),
        tr("Set the mark of the project of this name (a per cent, given after it), or with "
           "--clear remove it, and end."),
        QStringLiteral("name"));
    const QCommandLineOption clear(QStringLiteral("clear"), tr("With --mark: remove the mark."));
    const QCommandLineOption target(
        QStringLiteral("target"),
        tr("Set the target of this subject (a per cent, given after it), and end."),
        QStringLiteral("subject"));
    const QCommandLineOption marks(
        QStringLiteral("marks"),
        tr("Print where each subject stands: its average, the weighting still open, its "
           "target and what the rest needs, and end."));
    parser.addOption(list);
    parser.addOption(json);
    parser.addOption(exportIcs);
    parser.addOption(importIcs);
    parser.addOption(subject);
    parser.addOption(tasks);
    parser.addOption(all);
    parser.addOption(store);
    parser.addOption(wayland);
    parser.addOption(sync);
    parser.addOption(syncAccount);
    parser.addOption(user);
    parser.addOption(calendar);
    parser.addOption(mark);
    parser.addOption(clear);
    parser.addOption(target);
    parser.addOption(marks);
    // The positional file is for starting the planner. Jobs use the positional slot only for the
    // per cent after --mark or --target.
    parser.addPositionalArgument(
        QStringLiteral("file"),
        tr("A subject transfer file (.dtxf) or a calendar (.ics) to import."),
        QStringLiteral("[file]"));

    // A wrong line prints the reason followed by the full help text to standard error, and ends
    // with status 2, apart from the status 1 that job failures return.
    const auto wrong = [&parser](const QString& error) {
        Print(stderr, QStringLiteral("duetide: %1\n\n%2").arg(error, parser.helpText()));
        return CommandLine{2, {}};
    };
    // parse() is used, not process(), because process() ends the program itself on help, version
    // or an error. This way the status goes back to the caller and output passes through Print.
    if (!parser.parse(arguments))
        return wrong(parser.errorText());
    // The planner takes none of the toolkit's own options, so --help-all
    // has nothing to add to --help.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, parser.helpText());
        return {0, {}};
    }
    if (parser.isSet(version)) {
        Print(stdout, VersionText());
        return {0, {}};
    }
    // Checked before the store folder is chosen or any job runs, so a refused line changes
    // nothing.
    if (const QString refusal = RefusedCombination(parser); !refusal.isEmpty())
        return wrong(refusal);
    // The store folder is set before any job, so every job and the planner use the same folder.
    UseStoreFolder(parser.value(store));
    if (parser.isSet(mark))
        return {MarkProject(parser.value(mark), parser.positionalArguments().value(0),
                            parser.isSet(clear)),
                {}};
    if (parser.isSet(target))
        return {SetSubjectTarget(parser.value(target), parser.positionalArguments().value(0)), {}};
    UseStoreFolder(parser.value(store));
    if (parser.isSet(marks))
        return {PrintStandings(parser.isSet(json)), {}};
    if (parser.isSet(syncAccount))
        return {
            SetUpSyncAccount(parser.value(syncAccount), parser.value(user), parser.value(calendar)),
            {}};
    if (parser.isSet(sync))
        return {SyncOnce(), {}};
    if (parser.isSet(list))
        return {ListProjects(parser.isSet(json)), {}};
    if (parser.isSet(exportIcs))
        return {ExportIcs(parser.value(exportIcs) == QLatin1String("-")
                              ? QStringLiteral("-")
                              : QFileInfo(parser.value(exportIcs)).absoluteFilePath(),
                          parser.value(subject), parser.isSet(tasks)),
                {}};
    if (parser.isSet(importIcs)) {
        const QString source = parser.value(importIcs);
        // Web addresses pass unchanged, and files become absolute paths.
        return {ImportIcs(IsWebAddress(source) ? source : QFileInfo(source).absoluteFilePath(),
                          parser.value(subject), parser.isSet(all)),
                {}};
    }
    // A calendar's web address opens Import Calendar with it, as a file does.
    QString file = parser.positionalArguments().value(0);
    // Turned into an absolute path here, while the current folder is the one it was typed in.
    if (!file.isEmpty() && !IsWebAddress(file))
        file = QFileInfo(file).absoluteFilePath();
    // No exit status means the planner starts, with this file and the Wayland choice.
    return {std::nullopt, file, parser.isSet(wayland)};
}

} // namespace MainM
