// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskItem.h"

#include "calendar/CalendarExport.h"
#include "calendar/CalendarFields.h"
#include "calendar/IcalComponent.h"
#include "model/DayNumbers.h"
#include "model/Records.h"
#include "model/Tables.h"

#include <cstdlib>

namespace MainM {

namespace {

QString Text(const char* text)
{
    // A null pointer from libical becomes a null QString.
    return text ? QString::fromUtf8(text) : QString();
}

icalproperty* FirstX(icalcomponent* task, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(task, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(task, ICAL_X_PROPERTY)) {
        // Property names are matched without regard to case; the first match is returned.
        if (qstricmp(icalproperty_get_x_name(property), name) == 0)
            return property;
    }
    return nullptr;
}

std::optional<QString> XValue(icalcomponent* task, const char* name)
{
    if (icalproperty* property = FirstX(task, name))
        return Text(icalproperty_get_x(property));
    return std::nullopt;
}

// Missing, empty or non-numeric text gives no value; " 12 " gives 12.
std::optional<qint32> Number(const std::optional<QString>& text)
{
    bool read = false;
    const qint32 value = text ? text->trimmed().toInt(&read) : 0;
    return read ? std::optional<qint32>(value) : std::nullopt;
}

QStringList Categories(icalcomponent* task)
{
    QStringList categories;
    for (icalproperty* property = icalcomponent_get_first_property(task, ICAL_CATEGORIES_PROPERTY);
         property; property = icalcomponent_get_next_property(task, ICAL_CATEGORIES_PROPERTY))
        categories << Text(icalproperty_get_categories(property));
    return categories;
}

bool Has(icalcomponent* task, icalproperty_kind kind)
{
    return icalcomponent_get_first_property(task, kind) != nullptr;
}

void RemoveAll(icalcomponent* task, icalproperty_kind kind)
{
    // Always takes the first until none is left; each is freed once removed from the component.
    while (icalproperty* property = icalcomponent_get_first_property(task, kind)) {
        icalcomponent_remove_property(task, property);
        icalproperty_free(property);
    }
}

void RemoveX(icalcomponent* task, const char* name)
{
    while (icalproperty* property = FirstX(task, name)) {
        icalcomponent_remove_property(task, property);
        icalproperty_free(property);
    }
}

// One property of its kind, replacing any there were.
void Put(icalcomponent* task, icalproperty_kind kind, icalproperty* property)
{
    RemoveAll(task, kind);
    icalcomponent_add_property(task, property);
}

void PutX(icalcomponent* task, const char* name, const QString& value)
{
    RemoveX(task, name);
    icalproperty* property = icalproperty_new_x(value.toUtf8().constData());
    // The value is set at creation and the name after it.
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(task, property);
}

icaltimetype Utc(const QDateTime& moment)
{
    // Whole seconds, in UTC.
    return icaltime_from_timet_with_zone(time_t(moment.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

icaltimetype Day(qint32 dayNumber)
{
    const QDate date = DateOfDayNumber(dayNumber);
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    // A date-only value, so DUE is written without a time of day.
    time.is_date = 1;
    return time;
}

icalcomponent* FirstTask(icalcomponent* calendar)
{
    // Only the first VTODO of the calendar is read or patched.
    return icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT);
}

// The subject a task names: its category, unless that is only the way our
// own subject property reads back (a comma in a subject splits it there).
std::optional<QString> SubjectOf(icalcomponent* task)
{
    const std::optional<QString> ours = XValue(task, SubjectProperty);
    const QStringList categories = Categories(task);
    if (categories.isEmpty())
        return ours;
    // Compared with commas joined and spaces dropped. E.g. subject "Art, Design" read back as
    // categories "Art" and "Design" joins to "Art,Design", equal, so our own subject stands;
    // otherwise the first category wins, so a category edited elsewhere is taken.
    if (ours && categories.join(QStringLiteral(",")).remove(u' ') == QString(*ours).remove(u' '))
        return ours;
    return categories.first();
}

} // namespace

std::optional<ServerTask> ReadTask(const QByteArray& text)
{
    QString error;
    const Component calendar = ParseCalendar(text, &error);
    icalcomponent* task = calendar ? FirstTask(calendar.get()) : nullptr;
    // No VTODO or an empty UID gives no task; callers treat that as unreadable.
    if (!task || Text(icalcomponent_get_uid(task)).isEmpty())
        return std::nullopt;
    ServerTask read;
    read.uid = Text(icalcomponent_get_uid(task));
    read.name = Text(icalcomponent_get_summary(task));
    // A missing or invalid due date leaves dueDate empty, so Resolve keeps the last agreed day.
    if (Has(task, ICAL_DUE_PROPERTY)) {
        const QDate due = LocalDate(icalcomponent_get_due(task));
        if (due.isValid())
            read.dueDate = DayNumberOf(due);
    }
    read.subject = SubjectOf(task);
    read.weighting = Number(XValue(task, WeightingProperty));
    // Weightings outside WeightingNone..999 are dropped rather than bounded.
    if (read.weighting && (*read.weighting < WeightingNone || *read.weighting > 999))
        read.weighting.reset();
    // Only open classes are read. The ClassComplete that PatchTask writes for a done task is
    // ignored, so the open class falls back to base.
    if (const std::optional<qint32> classV = Number(XValue(task, ClassProperty));
        classV && *classV >= ClassNormal && *classV <= ClassUrgent)
        read.openClass = qint16(*classV);
    icalproperty* status = icalcomponent_get_first_property(task, ICAL_STATUS_PROPERTY);
    icalproperty* percent = icalcomponent_get_first_property(task, ICAL_PERCENTCOMPLETE_PROPERTY);
    // Done if any of the three signs says so.
    read.complete = (status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED)
                    || Has(task, ICAL_COMPLETED_PROPERTY)
                    || (percent && icalproperty_get_percentcomplete(percent) >= 100);
    read.notes = Text(icalcomponent_get_description(task));
    return read;
}

QByteArray PatchTask(const QByteArray& text, const QString& uid, const TaskFields& fields,
                     const QDateTime& now)
{
    QString error;
    // Empty or unreadable text, or one without a VTODO, gives a new calendar with a new task.
    Component calendar = text.isEmpty() ? nullptr : ParseCalendar(text, &error);
    icalcomponent* task = calendar ? FirstTask(calendar.get()) : nullptr;
    if (!task) {
        calendar.reset(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        icalcomponent_add_property(
            calendar.get(), icalproperty_new_prodid("-//Duetide//Duetide " DUETIDE_VERSION "//EN"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        task = icalcomponent_new(ICAL_VTODO_COMPONENT);
        icalcomponent_add_component(calendar.get(), task);
        // CREATED is set only on a new task.
        icalcomponent_add_property(task, icalproperty_new_created(Utc(now)));
    }
    Put(task, ICAL_UID_PROPERTY, icalproperty_new_uid(uid.toUtf8().constData()));
    Put(task, ICAL_DTSTAMP_PROPERTY, icalproperty_new_dtstamp(Utc(now)));
    Put(task, ICAL_LASTMODIFIED_PROPERTY, icalproperty_new_lastmodified(Utc(now)));
    icalproperty* sequence = icalcomponent_get_first_property(task, ICAL_SEQUENCE_PROPERTY);
    // SEQUENCE goes up by one per patch; a task without one starts at 0.
    const int nextSequence = sequence ? icalproperty_get_sequence(sequence) + 1 : 0;
    Put(task, ICAL_SEQUENCE_PROPERTY, icalproperty_new_sequence(std::max(0, nextSequence)));
    Put(task, ICAL_SUMMARY_PROPERTY, icalproperty_new_summary(fields.name.toUtf8().constData()));
    Put(task, ICAL_DUE_PROPERTY, icalproperty_new_due(Day(fields.dueDate)));
    // A start after the new due date would make the task invalid.
    if (Has(task, ICAL_DTSTART_PROPERTY)
        && icaltime_compare_date_only(icalcomponent_get_dtstart(task), Day(fields.dueDate)) > 0)
        RemoveAll(task, ICAL_DTSTART_PROPERTY);

    // The subject as the first category; the others a phone gave stay.
    QStringList categories = Categories(task);
    // Categories are rewritten only when absent or when the subject read back differs. The first
    // is replaced by the subject and the rest kept, e.g. ["Maths", "phone"] with subject "Physics"
    // gives ["Physics", "phone"].
    if (categories.isEmpty() || SubjectOf(task) != fields.subject) {
        RemoveAll(task, ICAL_CATEGORIES_PROPERTY);
        if (!categories.isEmpty())
            categories.removeFirst();
        categories.prepend(fields.subject);
        for (const QString& category : categories)
            icalcomponent_add_property(task,
                                       icalproperty_new_categories(category.toUtf8().constData()));
    }
    // The X property holds the subject whole, which SubjectOf uses to see through comma splits.
    PutX(task, SubjectProperty, fields.subject);
    PutX(task, WeightingProperty, QString::number(fields.weighting));
    PutX(task, ClassProperty,
         QString::number(fields.complete ? qint16(ClassComplete) : fields.openClass));
    // The notes alone: a task app shows and edits them as they are.
    if (fields.notes.isEmpty())
        RemoveAll(task, ICAL_DESCRIPTION_PROPERTY);
    else
        Put(task, ICAL_DESCRIPTION_PROPERTY,
            icalproperty_new_description(fields.notes.toUtf8().constData()));

    // Task apps read one or another of the three; reopening clears all.
    if (fields.complete) {
        Put(task, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_COMPLETED));
        // A completion time already there is kept.
        if (!Has(task, ICAL_COMPLETED_PROPERTY))
            icalcomponent_add_property(task, icalproperty_new_completed(Utc(now)));
        Put(task, ICAL_PERCENTCOMPLETE_PROPERTY, icalproperty_new_percentcomplete(100));
    } else {
        icalproperty* status = icalcomponent_get_first_property(task, ICAL_STATUS_PROPERTY);
        // Only a COMPLETED status is reset; any other status is left as it is.
        if (status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED)
            Put(task, ICAL_STATUS_PROPERTY, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
        RemoveAll(task, ICAL_COMPLETED_PROPERTY);
        RemoveAll(task, ICAL_PERCENTCOMPLETE_PROPERTY);
    }
    // libical returns a buffer the caller owns; it is freed once copied into the QByteArray.
    char* written = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(written);
    std::free(written);
    return bytes;
}

} // namespace MainM
