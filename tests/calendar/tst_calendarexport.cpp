// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarExport.h"
#include "calendar/CalendarImport.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace MainM;

namespace {

// Every project shares this due date. It reads back as the date 2027-03-07, with the day after as
// the event's end.
const qint32 Due = DayNumberOf(QDate(2027, 3, 7));

// What an independent reader (python3-icalendar) makes of a calendar: a
// heading line, then a line per item.
QStringList ReadBack(const QByteArray& calendar)
{
    // Writes the calendar to a temporary file and runs read_calendar.py on it with python3. Its
    // standard output is split into lines with empty ones dropped. A file that cannot be written
    // gives an empty list, and a failing script's errors go to the test log.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("export.ics"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(calendar);
    out.close();
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(DUETIDE_TESTS_DIR "/calendar/read_calendar.py"), file});
    reader.waitForFinished(30000);
    if (reader.exitCode() != 0)
        qWarning("%s", reader.readAllStandardError().constData());
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each test builds projects through Add and exports them with m_options, which init resets along
// with the planner and its two subjects.
class TestCalendarExport : public QObject
{
    Q_OBJECT

    std::vector<std::shared_ptr<ProjectDef>> m_projects;
    // Holds the calendar form, store ID, calendar name and a moment. The moment, 2026-12-12 09:00
    // UTC, reappears as the COMPLETED stamp of finished tasks.
    CalendarExport m_options;

