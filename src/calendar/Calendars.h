// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImportPlan.h"
#include "model/CalendarRecords.h"

#include <QString>

#include <functional>

class QObject;

// The calendars the data store reads and writes: exports, imports, the
// kept exports and the subscriptions. Shared by the windows, the command
// line and a planner taking work from another start; shows no window: what
// the user must hear is returned, or handed to `tell`.
namespace MainM {

using TellUser = std::function<void(const QString&)>;

// Writes the open projects of `subject` (all when empty) as a calendar
// file; an empty text, or why not. `count` gets the number of items.
QString WriteCalendarFile(const QString& path, const QString& subject, bool tasks,
                          int* count = nullptr);
// The same calendar's text, into `calendar`.
QString MakeCalendar(const QString& subject, bool tasks, QByteArray& calendar,
                     int* count = nullptr);

// A calendar read and its import planned, against a copy of the store:
// pure, and so done away from the window's thread.
struct PlannedImport
{
    CalendarReading reading;
    ImportPlan plan;
};
PlannedImport ReadAndPlan(const QByteArray& bytes, const StoreView& store, const QString& source,
                          const QString& fallbackSubject, const QDate& today, bool allDates);

// Reads a calendar and imports it without asking: items due today or later
// (all with `allDates`) become projects, changed ones are updated, and the
// tables and the record of origins are saved. The reading and planning run
// on another thread while the event loop turns.
struct CalendarImportRun
{
    QString error; // why nothing was imported (not read, or not saved)
    ImportOutcome outcome;
};
CalendarImportRun ImportCalendarNow(const QByteArray& bytes, const QString& source,
                                    const QString& fallbackSubject, bool allDates);
// The same for a calendar read already.
CalendarImportRun ImportCalendarNow(const CalendarReading& reading, const QString& source,
                                    const QString& fallbackSubject, bool allDates);
// The same for a plan the user has seen and ticked.
CalendarImportRun SaveImport(const ImportPlan& plan);
// The subject items naming none go in when the user chose none.
QString DefaultImportSubject();

// Links: a web address read again every day, a file written again at every
// change. Adding one that is there replaces it. Saved at once.
void KeepLink(const CalendarLink& link);
void RemoveLink(const CalendarLink& link);
// Writes every kept export again; a failure is told once, until it mends.
void RewriteKeptExports(const TellUser& tell);

// Reads every subscription again in the background and imports it; calls
// `changed` once the tables changed, and `done` when every one is read or
// failed. What went wrong is told once; what a refresh changed is told,
// item by item, and so are items gone from the calendar or cancelled.
void RefreshSubscriptions(QObject* context, std::function<void()> changed, TellUser tell,
                          std::function<void()> done = {});
// The same for one subscription.
void RefreshSubscription(const CalendarLink& link, QObject* context, std::function<void()> changed,
                         TellUser tell, std::function<void()> done = {});

} // namespace MainM
