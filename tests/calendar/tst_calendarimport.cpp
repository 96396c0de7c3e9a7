// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarExport.h"
#include "calendar/CalendarImport.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "support/HostileCalendars.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <ctime>

using namespace MainM;

namespace {

// The reading day passed to ReadCalendar; repeating items are resolved against it in the tests
// below.
const QDate Today(2026, 12, 12);

QByteArray Fixture(const QString& name)
{
    // Reads a calendar from the tests' data folder. A missing file gives empty bytes, which the
    // reader refuses as not a calendar.
    QFile file(QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Local dates depend on the zone the user lives in.
void LiveIn(const QByteArray& zone)
{
    // TZ is set and tzset called so that local time follows the given zone from the next call on.
    // cleanup returns to UTC.
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestCalendarImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetPlanner(); }
    void cleanup() { LiveIn("UTC"); }

    // Every field the planner keeps comes back from its own export, however
    // awkward the text.
    void ownExportReadsBackWhole()
    {
        // A subject with a comma in its name and the colour 0,128,128, which comes back named
        // teal.
        AddSubjectEntry(MakeSubject(QStringLiteral("History, Modern"), QColor(0, 128, 128)));
        AddSubjectEntry(MakeSubject(QStringLiteral("Physics")));
        std::vector<std::shared_ptr<ProjectDef>> projects;
        // Each row is a project with an awkward title or notes, or a special weighting: 0,
        // WeightingUnknown and WeightingNone.
        const struct
        {
            const char* name;
            const char* subject;
            qint16 classV;
            qint32 weighting;
            const char* notes;
        } rows[] = {
            {"Essay, part 1", "History, Modern", ClassNormal, 25, "First line|second line"},
            {"The ''Big'' report", "Physics", ClassImportant, 0,
             "A ''quote'', a comma; a semicolon"},
            {"Lab", "Physics", ClassUrgent, WeightingUnknown, ""},
            {"Poster", "Physics", ClassComplete, WeightingNone, "ends with a break|"},
            {"Trailing blank", "Physics", ClassNormal, 10, "||"},
        };
        // One counter gives both the ID and the day in March: row 1 is ID 1 due 1 March 2027, and
        // row 5 is ID 5 due 5 March.
        qint16 id = 1;
        for (const auto& row : rows) {
            auto project = MakeProject(QString::fromUtf8(row.name), QString::fromUtf8(row.subject),
                                       DayNumberOf(QDate(2027, 3, id)), row.classV);
            project->ID = id++;
            project->Weighting = row.weighting;
            project->Description = QString::fromUtf8(row.notes);
            projects.push_back(project);
        }
        // The same projects go out once as events and once as tasks. Each reading must give back
        // every field in the same order.
        for (const CalendarForm form : {CalendarForm::Events, CalendarForm::Tasks}) {
            const QByteArray calendar =
                ExportCalendar(projects, {form, QStringLiteral("store"), QStringLiteral("Duetide"),
                                          QDateTime(Today, QTime(9, 0), QTimeZone::utc())});
            const CalendarReading reading = ReadCalendar(calendar, Today);
            QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
            QCOMPARE(reading.items.size(), projects.size());
            for (size_t i = 0; i < projects.size(); ++i) {
                const CalendarItem& item = reading.items[i];
                const ProjectDef& project = *projects[i];
                QCOMPARE(CompStr(item.name), project.PName);
                QCOMPARE(CompStr(item.category), project.Subject);
                QCOMPARE(DayNumberOf(item.due), project.DueDate);
                QCOMPARE(CompStr(item.notes), project.Description);
                // Weighting and class come back as values, including 0 and the two special
                // weightings, not as absent.
                QCOMPARE(item.weighting, std::optional<qint32>(project.Weighting));
                QCOMPARE(item.classV, std::optional<qint16>(project.ClassV));
                // The UID read back is the one the export built from the project and the store ID
                // "store".
                QCOMPARE(item.uid, ProjectUid(project, QStringLiteral("store")));
            }
            QCOMPARE(reading.items[0].colour, QColor(QStringLiteral("teal")));
        }
    }

    void calendarsOfOtherPrograms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("cancelled");

        // The learning platform file holds three items. Rows pick one by index and give the zone
        // to live in.
        const QString platform = QStringLiteral("learning_platform.ics");
        // A deadline at 23:00 UTC is the next day east of Greenwich.
        QTest::newRow("UTC time, in London") << platform << QByteArray("Europe/London") << 3 << 0
                                             << "Essay on the causes of the First World War is due"
                                             << QDate(2027, 3, 7) << "HIST101" << false;
        QTest::newRow("UTC time, in Sydney") << platform << QByteArray("Australia/Sydney") << 3 << 0
                                             << "Essay on the causes of the First World War is due"
                                             << QDate(2027, 3, 8) << "HIST101" << false;
        QTest::newRow("first of several categories")
            << platform << QByteArray("UTC") << 3 << 1 << "Lab report 3 is due"
            << QDate(2027, 1, 15) << "CHEM200" << false;
        QTest::newRow("cancelled") << platform << QByteArray("UTC") << 3 << 2 << "Quiz withdrawn"
                                   << QDate(2027, 1, 20) << "" << true;
        // 00:30 in Berlin is still the evening before in New York.
        const QString zoned = QStringLiteral("zoned_bom_lf.ics");
        QTest::newRow("named zone, mark, bare line ends")
            << zoned << QByteArray("America/New_York") << 2 << 0 << "Hand in the portfolio"
            << QDate(2027, 2, 9) << "" << false;
        QTest::newRow("named zone, same zone")
            << zoned << QByteArray("Europe/Berlin") << 2 << 0 << "Hand in the portfolio"
            << QDate(2027, 2, 10) << "" << false;
        // A time with no zone is taken as local, so it keeps its date even in Sydney.
        QTest::newRow("floating time stays on its date")
            << zoned << QByteArray("Australia/Sydney") << 2 << 1 << "Floating deadline"
            << QDate(2027, 3, 1) << "" << false;
        // Mondays from September; the quiz of 14 December moved to the 15th.
        const QString recurring = QStringLiteral("recurring.ics");
        // With the reading day 12 December, the 14th's occurrence has moved to the 15th and
        // becomes item 1. Item 0, the series, goes on to 21 December.
        QTest::newRow("changed occurrence stands in for the next")
            << recurring << QByteArray("UTC") << 3 << 1 << "Weekly quiz (moved)"
            << QDate(2026, 12, 15) << "" << false;
        QTest::newRow("the series goes on after it")
            << recurring << QByteArray("UTC") << 3 << 0 << "Weekly quiz" << QDate(2026, 12, 21)
            << "" << false;
        // A series that ended before the reading day gives its last occurrence, 3 January 2025.
        QTest::newRow("finished series gives its last")
            << recurring << QByteArray("UTC") << 3 << 2 << "Old series" << QDate(2025, 1, 3) << ""
            << false;
    }
    void calendarsOfOtherPrograms()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, zone);
        QFETCH(int, index);
        // The zone is set before reading, since the local due date depends on it.
        LiveIn(zone);
        const CalendarReading reading = ReadCalendar(Fixture(file), Today);
        QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
        QTEST(int(reading.items.size()), "count");
        const CalendarItem& item = reading.items.at(size_t(index));
        QTEST(item.name, "name");
        QTEST(item.due, "due");
        QTEST(item.category, "category");
        QTEST(item.cancelled, "cancelled");
        // Every item, from whatever program, must come with a UID.
        QVERIFY(!item.uid.isEmpty());
    }

    void theNextOccurrenceOfASeries()
    {
        // Read from 16 December, the series still gives 21 December, and the moved occurrence is
        // still listed as item 1.
        const CalendarReading reading =
            ReadCalendar(Fixture(QStringLiteral("recurring.ics")), QDate(2026, 12, 16));
        QCOMPARE(reading.items.at(0).name, QStringLiteral("Weekly quiz"));
        QCOMPARE(reading.items.at(0).due, QDate(2026, 12, 21));
        QCOMPARE(reading.items.at(1).name, QStringLiteral("Weekly quiz (moved)"));
    }

    // Rules that repeat every second from 1970, many of them: each item
    // still comes out, and the reader stops stepping through them early.
    void endlessRulesAreCutShort()
    {
        // Two thousand events from 1970 that repeat each second: odd ones with a count of 100
        // million, even ones without end. Item 0, from i = 0, has no count.
        QByteArray calendar = "BEGIN:VCALENDAR\r\n";
        for (int i = 0; i < 2000; ++i)
            calendar +=
                "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i)
                + "\r\nSUMMARY:x\r\nDTSTART:19700101T000000Z\r\n"
                + (i % 2 ? "RRULE:FREQ=SECONDLY;COUNT=100000000\r\n" : "RRULE:FREQ=SECONDLY\r\n")
                + "END:VEVENT\r\n";
        calendar += "END:VCALENDAR\r\n";
        const CalendarReading reading = ReadCalendar(calendar, Today);
        QCOMPARE(reading.items.size(), size_t(2000));
        // Joined near today, without a count: how near depends on how much
        // of the reader's time a loaded machine leaves it, never 1970.
        QVERIFY(reading.items[0].due <= Today);
        // Item 0's due date must be at most three days before the reading day, and not after it.
        QVERIFY(reading.items[0].due >= Today.addDays(-3));
    }

    void notesAndColoursOfOtherPrograms()
    {
        const CalendarReading platform =
            ReadCalendar(Fixture(QStringLiteral("learning_platform.ics")), Today);
        // Plain notes keep their line break, and an item without a weighting reads as absent.
        QCOMPARE(platform.items.at(0).notes,
                 QStringLiteral("Submit through the course page.\nAt most 2,000 words."));
        QCOMPARE(platform.items.at(0).weighting, std::nullopt);
        const CalendarReading zoned =
            ReadCalendar(Fixture(QStringLiteral("zoned_bom_lf.ics")), Today);
        // The zoned file gives its first item a colour read as teal and the Complete class.
        QCOMPARE(zoned.items.at(0).colour, QColor(QStringLiteral("teal")));
        QCOMPARE(zoned.items.at(0).classV, std::optional<qint16>(ClassComplete));
    }

    // Learning platforms as they write their calendars: a course code in
    // square brackets ends the title when there are no categories; HTML
    // notes become lines of plain text; the item's web address is kept.
    void learningPlatforms_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("notes");

        const QString canvas = QStringLiteral("canvas.ics");
        const QString moodle = QStringLiteral("moodle.ics");
        // Canvas rows: a course code in brackets becomes the category, and the item's address is
        // added as the last line of the notes.
        QTest::newRow("code in brackets, plain notes, URL")
            << canvas << 0 << "Essay 1: the causes of the war"
            << "HIST119-2026"
            << "Write 2,000 words on the causes of the war.\n"
               "https://canvas.example.edu/courses/119/assignments/4411";
        QTest::newRow("code with spaces, no notes")
            << canvas << 1 << "Lab report 3"
            << "CHEM 200 01"
            << "https://canvas.example.edu/courses/200/assignments/4412";
        // Moodle rows: the HTML description becomes lines, list items start with a bullet and the
        // address follows. With HTML only in X-ALT-DESC, that is where the text comes from.
        QTest::newRow("HTML description, list items on lines")
            << moodle << 0 << "Portfolio is due"
            << "HIST119.2026/2027.1.93"
            << "Upload your portfolio as one PDF.\nInclude:\n• the essay\n"
               "• the reflection & notes\nhttps://moodle.example.edu/mod/assign/view.php?id=881";
        QTest::newRow("HTML only in X-ALT-DESC") << moodle << 1 << "Quiz opens"
                                                 << "HIST119.2026/2027.1.93"
                                                 << "Ten questions on chapter 3.";
    }
    void learningPlatforms()
    {
        QFETCH(QString, file);
        QFETCH(int, index);
        const CalendarReading reading = ReadCalendar(Fixture(file), Today);
        QVERIFY2(reading.error.isEmpty(), qPrintable(reading.error));
        const CalendarItem& item = reading.items.at(size_t(index));
        QTEST(item.name, "name");
        QTEST(item.category, "category");
        QTEST(item.notes, "notes");
    }

    // Plain notes stay exactly as they are, whatever they hold.
    void plainNotesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("angle brackets in prose") << "Marks: a < b and c > d";
        QTest::newRow("a tag-like word") << "Bring <your name> on the cover";
        QTest::newRow("blank lines kept") << "One\n\nTwo";
        QTest::newRow("empty") << "";
    }
    void plainNotesAreLeftAlone()
    {
        QFETCH(QString, notes);
        // Text with no HTML, even with angle brackets, passes through PlainNotes unchanged, empty
        // text included.
        QCOMPARE(PlainNotes(notes), notes);
    }

    // The versions an item carries, for an older one never to replace a
    // newer one.
    void versionsAreRead()
    {
        const CalendarReading moodle = ReadCalendar(Fixture(QStringLiteral("moodle.ics")), Today);
        // Item 0 has sequence 0 and takes its revision time from LAST-MODIFIED. Item 1, sequence
        // 2, takes it from DTSTAMP.
        QCOMPARE(moodle.items.at(0).sequence, 0);
        QCOMPARE(moodle.items.at(0).revised,
                 QDateTime(QDate(2026, 11, 28), QTime(10, 15), QTimeZone::utc())); // LAST-MODIFIED
        QCOMPARE(moodle.items.at(1).sequence, 2);
        QCOMPARE(moodle.items.at(1).revised,
                 QDateTime(QDate(2026, 12, 12), QTime(8, 0), QTimeZone::utc())); // DTSTAMP
    }

    // Calendars from strangers at their worst: each is read, or refused with
    // a reason, and never crashes the reader or keeps it busy.
    void hostileCalendarsAreReadOrRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        // Each hostile calendar becomes a row named after it, with its bytes and whether it should
        // be readable.
        for (const HostileCalendar& calendar : HostileCalendars())
            QTest::newRow(qPrintable(calendar.name)) << calendar.bytes << calendar.readable;
    }
    void hostileCalendarsAreReadOrRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        const CalendarReading reading = ReadCalendar(bytes, Today);
        // Readable means no error and at least one item; refused means an error and no items.
        QCOMPARE(reading.error.isEmpty(), readable);
        QCOMPARE(reading.items.empty(), !readable);
    }

    // The system's zone of a name, never the calendar's rules under it.
    void aZoneTheSystemKnowsIsTheSystems()
    {
        // Among the hostile calendars, the one named for Europe/London carries its own zone rules.
        // The due date must follow the system's London, where 09:00 on 1 March 2027 falls on that
        // same day.
        LiveIn("UTC");
        for (const HostileCalendar& calendar : HostileCalendars()) {
            if (calendar.name.contains(QLatin1String("Europe/London"))) {
                const CalendarReading reading = ReadCalendar(calendar.bytes, Today);
                QCOMPARE(reading.items.at(0).due, QDate(2027, 3, 1)); // 09:00 GMT
            }
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // Each row is refused with its reason. Each limit row holds the named maximum of something
        // on top of the calendar's own opening line.
        QTest::newRow("empty") << QByteArray() << "it is not a calendar";
        QTest::newRow("text") << QByteArray("Dear students,\nthe essay is due on Monday.\n")
                              << "it is not a calendar";
        QTest::newRow("transfer file")
            << QByteArray("\"History\",255\r\n") << "it is not a calendar";
        QTest::newRow("nul bytes")
            << QByteArray("BEGIN:VCALENDAR\r\n\0\0\0", 20) << "it is not a calendar";
        QTest::newRow("too large")
            << QByteArray("BEGIN:VCALENDAR\r\n") + QByteArray(MaxCalendarSize, 'x')
            << "it is too large to be a calendar";
        QTest::newRow("too many items")
            << QByteArray("BEGIN:VCALENDAR\r\n")
                   + QByteArray("BEGIN:VEVENT\r\nEND:VEVENT\r\n").repeated(MaxCalendarComponents)
            << "it holds too many items";
        QTest::newRow("nested too deeply")
            << QByteArray("BEGIN:VCALENDAR\r\n")
                   + QByteArray("Begin:VEVENT\r\n").repeated(MaxCalendarDepth)
            << "its items are nested too deeply";
        QTest::newRow("a line too long, folded")
            << QByteArray("BEGIN:VCALENDAR\r\nSUMMARY:")
                   + QByteArray("x\r\n ").repeated(MaxCalendarLine)
            << "it has a line too long to be a calendar's";
        QTest::newRow("no dated items")
            << Fixture(QStringLiteral("no_dated_items.ics")) << "it holds no dated items";
        // An item that stops partway, with no END lines, cannot be read.
        QTest::newRow("cut short") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x")
                                   << "it cannot be read as a calendar";
        QTest::newRow("date out of range")
            << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:99991301T250000Z\r\n"
                          "END:VEVENT\r\nEND:VCALENDAR\r\n")
            << "it holds no dated items";
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        const CalendarReading reading = ReadCalendar(bytes, Today);
        QTEST(reading.error, "error");
        // A refused calendar gives no items at all, never a part of them.
        QVERIFY(reading.items.empty());
    }
};

QTEST_GUILESS_MAIN(TestCalendarImport)
#include "tst_calendarimport.moc"
