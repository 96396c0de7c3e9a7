// SPDX-License-Identifier: GPL-3.0-or-later
// Two-way sync against real CalDAV servers from Debian (Radicale and
// Xandikos) on loopback ports, with python3-caldav as the phone.
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "store/SyncFiles.h"
#include "support/DavServer.h"
#include "support/TestSupport.h"
#include "sync/CalDav.h"
#include "sync/SyncPass.h"
#include "sync/SyncTables.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace MainM;

namespace {

// A fixed moment in UTC, so what a pass takes in does not depend on the clock.
const QDateTime Now(QDate(2026, 12, 13), QTime(12, 0), QTimeZone::utc());

// Builds a project with a fresh ID, its name packed with CompStr, its due date as a day number and
// weight 20, then enters it in the shared tables; the tests then change projects through the
// returned pointer between passes.
std::shared_ptr<ProjectDef> Add(const QString& name, const QString& subject, const QDate& due)
{
    auto project = std::make_shared<ProjectDef>();
    project->ID = IssueProjectID();
    project->PName = CompStr(name);
    project->Subject = subject;
    project->DueDate = DayNumberOf(due);
    project->Weighting = 20;
    AddProjectEntry(project);
    return project;
}

void AddSubject(const QString& name)
{
    // A subject with a default colour, enough for projects to name it.
    auto subject = std::make_shared<SubjectDef>();
    subject->SName = name;
    subject->Colour = std::make_shared<ColourTriplet>();
    AddSubjectEntry(subject);
}

// Searches the shared tables by name, skipping deleted projects; indices run from 0 to
// ProjectCount inclusive, since ProjectCount holds the highest index (two projects give
// ProjectCount + 1 == 2 in recoveries). Returns the first match, or nullptr.
std::shared_ptr<ProjectDef> Named(const QString& name)
{
    for (qint32 i = 0; i <= ProjectCount; ++i) {
        if (ExpandStr(Projects[size_t(i)]->PName) == name && !Projects[size_t(i)]->Deleted)
            return Projects[size_t(i)];
    }
    return nullptr;
}

} // namespace

class TestSyncServers : public QObject
{
    Q_OBJECT

    std::unique_ptr<DavServer> m_radicale;
    std::unique_ptr<DavServer> m_xandikos;
    std::unique_ptr<TempStore> m_store;
    // Points at one of the two owned servers, chosen per test; never owns it.
    DavServer* m_server = nullptr;
    QUrl m_calendar;
    // Counts calendars made so far, so each test's calendar name is new on the server.
    int m_calendars = 0;

    // The phone's move; its output.
    QString Phone(const QStringList& action)
    {
        QProcess phone;
        phone.setProcessChannelMode(QProcess::MergedChannels);
        phone.start(QStringLiteral("/usr/bin/python3"),
                    QStringList{QStringLiteral(DUETIDE_TESTS_DIR "/sync/phone.py"),
                                m_calendar.toString(), m_server->User(), m_server->Password()}
                        + action);
        phone.waitForFinished(60000);
        const QString said = QString::fromUtf8(phone.readAll());
        if (phone.exitCode() != 0)
            qWarning("phone %s: %s", qPrintable(action.join(u' ')), qPrintable(said));
        return said;
    }

    SyncOutcome Pass(const QString& password = {})
    {
        // An empty password stands for the server's own.
        CalDavClient client(m_server->User(), password.isEmpty() ? m_server->Password() : password);
        // TakeSyncInput takes the tables as they are at Now, RunSyncPass talks to the server, and
        // TakeSyncOutcome writes the result back to the tables and the store; recoveries calls
        // RunSyncPass without that last step on purpose.
        SyncOutcome outcome = RunSyncPass(TakeSyncInput(Now), client);
        TakeSyncOutcome(outcome);
        return outcome;
    }

    QStringList ServerUids()
    {
        // One UID per output line, sorted; the tests compare only the count, so a duplicate task
        // shows up as one line too many.
        QStringList uids = Phone({QStringLiteral("uids")}).split(u'\n', Qt::SkipEmptyParts);
        uids.sort();
        return uids;
    }

