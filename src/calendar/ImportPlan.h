// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalendarImport.h"
#include "model/CalendarRecords.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What importing a calendar would do to the planner's tables, for the user
// to see and choose from before anything changes, and doing it. Imports add
// and update projects; they never remove or deliver one.
namespace MainM {

struct ImportCandidate
{
    enum class Status {
        New,       // no project holds it yet
        Changed,   // the calendar changed a project imported before
        Unchanged, // the planner holds it as the calendar has it
        Cancelled, // the calendar says it will not happen
        Declined,  // the user deleted the project made from it
    };
    CalendarItem item;
    Status status = Status::New;
    QString subject;                 // the subject it goes in, stored form
    std::optional<qint16> projectId; // the project it is, unless New
    bool past = false;
    bool ticked = false; // the user's choice; at first: what to import
};

struct ImportPlan
{
    QString source; // where the calendar was read from
    std::vector<ImportCandidate> candidates;
    // Projects imported from this source whose items are gone from it, or
    // cancelled: the user is told, the projects stay.
    std::vector<qint16> vanished;
    std::vector<qint16> cancelled;
};

// The store as a plan sees it, copied from the tables so that a plan can
// be made away from the window's thread: the open projects and where the
// imported ones came from.
struct HeldProject
{
    qint16 id = 0;
    QString name;
    qint32 dueDate = 0;
    QString subject;
    QString notes;
};
struct StoreView
{
    std::vector<HeldProject> open;
    std::vector<CalendarOrigin> origins;
    std::vector<DeclinedItem> declined;
};
StoreView ViewOfStore();

// Items with no category go in `fallbackSubject`. Past items are ticked
// only with `allDates`, cancelled and unchanged ones never. Its cost grows
// with the items plus the projects, not with their product.
ImportPlan PlanImport(const CalendarReading& reading, const StoreView& store, const QString& source,
                      const QString& fallbackSubject, qint32 today, bool allDates);
// The same against the tables as they are.
ImportPlan PlanImport(const CalendarReading& reading, const QString& source,
                      const QString& fallbackSubject, qint32 today, bool allDates);

// The subjects the ticked candidates need that do not exist yet.
QStringList NewSubjects(const ImportPlan& plan);

struct ImportOutcome
{
    QString error; // why nothing was imported
    int added = 0;
    int updated = 0;
    QStringList newSubjects;
    QStringList vanished;  // names of projects whose item is gone
    QStringList cancelled; // names of projects whose item was cancelled
};

// Adds the ticked candidates, updates the fields the calendar changed and
// the user did not, makes the subjects needed, and keeps where each
// project came from. Saves nothing. The tables are looked at again as they
// are now: a project made from the same item meanwhile (another import) is
// not made twice. A record of where a project came from that lags behind
// what the project already holds catches up.
ImportOutcome ApplyImport(const ImportPlan& plan);

// One line for the user: what was added, updated and made.
QString ImportSummary(const ImportOutcome& outcome);

} // namespace MainM
