// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's sync against a real Radicale server, and a running
// planner doing a later start's pass.
#include "support/DavServer.h"
#include "support/PlannerProcess.h"

#include <QFile>
#include <QTest>

namespace {

// The Subjects.txt store text: one subject line with the name quoted and a figure kept as given,
// ending in CRLF.
const QByteArray Subjects = "\"History\",16748574\r\n";
// The Projects.txt store text: a count line, then one row per project with the subject each names,
// so both projects belong to History.
const QByteArray TwoProjects = "2\r\n1,\"Essay on Rome\",\"History\",46397,0,20,\"\"\r\n"
                               "2,\"Algebra sheet\",\"History\",46392,1,10,\"\"\r\n";

} // namespace

class TestSyncCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<DavServer> m_server;
    int m_calendars = 0;

    // A planner's store with two projects, and the password given the way
    // scripts give it.
    std::unique_ptr<PlannerProcess> Planner()
    {
        // Each call builds a fresh planner whose store holds both files before any run, so every
        // test starts from the same two projects.
        auto planner = std::make_unique<PlannerProcess>();
        planner->WriteStore(QStringLiteral("Subjects.txt"), Subjects);
        planner->WriteStore(QStringLiteral("Projects.txt"), TwoProjects);
        // The password comes from the environment, so these runs do not ask for it; setUpThenSync
        // later changes and removes it.
        planner->Environment().insert(QStringLiteral("DUETIDE_PASSWORD"), m_server->Password());
        return planner;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DavServer>(DavServer::Kind::Radicale);
        QVERIFY2(m_server->Running(), qPrintable(m_server->Said()));
        // Two task calendars: the user must choose.
        QVERIFY(m_server->MakeTaskCalendar(QStringLiteral("Chores")).isValid());
        QVERIFY(m_server->MakeTaskCalendar(QStringLiteral("School")).isValid());
    }

    void setUpThenSync()
    {
        const auto planner = Planner();
        const QString base = m_server->Base().toString();
        PlannerProcess::Run listed = planner->RunOnce(
            {QStringLiteral("--sync-account"), base, QStringLiteral("--user"), m_server->User()});
        // With two task calendars and no --calendar the run ends with status 2, lists the names
        // indented by two spaces and writes no account file.
        QCOMPARE(listed.status, 2);
        QVERIFY2(listed.out.contains("  Chores\n") && listed.out.contains("  School\n"),
                 listed.out.constData());
        QVERIFY(!QFile::exists(planner->StorePath(QStringLiteral("Sync Account.txt"))));

        // "school" in lower case picks the calendar named "School": the choice is matched without
        // regard to case, and the confirmation quotes the server's own name.
        const PlannerProcess::Run chosen = planner->RunOnce(
            {QStringLiteral("--sync-account"), base, QStringLiteral("--user"), m_server->User(),
             QStringLiteral("--calendar"), QStringLiteral("school")});
        QCOMPARE(chosen.status, 0);
        QVERIFY2(chosen.out.contains("\"School\""), chosen.out.constData());
        // Masking the file's permissions with the group and other read bits must leave none set,
        // so only the owner can read the account.
        QCOMPARE(QFile::permissions(planner->StorePath(QStringLiteral("Sync Account.txt")))
                     & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QVERIFY(!planner->ReadStore(QStringLiteral("Sync Account.txt")).contains("secret"));

        PlannerProcess::Run synced = planner->RunOnce({QStringLiteral("--sync")});
        QCOMPARE(synced.status, 0);
        // The first sync sends both projects, and the second, with nothing changed, sends none;
        // the whole printed line is compared.
        QCOMPARE(synced.out, QByteArray("Sent 2, received 0, conflicts 0\n"));
        synced = planner->RunOnce({QStringLiteral("--sync")});
        QCOMPARE(synced.out, QByteArray("Sent 0, received 0, conflicts 0\n"));

        // A wrong password: told, once, and the store as it was.
        const QByteArray items = planner->ReadStore(QStringLiteral("Sync Items.txt"));
        planner->Environment().insert(QStringLiteral("DUETIDE_PASSWORD"), QStringLiteral("wrong"));
        // A refused sign-in ends with status 1 and the message on standard error, and Sync
        // Items.txt must equal, byte for byte, the copy read before.
        const PlannerProcess::Run refused = planner->RunOnce({QStringLiteral("--sync")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("did not accept the user name and password"),
                 refused.err.constData());
        QCOMPARE(planner->ReadStore(QStringLiteral("Sync Items.txt")), items);

        // No password anywhere, and a standard input that never says
        // anything: it ends, it does not wait for ever.
        planner->Environment().remove(QStringLiteral("DUETIDE_PASSWORD"));
        // A sixty second limit: the run must end by itself with status 1 when no password is set
        // and standard input gives nothing.
        const PlannerProcess::Run silent = planner->RunOnce({QStringLiteral("--sync")}, 60000);
        QCOMPARE(silent.status, 1);
        QVERIFY2(silent.err.contains("no password was given"), silent.err.constData());
    }

    void optionsThatDoNotGo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is a combination that must end with status 2 before anything is written, so the
        // account file must still be absent.
        QTest::newRow("account without user")
            << QStringList{QStringLiteral("--sync-account"), QStringLiteral("http://127.0.0.1/")};
        QTest::newRow("user alone") << QStringList{QStringLiteral("--user"), QStringLiteral("a")};
        QTest::newRow("sync and list")
            << QStringList{QStringLiteral("--sync"), QStringLiteral("--list")};
        QTest::newRow("sync and a file")
            << QStringList{QStringLiteral("--sync"), QStringLiteral("x.dtxf")};
        // The address is refused because its scheme is ftp, though a user is given.
        QTest::newRow("not a web address")
            << QStringList{QStringLiteral("--sync-account"), QStringLiteral("ftp://host/"),
                           QStringLiteral("--user"), QStringLiteral("a")};
    }
    void optionsThatDoNotGo()
    {
        QFETCH(QStringList, arguments);
        const auto planner = Planner();
        const PlannerProcess::Run run = planner->RunOnce(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(!QFile::exists(planner->StorePath(QStringLiteral("Sync Account.txt"))));
    }

    // The planner holds the store: it does the pass, and the later start
    // prints what it did.
    void aRunningPlannerSyncsItself()
    {
        const auto planner = Planner();
        // The account is set up with the calendar's own address under the server's base, so no
        // choice between calendars is needed and the run ends with status 0.
        QCOMPARE(planner
                     ->RunOnce({QStringLiteral("--sync-account"),
                                m_server->Base().toString() + QStringLiteral("alice/chores/"),
                                QStringLiteral("--user"), m_server->User()})
                     .status,
                 0);
        // The planner starts in the background; the lock file in its store shows that it now holds
        // the store.
        planner->Start();
        QVERIFY(WaitUntil(
            [&] { return QFile::exists(planner->StorePath(QStringLiteral("Duetide.lock"))); }));
        // Its own first pass may come first: either way both are up once.
        const PlannerProcess::Run handed = planner->RunOnce({QStringLiteral("--sync")});
        // The --sync run started while the planner holds the store must still end with status 0
        // and print its "Sent" summary.
        QVERIFY2(handed.status == 0, handed.err.constData());
        QVERIFY2(handed.out.startsWith("Sent "), handed.out.constData());
        // Both projects must end up recorded in Sync Items.txt, exactly two lines with this
        // marker, so neither the running planner's pass nor the later start's pass sent a second
        // copy.
        QVERIFY(WaitUntil([&] {
            return planner->ReadStore(QStringLiteral("Sync Items.txt")).count("%40duetide\t") == 2;
        }));
        // The planner is ended and waited for so that it does not outlive the test or its store.
        planner->Process().terminate();
        QVERIFY(planner->WaitForExit());
    }
};

QTEST_GUILESS_MAIN(TestSyncCommands)
#include "tst_synccommands.moc"
