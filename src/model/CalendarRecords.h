// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

// What the planner remembers of the calendars it reads and writes.
namespace MainM {

// Where an imported project came from, and its fields as last imported, so
// that a later import updates what the calendar changed and keeps what the
// user changed. Texts in stored form.
struct CalendarOrigin
{
    qint16 projectId = 0;
    QString uid;
    QString recurrenceId;
    QString source; // the file or web address it was read from
    QString name;
    qint32 dueDate = 0;
    QString subject;
    QString notes;
    // The version of the item taken: an older one never replaces it.
    int sequence = 0;
    QDateTime revised;
    friend bool operator==(const CalendarOrigin&, const CalendarOrigin&) = default;
};

// A calendar the planner keeps in step: a web address it reads again each
// day, or a file it writes again whenever a project changes.
struct CalendarLink
{
    enum class Kind { Subscription, KeptExport };
    Kind kind = Kind::Subscription;
    QString address;     // web address or file path
    QString subject;     // subscription: for items naming none; export: the one
                         // subject written, empty for all
    bool tasks = false;  // export: to-dos instead of events
    QString lastProblem; // what went wrong last, shown once
    QDateTime lastRead;  // subscription: when it was last read and imported
    friend bool operator==(const CalendarLink&, const CalendarLink&) = default;
};

// A calendar item the user does not want as a project: deleted after it
// came in. Known by its UID and recurrence, whichever way it comes again;
// an import leaves it out until the user ticks it.
struct DeclinedItem
{
    QString uid;
    QString recurrenceId;
    friend bool operator==(const DeclinedItem&, const DeclinedItem&) = default;
};

// The subject the user chose for a course code of a calendar, which
// learning platforms give as the item's category.
struct CourseSubject
{
    QString source;  // the calendar's file or web address
    QString course;  // as the calendar gives it
    QString subject; // stored form
    friend bool operator==(const CourseSubject&, const CourseSubject&) = default;
};

extern std::vector<CalendarOrigin> CalendarOrigins;
extern std::vector<CourseSubject> CourseSubjects;
extern std::vector<DeclinedItem> DeclinedItems;
extern std::vector<CalendarLink> CalendarLinks;

} // namespace MainM
