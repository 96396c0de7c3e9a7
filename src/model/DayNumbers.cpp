// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayNumbers.h"

#include "Tables.h"
#include "platform/Clock.h"

#include <array>
#include <cmath>

namespace MainM {

namespace {

// These are the English abbreviations CDate writes and DateOfDayNumber reads back with the format
// "MMM".
constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The shortest beginnings that name each month, tried in this order.
constexpr std::array<std::pair<const char*, int>, 12> MonthBeginnings = {{
    {"Ja", 1},
    {"F", 2},
    {"Mar", 3},
    {"Ap", 4},
    {"May", 5},
    {"Jun", 6},
    {"Jul", 7},
    {"Au", 8},
    {"S", 9},
    {"O", 10},
    {"N", 11},
    {"D", 12},
}};

// Within 1901 to 2099 every fourth year is a leap year, 2000 included, which is the rule
// DayNumberOf and CDate count by; dates outside these years are refused.
constexpr int FirstYear = 1901;
constexpr int LastYear = 2099;

// ASCII digits only; an empty text is not digits.
bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A whole token of digits, or -1. Long runs of digits are no date part.
int DigitsValue(const QString& token)
{
    // Up to four digits, so "0007" reads as 7 while "12345" gives -1.
    if (!AllDigits(token) || token.size() > 4)
        return -1;
    return token.toInt();
}

int MonthOf(const QString& token)
{
    // Numbers pass through unchecked; QDate later refuses a month such as 13.
    if (AllDigits(token))
        return DigitsValue(token);
    // Matched as a case-insensitive prefix, so "march" and "MAR" give 3, while "Ma" matches none
    // of the beginnings and gives -1.
    for (const auto& [beginning, month] : MonthBeginnings) {
        if (token.startsWith(QLatin1String(beginning), Qt::CaseInsensitive))
            return month;
    }
    return -1;
}

// A year of one to three digits is short: 85 and above are the 1900s, the
// rest the 2000s. An empty year is 2000.
int YearOf(const QString& token)
{
    if (token.size() >= 4)
        return DigitsValue(token);
    if (token.isEmpty())
        return 2000;
    const int v = DigitsValue(token);
    if (v < 0)
        return -1;
    // For example, "7" gives 2007 and "99" gives 1999.
    return v >= 85 ? 1900 + v : 2000 + v;
}

} // namespace

qint32 DayNumberOf(const QDate& date)
{
    const int years = date.year() - 1900;
    // Counts from 1900; for example, 1 January 1901 gives 365 + 0 + 1 + 1 = 367.
    return 365 * years + years / 4 + date.dayOfYear() + 1;
}

void DefineToday()
{
    // Read from the platform clock; every day number compared with TodayInt depends on this having
    // run.
    TodayInt = DayNumberOf(platform::CurrentDate());
}

qint32 CIntOfDate(const QString& text, bool* ok)
{
    // The first separator ends the day, the second the month; what comes
    // after the last separator is the year.
    static const QString separators = QStringLiteral(" /\\-");
    QString dayToken, monthToken, token;
    int separatorsSeen = 0;
    for (const QChar c : text.trimmed()) {
        if (!separators.contains(c)) {
            token += c;
            continue;
        }
        // Tokens after the second separator are dropped each time a further one is met, so only
        // the last token is read as the year.
        ++separatorsSeen;
        if (separatorsSeen == 1)
            dayToken = token;
        else if (separatorsSeen == 2)
            monthToken = token;
        token.clear();
    }

    // A failed part is -1, which QDate takes as invalid. For example, "7/3/2005" gives day 7,
    // month 3, year 2005, and "7 Mar 05" gives the same date.
    const QDate date(YearOf(token), MonthOf(monthToken), DigitsValue(dayToken));
    // "7/3/2005/" is no date: the year would silently become 2000.
    const bool endsInSeparator =
        !text.trimmed().isEmpty() && separators.contains(text.trimmed().back());
    const bool valid =
        date.isValid() && date.year() >= FirstYear && date.year() <= LastYear && !endsInSeparator;
    if (ok)
        *ok = valid;
    // 0 also serves as the answer for no date.
    return valid ? DayNumberOf(date) : 0;
}

qint32 ReadTypedDate(const QString& text, bool* ok, const QLocale& locale)
{
    bool read = false;
    const qint32 day = CIntOfDate(text, &read);
    // An empty text stops here with ok false, without trying the other forms.
    if (read || text.trimmed().isEmpty()) {
        if (ok)
            *ok = read;
        return day;
    }
    const QString typed = text.trimmed();
    // ISO text such as "2005-03-07" fails above, because it reads 2005 as the day, and is caught
    // here first.
    QDate date = QDate::fromString(typed, Qt::ISODate);
    const QStringList forms = {locale.dateFormat(QLocale::ShortFormat),
                               locale.dateFormat(QLocale::LongFormat),
                               locale.dateFormat(QLocale::NarrowFormat),
                               QStringLiteral("d.M.yyyy"),
                               QStringLiteral("d. MMMM yyyy"),
                               QStringLiteral("d MMMM yyyy"),
                               QStringLiteral("d. MMM yyyy"),
                               QStringLiteral("d MMM yyyy"),
                               QStringLiteral("MMMM d, yyyy"),
                               QStringLiteral("MMM d, yyyy"),
                               QStringLiteral("d 'de' MMMM 'de' yyyy")};
    // The first form that reads the text wins, and the ISO date found before the loop is never
    // replaced.
    for (const QString& form : forms) {
        if (date.isValid())
            break;
        // For example, with a short form such as dd.MM.yy, "7.3.05" fails the separator reading
        // and reads here as 1905, then moves on a century to 2005.
        date = locale.toDate(typed, form);
        // Two digits of a year are read as the 1900s: a planner looks ahead.
        if (date.isValid() && !form.contains(QLatin1String("yyyy")) && date.year() < 2000)
            date = date.addYears(100);
    }
    const bool valid = date.isValid() && date.year() >= FirstYear && date.year() <= LastYear;
    if (ok)
        *ok = valid;
    return valid ? DayNumberOf(date) : 0;
}

QString CDate(qint32 dayNumber)
{
    const qint64 m = qint64(dayNumber) - 1;
    // The quarter day over a year stands for the leap years; for example, 367 gives m = 366, year
    // index 1, so 1901 and day 1, written "1-Jan-1901".
    const qint64 yearIndex = qint64(std::floor(double(m) / 365.25));
    const qint64 year = 1900 + yearIndex;
    qint64 day = m - qint64(std::floor(double(yearIndex) * 365.25));

    std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year % 4 == 0)
        lengths[1] = 29;
    size_t month = 0;
    // Stopping at 11 leaves whatever remains to December.
    while (month < 11 && day > lengths[month]) {
        day -= lengths[month];
        ++month;
    }
    return QStringLiteral("%1-%2-%3").arg(day).arg(QLatin1String(MonthNames[month])).arg(year);
}

QDate DateOfDayNumber(qint32 dayNumber)
{
    // Goes through the text CDate writes, read back with the same day, abbreviation and year
    // order.
    return QDate::fromString(CDate(dayNumber), QStringLiteral("d-MMM-yyyy"));
}

} // namespace MainM
