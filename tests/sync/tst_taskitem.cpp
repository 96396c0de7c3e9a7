// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DayNumbers.h"
#include "sync/SyncPass.h"
#include "sync/TaskItem.h"

#include <QTest>
#include <QTimeZone>

#include <ctime>

using namespace MainM;

namespace {

// The fixed time handed to every PatchTask call, so no output depends on the clock.
const QDateTime Now(QDate(2026, 12, 13), QTime(12, 0), QTimeZone::utc());

// Sets TZ and calls tzset, so code reading the process's local zone sees the new one. cleanup
// returns to UTC after every test so a zone never carries over.
void LiveIn(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Wraps lines in one VTODO with UID phone-1. Each line must end in CRLF, since END:VTODO follows
// directly.
QByteArray Calendar(const QByteArray& taskLines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//Tasks//EN\r\n"
           "BEGIN:VTODO\r\nUID:phone-1\r\nSUMMARY:Lab report\r\n"
           + taskLines + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// The shared base task. Its notes hold quotes and a line break, so text that iCalendar must escape
// goes through every round trip.
TaskFields Essay()
{
    return {QStringLiteral("Essay on Rome"),
            DayNumberOf(QDate(2027, 1, 10)),
            QStringLiteral("History"),
            20,
            1,
            false,
            QStringLiteral("Read \"ch. 3\"\nfirst")};
}

} // namespace

class TestTaskItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { LiveIn("UTC"); }

    // Task apps mark a task done with one or another of three properties.
    void completionFromAnyOfThree_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("complete");
        QTest::newRow("status") << QByteArray("STATUS:COMPLETED\r\n") << true;
        QTest::newRow("completed") << QByteArray("COMPLETED:20261201T100000Z\r\n") << true;
        QTest::newRow("percent") << QByteArray("PERCENT-COMPLETE:100\r\n") << true;
        QTest::newRow("in process")
            << QByteArray("STATUS:IN-PROCESS\r\nPERCENT-COMPLETE:40\r\n") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void completionFromAnyOfThree()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, complete);
        const std::optional<ServerTask> task =
            ReadTask(Calendar("DUE;VALUE=DATE:20270110\r\n" + lines));
        QVERIFY(task);
        QCOMPARE(task->complete, complete);
    }

    // A due date is the same calendar day on both sides.
    void dueDayInTheStudentsZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("due");
        QTest::addColumn<QDate>("day");
        QTest::newRow("all-day, far east")
            << QByteArray("Pacific/Auckland") << QByteArray("DUE;VALUE=DATE:20270110")
            << QDate(2027, 1, 10);
        QTest::newRow("all-day, far west")
            << QByteArray("America/Los_Angeles") << QByteArray("DUE;VALUE=DATE:20270110")
            << QDate(2027, 1, 10);
        QTest::newRow("UTC late evening, in Berlin")
            << QByteArray("Europe/Berlin") << QByteArray("DUE:20270110T233000Z")
            << QDate(2027, 1, 11);
        QTest::newRow("UTC late evening, in New York")
            << QByteArray("America/New_York") << QByteArray("DUE:20270110T233000Z")
            << QDate(2027, 1, 10);
        QTest::newRow("zoned near midnight, in London")
            << QByteArray("Europe/London")
            << QByteArray("DUE;TZID=America/Los_Angeles:20270110T230000") << QDate(2027, 1, 11);
        QTest::newRow("floating") << QByteArray("Asia/Tokyo") << QByteArray("DUE:20270110T233000")
                                  << QDate(2027, 1, 10);
    }
    void dueDayInTheStudentsZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, due);
        QFETCH(QDate, day);
        LiveIn(zone);
        const std::optional<ServerTask> task = ReadTask(Calendar(due + "\r\n"));
        // Every row has a due, so a missing dueDate means the DUE line was not read.
        QVERIFY(task && task->dueDate);
        QCOMPARE(DateOfDayNumber(*task->dueDate), day);
        // Written back, it is an all-day DUE on the same day.
        const QByteArray written =
            PatchTask(Calendar(due + "\r\n"), task->uid,
                      {task->name, *task->dueDate, {}, 0, 0, false, {}}, Now);
        QVERIFY2(written.contains("DUE;VALUE=DATE:" + day.toString(u"yyyyMMdd").toLatin1()),
                 written.constData());
    }

    // Ours reads back whole; what other apps put in the task survives.
    void patchKeepsWhatOthersWrote()
    {
        // Properties our fields don't cover: a custom X- line, RELATED-TO, RRULE, a two-value
        // CATEGORIES, SEQUENCE 4 and an alarm.
        const QByteArray phone =
            Calendar("DUE;VALUE=DATE:20270110\r\nX-PHONE-LIST:School\r\nRELATED-TO:parent-7\r\n"
                     "RRULE:FREQ=WEEKLY;COUNT=3\r\nCATEGORIES:History,Rome\r\nSEQUENCE:4\r\n"
                     "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDESCRIPTION:Soon\r\n"
                     "END:VALARM\r\n");
        TaskFields fields = Essay();
        fields.complete = true;
        const QByteArray written = PatchTask(phone, QStringLiteral("phone-1"), fields, Now);
        // SEQUENCE must rise from 4 to 5, and marking done must write all three completion
        // properties.
        for (const QByteArray& kept :
             {QByteArray("X-PHONE-LIST:School"), QByteArray("RELATED-TO:parent-7"),
              QByteArray("RRULE:FREQ=WEEKLY;COUNT=3"), QByteArray("TRIGGER:-PT15M"),
              QByteArray("SEQUENCE:5"), QByteArray("STATUS:COMPLETED"),
              QByteArray("PERCENT-COMPLETE:100"), QByteArray("COMPLETED:"),
              QByteArray("CATEGORIES:Rome")})
            QVERIFY2(written.contains(kept), kept.constData());
        // Reading the patched text back gives the same fields that were written.
        const std::optional<ServerTask> read = ReadTask(written);
        QVERIFY(read);
        QCOMPARE(read->name, fields.name);
        QCOMPARE(read->dueDate, fields.dueDate);
        QCOMPARE(read->subject, fields.subject);
        QCOMPARE(read->weighting, fields.weighting);
        QCOMPARE(read->notes, fields.notes);
        QVERIFY(read->complete);

        // Reopened: all three go.
        fields.complete = false;
        // Patching the done text with complete false must drop all three marks, and the task reads
        // back with openClass 1.
        const QByteArray reopened = PatchTask(written, QStringLiteral("phone-1"), fields, Now);
        QVERIFY(!reopened.contains("STATUS:COMPLETED"));
        QVERIFY(!reopened.contains("PERCENT-COMPLETE"));
        QVERIFY(!reopened.contains("\nCOMPLETED:"));
        QCOMPARE(ReadTask(reopened)->openClass, std::optional<qint16>(1));
    }

    // A phone that drops what it does not show changes nothing of it.
    void missingFieldsAreNoChange()
    {
        // Patching empty text builds a fresh calendar for UID t-1.
        const QByteArray ours = PatchTask({}, QStringLiteral("t-1"), Essay(), Now);
        QByteArray stripped = ours;
        for (const QByteArray& property :
             {QByteArray("CATEGORIES"), QByteArray("X-DUETIDE-SUBJECT"),
              QByteArray("X-DUETIDE-WEIGHTING")}) {
            // Each property line is cut from the CRLF before it up to the next CRLF, so the lines
            // around it stay intact. at > 0 checks that the property was written.
            const qsizetype at = stripped.indexOf("\r\n" + property);
            QVERIFY(at > 0);
            stripped.remove(at, stripped.indexOf("\r\n", at + 2) - at);
        }
        const std::optional<ServerTask> read = ReadTask(stripped);
        QVERIFY(read);
        QVERIFY(!read->subject);
        QVERIFY(!read->weighting);
        // Base and ours are both Essay. The server lacks subject and weighting, and missing counts
        // as unchanged, so the merge keeps Essay with no conflicts.
        const FieldMerge merge = MergeTask(Essay(), Essay(), *read, QStringLiteral("t-1"), 1);
        QCOMPARE(merge.fields, Essay());
        QVERIFY(merge.conflicts.empty());
    }

    void unreadableTasks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a calendar") << QByteArray("<html>Sign in</html>");
        QTest::newRow("no task") << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
                                               "UID:e\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        QTest::newRow("no UID") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:x\r\n"
                                              "END:VTODO\r\nEND:VCALENDAR\r\n");
        // 9 MiB of one byte. Like the HTML sign-in page, the VEVENT-only calendar and the VTODO
        // without a UID, ReadTask must give nothing.
        QTest::newRow("oversized") << QByteArray(9 * 1024 * 1024, 'A');
    }
    void unreadableTasks()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!ReadTask(text));
    }

    // Field by field against what both sides last agreed.
    void merge_data()
    {
        QTest::addColumn<TaskFields>("ours");
        QTest::addColumn<TaskFields>("theirs");
        QTest::addColumn<TaskFields>("merged");
        QTest::addColumn<QStringList>("conflicts");
        // Every row merges against Essay as the last agreed state; theirs reaches MergeTask only
        // after a PatchTask and ReadTask round trip.
        const TaskFields base = Essay();
        TaskFields renamedHere = base;
        renamedHere.name = QStringLiteral("Essay: Rome");
        TaskFields renamedThere = base;
        renamedThere.name = QStringLiteral("Rome essay");
        TaskFields movedThere = base;
        // Due dates are day numbers, so adding 7 moves the due a week later.
        movedThere.dueDate += 7;
        TaskFields renamedHereMovedThere = renamedHere;
        renamedHereMovedThere.dueDate += 7;
        TaskFields doneThere = base;
        doneThere.complete = true;
        TaskFields urgentHere = base;
        urgentHere.openClass = 2;
        TaskFields urgentAndDone = urgentHere;
        urgentAndDone.complete = true;
        QTest::newRow("nothing changed") << base << base << base << QStringList();
        QTest::newRow("changed there") << base << movedThere << movedThere << QStringList();
        QTest::newRow("changed here") << renamedHere << base << renamedHere << QStringList();
        QTest::newRow("different fields")
            << renamedHere << movedThere << renamedHereMovedThere << QStringList();
        QTest::newRow("same field, same value")
            << renamedHere << renamedHere << renamedHere << QStringList();
        QTest::newRow("same field, both: ours stays")
            << renamedHere << renamedThere << renamedHere << QStringList{QStringLiteral("name")};
        // Completion and the open class are separate fields, so a change to each on a different
        // side combines without conflict.
        QTest::newRow("done there, class here")
            << urgentHere << doneThere << urgentAndDone << QStringList();
    }
    void merge()
    {
        QFETCH(TaskFields, ours);
        QFETCH(TaskFields, theirs);
        QFETCH(TaskFields, merged);
        QFETCH(QStringList, conflicts);
        const std::optional<ServerTask> server =
            ReadTask(PatchTask({}, QStringLiteral("t-1"), theirs, Now));
        QVERIFY(server);
        const FieldMerge merge = MergeTask(Essay(), ours, *server, QStringLiteral("t-1"), 1);
        QCOMPARE(merge.fields, merged);
        QStringList fields;
        for (const SyncConflict& conflict : merge.conflicts)
            fields << conflict.field;
        QCOMPARE(fields, conflicts);
        // Only name conflicts occur in these rows, so the first conflict's recorded server value
        // must be theirs' name.
        if (!merge.conflicts.empty())
            QCOMPARE(merge.conflicts.front().theirs, theirs.name);
    }
};

// Lets TaskFields be used as a QTest column type and fetched with QFETCH.
Q_DECLARE_METATYPE(MainM::TaskFields)

QTEST_GUILESS_MAIN(TestTaskItem)
#include "tst_taskitem.moc"
