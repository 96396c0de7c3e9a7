// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarImport.h"

#include "CalendarFields.h"
#include "IcalComponent.h"
#include "model/Records.h"
#include "model/Tr.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTimeZone>

#include <algorithm>
#include <memory>

namespace MainM {

namespace {

// Repeating items are followed this many occurrences at most, in all, and
// for no longer than the calendar's time: a daily rule from long ago still
// finds today, and no calendar of many rules can keep the reader busy.
constexpr int MaxOccurrenceSteps = 100000;
// Inside one search for the next occurrence libical steps by the rule's
// unit (a second, a minute, ...) and cannot be stopped: the end of the
// search is put no further than this many of its steps away.
constexpr qint64 MaxStepsPerSearch = 200000;

struct StepBudget
{
    int occurrences = MaxOccurrenceSteps;
    QDeadlineTimer deadline{CalendarReadingMilliseconds};
    bool Spent() const { return occurrences <= 0 || deadline.hasExpired(); }
};

qint64 SecondsOf(icalrecurrencetype_frequency frequency)
{
    switch (frequency) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    case ICAL_DAILY_RECURRENCE:
        return 86400;
    case ICAL_WEEKLY_RECURRENCE:
        return 7 * 86400;
    case ICAL_MONTHLY_RECURRENCE:
        return 31 * 86400;
    default:
        return 366 * 86400;
    }
}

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
    for (icalproperty* property = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(item, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(property), name) == 0)
            return Text(icalproperty_get_x(property));
    }
    return {};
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

// The rule with its end put no further than the search may go: a few
// years from today, and a bounded number of the rule's steps from where
// the walk begins.
icalrecurrencetype Bounded(icalrecurrencetype rule, const icaltimetype& walkFrom,
                           const QDate& today)
{
    const qint64 stepSeconds = SecondsOf(rule.freq) * std::max<qint64>(1, rule.interval);
    const QDate walkDate(walkFrom.year, walkFrom.month, walkFrom.day);
    QDate end = today.addYears(RuleHorizonYears);
    if (walkDate.isValid())
        end = std::min(end, walkDate.addDays(std::min<qint64>(
                                MaxStepsPerSearch * stepSeconds / 86400 + 1, 400LL * 365)));
    icaltimetype until = icaltime_null_date();
    until.year = end.year();
    until.month = end.month();
    until.day = end.day();
    until.is_date = 1;
    if (icaltime_is_null_time(rule.until) || icaltime_compare(rule.until, until) > 0)
        rule.until = until;
    return rule;
}

