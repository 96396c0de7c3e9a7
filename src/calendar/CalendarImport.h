// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// Reading an iCalendar (RFC 5545) calendar, a school's or the planner's own,
// into dated items the planner can hold as projects. Pure conversion: bytes
// in, items out; the input is untrusted and checked before libical sees it.
namespace MainM {

// Far beyond a school year of deadlines; anything larger is refused unread:
// the calendar's size, its components (as libical counts them, in any letter
// case), how deep they nest, and the length of a line once unfolded.
constexpr qint64 MaxCalendarSize = 8 * 1024 * 1024;
constexpr int MaxCalendarComponents = 20000;
constexpr int MaxCalendarDepth = 8;
constexpr qsizetype MaxCalendarLine = 64 * 1024;
// Repeating items are followed so far, for the whole calendar: a rule that
// finds nothing within this many years of today is finished, and no
// calendar keeps the reader busier than this.
constexpr int RuleHorizonYears = 3;
constexpr int CalendarReadingMilliseconds = 1000;

struct CalendarItem
{
    QString uid;
    QString recurrenceId; // set for one changed occurrence of a repeating item
    QString name;         // as shown, with real line breaks and quotes
    QDate due;            // in the user's time zone
    QString notes;        // as shown
    QString category;     // the first CATEGORIES value: a course, a subject
    QColor colour;        // the item's COLOR, invalid when none
    // What the planner's own export carries besides the shown fields.
    std::optional<qint32> weighting;
    std::optional<qint16> classV;
    std::optional<qint16> mark; // in tenths of a per cent
    bool cancelled = false;
    // Which version of the item this is: its SEQUENCE, then when it was
    // last revised (LAST-MODIFIED, else DTSTAMP; invalid when neither).
    int sequence = 0;
    QDateTime revised;
    friend bool operator==(const CalendarItem&, const CalendarItem&) = default;
};

struct CalendarReading
{
    std::vector<CalendarItem> items; // in the calendar's order
    QString error;                   // why nothing was read; empty when read
};

// Every to-do with a due date and every event with a start. A repeating
// item gives its next occurrence on or after `today` (its last one when all
// are past). Times in UTC or a named zone are taken on the user's local
// date; floating times and dates are taken as they stand. A zone that the
// system knows by its name is the system's, whatever the calendar says.
// Notes are plain text (an HTML description is read as HTML), followed by
// the item's web address. Without categories, a course code at the end of
// the title in square brackets, as learning platforms put it, is taken for
// the category.
CalendarReading ReadCalendar(const QByteArray& bytes, const QDate& today);

// A description as plain text: HTML read as a browser would show it, with
// paragraphs and list items on lines of their own; plain text as it is.
QString PlainNotes(const QString& description);

// Why the calendar's text is not given to libical at all, or nothing.
QString RefusalOf(const QByteArray& text);

} // namespace MainM
