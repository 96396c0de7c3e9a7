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

// A project's fields as a plan sees them, in stored form.
struct HeldProject
{
    qint16 id = 0;
    QString name;
    qint32 dueDate = 0;
    QString subject;
    QString notes;
    friend bool operator==(const HeldProject&, const HeldProject&) = default;
};

struct ImportCandidate
{
    enum class Status {
        New,       // no project holds it yet
        Changed,   // the calendar changed a project imported before
        Unchanged, // the planner holds it as the calendar has it
        Cancelled, // the calendar says it will not happen
        Declined,  // the user deleted its project, or left it out before
        Older,     // an older version of the item than the one taken
    };
    CalendarItem item;
    Status status = Status::New;
    QString subject;                 // the subject it goes in, stored form
    std::optional<qint16> projectId; // the project it is, unless New
    bool past = false;
    bool ticked = false; // the user's choice; at first: what to import
    // Changed: the project as it is, and as the import would leave it.
    HeldProject before;
    HeldProject after;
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
// be made away from the window's thread: the open projects, the subjects,
// where the imported projects came from and what the user chose before.
struct StoreView
{
    std::vector<HeldProject> open;
    QStringList subjects;
    std::vector<CalendarOrigin> origins;
    std::vector<DeclinedItem> declined;
    std::vector<CourseSubject> courses;
};
StoreView ViewOfStore();

// Items with no category go in `fallbackSubject`; a course code the user
// gave a subject, for this calendar or another, goes in that subject; a
// category that is a subject in another letter case goes in that subject.
// Unticked items that would be new are left out of every later import
// until the user ticks them. Past items are ticked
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
    QStringList changes;   // "Essay: 14 Dec → 21 Dec", one for each updated
    QStringList names;     // of the projects added
    int older = 0;         // items older than the version taken
    int marked = 0;        // projects added with the mark their item carries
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
// What a refresh changed, item by item; empty when it changed nothing.
QString RefreshSummary(const ImportOutcome& outcome);
// "Essay: 14 Dec → 21 Dec": what the change does to the project.
QString ChangeText(const HeldProject& before, const HeldProject& after);

// The subject the user chose for `course` in the calendar at `source`;
// empty when none.
QString CourseSubjectOf(const std::vector<CourseSubject>& courses, const QString& source,
                        const QString& course);
// Keeps the user's choice of subject for a course code of this calendar;
// an empty subject forgets it. Saved with the import.
void ChooseCourseSubject(const QString& source, const QString& course, const QString& subject);

} // namespace MainM
