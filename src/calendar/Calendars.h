// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImportPlan.h"
#include "model/CalendarRecords.h"

#include <QString>

#include <functional>

class QObject;

// The calendars the data store reads and writes: exports, imports, the
// kept exports and the subscriptions. Shared by the windows, the command
// line and a planner taking work from another start; shows no window
// (messages go through the dialogs, which the command line answers).
namespace MainM {

// Writes the open projects of `subject` (all when empty) as a calendar
// file; an empty text, or why not. `count` gets the number of items.
QString WriteCalendarFile(const QString& path, const QString& subject, bool tasks,
                          int* count = nullptr);

// Reads a calendar and imports it without asking: items due today or later
// (all with `allDates`) become projects, changed ones are updated, and the
// tables and the record of origins are saved.
struct CalendarImportRun
{
    QString error; // why nothing was imported (not read, or not saved)
    ImportOutcome outcome;
};
CalendarImportRun ImportCalendarNow(const QByteArray& bytes, const QString& source,
                                    const QString& fallbackSubject, bool allDates);
// The subject items naming none go in when the user chose none.
QString DefaultImportSubject();

// Links: a web address read again every day, a file written again at every
// change. Adding one that is there replaces it. Saved at once.
void KeepLink(const CalendarLink& link);
void RemoveLink(const CalendarLink& link);
// Writes every kept export again; a failure is shown once, until it mends.
void RewriteKeptExports();

// Reads every subscription again in the background and imports it; calls
// `changed` once the tables changed. What went wrong is shown once.
void RefreshSubscriptions(QObject* context, std::function<void()> changed);

} // namespace MainM
