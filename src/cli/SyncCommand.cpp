// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncCommand.h"

#include "CommandStore.h"
#include "app/InstanceChannel.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "store/DataFile.h"
#include "store/ProjectsFile.h"
#include "store/StoreLock.h"
#include "store/SubjectsFile.h"
#include "store/SyncFiles.h"
#include "sync/CalDav.h"
#include "sync/Passwords.h"
#include "sync/SyncTables.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QUrl>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace MainM {

namespace {

// Long enough for a script that pipes it in; a standard input that says
// nothing for this long is not going to.
constexpr int StandardInputMs = 10000;

// One line from a file descriptor, waiting at most `ms` for each piece.
std::optional<QString> ReadLine(int fd, int ms)
{
    QByteArray line;
    for (;;) {
        // Polls before each byte. A timeout or poll error ends the read: a partial line is
        // returned if any was read, otherwise nothing. With `ms` of -1 poll waits without limit.
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, ms) <= 0)
            return line.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromUtf8(line));
        char c = 0;
        const ssize_t got = ::read(fd, &c, 1);
        // End of file, a read error and a newline all end the line; the newline is not kept.
        if (got <= 0 || c == '\n')
            break;
        line += c;
        // A line over 4096 bytes gives no answer at all rather than a cut one.
        if (line.size() > 4096)
            return std::nullopt;
    }
    // Drops the carriage return of a CRLF line end, so piped text from other systems reads the
    // same.
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// Asked on the terminal, without echo; nothing without a terminal.
std::optional<QString> AskOnTerminal(const QString& prompt, bool secret)
{
    // Opens the controlling terminal directly, so a person can still be asked when standard input
    // is a pipe. Without one, nothing is asked.
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    const auto close = qScopeGuard([tty] { ::close(tty); });
    const QByteArray text = prompt.toLocal8Bit();
    if (::write(tty, text.constData(), size_t(text.size())) < 0)
        return std::nullopt;
    termios before{};
    // Echo is turned off only when the terminal's settings could be read, so they can be put back
    // as they were.
    const bool quiet = secret && ::tcgetattr(tty, &before) == 0;
    if (quiet) {
        termios silent = before;
        silent.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(tty, TCSAFLUSH, &silent);
    }
    std::optional<QString> answer = ReadLine(tty, -1);
    if (quiet) {
        ::tcsetattr(tty, TCSAFLUSH, &before);
        // With echo off the Enter key did not move the cursor, so a newline is written to end the
        // prompt's line.
        [[maybe_unused]] const ssize_t newline = ::write(tty, "\n", 1);
    }
    return answer;
}

// The password, from where a script or a person gives it.
std::optional<QString> GivenPassword(const SyncAccount& account, bool keyringFirst)
{
    // The environment variable wins over the keyring and over asking, for scripts. An empty value
    // counts as unset.
    if (const QByteArray variable = qgetenv("DUETIDE_PASSWORD"); !variable.isEmpty())
        return QString::fromLocal8Bit(variable);
    // Setup passes false, so a new account's password is always given afresh rather than taken
    // from the keyring.
    if (keyringFirst) {
        if (std::optional<QString> kept = KeptPassword(account))
            return kept;
    }
    // Without a terminal on standard input, one line is read from it. Nothing within
    // StandardInputMs means no password.
    if (!::isatty(STDIN_FILENO))
        return ReadLine(STDIN_FILENO, StandardInputMs);
    return AskOnTerminal(
        tr("Password for %1 at %2: ").arg(account.user, ShownServer(QUrl(account.collection))),
        true);
}

void PrintCalendars(const QUrl& server, const QList<TaskCalendar>& calendars)
{
    QString text = tr("Task calendars at %1:").arg(ShownServer(server)) + u'\n';
    for (const TaskCalendar& calendar : calendars)
        text += QStringLiteral("  ") + calendar.name + u'\n';
    text += tr("Choose one with --calendar NAME.") + u'\n';
    Print(stdout, text);
}

} // namespace

