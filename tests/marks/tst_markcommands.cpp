// SPDX-License-Identifier: GPL-3.0-or-later
// Marks and targets from the command line, on a store without a planner.
#include "support/PlannerProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Before each test the store gets two subjects and four History and Maths projects in its text
// form. No planner window is started; everything goes through the command line.
const QByteArray Subjects = "\"History\",16748574\r\n\"Maths\",65280\r\n";
// Two open projects called "Quiz" (History and Maths), an essay and an exam.
const QByteArray Projects = "5\r\n1,\"Essay\",\"History\",46397,0,20,\"\"\r\n"
                            "2,\"Quiz\",\"History\",46392,0,10,\"\"\r\n"
                            "3,\"Quiz\",\"Maths\",46394,0,10,\"\"\r\n"
                            "4,\"Exam\",\"History\",46430,0,70,\"\"\r\n";

} // namespace

// Each test runs the program once per command against the store written in init. It checks the
// exit status, what was printed and what Marks.txt holds afterwards.
class TestMarkCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlannerProcess> m_store;

    // Runs one command to the end against m_store and returns its exit status, its standard output
    // and its standard error.
    PlannerProcess::Run Run(const QStringList& arguments) { return m_store->RunOnce(arguments); }

private Q_SLOTS:
    void init()
    {
        // Assigning a new PlannerProcess destroys the previous one, so each test writes its files
        // into the store of a fresh process.
        m_store = std::make_unique<PlannerProcess>();
        m_store->WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        m_store->WriteStore(QStringLiteral("Projects.txt"), Projects);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        // As these rows show, status 1 comes back where a name matches nothing, and status 2 for
        // the other refusals.
        QTest::newRow("no such project")
            << QStringList{QStringLiteral("--mark"), QStringLiteral("Lab"), QStringLiteral("50")}
            << 1 << QByteArray("there is no project \"Lab\"");
        // Names match without regard to case, so "quiz" finds both Quiz projects. The refusal
        // lists each one with its due date: 46392 shows as 5-Jan-2027 and 46394 as 7-Jan-2027.
        QTest::newRow("two of that name")
            << QStringList{QStringLiteral("--mark"), QStringLiteral("quiz"), QStringLiteral("50")}
            << 2 << QByteArray("  Quiz (5-Jan-2027)\n  Quiz (7-Jan-2027)\n");
        QTest::newRow("over 100") << QStringList{QStringLiteral("--mark"), QStringLiteral("Essay"),
                                                 QStringLiteral("120")}
                                  << 2 << QByteArray("is not a mark");
        QTest::newRow("no mark given")
            << QStringList{QStringLiteral("--mark"), QStringLiteral("Essay")} << 2
            << QByteArray("Give the per cent");
        // --clear takes the place of the mark, so giving a mark as well is refused.
        QTest::newRow("clear and a mark")
            << QStringList{QStringLiteral("--mark"), QStringLiteral("Essay"), QStringLiteral("50"),
                           QStringLiteral("--clear")}
            << 2 << QByteArray("takes nothing more");
        QTest::newRow("no such subject")
            << QStringList{QStringLiteral("--target"), QStringLiteral("Art"), QStringLiteral("70")}
            << 1 << QByteArray("there is no subject \"Art\"");
        // --marks is a job of its own and cannot share a run with --list.
        QTest::newRow("marks with another job")
            << QStringList{QStringLiteral("--marks"), QStringLiteral("--list")} << 2
            << QByteArray("--list and --marks are two jobs: give one at a time.");
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        const PlannerProcess::Run run = Run(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), run.err.constData());
        // A refused command leaves no mark behind: Marks.txt stays empty in every row.
        QVERIFY(m_store->ReadStore(QStringLiteral("Marks.txt")).isEmpty());
    }

    void marksTargetsAndStandings()
    {
        PlannerProcess::Run run =
            Run({QStringLiteral("--mark"), QStringLiteral("ESSAY"), QStringLiteral("80")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("Essay: marked 80%\n"));
        // "history" names the History subject. 70,5 is read with the comma as the decimal point,
        // which gives the target of 70.5 checked below.
        run = Run({QStringLiteral("--target"), QStringLiteral("history"), QStringLiteral("70,5")});
        QCOMPARE(run.status, 0);
        run = Run({QStringLiteral("--marks"), QStringLiteral("--json")});
        QCOMPARE(run.status, 0);
        const QJsonArray standings = QJsonDocument::fromJson(run.out).array();
        // One entry per subject, with History first and Maths second.
        QCOMPARE(standings.size(), 2);
        const QJsonObject history = standings.at(0).toObject();
        QCOMPARE(history.value(QStringLiteral("average")).toDouble(), 80.0);
        // Open is the History weighting not yet marked: Quiz 10 plus Exam 70 gives 80. The Maths
        // Quiz is not part of it.
        QCOMPARE(history.value(QStringLiteral("open")).toInt(), 80);
        QCOMPARE(history.value(QStringLiteral("target")).toDouble(), 70.5);
        // (70.5 × 100 − 80 × 20) / 80 = 68.125
        QCOMPARE(history.value(QStringLiteral("needed")).toDouble(), 68.1);
        // Maths has nothing marked and no target, so both its average and its needed figure come
        // out null.
        const QJsonObject maths = standings.at(1).toObject();
        QVERIFY(maths.value(QStringLiteral("average")).isNull());
        QVERIFY(maths.value(QStringLiteral("needed")).isNull());

        // --clear removes only Essay's mark; the History target line stays in Marks.txt.
        run = Run({QStringLiteral("--mark"), QStringLiteral("Essay"), QStringLiteral("--clear")});
        QCOMPARE(run.status, 0);
        QVERIFY(!m_store->ReadStore(QStringLiteral("Marks.txt")).contains("mark\t"));
        QVERIFY(m_store->ReadStore(QStringLiteral("Marks.txt")).contains("target\t"));
    }
};

QTEST_GUILESS_MAIN(TestMarkCommands)
#include "tst_markcommands.moc"
