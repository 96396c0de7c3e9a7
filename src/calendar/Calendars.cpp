// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calendars.h"

#include "CalendarExport.h"
#include "CalendarFetch.h"
#include "CalendarImport.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Clock.h"
#include "store/CalendarFiles.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "store/SafeSave.h"
#include "store/StoreIdentity.h"
#include "store/SubjectsFile.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent>

#include <QDir>
#include <QScopeGuard>

namespace MainM {

namespace {

// Runs `work` on another thread and waits for it with the event loop
// turning, so that the windows answer meanwhile.
template <typename Result> Result AwayFromTheWindows(std::function<Result()> work)
{
    // The watcher is connected before the work starts, so its end cannot be missed; work already
    // done by the check needs no loop. Other window events run while the loop turns.
    QFutureWatcher<Result> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<Result>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}

// Remembers what went wrong with a link and tells it only when it is new:
// a feed that is down says so once, not at every start.
void Report(const CalendarLink& link, const QString& problem, const TellUser& tell)
{
    // A link is found by kind and address. The same problem again ends here, untold; a new one is
    // stored and saved before it is told. An empty problem, meaning success, clears the stored
    // one, so a later failure is told again. A feed that fails at two starts in a row is told
    // once.
    for (CalendarLink& kept : CalendarLinks) {
        if (kept.kind == link.kind && kept.address == link.address) {
            if (kept.lastProblem == problem)
                return;
            kept.lastProblem = problem;
            SaveCalendarLinks();
        }
    }
    if (!problem.isEmpty() && tell)
        tell(problem);
}

// When the subscription was last read and imported, for the user to see.
void NoteRead(const CalendarLink& link)
{
    // Every matching link is stamped, and the links are saved even when none matched.
    for (CalendarLink& kept : CalendarLinks) {
        if (kept.kind == link.kind && kept.address == link.address)
            kept.lastRead = QDateTime::currentDateTimeUtc();
    }
    SaveCalendarLinks();
}

} // namespace

QString WriteCalendarFile(const QString& path, const QString& subject, bool tasks, int* count)
{
    QByteArray calendar;
    if (const QString reason = MakeCalendar(subject, tasks, calendar, count); !reason.isEmpty())
        return reason;
    return WriteWholeFile(path, calendar);
}

QString MakeCalendar(const QString& subject, bool tasks, QByteArray& calendar, int* count)
{
    // Without the store's identity nothing is exported.
    const QString identity = StoreIdentity();
    if (identity.isEmpty())
        return tr("the data store has no identity");
    std::vector<std::shared_ptr<ProjectDef>> projects;
    // The match ignores letter case; an empty subject takes every project.
    for (const auto& project : Projects) {
        if (subject.isEmpty() || project->Subject.compare(subject, Qt::CaseInsensitive) == 0)
            projects.push_back(project);
    }
    std::sort(projects.begin(), projects.end(),
              [](const auto& a, const auto& b) { return a->DueDate < b->DueDate; });
    // The calendar is named "Duetide", or "Duetide: " and the subject as shown, and stamped with
    // the present moment in UTC.
    calendar = ExportCalendar(projects,
                              {tasks ? CalendarForm::Tasks : CalendarForm::Events, identity,
                               subject.isEmpty() ? QStringLiteral("Duetide")
                                                 : QStringLiteral("Duetide: ") + ExpandStr(subject),
                               QDateTime::currentDateTimeUtc()});
    // Each item begins with one BEGIN line of its kind, so three projects as tasks count 3.
    if (count)
        *count = int(calendar.count(tasks ? "BEGIN:VTODO" : "BEGIN:VEVENT"));
    return {};
}

QString DefaultImportSubject()
{
    return tr("Imported");
}

CalendarImportRun SaveImport(const ImportPlan& plan)
{
    // ApplyImport changes the records of origins in memory; this copy is what the first save below
    // is built from.
    const std::vector<CalendarOrigin> before = CalendarOrigins;
    CalendarImportRun run{{}, ApplyImport(plan)};
    // Nothing is saved when the import could not be applied.
    if (!run.outcome.error.isEmpty()) {
        run.error = run.outcome.error;
        return run;
    }
    // One step, whenever it is cut short: the records of where the new
    // projects come from are saved before the projects (a kill between
    // leaves records of projects that never came, which the next import
    // lets go, never projects without records, which it would make again);
    // the records of changed items after them (none runs ahead of its
    // project; one left behind catches up at the next import).
    const auto key = [](const CalendarOrigin& origin) {
        // The NUL separators keep the fields apart: uid "a" with recurrence "bc" and uid "ab" with
        // recurrence "c" give different keys.
        return origin.uid + QChar(0) + origin.recurrenceId + QChar(0)
               + QString::number(origin.projectId);
    };
    QSet<QString> known;
    for (const CalendarOrigin& origin : before)
        known.insert(key(origin));
    // The first save holds the old records plus only those with keys never seen before. For before
    // {A, B} and after {A changed, B, C}, it holds A as it was, B and C; the full after set is
    // saved only once the projects are.
    const std::vector<CalendarOrigin> after = CalendarOrigins;
    CalendarOrigins = before;
    for (const CalendarOrigin& origin : after) {
        if (!known.contains(key(origin)))
            CalendarOrigins.push_back(origin);
    }
    bool saved = SaveCalendarOrigins();
    CalendarOrigins = after;
    // Each is saved, whichever fails.
    saved = saved & SaveSubjects() & SaveProjects() & SaveCalendarOrigins();
    // The marks file is saved first in the test, so it too runs whatever came before.
    if (run.outcome.marked > 0)
        saved = SaveMarksFile() && saved;
    if (!saved)
        run.error = tr("the data store could not be saved");
    return run;
}

PlannedImport ReadAndPlan(const QByteArray& bytes, const StoreView& store, const QString& source,
                          const QString& fallbackSubject, const QDate& today, bool allDates)
{
    // The plan is made only from a calendar that was read; otherwise it stays empty.
    PlannedImport planned{ReadCalendar(bytes, today), {}};
    if (planned.reading.error.isEmpty())
        planned.plan = PlanImport(planned.reading, store, source, fallbackSubject,
                                  DayNumberOf(today), allDates);
    return planned;
}

CalendarImportRun ImportCalendarNow(const QByteArray& bytes, const QString& source,
                                    const QString& fallbackSubject, bool allDates)
{
    // An empty fallback subject becomes the default subject, "Imported" in English.
    const QString subject = fallbackSubject.isEmpty() ? DefaultImportSubject() : fallbackSubject;
    const QDate today = platform::CurrentDate();
    // Everything the worker uses is captured by value, the store as a copy, because the windows
    // can change the live tables while the loop turns.
    const PlannedImport planned = AwayFromTheWindows<PlannedImport>(
        [bytes, store = ViewOfStore(), source, subject, today, allDates] {
            return ReadAndPlan(bytes, store, source, subject, today, allDates);
        });
    // A calendar that could not be read leaves the store untouched.
    if (!planned.reading.error.isEmpty())
        return {planned.reading.error, {}};
    return SaveImport(planned.plan);
}

CalendarImportRun ImportCalendarNow(const CalendarReading& reading, const QString& source,
                                    const QString& fallbackSubject, bool allDates)
{
    const QString subject = fallbackSubject.isEmpty() ? DefaultImportSubject() : fallbackSubject;
    const qint32 today = DayNumberOf(platform::CurrentDate());
    return SaveImport(AwayFromTheWindows<ImportPlan>(
        [&reading, store = ViewOfStore(), source, subject, today, allDates] {
            return PlanImport(reading, store, source, subject, today, allDates);
        }));
}

void KeepLink(const CalendarLink& link)
{
    // Removing first makes a link given again replace the old one and go to the end. The links are
    // saved twice, once by RemoveLink and once here.
    RemoveLink(link);
    CalendarLinks.push_back(link);
    SaveCalendarLinks();
}

void RemoveLink(const CalendarLink& link)
{
    // Only kind and address are compared, so the same path with another subject or form replaces
    // the old link.
    std::erase_if(CalendarLinks, [&link](const CalendarLink& kept) {
        return kept.kind == link.kind && kept.address == link.address;
    });
    SaveCalendarLinks();
}

void RewriteKeptExports(const TellUser& tell)
{
    // Report writes problems into CalendarLinks and saves them, so the loop walks a copy.
    const std::vector<CalendarLink> links = CalendarLinks;
    for (const CalendarLink& link : links) {
        if (link.kind != CalendarLink::Kind::KeptExport)
            continue;
        const QString reason = WriteCalendarFile(link.address, link.subject, link.tasks);
        // A successful write passes an empty problem, which clears the stored one.
        Report(link,
               reason.isEmpty() ? QString()
                                : tr("Duetide could not keep the calendar \"%1\" up to date: %2.")
                                      .arg(QDir::toNativeSeparators(link.address), reason),
               tell);
    }
}

void RefreshSubscriptions(QObject* context, std::function<void()> changed, TellUser tell,
                          std::function<void()> done)
{
    std::vector<CalendarLink> subscriptions;
    for (const CalendarLink& link : CalendarLinks) {
        if (link.kind == CalendarLink::Kind::Subscription)
            subscriptions.push_back(link);
    }
    // Without subscriptions, `done` is still called, so a caller waiting on it is not left
    // waiting.
    if (subscriptions.empty()) {
        if (done)
            done();
        return;
    }
    // One shared count for all the reads. With three subscriptions it goes 3, 2, 1, 0 in whatever
    // order they finish, and the last one calls `done`.
    auto left = std::make_shared<size_t>(subscriptions.size());
    for (const CalendarLink& link : subscriptions) {
        RefreshSubscription(link, context, changed, tell, [left, done] {
            if (--*left == 0 && done)
                done();
        });
    }
}

void RefreshSubscription(const CalendarLink& link, QObject* context, std::function<void()> changed,
                         TellUser tell, std::function<void()> done)
{
    FetchCalendar(
        link.address, context, [link, changed, tell, done](const FetchedCalendar& fetched) {
            // The guard calls `done` on every way out of the callback, the early returns included.
            const auto finish = qScopeGuard([&done] {
                if (done)
                    done();
            });
            const auto problem = [&link](const QString& reason) {
                return tr("The calendar from %1 could not be read: %2.")
                    .arg(ShownAddress(link.address), reason);
            };
            // A failed fetch is reported and nothing is imported.
            if (!fetched.error.isEmpty()) {
                Report(link, problem(fetched.error), tell);
                return;
            }
            const CalendarImportRun run =
                ImportCalendarNow(fetched.bytes, link.address, link.subject, false);
            Report(link, run.error.isEmpty() ? QString() : problem(run.error), tell);
            if (!run.error.isEmpty())
                return;
            // The time of reading is stamped only after an import that was saved.
            NoteRead(link);
            const ImportOutcome& outcome = run.outcome;
            // `changed` is called only when projects were added or updated or subjects were made.
            if (outcome.added || outcome.updated || !outcome.newSubjects.isEmpty()) {
                if (changed)
                    changed();
            }
            // The change summary is told, under the calendar's shown address.
            if (const QString summary = RefreshSummary(outcome); !summary.isEmpty() && tell)
                tell(tr("The calendar from %1 changed:").arg(ShownAddress(link.address)) + u'\n'
                     + summary);
        });
}

} // namespace MainM
