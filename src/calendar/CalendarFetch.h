// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// Calendars read from the web: a school's feed, a shared calendar. Every
// fetch has a time limit and a size limit, redirects included, and never
// holds up the planner. What arrives is counted as it arrives and taken out
// of the network's buffers at once, and every failure closes the connection,
// so that a fetch holds little more than the calendar's own size.
namespace MainM {

// Silence for this long ends a fetch, and so does twice as long in all;
// an answer whose head has not come whole within a third of it is no
// calendar's server.
constexpr int CalendarFetchSeconds = 30;

struct FetchedCalendar
{
    QByteArray bytes;
    QString error; // why not, never naming more of the address than its host
};

// True for what can be fetched: http, https, and webcal (https by another
// name, as calendar pages link their feeds).
bool IsWebAddress(const QString& text);

// The name by which subscriptions and messages show a web address: its
// scheme and host, never its path or query, which often hold a secret.
QString ShownAddress(const QString& address);

// Calls `done` in the event loop once the calendar is in or has failed;
// never when `context` is gone by then.
void FetchCalendar(const QString& address, QObject* context,
                   std::function<void(const FetchedCalendar&)> done);
// Waits for it, for the command line.
FetchedCalendar FetchCalendarNow(const QString& address);

} // namespace MainM
