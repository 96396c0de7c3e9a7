// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// The planner's projects as an iCalendar (RFC 5545) calendar, for phones,
// calendar programs and task apps. Pure conversion: records in, text out.
namespace MainM {

enum class CalendarForm {
    Events, // all-day events on the due dates: what most calendars import
    Tasks,  // to-dos with due dates: for task apps
};

struct CalendarExport
{
    CalendarForm form = CalendarForm::Events;
    QString storeId;      // the data store's own identity, part of every UID
    QString calendarName; // shown by calendars that show one
    QDateTime stamp;      // when the calendar was made (DTSTAMP)
};

// One item per project given that is neither delivered nor hidden, with its
// subject as the category and colour, its notes, its weighting and class in
// words, and reminders a day (and for heavy or pressing work a week)
// before.
QByteArray ExportCalendar(const std::vector<std::shared_ptr<ProjectDef>>& projects,
                          const CalendarExport& options);

// The same for the same project of the same store, whatever was changed in
// it, so that a calendar updates its item instead of adding another.
QString ProjectUid(const ProjectDef& project, const QString& storeId);

// The CSS colour name nearest to a colour (RFC 7986 COLOR takes names).
QString NearestCssColour(const QColor& colour);

} // namespace MainM
