// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarImport.h"

#include "CalendarFields.h"
#include "IcalComponent.h"
#include "model/Records.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimeZone>


#include <memory>

namespace MainM {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainM", text);
}

// Repeating items are followed this many steps at most in search of their
// next occurrences, in all: a daily rule from long ago still finds today,
// and no calendar of many rules can keep the reader busy.
constexpr int MaxOccurrenceSteps = 100000;

QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QString PropertyText(icalcomponent* item, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(item, kind);
    return property ? Text(icalproperty_get_value_as_string(property)) : QString();
}

QString XProperty(icalcomponent* item, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(item, ICAL_X_PROPERTY);
         property; property = icalcomponent_get_next_property(item, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(property), name) == 0)
            return Text(icalproperty_get_x(property));
    }
    return {};
}

// The date the user lives the moment on: zoned and UTC times through UTC to
// the local zone (23:00 UTC is already tomorrow in Sydney).
QDate LocalDate(const icaltimetype& time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return {};
    if (time.is_date || (!icaltime_is_utc(time) && !time.zone))
        return QDate(time.year, time.month, time.day);
    const time_t moment = icaltime_as_timet_with_zone(time, time.zone ? time.zone
                                                                      : icaltimezone_get_utc_timezone());
    return QDateTime::fromSecsSinceEpoch(qint64(moment), QTimeZone::utc()).toLocalTime().date();
}

icaltimetype WhenDue(icalcomponent* item)
{
    if (icalcomponent_isa(item) == ICAL_VTODO_COMPONENT) {
        if (icalcomponent_get_first_property(item, ICAL_DUE_PROPERTY))
            return icalcomponent_get_due(item);
    }
    if (icalcomponent_get_first_property(item, ICAL_DTSTART_PROPERTY))
        return icalcomponent_get_dtstart(item);
    return icaltime_null_time();
}

// The first occurrence on or after today that was not changed on its own
// (`replaced`, the days changed occurrences were first due), else the last
// one seen; each step spends one of `budget`.
icaltimetype NextOccurrence(icalcomponent* item, const icaltimetype& start, const QDate& today,
                            const QSet<QDate>& replaced, int& budget)
{
    icalproperty* property = icalcomponent_get_first_property(item, ICAL_RRULE_PROPERTY);
    if (!property)
        return start;
    const icalrecurrencetype rule = icalproperty_get_rrule(property);
    icalrecur_iterator* steps = icalrecur_iterator_new(rule, start);
    if (!steps)
        return start;
    // Without a count, the series can be joined the day before today
    // instead of walked from its start.
    icaltimetype from = start;
    const QDate dayBefore = today.addDays(-1);
    from.year = dayBefore.year();
    from.month = dayBefore.month();
    from.day = dayBefore.day();
    if (rule.count == 0 && icaltime_compare(from, start) > 0)
        icalrecur_iterator_set_start(steps, from);
    icaltimetype chosen = start;
    for (; budget > 0; --budget) {
        icaltimetype next = icalrecur_iterator_next(steps);
        if (icaltime_is_null_time(next))
            break;
        next.zone = start.zone;
        if (replaced.contains(LocalDate(next)))
            continue;
        chosen = next;
        if (LocalDate(next) >= today)
            break;
    }
    icalrecur_iterator_free(steps);
    return chosen;
}

// libical gives each value of a list as a property of its own.
QString FirstCategory(icalcomponent* item)
{
    icalproperty* property = icalcomponent_get_first_property(item, ICAL_CATEGORIES_PROPERTY);
    return property ? Text(icalproperty_get_categories(property)).trimmed() : QString();
}

// For each UID, the days its changed occurrences were first due on.
using ReplacedDays = QHash<QString, QSet<QDate>>;

std::optional<CalendarItem> ItemOf(icalcomponent* item, const QDate& today,
                                   const ReplacedDays& replaced, int& budget)
{
    const icaltimetype start = WhenDue(item);
    if (icaltime_is_null_time(start))
        return std::nullopt;
    CalendarItem read;
    read.name = Text(icalcomponent_get_summary(item)).trimmed();
    read.recurrenceId = PropertyText(item, ICAL_RECURRENCEID_PROPERTY);
    read.uid = Text(icalcomponent_get_uid(item));
    read.due = LocalDate(read.recurrenceId.isEmpty()
                             ? NextOccurrence(item, start, today, replaced.value(read.uid), budget)
                             : start);
    if (!read.due.isValid())
        return std::nullopt;
    if (read.uid.isEmpty()) {
        // Without one, the same title on the same start is the same item.
        const QByteArray key = read.name.toUtf8() + '\n' + icaltime_as_ical_string(start);
        read.uid = QStringLiteral("no-uid-")
                   + QString::fromLatin1(
                       QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
    }
    // The planner's own subject names may hold a comma, which libical does
    // not escape in a list of categories.
    read.category = XProperty(item, SubjectProperty);
    if (read.category.isEmpty())
        read.category = FirstCategory(item);
    if (const QString colour = PropertyText(item, ICAL_COLOR_PROPERTY); !colour.isEmpty())
        read.colour = QColor::fromString(colour);
    read.cancelled = icalcomponent_get_status(item) == ICAL_STATUS_CANCELLED;
    DescriptionFields fields = ReadDescription(Text(icalcomponent_get_description(item)),
                                               XProperty(item, WeightingProperty),
                                               XProperty(item, ClassProperty));
    read.notes = fields.notes;
    read.weighting = fields.weighting;
    read.classV = fields.classV;
    if (!read.classV && icalcomponent_get_status(item) == ICAL_STATUS_COMPLETED)
        read.classV = ClassComplete;
    return read;
}

bool IsDatedKind(icalcomponent* component)
{
    const icalcomponent_kind kind = icalcomponent_isa(component);
    return kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT;
}

} // namespace

CalendarReading ReadCalendar(const QByteArray& bytes, const QDate& today)
{
    if (bytes.size() > MaxCalendarSize)
        return {{}, tr("it is too large to be a calendar")};
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (!text.trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
        return {{}, tr("it is not a calendar")};
    if (text.count("BEGIN:") > MaxCalendarComponents)
        return {{}, tr("it holds too many items")};
    if (text.contains('\0'))
        return {{}, tr("it is not a calendar")};

    icalerror_set_errors_are_fatal(0);
    const Component calendar(icalparser_parse_string(text.constData()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return {{}, tr("it cannot be read as a calendar")};

    std::vector<icalcomponent*> dated;
    ReplacedDays replaced;
    for (icalcomponent* item = icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT);
         item; item = icalcomponent_get_next_component(calendar.get(), ICAL_ANY_COMPONENT)) {
        if (!IsDatedKind(item))
            continue;
        dated.push_back(item);
        if (icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY))
            replaced[Text(icalcomponent_get_uid(item))].insert(
                LocalDate(icalcomponent_get_recurrenceid(item)));
    }
    CalendarReading reading;
    int budget = MaxOccurrenceSteps;
    for (icalcomponent* item : dated) {
        if (std::optional<CalendarItem> read = ItemOf(item, today, replaced, budget))
            reading.items.push_back(std::move(*read));
    }
    if (reading.items.empty())
        reading.error = tr("it holds no dated items");
    return reading;
}

} // namespace MainM