    void UseServer()
    {
        // QFETCH reads the "radicale" column, so UseServer works only in tests whose _data
        // function calls ServersTable.
        QFETCH(bool, radicale);
        m_server = radicale ? m_radicale.get() : m_xandikos.get();
        // A server that did not start fails every data row with what the server printed.
        QVERIFY2(m_server->Running(), qPrintable(m_server->Said()));
        // A calendar of its own for every test.
        m_calendar =
            m_server->MakeTaskCalendar(QStringLiteral("School tasks %1").arg(++m_calendars));
        QVERIFY(m_calendar.isValid());
        // Replaces every account with a single one for this calendar; its subject field is
        // History, the subject given to tasks that arrive with no category.
        SyncAccounts = {SyncAccount{m_server->Base().toString(),
                                    m_server->User(),
                                    m_calendar.toString(),
                                    QStringLiteral("School tasks"),
                                    QStringLiteral("History"),
                                    {},
                                    false}};
    }

    void ServersTable()
    {
        // Each test using this runs twice, once against each server.
        QTest::addColumn<bool>("radicale");
        QTest::newRow("radicale") << true;
        QTest::newRow("xandikos") << false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both servers start once for the whole run; a server that failed is only reported by the
        // tests that use it.
        m_radicale = std::make_unique<DavServer>(DavServer::Kind::Radicale);
        m_xandikos = std::make_unique<DavServer>(DavServer::Kind::Xandikos);
    }
    void init()
    {
        // The tables and sync records are shared globals, so each test starts with no projects or
        // accounts, just two subjects, and its own temporary store.
        ClearTables();
        m_store = std::make_unique<TempStore>();
        SyncAccounts.clear();
        SyncedItems.clear();
        SyncConflicts.clear();
        AddSubject(QStringLiteral("History"));
        AddSubject(QStringLiteral("Maths"));
    }
    void cleanup()
    {
        // Cleared again after each test, so no later test sees this test's projects.
        ClearTables();
        m_store.reset();
    }

    void discovery_data() { ServersTable(); }
    void discovery()
    {
        UseServer();
        CalDavClient client(m_server->User(), m_server->Password());
        QString error;
        // Discovery from the server's base must find this test's calendar among the rest;
        // m_calendars was already increased by UseServer, so the name matches.
        const std::optional<QList<TaskCalendar>> found =
            client.FindTaskCalendars(m_server->Base(), &error);
        QVERIFY2(found, qPrintable(error));
        QStringList names;
        for (const TaskCalendar& calendar : *found)
            names << calendar.name;
        QVERIFY2(names.contains(QStringLiteral("School tasks %1").arg(m_calendars)),
                 qPrintable(names.join(u',')));
        // A calendar's own address is used as it is.
        const std::optional<QList<TaskCalendar>> given =
            client.FindTaskCalendars(m_calendar, &error);
        QVERIFY2(given && given->size() == 1, qPrintable(error));
        QCOMPARE(given->first().address.path(), m_calendar.path());
    }

    // Up once, and a pass with nothing new sends nothing and writes nothing.
    void upOnceThenQuiet_data() { ServersTable(); }
    void upOnceThenQuiet()
    {
        UseServer();
        Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        // Quotes in the name test that the summary survives the round trip to the server.
        Add(QStringLiteral("Algebra \"sheet\" 2"), QStringLiteral("Maths"), QDate(2027, 1, 5));
        SyncOutcome first = Pass();
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        QCOMPARE(first.sent, 2);
        QCOMPARE(ServerUids().size(), 2);
        // The file's bytes and time are kept so that the second pass can be shown to rewrite
        // nothing, not even with identical text.
        const QByteArray items = m_store->Read(QStringLiteral("Sync Items.txt"));
        const QDateTime written =
            QFileInfo(m_store->Path(QStringLiteral("Sync Items.txt"))).lastModified();
        const SyncOutcome second = Pass();
        QVERIFY2(second.error.isEmpty(), qPrintable(second.error));
        QCOMPARE(second.sent, 0);
        QCOMPARE(second.received, 0);
        QCOMPARE(m_store->Read(QStringLiteral("Sync Items.txt")), items);
        QCOMPARE(QFileInfo(m_store->Path(QStringLiteral("Sync Items.txt"))).lastModified(),
                 written);
        // The due date goes up as a date with no time.
        QVERIFY(Phone({QStringLiteral("show"), QStringLiteral("Algebra \"sheet\" 2")})
                    .contains("DUE;VALUE=DATE:20270105"));
    }