int SetUpSyncAccount(const QString& address, const QString& user, const QString& calendar)
{
    AnswerWithoutWindows();
    // Only an http or https address with a host is accepted; anything else ends with status 2
    // before the store is looked for.
    const QUrl server(address.trimmed());
    if (!server.isValid() || server.host().isEmpty()
        || (server.scheme() != QLatin1String("https")
            && server.scheme() != QLatin1String("http"))) {
        Print(stderr, QStringLiteral("duetide: %1\n")
                          .arg(tr("\"%1\" is not a web address").arg(ShownServer(server))));
        return 2;
    }
    if (!FindStore())
        return 1;
    SyncAccount account;
    account.server = server.toString();
    account.user = user;
    account.collection = server.toString();
    // Plain http to a loopback address goes ahead unasked. Anywhere else it needs an answer
    // starting with "y" on a terminal, and with no terminal it is refused.
    if (server.scheme() == QLatin1String("http") && !IsLoopback(server)) {
        const std::optional<QString> yes = AskOnTerminal(
            tr("%1 is plain http: the password and the tasks cross the network unencrypted. "
               "Go on? [y/N] ")
                .arg(ShownServer(server)),
            false);
        if (!yes || !yes->trimmed().startsWith(u'y', Qt::CaseInsensitive))
            return Fail(tr("plain http is used only for this computer or when confirmed on a "
                           "terminal; use https"));
        account.plainHttpAllowed = true;
    }
    // Asked before any network step, since finding the calendars needs it.
    const std::optional<QString> password = GivenPassword(account, false);
    if (!password)
        return Fail(tr("no password was given (set DUETIDE_PASSWORD, or give it on standard "
                       "input)"));

    CalDavClient client(user, *password);
    QString error;
    const std::optional<QList<TaskCalendar>> calendars = client.FindTaskCalendars(server, &error);
    if (!calendars)
        return Fail(
            tr("could not find the task calendars at %1: %2").arg(ShownServer(server), error));
    if (calendars->isEmpty())
        return Fail(tr("there is no task calendar at %1").arg(ShownServer(server)));
    std::optional<TaskCalendar> chosen;
    // The address of a calendar itself, or a server with one task calendar.
    const bool onlyOne = calendars->size() == 1;
    // With several, the last one that matches by name (any case) or by the last-but-one path
    // section wins. "/dav/me/tasks/" gives the sections "", "dav", "me", "tasks", "", so -2 picks
    // "tasks".
    for (const TaskCalendar& found : *calendars) {
        if (onlyOne
            || (!calendar.isEmpty()
                && (found.name.compare(calendar, Qt::CaseInsensitive) == 0
                    || found.address.path().section(u'/', -2, -2) == calendar)))
            chosen = found;
    }
    if (!chosen) {
        if (!calendar.isEmpty())
            Print(stderr, QStringLiteral("duetide: %1\n")
                              .arg(tr("there is no task calendar \"%1\"").arg(calendar)));
        // No choice made: the calendars are listed, with status 2, so the user can run the command
        // again with --calendar.
        PrintCalendars(server, *calendars);
        return 2;
    }
    account.collection = chosen->address.toString();
    account.calendarName = chosen->name;

    // The store is claimed only after the network steps, so a slow or failing server never holds
    // the lock.
    const StoreClaim claim = ClaimStore();
    if (claim == StoreClaim::PlannerRuns)
        return Fail(tr("the planner is running on this store: set the account up in its Sync "
                       "window, or close it first"));
    if (claim == StoreClaim::Failed)
        return 1;
    const auto unlock = qScopeGuard([] { UnlockStore(); });
    RemoveLeftoverSaves();
    if (!LoadSubjects())
        return 1;
    LoadSyncFiles();
    // Another calendar is another set of tasks: what was known of the
    // last one says nothing of this one.
    if (SyncAccounts.empty() || SyncAccounts.front().collection != account.collection) {
        SyncedItems.clear();
        SyncConflicts.clear();
    } else {
        // The same calendar again keeps its sync token and default subject, so the next pass
        // continues from where the last one ended.
        account.syncToken = SyncAccounts.front().syncToken;
        account.defaultSubject = SyncAccounts.front().defaultSubject;
    }
    // Tasks made on the phone that name no subject go to the first one.
    if (account.defaultSubject.isEmpty() && SubjectCount >= 0)
        account.defaultSubject = OutsideText(Subjects.front()->SName);
    // The store keeps one account: any earlier one is replaced.
    SyncAccounts = {account};
    if (!SaveSyncFiles())
        return 1;
    // A non-empty answer from KeepPassword means the keyring failed. The account is still saved,
    // and only a warning is printed.
    if (!KeepPassword(account, *password).isEmpty())
        Print(stderr, QStringLiteral("duetide: %1\n")
                          .arg(tr("no keyring could keep the password: give it with "
                                  "DUETIDE_PASSWORD or on standard input for each --sync")));
    Print(stdout, tr("Duetide syncs with the task calendar \"%1\" at %2.")
                          .arg(account.calendarName, ShownServer(server))
                      + u'\n');
    return 0;
}

int SyncOnce()
{
    AnswerWithoutWindows();
    if (!FindStore())
        return 1;
    const StoreClaim claim = ClaimStore();
    if (claim == StoreClaim::PlannerRuns) {
        QString answer;
        // When the planner holds the store, the sync is handed to it and its answer is waited for,
        // up to 180000 ms (three minutes). An answer beginning with FailedAnswer carries the error
        // after that prefix.
        if (!HandToRunningPlanner(DataRoot.NativePath(), {SyncCommand, {}}, 180000, &answer))
            return Fail(tr("the running planner did not answer"));
        if (answer.startsWith(FailedAnswer))
            return Fail(answer.mid(FailedAnswer.size()));
        Print(stdout, answer + u'\n');
        return 0;
    }
    if (claim == StoreClaim::Failed)
        return 1;
    const auto unlock = qScopeGuard([] { UnlockStore(); });
    RemoveLeftoverSaves();
    if (!LoadSubjects() || !LoadProjects())
        return 1;
    LoadSyncFiles();
    if (SyncAccounts.empty())
        return Fail(tr("there is no sync account: set one up with --sync-account ADDRESS --user "
                       "NAME"));
    const SyncAccount account = SyncAccounts.front();
    // Here the keyring is tried before asking, so an unattended sync needs no password typed.
    const std::optional<QString> password = GivenPassword(account, true);
    if (!password)
        return Fail(tr("no password was given (set DUETIDE_PASSWORD, or give it on standard "
                       "input)"));
    CalDavClient client(account.user, *password);
    // The pass works on a snapshot taken at the current UTC time. TakeSyncOutcome then applies the
    // result to the tables and saves it, and a failed save returns 1.
    const SyncOutcome outcome = RunSyncPass(TakeSyncInput(QDateTime::currentDateTimeUtc()), client);
    if (!outcome.error.isEmpty())
        return Fail(tr("could not sync with %1: %2")
                        .arg(ShownServer(QUrl(account.collection)), outcome.error));
    if (!TakeSyncOutcome(outcome).saved)
        return 1;
    Print(stdout, SyncSummary(outcome) + u'\n');
    return 0;
}

} // namespace MainM