    // Projects are kept in the order added, which is the order their items are read back, and
    // every one is due on Due.
    std::shared_ptr<ProjectDef> Add(const QString& name, const QString& subject, qint16 classV,
                                    qint32 weighting, qint16 id)
    {
        auto project = MakeProject(name, subject, Due, classV);
        project->Weighting = weighting;
        project->ID = id;
        m_projects.push_back(project);
        return project;
    }

private Q_SLOTS:
    void init()
    {
        ResetPlanner();
        m_projects.clear();
        // Colour 30,144,255 is the one the reader names dodgerblue in the first test.
        AddSubjectEntry(MakeSubject(QStringLiteral("History"), QColor(30, 144, 255)));
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(250, 200, 70)));
        m_options = {CalendarForm::Events, QStringLiteral("k3x9"), QStringLiteral("Deadlines"),
                     QDateTime(QDate(2026, 12, 12), QTime(9, 0), Qt::UTC)};
    }

    void eventsAsAnotherReaderSeesThem()
    {
        auto essay =
            Add(QStringLiteral("Essay, \"draft\""), QStringLiteral("History"), ClassUrgent, 20, 4);
        essay->Description = QStringLiteral("Two pages|Bring ''Hamlet''; and a pen");
        Add(QStringLiteral("Sketch"), QStringLiteral("Art"), ClassNormal, 5, 5);
        Add(QStringLiteral("Handed in"), QStringLiteral("Art"), ClassDelivered, 5, 6);
        // Fields are read back tab-separated: 0 kind, 1 UID from ID 4 and store ID k3x9, 2 title,
        // 3 and 4 start and end dates, 5 category, 6 colour, 9 alarms and 10 notes.
        const QStringList lines = ReadBack(ExportCalendar(m_projects, m_options));
        QCOMPARE(lines.size(), 3); // the calendar and two events: delivered work is left out
        QCOMPARE(lines[0], QStringLiteral("CALENDAR\t2.0\tPUBLISH\tDeadlines"));
        const QStringList essayItem = lines[1].split(u'\t');
        QCOMPARE(essayItem[0], QStringLiteral("VEVENT"));
        QCOMPARE(essayItem[1], QStringLiteral("project-4-k3x9@duetide"));
        QCOMPARE(essayItem[2], QStringLiteral("Essay, \"draft\""));
        QCOMPARE(essayItem[3], QStringLiteral("2027-03-07")); // a date, not a time
        QCOMPARE(essayItem[4], QStringLiteral("2027-03-08"));
        QCOMPARE(essayItem[5], QStringLiteral("History"));
        QCOMPARE(essayItem[6], QStringLiteral("dodgerblue"));
        // The urgent essay has alarms one and seven days before; the normal Sketch below has the
        // one-day alarm only.
        QCOMPARE(essayItem[9], QStringLiteral("START -1 day, 0:00:00;START -7 days, 0:00:00"));
        // The files' two apostrophes leave as the double quote they stand for.
        QCOMPARE(essayItem[10], QStringLiteral("Two pages|Bring \"Hamlet\"; and a pen||"
                                               "Weighting: 20%|Class: Urgent"));
        const QStringList sketch = lines[2].split(u'\t');
        QCOMPARE(sketch[9],
                 QStringLiteral("START -1 day, 0:00:00")); // light work: a day before only
    }

    void tasksCarryPriorityAndCompletion()
    {
        // As tasks, the class becomes a priority: 1 for Urgent, 5 for Important and 9 for
        // Complete. The complete one also gets COMPLETED as its status.
        m_options.form = CalendarForm::Tasks;
        Add(QStringLiteral("Urgent"), QStringLiteral("History"), ClassUrgent, -1, 1);
        Add(QStringLiteral("Important"), QStringLiteral("History"), ClassImportant, -1, 2);
        Add(QStringLiteral("Done"), QStringLiteral("History"), ClassComplete, -2, 3);
        const QStringList lines = ReadBack(ExportCalendar(m_projects, m_options));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1].split(u'\t').mid(0, 1), QStringList{"VTODO"});
        QCOMPARE(lines[1].split(u'\t')[7], QStringLiteral("1"));
        QCOMPARE(lines[2].split(u'\t')[7], QStringLiteral("5"));
        QCOMPARE(lines[3].split(u'\t')[7], QStringLiteral("9"));
        QCOMPARE(lines[3].split(u'\t')[8], QStringLiteral("COMPLETED"));
        // For a task, field 3 still reads the due date.
        QCOMPARE(lines[3].split(u'\t')[3], QStringLiteral("2027-03-07"));
        // Read by another program: before the due date, counted from it.
        QCOMPARE(lines[1].split(u'\t')[9],
                 QStringLiteral("END -1 day, 0:00:00;END -7 days, 0:00:00"));
        // Task apps read one or another mark of completion; a task has no
        // start, so its reminders count from the due date.
        const QByteArray written = ExportCalendar(m_projects, m_options);
        QCOMPARE(written.count("PERCENT-COMPLETE:100\r\n"), 1);
        QCOMPARE(written.count("COMPLETED:20261212T090000Z\r\n"), 1);
        // Three tasks give three one-day alarms tied to the due date, and none is written in the
        // bare TRIGGER: form.
        QCOMPARE(written.count("TRIGGER;RELATED=END:-P1D\r\n"), 3);
        QVERIFY(!written.contains("TRIGGER:"));
    }

    // Quotes, commas, semicolons and line breaks leave as typed: CATEGORIES
    // with its commas escaped (a reader splits it there), however long the
    // subject and wherever the line folds.
    void textsLeaveAsTyped_data()
    {
        QTest::addColumn<QString>("subject"); // stored form
        QTest::addColumn<QString>("shown");
        // The first column is the subject as stored, where two apostrophes stand for a double
        // quote; the second is what a reader should see.
        QTest::newRow("a comma") << "History, Modern"
                                 << "History, Modern";
        QTest::newRow("a semicolon and quotes") << "Art; ''Modern''"
                                                << "Art; \"Modern\"";
        // Seventy x's between the non-ASCII letters push the CATEGORIES line past the length at
        // which iCalendar folds a line, so the export has to fold it.
        QTest::newRow("long, folded")
            << QString(QStringLiteral("Ä, ") + QString(70, u'x') + QStringLiteral(", é, ü"))
            << QString(QStringLiteral("Ä, ") + QString(70, u'x') + QStringLiteral(", é, ü"));
    }
    void textsLeaveAsTyped()
    {
        QFETCH(QString, subject);
        QFETCH(QString, shown);
        AddSubjectEntry(MakeSubject(subject));
        auto project = Add(QStringLiteral("Read ''Macbeth'', Act 1"), subject, ClassNormal, 5, 1);
        project->Description = QStringLiteral("Scene 1|Scene 2, \"aloud\"");
        const QByteArray written = ExportCalendar(m_projects, m_options);
        QVERIFY(!written.contains("\xee\x80")); // no stand-in left
        // The raw line, unfolded: its commas and semicolons escaped.
        QByteArray unfolded = written;
        // Folding inserts a line break followed by a space, and removing those pairs joins each
        // folded line back into one.
        unfolded.replace("\r\n ", "");
        // +2 steps over the line break, so the slice starts at the property name.
        const qsizetype start = unfolded.indexOf("\r\nCATEGORIES:") + 2;
        const QByteArray raw = unfolded.mid(start, unfolded.indexOf("\r\n", start) - start);
        QByteArray escaped = shown.toUtf8();
        // Commas and semicolons get a backslash, so "History, Modern" is expected as
        // CATEGORIES:History\, Modern.
        escaped.replace(",", "\\,").replace(";", "\\;");
        QCOMPARE(raw, "CATEGORIES:" + escaped);
        // value() gives an empty string on a short list, so a reader that fails makes the compares
        // fail rather than index out of range.
        const QStringList item = ReadBack(written).value(1).split(u'\t');
        QCOMPARE(item.value(2), QStringLiteral("Read \"Macbeth\", Act 1"));
        QVERIFY(item.value(10).startsWith(QStringLiteral("Scene 1|Scene 2, \"aloud\"||")));
        // Read back by the planner, the subject is one, as typed.
        const CalendarReading reading = ReadCalendar(written, QDate(2026, 12, 12));
        QCOMPARE(reading.items.at(0).category, shown);
    }

    // A calendar that subscribes updates the item instead of adding another.
    void uidsStayAcrossChangesAndDifferBetweenStores()
    {
        auto essay = Add(QStringLiteral("Essay"), QStringLiteral("History"), ClassNormal, 10, 4);
        // The UID depends on ID and store ID alone. The title, due date and notes change without
        // touching it, while another store ID gives another UID.
        const QString before = ProjectUid(*essay, m_options.storeId);
        essay->PName = QStringLiteral("Essay, final");
        essay->DueDate += 3;
        essay->Description = QStringLiteral("new notes");
        QCOMPARE(ProjectUid(*essay, m_options.storeId), before);
        QVERIFY(ProjectUid(*essay, QStringLiteral("another")) != before);
    }

    // Another calendar program takes every item in, as events and as tasks.
    void calcurseImportsEveryItem_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("stored");
        // Each row holds calcurse's summary of an import and the file in its data folder where the
        // events or tasks are kept.
        QTest::newRow("events") << int(CalendarForm::Events)
                                << "0 apps / 3 events / 0 todos / 0 skipped"
                                << "apts";
        QTest::newRow("tasks") << int(CalendarForm::Tasks)
                               << "0 apps / 0 events / 3 todos / 0 skipped"
                               << "todo";
    }
    void calcurseImportsEveryItem()
    {
        QFETCH(int, form);
        QFETCH(QString, report);
        QFETCH(QString, stored);
        m_options.form = CalendarForm(form);
        auto essay =
            Add(QStringLiteral("Essay, \"draft\""), QStringLiteral("History"), ClassUrgent, 20, 4);
        essay->Description = QStringLiteral("Two pages|Bring ''Hamlet''; and a pen");
        Add(QStringLiteral("Sketch"), QStringLiteral("Art"), ClassComplete, -1, 5);
        Add(QStringLiteral("Portfolio"), QStringLiteral("Art"), ClassImportant, WeightingNone, 6);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("export.ics"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(ExportCalendar(m_projects, m_options));
        out.close();
        // -D gives calcurse a data folder inside the temporary directory, so the import touches no
        // calendar of the user's.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("calcurse"))));
        QProcess calcurse;
        calcurse.start(QStringLiteral("calcurse"),
                       {QStringLiteral("-D"), dir.filePath(QStringLiteral("calcurse")),
                        QStringLiteral("-i"), file});
        QVERIFY(calcurse.waitForFinished(30000));
        // readAll reads the default channel, standard output, where the summary checked below must
        // appear.
        const QString said = QString::fromUtf8(calcurse.readAll());
        QVERIFY2(calcurse.exitCode() == 0, qPrintable(said));
        QVERIFY2(said.contains(report), qPrintable(said));
        QFile kept(dir.filePath(QStringLiteral("calcurse/") + stored));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("Essay, \"draft\""));
    }

    void hiddenSubjectsAreLeftOut()
    {
        // Subjects[1] is Art, the second subject added in init. With it hidden, the only project
        // is left out and just the calendar's heading line is read back.
        Subjects[1]->Invisible = true;
        Add(QStringLiteral("Sketch"), QStringLiteral("Art"), ClassNormal, 5, 5);
        QCOMPARE(ReadBack(ExportCalendar(m_projects, m_options)).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCalendarExport)
#include "tst_calendarexport.moc"