    // The phone ticks, moves, drops categories and adds: one pass here.
    void phoneChangesArrive_data() { ServersTable(); }
    void phoneChangesArrive()
    {
        UseServer();
        const auto essay =
            Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        const auto sheet =
            Add(QStringLiteral("Algebra sheet"), QStringLiteral("Maths"), QDate(2027, 1, 5));
        // The first pass puts both tasks up, so the phone's changes below act on existing tasks.
        QVERIFY(Pass().error.isEmpty());
        Phone({QStringLiteral("tick"), QStringLiteral("Algebra sheet")});
        Phone({QStringLiteral("move"), QStringLiteral("Essay on Rome"),
               QStringLiteral("2027-01-20")});
        Phone({QStringLiteral("uncategorise"), QStringLiteral("Essay on Rome")});
        Phone({QStringLiteral("add"), QStringLiteral("Lab report"), QStringLiteral("2027-01-25"),
               QStringLiteral("Maths")});
        const SyncOutcome outcome = Pass();
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        // Ticking completes the project, moving changes its due date, and dropping categories
        // leaves the subject as it was; the added task becomes a project whose subject comes from
        // its category.
        QCOMPARE(sheet->ClassV, qint16(ClassComplete));
        QCOMPARE(essay->DueDate, DayNumberOf(QDate(2027, 1, 20)));
        QCOMPARE(essay->Subject, QStringLiteral("History"));
        const auto lab = Named(QStringLiteral("Lab report"));
        QVERIFY(lab);
        QCOMPARE(lab->Subject, QStringLiteral("Maths"));
        QCOMPARE(lab->DueDate, DayNumberOf(QDate(2027, 1, 25)));
        // Changes taken from the server do not count as local edits.
        QCOMPARE(Pass().sent, 0); // nothing bounces back

        // What the phone's app added survives our edit, and reopening
        // here reaches it.
        Phone({QStringLiteral("decorate"), QStringLiteral("Algebra sheet")});
        QVERIFY(Pass().error.isEmpty());
        sheet->PName = QStringLiteral("Algebra sheet 1");
        sheet->ClassV = ClassNormal;
        QCOMPARE(Pass().sent, 1);
        const QString shown = Phone({QStringLiteral("show"), QStringLiteral("Algebra sheet 1")});
        for (const char* kept : {"RELATED-TO:parent-task-7", "X-PHONE-LIST:School", "BEGIN:VALARM"})
            QVERIFY2(shown.contains(QLatin1String(kept)), qPrintable(shown));
        QVERIFY2(!shown.contains(QLatin1String("STATUS:COMPLETED")), qPrintable(shown));
    }

