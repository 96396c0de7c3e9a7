// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarExport.h"

#include "CalendarFields.h"
#include "IcalComponent.h"
#include "model/Tr.h"

#include "marks/Marks.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"

#include <QLocale>

#include <cstdlib>
#include <limits>

namespace MainM {

namespace {

void Add(icalcomponent* component, icalproperty* property)
{
    icalcomponent_add_property(component, property);
}

// The temporary QByteArray lives until the end of the full expression, so constData stays valid
// for the libical call it is passed to.
QByteArray Utf8(const QString& text)
{
    return text.toUtf8();
}

// The date the planner shows for a day number.
icaltimetype DateOf(qint32 dayNumber, int daysLater = 0)
{
    const QDate date = DateOfDayNumber(dayNumber).addDays(daysLater);
    // With is_date set, the value is a DATE with no time of day, which makes the item all-day.
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    time.is_date = 1;
    return time;
}

void AddX(icalcomponent* component, const char* name, const QString& value)
{
    icalproperty* property = icalproperty_new_x(Utf8(value).constData());
    icalproperty_set_x_name(property, name);
    Add(component, property);
}

// Counted from the start of an event; a task has no start, so from its due
// date (RELATED=END, RFC 5545 3.8.6.3).
void AddReminder(icalcomponent* item, int daysBefore, const QString& text, bool fromDue)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    Add(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // The trigger is a negative offset in seconds: one day before gives -86400.
    icalproperty* trigger =
        icalproperty_new_trigger(icaltriggertype_from_int(-daysBefore * 24 * 60 * 60));
    if (fromDue)
        icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_END));
    Add(alarm, trigger);
    Add(alarm, icalproperty_new_description(Utf8(text).constData()));
    icalcomponent_add_component(item, alarm);
}

// libical writes a CATEGORIES value as it is given, and reads a comma in
// it as the end of one category: a subject "History, Modern" would be two.
// The characters RFC 5545 escapes in text stand in the value as private
// characters, which the written calendar turns into their escapes.
const std::pair<QChar, QByteArray> CategoryEscapes[] = {{QChar(0xE000), "\\\\"},
                                                        {QChar(0xE001), "\\,"},
                                                        {QChar(0xE002), "\\;"},
                                                        {QChar(0xE003), "\\n"}};

QString CategoryPlaceholders(const QString& subject)
{
    QString value = OutsideText(subject);
    for (const auto& escape : CategoryEscapes)
        value.remove(escape.first); // never in a subject; it would be an escape
    value.replace(u'\\', CategoryEscapes[0].first);
    value.replace(u',', CategoryEscapes[1].first);
    value.replace(u';', CategoryEscapes[2].first);
    value.replace(u'\n', CategoryEscapes[3].first);
    return value;
}

// Runs on the finished text, after libical has written it, and replaces each placeholder's UTF-8
// bytes with its escape.
QByteArray EscapeCategories(QByteArray calendar)
{
    for (const auto& [placeholder, escape] : CategoryEscapes)
        calendar.replace(QString(placeholder).toUtf8(), escape);
    return calendar;
}

