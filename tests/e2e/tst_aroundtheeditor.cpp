// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with an editor open while the tables change around it:
// a calendar handed over by the command line (which sorts a project before
// the one edited), an outside edit merged in, the list shrinking. Done must
// land on the record the editor was opened on, and every other line of the
// files stay byte for byte; the sanitized program must end cleanly.
#include "model/DayNumbers.h"
#include "support/PlannerProcess.h"
#include "support/XTools.h"

#include <QDate>
#include <QFile>
#include <QTest>

#include <csignal>

namespace {

const QSize BarSize(276, 22), StripSize(276, 26), ProjectEditorSize(418, 228),
    SubjectEditorSize(231, 241);
const QRect NameField(72, 6, 132, 20), ProjectDone(323, 201, 87, 20);
const QRect SubjectNameField(109, 7, 114, 21), SubjectDone(108, 211, 115, 22);
const QRect AddProjectButton(0, 0, 76, 22), AddSubjectButton(75, 0, 76, 22);
const QRect QuitButton(252, 0, 24, 22);

QByteArray Day(int fromToday)
{
    return QByteArray::number(MainM::DayNumberOf(QDate::currentDate().addDays(fromToday)));
}

const QByteArray Subjects = "\"History\",65280\r\n";
QByteArray AlphaLine()
{
    return "0,\"Alpha\",\"History\"," + Day(5) + ",0,20,\"Two pages\"\r\n";
}
QByteArray BravoLine(const QByteArray& name = "Bravo")
{
    return "1,\"" + name + "\",\"History\"," + Day(10) + ",1,-1,\"\"\r\n";
}

// A calendar with one item due tomorrow: it sorts before every strip.
QString WriteCalendar(const PlannerProcess& planner)
{
    const QString path = planner.Path(QStringLiteral("school.ics"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//School//EN\r\nBEGIN:VEVENT\r\n"
               "UID:plan-1@school.example\r\nSUMMARY:Essay plan\r\nCATEGORIES:History\r\n"
               "DTSTAMP:20261201T090000Z\r\nDTSTART;VALUE=DATE:"
               + QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd")).toLatin1()
               + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    return path;
}

// The project lines of a projects file, without its first line.
QList<QByteArray> ProjectLines(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    lines.removeFirst();
    lines.removeAll(QByteArray());
    for (QByteArray& line : lines)
        line += '\n';
    return lines;
}

} // namespace

class TestAroundTheEditor : public QObject
{
    Q_OBJECT

    // Starts the planner on Alpha (due in 5 days) and Bravo (in 10).
    static void Start(PlannerProcess& planner)
    {
        planner.WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        planner.WriteStore(QStringLiteral("Projects.txt"), "2\r\n" + AlphaLine() + BravoLine());
        planner.Start();
        QVERIFY(WaitForWindow(QStringLiteral("Duetide"), BarSize).isValid());
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Project"), StripSize).size() == 2; }));
    }

    static void Quit(PlannerProcess& planner)
    {
        Click(WaitForWindow(QStringLiteral("Duetide"), BarSize), QuitButton);
        QVERIFY(planner.WaitForExit());
        // The sanitizers end the program with another status on any report.
        QCOMPARE(planner.Process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(planner.Process().exitCode(), 0);
    }

    static void Fill(const QRect& window, const QRect& field, const QString& text)
    {
        Click(window, field);
        Keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        Type(text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server; the test command provides one");
    }

    void anEditLandsOnItsOwnProject_data()
    {
        QTest::addColumn<QByteArray>("outside");    // Projects.txt as another program leaves it
        QTest::addColumn<QByteArray>("alphaAfter"); // empty: gone
        QTest::newRow("an import sorts before it") << QByteArray() << AlphaLine();
        const QByteArray alphaEdited =
            "0,\"Alpha\",\"History\"," + Day(5) + ",0,25,\"Two pages\"\r\n";
        QTest::newRow("an outside edit merged in")
            << QByteArray("2\r\n" + alphaEdited + BravoLine()) << alphaEdited;
        QTest::newRow("the list shrinks before it")
            << QByteArray("2\r\n" + BravoLine()) << QByteArray();
    }
    void anEditLandsOnItsOwnProject()
    {
        QFETCH(QByteArray, outside);
        QFETCH(QByteArray, alphaAfter);
        PlannerProcess planner;
        Start(planner);
        const QString calendar = WriteCalendar(planner);
        QList<QRect> strips = Windows(QStringLiteral("Project"), StripSize);
        std::sort(strips.begin(), strips.end(),
                  [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
        Click(strips[1], QRect(QPoint(0, 0), StripSize)); // Bravo's
        const QRect editor = WaitForWindow(QStringLiteral("Project"), ProjectEditorSize);
        QVERIFY(editor.isValid());

        if (!outside.isEmpty())
            planner.WriteStore(QStringLiteral("Projects.txt"), outside);
        const PlannerProcess::Run import =
            planner.RunOnce({QStringLiteral("--import-ics"), calendar});
        QCOMPARE(import.status, 0); // answered once imported and saved

        Fill(editor, NameField, QStringLiteral("Bravo final"));
        Click(editor, ProjectDone);
        QVERIFY(WaitFor([&] {
            return planner.ReadStore(QStringLiteral("Projects.txt")).contains("Bravo final");
        }));
        const QList<QByteArray> lines =
            ProjectLines(planner.ReadStore(QStringLiteral("Projects.txt")));
        QCOMPARE(lines.size(), alphaAfter.isEmpty() ? 2 : 3);
        QVERIFY2(lines[0].contains("\"Essay plan\",\"History\"," + Day(1)), lines[0].constData());
        if (!alphaAfter.isEmpty())
            QCOMPARE(lines[1], alphaAfter);
        QCOMPARE(lines.last(), BravoLine("Bravo final"));
        Quit(planner);
    }

    // Add Project and Add Subject open while a calendar comes in: the new
    // record joins the tables at Done and not before, and Escape leaves what
    // came in alone.
    void aNewRecordJoinsAtDone_data()
    {
        QTest::addColumn<bool>("subject");
        QTest::addColumn<bool>("done");
        QTest::newRow("Add Project, Done") << false << true;
        QTest::newRow("Add Project, Escape") << false << false;
        QTest::newRow("Add Subject, Done") << true << true;
        QTest::newRow("Add Subject, Escape") << true << false;
    }
    void aNewRecordJoinsAtDone()
    {
        QFETCH(bool, subject);
        QFETCH(bool, done);
        PlannerProcess planner;
        Start(planner);
        const QString calendar = WriteCalendar(planner);
        const QRect bar = WaitForWindow(QStringLiteral("Duetide"), BarSize);
        Click(bar, subject ? AddSubjectButton : AddProjectButton);
        const QRect editor =
            WaitForWindow(subject ? QStringLiteral("Subject") : QStringLiteral("Project"),
                          subject ? SubjectEditorSize : ProjectEditorSize);
        QVERIFY(editor.isValid());
        QCOMPARE(planner.RunOnce({QStringLiteral("--import-ics"), calendar}).status, 0);

        Fill(editor, subject ? SubjectNameField : NameField, QStringLiteral("Latin"));
        if (done)
            Click(editor, subject ? SubjectDone : ProjectDone);
        else
            Keys({QStringLiteral("Escape")});
        const QString file =
            subject ? QStringLiteral("Subjects.txt") : QStringLiteral("Projects.txt");
        if (done)
            QVERIFY(WaitFor([&] { return planner.ReadStore(file).contains("\"Latin\""); }));
        else
            QVERIFY(WaitFor([&] {
                return Windows(subject ? QStringLiteral("Subject") : QStringLiteral("Project"),
                               subject ? SubjectEditorSize : ProjectEditorSize)
                    .isEmpty();
            }));
        const QList<QByteArray> lines =
            ProjectLines(planner.ReadStore(QStringLiteral("Projects.txt")));
        QCOMPARE(lines.size(), subject || !done ? 3 : 4);
        QCOMPARE(lines.count(AlphaLine()), 1);
        QCOMPARE(lines.count(BravoLine()), 1);
        QCOMPARE(planner.ReadStore(QStringLiteral("Subjects.txt")),
                 subject && done ? Subjects + "\"Latin\",8421504\r\n" : Subjects);
        Quit(planner);
    }

    // The merged file is on disk before the notice about it shows: a kill
    // while it is up loses nothing it speaks of.
    void killedWhileTheMergeIsTold()
    {
        PlannerProcess planner;
        Start(planner);
        const QString calendar = WriteCalendar(planner);
        const QByteArray alphaEdited =
            "0,\"Alpha (outside)\",\"History\"," + Day(5) + ",0,20,\"Two pages\"\r\n";
        planner.WriteStore(QStringLiteral("Projects.txt"), "2\r\n" + alphaEdited + BravoLine());
        QCOMPARE(planner.RunOnce({QStringLiteral("--import-ics"), calendar}).status, 0);
        QVERIFY(WaitFor([] { return Windows(QStringLiteral("Duetide")).size() == 2; }));
        const QByteArray merged = planner.ReadStore(QStringLiteral("Projects.txt"));
        planner.Signal(SIGKILL);
        QVERIFY(planner.WaitForExit());
        QCOMPARE(planner.ReadStore(QStringLiteral("Projects.txt")), merged);
        const QList<QByteArray> lines = ProjectLines(merged);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.contains(alphaEdited));
        QVERIFY(lines.contains(BravoLine()));
    }
};

QTEST_GUILESS_MAIN(TestAroundTheEditor)
#include "tst_aroundtheeditor.moc"