    // Another real client on the phone's side: todoman on a folder that
    // vdirsyncer keeps in step with the server.
    void todomanThroughVdirsyncer()
    {
        // Only Radicale, with no data table, so UseServer's QFETCH cannot be used here.
        m_server = m_radicale.get();
        QVERIFY(m_server->Running());
        m_calendar =
            m_server->MakeTaskCalendar(QStringLiteral("School tasks %1").arg(++m_calendars));
        // The account, this time with an empty name field.
        SyncAccounts = {SyncAccount{m_server->Base().toString(),
                                    m_server->User(),
                                    m_calendar.toString(),
                                    {},
                                    QStringLiteral("History"),
                                    {},
                                    false}};
        const auto essay =
            Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        const auto sheet =
            Add(QStringLiteral("Algebra sheet"), QStringLiteral("Maths"), QDate(2027, 1, 5));
        QVERIFY(Pass().error.isEmpty());

        // The other client's settings and task folder live in a temporary folder that is removed
        // at the end of the test.
        QTemporaryDir phone;
        const QString tasks = phone.filePath(QStringLiteral("tasks"));
        QDir().mkpath(tasks + QStringLiteral("/school"));
        QDir().mkpath(phone.filePath(QStringLiteral("status")));
        QFile vdir(phone.filePath(QStringLiteral("vdirsyncer.conf")));
        QVERIFY(vdir.open(QIODevice::WriteOnly));
        // vdirsyncer pairs a local folder of .ics files with the calendar's own address;
        // collections set to null syncs just that address.
        vdir.write(
            QStringLiteral("[general]\nstatus_path = \"%1/status/\"\n"
                           "[pair tasks]\na = \"local\"\nb = \"remote\"\ncollections = null\n"
                           "[storage local]\ntype = \"filesystem\"\npath = \"%2/school/\"\n"
                           "fileext = \".ics\"\n"
                           "[storage remote]\ntype = \"caldav\"\nurl = \"%3\"\n"
                           "username = \"%4\"\npassword = \"%5\"\n")
                .arg(phone.path(), tasks, m_calendar.toString(), m_server->User(),
                     m_server->Password())
                .toUtf8());
        vdir.close();
        QFile todoman(phone.filePath(QStringLiteral("todoman.py")));
        QVERIFY(todoman.open(QIODevice::WriteOnly));
        todoman.write(QStringLiteral("path = \"%1/*\"\ndate_format = \"%Y-%m-%d\"\n"
                                     "time_format = \"%H:%M\"\ndefault_list = \"school\"\n")
                          .arg(tasks)
                          .toUtf8());
        todoman.close();
        // Each program gets "y" and then end of input, so a confirmation prompt is answered and
        // none waits for more; sixty seconds at most, and a nonzero exit only warns.
        const auto run = [&](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(program, arguments);
            process.write("y\n");
            process.closeWriteChannel();
            process.waitForFinished(60000);
            const QString said = QString::fromUtf8(process.readAll());
            if (process.exitCode() != 0)
                qWarning("%s: %s", qPrintable(program), qPrintable(said));
            return said;
        };
        const QStringList vdirsyncer{QStringLiteral("-c"), vdir.fileName()};
        const QStringList todo{QStringLiteral("--config"), todoman.fileName()};
        // Discover comes before the first sync.
        run(QStringLiteral("vdirsyncer"),
            vdirsyncer + QStringList{QStringLiteral("discover"), QStringLiteral("tasks")});
        run(QStringLiteral("vdirsyncer"), vdirsyncer + QStringList{QStringLiteral("sync")});
        const QString listed =
            run(QStringLiteral("todoman"), todo + QStringList{QStringLiteral("list")});
        const QString sheetNumber =
            QRegularExpression(QStringLiteral("\\[ \\] (\\d+) .*Algebra sheet"))
                .match(listed)
                .captured(1);
        const QString essayNumber =
            QRegularExpression(QStringLiteral("\\[ \\] (\\d+) .*Essay on Rome"))
                .match(listed)
                .captured(1);
        QVERIFY2(!sheetNumber.isEmpty() && !essayNumber.isEmpty(), qPrintable(listed));
        // Done and a new due date locally, then a sync up, all before our pass reads the server.
        run(QStringLiteral("todoman"), todo + QStringList{QStringLiteral("done"), sheetNumber});
        run(QStringLiteral("todoman"),
            todo
                + QStringList{QStringLiteral("edit"), essayNumber, QStringLiteral("--due"),
                              QStringLiteral("2027-02-01")});
        run(QStringLiteral("vdirsyncer"), vdirsyncer + QStringList{QStringLiteral("sync")});

        const SyncOutcome outcome = Pass();
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(sheet->ClassV, qint16(ClassComplete));
        QCOMPARE(essay->DueDate, DayNumberOf(QDate(2027, 2, 1)));
        QCOMPARE(essay->Subject, QStringLiteral("History"));
        QCOMPARE(Pass().sent, 0);
    }