icalcomponent* ItemOf(const ProjectDef& project, const CalendarExport& options)
{
    const bool task = options.form == CalendarForm::Tasks;
    icalcomponent* item = icalcomponent_new(task ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT);
    // The UID depends only on the project's ID and the store, so it is the same on every export.
    Add(item, icalproperty_new_uid(Utf8(ProjectUid(project, options.storeId)).constData()));
    // DTSTAMP is the export stamp, in UTC.
    Add(item, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                  time_t(options.stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone())));
    Add(item, icalproperty_new_summary(Utf8(OutsideText(project.PName)).constData()));
    Add(item, icalproperty_new_categories(Utf8(CategoryPlaceholders(project.Subject)).constData()));
    Add(item, icalproperty_new_description(Utf8(WriteDescription(project)).constData()));
    AddX(item, WeightingProperty, QString::number(project.Weighting));
    AddX(item, ClassProperty, QString::number(project.ClassV));
    AddX(item, SubjectProperty, OutsideText(project.Subject));
    if (const std::optional<Tenths> mark = MarkOf(project.ID))
        AddX(item, MarkProperty, QString::number(*mark / 10) + u'.' + QString::number(*mark % 10));
    Add(item,
        icalproperty_new_color(
            Utf8(NearestCssColour(FindSubject(project.Subject)->Colour->getColor())).constData()));
    if (task) {
        Add(item, icalproperty_new_due(DateOf(project.DueDate)));
        // RFC 5545 priorities run from 1 (highest) to 9 (lowest): Urgent is 1, Important 5, and
        // everything else 9.
        const int priority = project.ClassV == ClassUrgent      ? 1
                             : project.ClassV == ClassImportant ? 5
                                                                : 9;
        Add(item, icalproperty_new_priority(priority));
        // Task apps read one or another of the three.
        if (project.ClassV == ClassComplete) {
            Add(item, icalproperty_new_status(ICAL_STATUS_COMPLETED));
            // COMPLETED is set to the export stamp, because the project holds no completion time.
            Add(item,
                icalproperty_new_completed(icaltime_from_timet_with_zone(
                    time_t(options.stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone())));
            Add(item, icalproperty_new_percentcomplete(100));
        }
    } else {
        Add(item, icalproperty_new_dtstart(DateOf(project.DueDate)));
        // DTEND is exclusive, so an all-day event on due day D ends on D+1.
        Add(item, icalproperty_new_dtend(DateOf(project.DueDate, 1)));
        // Transparent, so the event does not show the day as busy.
        Add(item, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    }
    const QString name = OutsideText(project.PName);
    AddReminder(item, 1, tr("%1 is due tomorrow").arg(name), task);
    // A weighting of 20 or more, or an Important or Urgent class, adds a reminder a week ahead; a
    // Normal project weighted 19 gets only the reminder the day before.
    const bool heavy = project.Weighting >= 20 || project.ClassV == ClassImportant
                       || project.ClassV == ClassUrgent;
    if (heavy)
        AddReminder(item, 7, tr("%1 is due in a week").arg(name), task);
    return item;
}

} // namespace

QString ProjectUid(const ProjectDef& project, const QString& storeId)
{
    // For example, ID 42 gives "project-42-" followed by the store ID and "@duetide".
    return QStringLiteral("project-%1-%2@duetide").arg(project.ID).arg(storeId);
}

QString NearestCssColour(const QColor& colour)
{
    // Finds the named colour closest by squared RGB distance, ignoring alpha and skipping
    // "transparent"; the strict < keeps the first name when two tie.
    QString nearest;
    long best = std::numeric_limits<long>::max();
    for (const QString& name : QColor::colorNames()) {
        const QColor candidate(name);
        const long dr = candidate.red() - colour.red();
        const long dg = candidate.green() - colour.green();
        const long db = candidate.blue() - colour.blue();
        const long distance = dr * dr + dg * dg + db * db;
        // Of names for the same colour (grey, gray), the first in order.
        if (distance < best && name != QLatin1String("transparent")) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

QByteArray ExportCalendar(const std::vector<std::shared_ptr<ProjectDef>>& projects,
                          const CalendarExport& options)
{
    // The Component wrapper owns the calendar, and the items added to it become its children.
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    Add(calendar.get(), icalproperty_new_prodid("-//Duetide//Duetide " DUETIDE_VERSION "//EN"));
    Add(calendar.get(), icalproperty_new_version("2.0"));
    Add(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    AddX(calendar.get(), "X-WR-CALNAME", options.calendarName);
    for (const auto& project : projects) {
        // Only open projects are exported, and only those whose subject is visible.
        if (!project->IsOpen() || FindSubject(project->Subject)->Invisible)
            continue;
        icalcomponent_add_component(calendar.get(), ItemOf(*project, options));
    }
    // The _r call returns a string the caller owns: it is copied into the QByteArray and then
    // freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(text);
    std::free(text);
    return EscapeCategories(bytes);
}

} // namespace MainM