// The first occurrence on or after today that was not changed on its own
// (`replaced`, the days changed occurrences were first due), else the last
// one seen; each occurrence spends one of `budget`.
icaltimetype NextOccurrence(icalcomponent* item, const icaltimetype& start, const QDate& today,
                            const QSet<QDate>& replaced, StepBudget& budget)
{
    icalproperty* property = icalcomponent_get_first_property(item, ICAL_RRULE_PROPERTY);
    if (!property || budget.Spent())
        return start;
    icalrecurrencetype rule = icalproperty_get_rrule(property);
    // Without a count, the series can be joined the day before today
    // instead of walked from its start.
    icaltimetype from = start;
    const QDate dayBefore = today.addDays(-1);
    from.year = dayBefore.year();
    from.month = dayBefore.month();
    from.day = dayBefore.day();
    const bool joined = rule.count == 0 && icaltime_compare(from, start) > 0;
    rule = Bounded(rule, joined ? from : start, today);
    icalrecur_iterator* steps = icalrecur_iterator_new(rule, start);
    if (!steps)
        return start;
    if (joined)
        icalrecur_iterator_set_start(steps, from);
    icaltimetype chosen = start;
    for (; !budget.Spent(); --budget.occurrences) {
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

// The parameter's value, or empty.
QString Parameter(icalproperty* property, const char* name)
{
    for (icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_ANY_PARAMETER);
         parameter; parameter = icalproperty_get_next_parameter(property, ICAL_ANY_PARAMETER)) {
        const char* text = icalparameter_as_ical_string(parameter);
        const QString pair = Text(text);
        if (pair.section(u'=', 0, 0).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return pair.section(u'=', 1).remove(u'"');
    }
    return {};
}

// The description as the item's author meant it shown: the HTML one when
// the plain one is missing.
QString Description(icalcomponent* item)
{
    const QString plain = Text(icalcomponent_get_description(item));
    if (!plain.trimmed().isEmpty())
        return plain;
    for (icalproperty* property = icalcomponent_get_first_property(item, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(item, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(property), "X-ALT-DESC") == 0
            && Parameter(property, "FMTTYPE")
                       .compare(QLatin1String("text/html"), Qt::CaseInsensitive)
                   == 0)
            return PlainNotes(Text(icalproperty_get_x(property)));
    }
    return plain;
}

// "Essay 1 [HIST119-2023]": the title, and the course code.
std::pair<QString, QString> TitleAndCourse(const QString& summary)
{
    static const QRegularExpression bracketed(QStringLiteral(R"(^(.*\S)\s*\[([^\[\]]+)\]\s*$)"));
    const QRegularExpressionMatch match = bracketed.match(summary);
    if (!match.hasMatch())
        return {summary, {}};
    return {match.captured(1), match.captured(2).trimmed()};
}

// When the item was last revised: LAST-MODIFIED, else DTSTAMP, in UTC.
QDateTime Revised(icalcomponent* item)
{
    for (const icalproperty_kind kind : {ICAL_LASTMODIFIED_PROPERTY, ICAL_DTSTAMP_PROPERTY}) {
        icalproperty* property = icalcomponent_get_first_property(item, kind);
        if (!property)
            continue;
        const icaltimetype time = kind == ICAL_LASTMODIFIED_PROPERTY
                                      ? icalproperty_get_lastmodified(property)
                                      : icalproperty_get_dtstamp(property);
        if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
            continue;
        const time_t moment = icaltime_as_timet_with_zone(
            time, time.zone ? time.zone : icaltimezone_get_utc_timezone());
        return QDateTime::fromSecsSinceEpoch(qint64(moment), QTimeZone::utc());
    }
    return {};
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
                                   const ReplacedDays& replaced, StepBudget& budget)
{
    const icaltimetype start = WhenDue(item);
    if (icaltime_is_null_time(start))
        return std::nullopt;
    CalendarItem read;
    read.name = Text(icalcomponent_get_summary(item)).trimmed();
    read.sequence = std::max(0, icalcomponent_get_sequence(item));
    read.revised = Revised(item);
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
    if (read.category.isEmpty())
        std::tie(read.name, read.category) = TitleAndCourse(read.name);
    if (const QString colour = PropertyText(item, ICAL_COLOR_PROPERTY); !colour.isEmpty())
        read.colour = QColor::fromString(colour);
    read.cancelled = icalcomponent_get_status(item) == ICAL_STATUS_CANCELLED;
    DescriptionFields fields = ReadDescription(
        Description(item), XProperty(item, WeightingProperty), XProperty(item, ClassProperty));
    read.notes = fields.weighting ? fields.notes : PlainNotes(fields.notes);
    const QString url = PropertyText(item, ICAL_URL_PROPERTY).trimmed();
    if (!url.isEmpty() && !read.notes.contains(url))
        read.notes += (read.notes.isEmpty() ? QString() : QStringLiteral("\n")) + url;
    read.weighting = fields.weighting;
    read.classV = fields.classV;
    bool markRead = false;
    const double mark = XProperty(item, MarkProperty).trimmed().toDouble(&markRead);
    if (markRead && mark >= 0 && mark <= 100)
        read.mark = qint16(qRound(mark * 10));
    if (!read.classV && icalcomponent_get_status(item) == ICAL_STATUS_COMPLETED)
        read.classV = ClassComplete;
    return read;
}

bool IsDatedKind(icalcomponent* component)
{
    const icalcomponent_kind kind = icalcomponent_isa(component);
    return kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT;
}

bool SystemKnowsZone(const QString& tzid)
{
    const QByteArray name = tzid.toUtf8();
    return icaltimezone_get_builtin_timezone_from_tzid(name.constData())
           || icaltimezone_get_builtin_timezone(name.constData());
}

// A calendar's own time zones: one the system knows by its name gives way
// to the system's, whatever rules it brings; one whose rules change more
// often than daily (libical would expand them second by second) makes the
// calendar unreadable. True when the calendar may be read.
bool TameZones(icalcomponent* calendar)
{
    std::vector<icalcomponent*> known;
    for (icalcomponent* zone =
             icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         zone; zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        if (SystemKnowsZone(PropertyText(zone, ICAL_TZID_PROPERTY))) {
            known.push_back(zone);
            continue;
        }
        for (icalcomponent* part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT);
             part; part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
            for (icalproperty* rule = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY);
                 rule; rule = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype_frequency frequency = icalproperty_get_rrule(rule).freq;
                if (frequency == ICAL_SECONDLY_RECURRENCE || frequency == ICAL_MINUTELY_RECURRENCE
                    || frequency == ICAL_HOURLY_RECURRENCE)
                    return false;
            }
        }
    }
    for (icalcomponent* zone : known) {
        icalcomponent_remove_component(calendar, zone);
        icalcomponent_free(zone);
    }
    return true;
}

} // namespace

