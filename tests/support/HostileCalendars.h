// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Calendars from strangers at their worst, made on demand rather than kept
// as megabytes in the repository: each once crashed the planner, hung it or
// let its memory run away. The tests read them; a benchmark times them.
struct HostileCalendar
{
    QString name;
    QByteArray bytes;
    bool readable = false; // imported (some items at least), else refused with a reason
};

QList<HostileCalendar> HostileCalendars();
// A plain calendar of `items` dated events, for the cost of reading many.
QByteArray ManyItems(int items);
