// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "platform/Clock.h"

#include <QTest>

using namespace MainM;

class TestDayNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint32>("dayNumber");
        QTest::addColumn<QString>("shown");
        // 7 March 2005 is day 38418. Every form in these rows reads as day, then month, then year.
        QTest::newRow("date text") << "7-Mar-2005" << 38418 << "7-Mar-2005";
        QTest::newRow("month name") << "7 March 2005" << 38418 << "7-Mar-2005";
        QTest::newRow("slashes") << "7/3/2005" << 38418 << "7-Mar-2005";
        QTest::newRow("backslashes, short year") << "7\\3\\05" << 38418 << "7-Mar-2005";
        QTest::newRow("leading zero, lower case") << "07-mar-05" << 38418 << "7-Mar-2005";
        QTest::newRow("leap day") << "29 Feb 2004" << 38047 << "29-Feb-2004";
        QTest::newRow("after a leap day") << "1 Mar 2004" << 38048 << "1-Mar-2004";
        QTest::newRow("end of January") << "31 Jan 2005" << 38383 << "31-Jan-2005";
        QTest::newRow("end of a year") << "31 Dec 2005" << 38717 << "31-Dec-2005";
        // Day numbers are not one per day. 31 December of a year divisible by 4 shares its number
        // with the next 1 January, so 38353 shows as 1-Jan-2005.
        QTest::newRow("end of a leap year") << "31 Dec 2004" << 38353 << "1-Jan-2005";
        QTest::newRow("shares its number") << "1 Jan 2005" << 38353 << "1-Jan-2005";
        QTest::newRow("the year 2000") << "1 Jan 2000" << 36527 << "1-Jan-2000";
        // 37987 is the number skipped between 31 Dec 2003 and 1 Jan 2004.
        QTest::newRow("before the skipped number") << "31 Dec 2003" << 37986 << "31-Dec-2003";
        QTest::newRow("after the skipped number") << "1 Jan 2004" << 37988 << "1-Jan-2004";
        QTest::newRow("blanks around") << "  7-Mar-2005 " << 38418 << "7-Mar-2005";
        QTest::newRow("tab at the end") << "7-Mar-2005\t" << 38418 << "7-Mar-2005";
        QTest::newRow("short year 5") << "7-3-5" << 38418 << "7-Mar-2005";
        // A two-digit year falls in the 2000s up to 84 and in the 1900s from 85 on.
        QTest::newRow("short year 84")
            << "1-1-84" << DayNumberOf(QDate(2084, 1, 1)) << "1-Jan-2084";
        QTest::newRow("short year 85")
            << "1-1-85" << DayNumberOf(QDate(1985, 1, 1)) << "1-Jan-1985";
        QTest::newRow("short year 99")
            << "1-1-99" << DayNumberOf(QDate(1999, 1, 1)) << "1-Jan-1999";
        QTest::newRow("Sept") << "1 Sept 2005" << DayNumberOf(QDate(2005, 9, 1)) << "1-Sep-2005";
        // A month may be given by any start of its name that fits one month only. "s" is
        // September, while J, Ju, Ma and A fit several months and are refused below.
        QTest::newRow("s") << "1 s 2005" << DayNumberOf(QDate(2005, 9, 1)) << "1-Sep-2005";
        QTest::newRow("JUL") << "4 JUL 2005" << DayNumberOf(QDate(2005, 7, 4)) << "4-Jul-2005";
        // With more than two separators the last part is the year, and the parts between are
        // passed over.
        QTest::newRow("third separator: last part is the year")
            << "7-3-1999-2005" << 38418 << "7-Mar-2005";
        // 1901 is the first year accepted; 1900 and 2100 are refused below.
        QTest::newRow("first and last years")
            << "1-1-1901" << DayNumberOf(QDate(1901, 1, 1)) << "1-Jan-1901";
    }
    void typedDates()
    {
        QFETCH(QString, typed);
        QFETCH(qint32, dayNumber);
        QFETCH(QString, shown);
        bool ok = false;
        QCOMPARE(CIntOfDate(typed, &ok), dayNumber);
        QVERIFY(ok);
        QCOMPARE(CDate(dayNumber), shown);
    }

    void notADate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        QTest::newRow("30 February") << "30 Feb 2005";
        QTest::newRow("29 February of a common year") << "29-2-2005";
        QTest::newRow("month 13") << "1/13/2005";
        QTest::newRow("day 0") << "0/3/2005";
        QTest::newRow("empty month") << "7--2005";
        QTest::newRow("one separator") << "7-Mar";
        QTest::newRow("Ju matches no month") << "1 Ju 2005";
        QTest::newRow("J matches no month") << "1 J 2005";
        QTest::newRow("Ma matches no month") << "1 Ma 2005";
        QTest::newRow("A matches no month") << "1 A 2005";
        QTest::newRow("typo in the month") << "7 Mqr 2005";
        QTest::newRow("letters in the day") << "7th March 2005";
        QTest::newRow("letters in a short year") << "7 Mar x";
        QTest::newRow("letters in the year") << "7 Mar 2005x";
        // A trailing separator would leave an empty year, read as 2000.
        QTest::newRow("empty year") << "7-3-";
        QTest::newRow("trailing slash") << "7/3/2005/";
        QTest::newRow("trailing dash") << "7-Mar-2005-";
        QTest::newRow("trailing separator before blanks") << "7 Mar 2005/  ";
        QTest::newRow("year 1900") << "1 Jan 1900";
        QTest::newRow("year 2100") << "1 Jan 2100";
        // Numbers far too long for a day or a year are refused like any other bad part.
        QTest::newRow("huge year") << "1 Jan 99999999999";
        QTest::newRow("huge day") << "99999999999 Jan 2005";
        QTest::newRow("negative month") << "1 -3 2005";
    }
    void notADate()
    {
        QFETCH(QString, typed);
        // ok starts as true, so the check below shows the function itself sets it to false.
        bool ok = true;
        QCOMPARE(CIntOfDate(typed, &ok), 0);
        QVERIFY(!ok);
        // Called without the flag, it still returns 0.
        QCOMPARE(CIntOfDate(typed), 0); // no result flag asked for
    }

    // The editor reads what the planner always read first, with its
    // meaning, whatever the language; then ISO 8601 and the language's own
    // forms.
    void typedDatesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date"); // invalid: refused
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        const QDate march7(2027, 3, 7);
        // Slashed dates keep the planner's day/month order in every locale, so 3/7/2027 is 3 July
        // even for United States English.
        QTest::newRow("en: 3/7/2027 is 3 July, not 7 March")
            << "3/7/2027" << en << QDate(2027, 7, 3);
        QTest::newRow("en: 7-Mar-2027") << "7-Mar-2027" << en << march7;
        QTest::newRow("en: ISO") << "2027-03-07" << en << march7;
        QTest::newRow("en: March 7, 2027") << "March 7, 2027" << en << march7;
        QTest::newRow("de: 3/7/2027 is 3 July") << "3/7/2027" << de << QDate(2027, 7, 3);
        QTest::newRow("de: 7.3.2027") << "7.3.2027" << de << march7;
        // In the German short form the two-digit year 27 reads as 2027.
        QTest::newRow("de: 07.03.27") << "07.03.27" << de << march7;
        QTest::newRow("de: 7. März 2027") << "7. März 2027" << de << march7;
        QTest::newRow("de: ISO") << "2027-03-07" << de << march7;
        QTest::newRow("de: 7 Mar 2027, the planner's own") << "7 Mar 2027" << de << march7;
        QTest::newRow("fr: 7 mars 2027") << "7 mars 2027" << fr << march7;
        QTest::newRow("fr: 07/03/2027") << "07/03/2027" << fr << march7;
        QTest::newRow("fr: ISO") << "2027-03-07" << fr << march7;
        QTest::newRow("fr: 7.3.2027") << "7.3.2027" << fr << march7;
        QTest::newRow("de: 31.2.2027 is no date") << "31.2.2027" << de << QDate();
        QTest::newRow("fr: 7 brumaire 2027 is no date") << "7 brumaire 2027" << fr << QDate();
        // ISO text is held to the same 1901–2099 range as the planner's own forms.
        QTest::newRow("ISO beyond the years") << "2100-01-01" << en << QDate();
        QTest::newRow("empty") << "" << de << QDate();
    }
    void typedDatesInTheUsersLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        bool ok = false;
        const qint32 day = ReadTypedDate(text, &ok, locale);
        QCOMPARE(ok, date.isValid());
        QCOMPARE(day, date.isValid() ? DayNumberOf(date) : 0);
    }

    void everyDateOfTheRangeRoundTrips()
    {
        // Starts one below the first day's number, so 1 January 1901 counts as a step of 1.
        qint32 previous = DayNumberOf(QDate(1901, 1, 1)) - 1;
        for (QDate date(1901, 1, 1); date.year() <= 2099; date = date.addDays(1)) {
            const qint32 n = DayNumberOf(date);
            // Consecutive within a year; one number skipped before 1 January
            // of a year divisible by 4, and the same number again on it.
            qint32 step = 1;
            if (date.month() == 1 && date.day() == 1 && date.year() > 1901)
                step = date.year() % 4 == 0 ? 2 : (date.year() % 4 == 1 ? 0 : 1);
            QCOMPARE(n - previous, step);
            previous = n;

            bool ok = false;
            const QString text = CDate(n);
            // 31 December of a leap year shows as the following 1 January, so its text cannot read
            // back to itself. It is only checked to match that day's text.
            if (date.year() % 4 == 0 && date.month() == 12 && date.day() == 31) {
                QCOMPARE(text, CDate(DayNumberOf(date.addDays(1))));
                continue;
            }
            // Every other date's text must read back to its own number, with ok set.
            if (CIntOfDate(text, &ok) != n || !ok)
                QFAIL(
                    qPrintable(QStringLiteral("%1 gave %2").arg(date.toString(Qt::ISODate), text)));
        }
    }

    void defineTodayFollowsTheClock()
    {
        // With the clock pinned to 7 March 2005, TodayInt must be 38418. Passing an empty date
        // afterwards hands the clock back to the real date.
        platform::SetCurrentDate(QDate(2005, 3, 7));
        DefineToday();
        QCOMPARE(TodayInt, 38418);
        platform::SetCurrentDate({});
        DefineToday();
        QCOMPARE(TodayInt, DayNumberOf(QDate::currentDate()));
    }

    void numbersNoDateGivesStillShowSomeText()
    {
        // Numbers that no date has, such as the skipped 37987, 0, −1 and the qint32 extremes, must
        // still give some text.
        for (const qint32 n : {std::numeric_limits<qint32>::min(), -1, 0, 1, 37987,
                               std::numeric_limits<qint32>::max()})
            QVERIFY(!CDate(n).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestDayNumbers)
#include "tst_daynumbers.moc"