QDate LocalDate(const icaltimetype& time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return {};
    if (time.is_date || (!icaltime_is_utc(time) && !time.zone))
        return QDate(time.year, time.month, time.day);
    const time_t moment =
        icaltime_as_timet_with_zone(time, time.zone ? time.zone : icaltimezone_get_utc_timezone());
    return QDateTime::fromSecsSinceEpoch(qint64(moment), QTimeZone::utc()).toLocalTime().date();
}

QString PlainNotes(const QString& description)
{
    static const QRegularExpression markup(
        QStringLiteral(
            R"(<(p|br|div|ul|ol|li|a|b|i|u|em|strong|span|html|body|h[1-6]|table|tr|td)\b[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!description.contains(markup))
        return description;
    // List items lose their bullets on the way: they are put back.
    QString html = description;
    static const QRegularExpression item(QStringLiteral(R"(<li\b[^>]*>)"),
                                         QRegularExpression::CaseInsensitiveOption);
    html.replace(item, QStringLiteral("<li>• "));
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    text.replace(QChar::Nbsp, u' ');
    static const QRegularExpression blankLines(QStringLiteral(R"(\n[ \t]*(\n[ \t]*)+)"));
    text.replace(blankLines, QStringLiteral("\n"));
    return text.trimmed();
}

QString RefusalOf(const QByteArray& bytes)
{
    if (bytes.size() > MaxCalendarSize)
        return tr("it is too large to be a calendar");
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (!text.trimmed().toByteArray().toUpper().startsWith("BEGIN:VCALENDAR")
        || text.contains('\0'))
        return tr("it is not a calendar");
    // Lines as libical reads them: ended by LF, continued by a line that
    // begins with a space or a tab. Only a line's length and its name
    // (before ":" or ";", in any letter case) matter here.
    int components = 0;
    int depth = 0;
    qsizetype length = 0;
    QByteArray name;
    bool named = false;
    QString refusal;
    const auto endOfLine = [&] {
        const QByteArray upper = name.toUpper();
        if (upper == "BEGIN") {
            if (++components > MaxCalendarComponents)
                refusal = tr("it holds too many items");
            else if (++depth > MaxCalendarDepth)
                refusal = tr("its items are nested too deeply");
        } else if (upper == "END" && depth > 0) {
            --depth;
        }
    };
    for (qsizetype at = 0; at < text.size() && refusal.isEmpty();) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        const bool continues = at > 0 && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t');
        if (!continues) {
            if (at > 0)
                endOfLine();
            length = 0;
            name.clear();
            named = false;
        }
        length += line.size();
        if (length > MaxCalendarLine)
            refusal = tr("it has a line too long to be a calendar's");
        // The name may be folded too: gather it until its end is seen.
        for (qsizetype i = continues ? 1 : 0; !named && i < line.size(); ++i) {
            const char c = line[i];
            if (c == '\r' && i == line.size() - 1)
                continue; // the end of a line that may be folded
            if (c == ':' || c == ';' || c == '\r' || name.size() > 16)
                named = true;
            else
                name += c;
        }
        at = end + 1;
    }
    if (refusal.isEmpty())
        endOfLine();
    return refusal;
}

Component ParseCalendar(const QByteArray& bytes, QString* error)
{
    if (const QString refusal = RefusalOf(bytes); !refusal.isEmpty()) {
        *error = refusal;
        return nullptr;
    }
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);

    icalerror_set_errors_are_fatal(0);
    Component calendar(icalparser_parse_string(text.constData()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) {
        *error = tr("it cannot be read as a calendar");
        return nullptr;
    }
    if (!TameZones(calendar.get())) {
        *error = tr("it has a time zone that changes more often than every day");
        return nullptr;
    }
    return calendar;
}

CalendarReading ReadCalendar(const QByteArray& bytes, const QDate& today)
{
    QString error;
    const Component calendar = ParseCalendar(bytes, &error);
    if (!calendar)
        return {{}, error};

    std::vector<icalcomponent*> dated;
    ReplacedDays replaced;
    for (icalcomponent* item =
             icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT);
         item; item = icalcomponent_get_next_component(calendar.get(), ICAL_ANY_COMPONENT)) {
        if (!IsDatedKind(item))
            continue;
        dated.push_back(item);
        if (icalcomponent_get_first_property(item, ICAL_RECURRENCEID_PROPERTY))
            replaced[Text(icalcomponent_get_uid(item))].insert(
                LocalDate(icalcomponent_get_recurrenceid(item)));
    }
    CalendarReading reading;
    StepBudget budget;
    for (icalcomponent* item : dated) {
        if (std::optional<CalendarItem> read = ItemOf(item, today, replaced, budget))
            reading.items.push_back(std::move(*read));
    }
    if (reading.items.empty())
        reading.error = tr("it holds no dated items");
    return reading;
}

} // namespace MainM