    // Names the server or another app chose, percent-encoded or not; a
    // project deleted here that the phone edited meanwhile comes back; a
    // delivery restored keeps its task.
    void namesDeletionsAndRestores_data() { ServersTable(); }
    void namesDeletionsAndRestores()
    {
        UseServer();
        CalDavClient client(m_server->User(), m_server->Password());
        // A task with a UID holding a space and a non-ASCII letter, stored under a percent-encoded
        // file name that differs from the UID; If-None-Match set to * makes the PUT only create.
        const QByteArray task = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                                "BEGIN:VTODO\r\nUID:odd name ü\r\nSUMMARY:Lab report\r\n"
                                "DUE;VALUE=DATE:20270125\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        QVERIFY(client
                    .Request("PUT",
                             m_calendar.resolved(QUrl(QStringLiteral("Lab%20report%20%C3%BC.ics"))),
                             task, {{"If-None-Match", "*"}})
                    .Ok());
        const auto essay =
            Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        QVERIFY(Pass().error.isEmpty());
        const auto lab = Named(QStringLiteral("Lab report"));
        QVERIFY(lab);
        // No category came with it, so its subject is the account's default.
        QCOMPARE(lab->Subject, QStringLiteral("History")); // the account's default
        // A local change of weight sends one task, and the server still holds two, so the edit
        // replaced the task under its odd name rather than adding a copy.
        lab->Weighting = 15;
        const SyncOutcome edited = Pass();
        QVERIFY2(edited.error.isEmpty(), qPrintable(edited.error));
        QCOMPARE(edited.sent, 1);
        QCOMPARE(ServerUids().size(), 2);
        QCOMPARE(Pass().sent, 0);

        // Deleted here, edited there: it comes back here.
        lab->Deleted = true;
        // Deleted here and renamed there in the same round: the pass brings the project back under
        // the phone's new name, and no task is added or lost.
        Phone({QStringLiteral("rename"), QStringLiteral("Lab report"),
               QStringLiteral("Lab report v2")});
        QVERIFY(Pass().error.isEmpty());
        QVERIFY(Named(QStringLiteral("Lab report v2")));
        QCOMPARE(ServerUids().size(), 2);

        // Delivered, then restored as a new project: the same task, open again.
        const QString uid =
            std::find_if(SyncedItems.begin(), SyncedItems.end(), [&](const SyncedItem& item) {
                return item.projectId == essay->ID;
            })->uid;
        // The task's UID was taken above; marking the project delivered must complete its task on
        // the server.
        essay->ClassV = ClassDelivered;
        QVERIFY(Pass().error.isEmpty());
        QVERIFY(Phone({QStringLiteral("show"), QStringLiteral("Essay on Rome")})
                    .contains("STATUS:COMPLETED"));
        // A copy of the delivered project with a new ID, entered while complete and made normal
        // before the pass; the pass must hand the same task to it: its record moves to the new ID,
        // is no longer delivered, the task is reopened, and the server still holds two.
        auto restored = std::make_shared<ProjectDef>(*essay);
        restored->ID = IssueProjectID();
        restored->ClassV = ClassComplete;
        AddProjectEntry(restored);
        restored->ClassV = ClassNormal;
        QVERIFY(Pass().error.isEmpty());
        QCOMPARE(ServerUids().size(), 2);
        const auto item = std::find_if(SyncedItems.begin(), SyncedItems.end(),
                                       [&](const SyncedItem& held) { return held.uid == uid; });
        QVERIFY(item != SyncedItems.end());
        QCOMPARE(item->projectId, restored->ID);
        QVERIFY(!item->delivered);
        QVERIFY(!Phone({QStringLiteral("show"), QStringLiteral("Essay on Rome")})
                     .contains("STATUS:COMPLETED"));
    }

    // The same field changed on both sides: ours stays, theirs is listed.
    void conflictKeepsOurs_data() { ServersTable(); }
    void conflictKeepsOurs()
    {
        UseServer();
        const auto essay =
            Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        QVERIFY(Pass().error.isEmpty());
        Phone({QStringLiteral("rename"), QStringLiteral("Essay on Rome"),
               QStringLiteral("Rome essay")});
        // Both sides rename the same project before the pass.
        essay->PName = QStringLiteral("Essay: Rome");
        const SyncOutcome outcome = Pass();
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        // Our name stays, one conflict records the phone's name, the server gets ours, and the
        // next pass sends nothing, so the conflict does not bounce back.
        QCOMPARE(essay->PName, QStringLiteral("Essay: Rome"));
        QCOMPARE(SyncConflicts.size(), size_t(1));
        QCOMPARE(SyncConflicts.front().theirs, QStringLiteral("Rome essay"));
        QVERIFY(Phone({QStringLiteral("show"), QStringLiteral("Essay: Rome")}).contains("SUMMARY"));
        QCOMPARE(Pass().sent, 0);
    }

    // Deleted here: deleted there. Deleted there, unedited here: handed in,
    // never erased. Deleted there, edited here: the edit goes back.
    void deletions_data() { ServersTable(); }
    void deletions()
    {
        UseServer();
        const auto essay =
            Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        const auto sheet =
            Add(QStringLiteral("Algebra sheet"), QStringLiteral("Maths"), QDate(2027, 1, 5));
        const auto lab =
            Add(QStringLiteral("Lab report"), QStringLiteral("Maths"), QDate(2027, 1, 7));
        QVERIFY(Pass().error.isEmpty());
        // Three cases in one pass: essay deleted here, sheet deleted there and unchanged here, lab
        // deleted there but edited here.
        essay->Deleted = true;
        Phone({QStringLiteral("delete"), QStringLiteral("Algebra sheet")});
        Phone({QStringLiteral("delete"), QStringLiteral("Lab report")});
        lab->Weighting = 30;
        const SyncOutcome outcome = Pass();
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        // The sheet is handed in, the lab stays open and goes back with its new weight, and the
        // essay is gone from the server, leaving one task.
        QCOMPARE(sheet->ClassV, qint16(ClassDelivered));
        QCOMPARE(lab->ClassV, qint16(ClassNormal));
        const QStringList uids = ServerUids();
        QCOMPARE(uids.size(), 1);
        QVERIFY(Phone({QStringLiteral("show"), QStringLiteral("Lab report")})
                    .contains("X-DUETIDE-WEIGHTING:30"));
    }

    // A token the server no longer knows, a pass cut short before it could
    // remember what it wrote, a server emptied: never a second copy, never
    // a project lost.
    void recoveries_data() { ServersTable(); }
    void recoveries()
    {
        UseServer();
        Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        Add(QStringLiteral("Algebra sheet"), QStringLiteral("Maths"), QDate(2027, 1, 5));
        {
            // Cut short: written there, not remembered here.
            CalDavClient client(m_server->User(), m_server->Password());
            // A pass whose outcome is never taken: both tasks are on the server but not in the
            // records, and the next full pass must match them rather than send them again, so the
            // server and the tables still hold two each.
            QCOMPARE(RunSyncPass(TakeSyncInput(Now), client).sent, 2);
        }
        QVERIFY(Pass().error.isEmpty());
        QCOMPARE(ServerUids().size(), 2);
        QCOMPARE(ProjectCount + 1, 2);

        // A sync token the server does not know: the pass must still end without error, send
        // nothing and leave no duplicate.
        SyncAccounts.front().syncToken = QStringLiteral("http://example.com/ns/sync/bogus");
        const SyncOutcome refused = Pass();
        QVERIFY2(refused.error.isEmpty(), qPrintable(refused.error));
        QCOMPARE(refused.sent, 0);
        QCOMPARE(ServerUids().size(), 2);

        // The calendar is remade empty: both projects go up again, and none is taken as handed in
        // for missing from the server.
        QVERIFY(m_server->RemakeTaskCalendar(QStringLiteral("School tasks %1").arg(m_calendars)));
        const SyncOutcome emptied = Pass();
        QVERIFY2(emptied.error.isEmpty(), qPrintable(emptied.error));
        QCOMPARE(emptied.sent, 2);
        QVERIFY(emptied.delivered.empty());
        QCOMPARE(ServerUids().size(), 2);
    }

    // Answers a real server will not give, from a proxy in front of one:
    // the pass ends, the store is as it was, local edits wait.
    void faultsLeaveTheStoreAlone()
    {
        m_server = m_radicale.get();
        QVERIFY(m_server->Running());
        const QUrl calendar =
            m_server->MakeTaskCalendar(QStringLiteral("School tasks %1").arg(++m_calendars));
        QProcess proxy;
        // The proxy prints a line once it is ready; the text after its first space is the port it
        // listens on.
        proxy.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(DUETIDE_TESTS_DIR "/sync/faulty_proxy.py"),
                     m_server->Base().toString()});
        QVERIFY(proxy.waitForReadyRead(30000));
        const QUrl base(QStringLiteral("http://127.0.0.1:%1/")
                            .arg(QString::fromUtf8(proxy.readAll()).section(u' ', 1).trimmed()));
        // Switches the proxy's behaviour by a GET to /__mode/ with the given name, with no
        // credentials.
        const auto mode = [&](const char* name) {
            CalDavClient client({}, {});
            QVERIFY(client
                        .Request("GET", base.resolved(
                                            QUrl(QStringLiteral("/__mode/") + QLatin1String(name))))
                        .Ok());
        };
        // The calendar keeps its path but is reached through the proxy's host and port.
        m_calendar = base.resolved(QUrl(calendar.path()));
        SyncAccounts = {SyncAccount{base.toString(),
                                    m_server->User(),
                                    m_calendar.toString(),
                                    {},
                                    QStringLiteral("History"),
                                    {},
                                    false}};
        const auto essay =
            Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        QVERIFY(Pass().error.isEmpty());
        // The store files as they stood before any fault, and a local edit that must wait.
        const QByteArray items = m_store->Read(QStringLiteral("Sync Items.txt"));
        const QByteArray account = m_store->Read(QStringLiteral("Sync Account.txt"));
        essay->PName = QStringLiteral("Essay: Rome");

        mode("503");
        // Ten passes in a row on 503 answers, each reporting the status in its error.
        for (int pass = 0; pass < 10; ++pass)
            QVERIFY(Pass().error.contains(QLatin1String("503")));
        mode("huge");
        QVERIFY(Pass().error.contains(QLatin1String("too large")));
        mode("html");
        QVERIFY(!Pass().error.isEmpty());
        // After every fault both store files are unchanged, the local name is kept and the project
        // is not marked otherwise.
        QCOMPARE(m_store->Read(QStringLiteral("Sync Items.txt")), items);
        QCOMPARE(m_store->Read(QStringLiteral("Sync Account.txt")), account);
        QCOMPARE(essay->PName, QStringLiteral("Essay: Rome"));
        QCOMPARE(essay->ClassV, qint16(ClassNormal));

        // The proxy passes everything through again.
        mode("pass");
        // Found from a portal's address through /.well-known/caldav, which
        // Radicale redirects: the PROPFIND must stay a PROPFIND.
        {
            CalDavClient client(m_server->User(), m_server->Password());
            QString error;
            // Discovery starting from the portal address follows the redirect from
            // /.well-known/caldav and must still find calendars.
            const auto found =
                client.FindTaskCalendars(base.resolved(QUrl(QStringLiteral("/portal/"))), &error);
            QVERIFY2(found && !found->isEmpty(), qPrintable(error));
        }
        // The waiting edit now goes up as one task.
        const SyncOutcome healed = Pass();
        QVERIFY2(healed.error.isEmpty(), qPrintable(healed.error));
        QCOMPARE(healed.sent, 1);
        QVERIFY(Phone({QStringLiteral("show"), QStringLiteral("Essay: Rome")}).contains("SUMMARY"));
        // The proxy is killed and waited for so that it does not outlive the test.
        proxy.kill();
        proxy.waitForFinished();
    }

    void wrongPassword()
    {
        m_server = m_radicale.get();
        QVERIFY(m_server->Running());
        m_calendar =
            m_server->MakeTaskCalendar(QStringLiteral("School tasks %1").arg(++m_calendars));
        SyncAccounts = {SyncAccount{m_server->Base().toString(),
                                    m_server->User(),
                                    m_calendar.toString(),
                                    {},
                                    {},
                                    {},
                                    false}};
        Add(QStringLiteral("Essay on Rome"), QStringLiteral("History"), QDate(2027, 1, 10));
        // A client with a wrong password, run without the Pass helper.
        CalDavClient client(m_server->User(), QStringLiteral("wrong"));
        const SyncOutcome outcome = RunSyncPass(TakeSyncInput(Now), client);
        QVERIFY(!outcome.error.isEmpty());
        // The client saw the refusal and the outcome says so; taking the outcome changes no
        // project and writes no Sync Items.txt.
        QVERIFY(client.Refused());
        QVERIFY(outcome.signInRefused);
        QVERIFY(!TakeSyncOutcome(outcome).projectsChanged);
        QVERIFY(!m_store->Exists(QStringLiteral("Sync Items.txt")));
    }
};

QTEST_GUILESS_MAIN(TestSyncServers)
#include "tst_syncservers.moc"
