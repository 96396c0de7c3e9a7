// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded, repeatable soak against a real Radicale server: random edits on
// either side (the server's by another client writing the tasks' text), a
// pass after every 1 to 10 of them, and now and then a pass cut short
// before the planner could remember what it did. Afterwards the two sides
// must agree, with no task twice and nothing lost.
// DUETIDE_SOAK_OPERATIONS (300) and DUETIDE_SOAK_SEED (2026) change the run.
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "support/DavServer.h"
#include "support/TestSupport.h"
#include "sync/CalDav.h"
#include "sync/SyncPass.h"
#include "sync/SyncTables.h"
#include "sync/TaskItem.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace MainM;

namespace {

// Returns the variable's integer value when Qt reports that it parsed, and the fallback otherwise.
// So an unset variable or "abc" gives the fallback, while "0" gives 0. With
// DUETIDE_SOAK_OPERATIONS=0 the random loop does nothing and only the closing passes run.
int FromEnvironment(const char* name, int fallback)
{
    bool read = false;
    const int value = qEnvironmentVariableIntValue(name, &read);
    return read ? value : fallback;
}

} // namespace

// Every random choice of the run comes from m_random, which is seeded once in initTestCase. The
// same seed replays the same choices as long as the server lists the same tasks at each step.
class TestSyncSoak : public QObject
{
    Q_OBJECT

    std::unique_ptr<DavServer> m_server;
    std::unique_ptr<TempStore> m_store;
    QUrl m_calendar;
    QRandomGenerator m_random;
    // The clock handed to every sync pass starts at a fixed UTC noon and is never read from the
    // wall, so timestamps depend only on how many passes ran.
    QDateTime m_now{QDate(2026, 12, 13), QTime(12, 0), QTimeZone::utc()};
    // One counter is shared by local names "Desk n" and phone UIDs "phone-n", so every name and
    // UID the run creates is distinct.
    int m_made = 0;
    // Only reported in the closing summary; m_cut counts the passes among these that were cut
    // short.
    int m_passes = 0;
    int m_cut = 0;

    CalDavClient Client() { return CalDavClient(m_server->User(), m_server->Password()); }

    // Each pass moves the test clock on by one minute, so every pass sees a later time than the
    // one before. A cut-short pass still runs in full against the server, but its outcome is never
    // taken back into the tables. The next pass therefore starts from the records as they stood
    // before the cut pass.
    SyncOutcome Pass(bool cutShort = false)
    {
        m_now = m_now.addSecs(60);
        CalDavClient client(m_server->User(), m_server->Password());
        const SyncOutcome outcome = RunSyncPass(TakeSyncInput(m_now), client);
        if (!cutShort)
            TakeSyncOutcome(outcome);
        return outcome;
    }

    // Collects the projects whose IsOpen is true, walking indices 0 through ProjectCount. The
    // vector shares ownership with the table entries, so editing through it edits the table.
    std::vector<std::shared_ptr<ProjectDef>> Open()
    {
        std::vector<std::shared_ptr<ProjectDef>> open;
        for (qint32 i = 0; i <= ProjectCount; ++i) {
            if (Projects[size_t(i)]->IsOpen())
                open.push_back(Projects[size_t(i)]);
        }
        return open;
    }

    // A random day from the 120 days starting on 2027-01-01: bounded(120) gives 0..119, so the
    // last possible day is 2027-04-30.
    QDate Day() { return QDate(2027, 1, 1).addDays(m_random.bounded(120)); }

    void LocalStep()
    {
        const auto open = Open();
        // With no open project the step must create one (kind 0). Otherwise each of the eight
        // kinds is equally likely: 0 adds a project, 1 and 2 rename (so renames come twice as
        // often), 3 moves the due day, 4 to 6 set the class, and 7 deletes.
        const int kind = open.empty() ? 0 : m_random.bounded(8);
        if (kind == 0) {
            auto project = std::make_shared<ProjectDef>();
            project->ID = IssueProjectID();
            project->PName = QStringLiteral("Desk %1").arg(++m_made);
            project->Subject = QStringLiteral("History");
            project->DueDate = DayNumberOf(Day());
            AddProjectEntry(project);
            return;
        }
        ProjectDef& project = *open[m_random.bounded(int(open.size()))];
        switch (kind) {
        case 1:
        case 2:
            // Appending " r" always makes the name differ from what was last synced. The server
            // side appends " p", so renames made on both sides between passes never agree by
            // chance.
            project.PName += QStringLiteral(" r");
            break;
        case 3:
            project.DueDate = DayNumberOf(Day());
            break;
        case 4:
            project.ClassV = ClassComplete;
            break;
        case 5:
            project.ClassV = ClassNormal;
            break;
        case 6:
            project.ClassV = ClassDelivered;
            break;
        default:
            project.Deleted = true;
        }
    }

    // What a phone's app does: reads a task's text, changes a line of it,
    // writes it back if nobody wrote meanwhile.
    void ServerStep()
    {
        CalDavClient client = Client();
        QString error;
        const std::optional<QList<DavResource>> listed = client.List(m_calendar, &error);
        QVERIFY2(listed, qPrintable(error));
        // An empty calendar forces a new task. Otherwise the kinds are: 0 new task, 1 and 2
        // rename, 3 new due day, 4 mark done, 5 reopen, 6 delete.
        const int kind = listed->isEmpty() ? 0 : m_random.bounded(7);
        if (kind == 0) {
            const QString uid = QStringLiteral("phone-%1").arg(++m_made);
            // A minimal VTODO with CRLF line ends and an all-day DUE, filed under Maths, the
            // second subject set up in initTestCase.
            const QByteArray text =
                "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Soak//Phone//EN\r\nBEGIN:VTODO\r\n"
                "UID:"
                + uid.toUtf8() + "\r\nSUMMARY:Phone " + QByteArray::number(m_made)
                + "\r\nDUE;VALUE=DATE:" + Day().toString(u"yyyyMMdd").toLatin1()
                + "\r\nCATEGORIES:Maths\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
            // If-None-Match "*" lets the PUT only create, never overwrite. The response is not
            // checked.
            client.Request("PUT", m_calendar.resolved(QUrl(uid + QStringLiteral(".ics"))), text,
                           {{"If-None-Match", "*"}});
            return;
        }
        const DavResource resource = listed->at(m_random.bounded(int(listed->size())));
        const QUrl address = m_calendar.resolved(QUrl(resource.href));
        if (kind == 6) {
            // Under HTTP's If-Match the server refuses the delete if the task changed since it was
            // listed, so a raced step simply does nothing.
            client.Request("DELETE", address, {}, {{"If-Match", resource.etag}});
            return;
        }
        QString text = QString::fromUtf8(client.Request("GET", address).body);
        // Replaces every line whose name matches the regular expression `start` with the new line,
        // up to the next CR. "DUE[;:]" therefore catches both the DUE; and DUE: forms. When no
        // line matches, the text is left unchanged.
        const auto replaceLine = [&text](const QString& start, const QString& line) {
            text.replace(
                QRegularExpression(QStringLiteral("\r\n") + start + QStringLiteral("[^\r]*")),
                QStringLiteral("\r\n") + line);
        };
        // Matches each STATUS, COMPLETED or PERCENT-COMPLETE line together with the CRLF before
        // it. Removing all of them is how a task is reopened.
        const QRegularExpression done(
            QStringLiteral("\r\n(STATUS|COMPLETED|PERCENT-COMPLETE)[^\r]*"));
        switch (kind) {
        case 1:
        case 2: {
            const QRegularExpressionMatch name =
                QRegularExpression(QStringLiteral("\r\nSUMMARY:([^\r]*)")).match(text);
            replaceLine(QStringLiteral("SUMMARY:"),
                        QStringLiteral("SUMMARY:") + name.captured(1) + QStringLiteral(" p"));
            break;
        }
        case 3:
            replaceLine(QStringLiteral("DUE[;:]"),
                        QStringLiteral("DUE;VALUE=DATE:") + Day().toString(u"yyyyMMdd"));
            break;
        case 4:
            // All three marks are cleared first, so the task ends with exactly one
            // STATUS:COMPLETED line just before END:VTODO.
            text.remove(done);
            text.replace(QStringLiteral("\r\nEND:VTODO"),
                         QStringLiteral("\r\nSTATUS:COMPLETED\r\nEND:VTODO"));
            break;
        default:
            text.remove(done);
        }
        // If-Match makes the write fail if another write came in after the listing, as a phone app
        // would. The result is not checked.
        client.Request("PUT", address, text.toUtf8(), {{"If-Match", resource.etag}});
    }

    // Every task of the calendar, by UID (a UID twice counts twice).
    QMultiHash<QString, ServerTask> ServerTasks()
    {
        CalDavClient client = Client();
        QString error;
        const std::optional<QList<DavResource>> listed = client.List(m_calendar, &error);
        QStringList hrefs;
        for (const DavResource& resource : *listed)
            hrefs << resource.href;
        QMultiHash<QString, ServerTask> tasks;
        // An empty listing returns at once, so Fetch is never called with no hrefs.
        if (hrefs.isEmpty())
            return tasks;
        const auto texts = client.Fetch(m_calendar, hrefs, &error);
        for (const auto& [text, etag] : *texts) {
            // Texts that ReadTask rejects are left out. insert() keeps duplicate keys, so
            // count(uid) exposes a UID stored twice.
            if (const std::optional<ServerTask> task = ReadTask(text))
                tasks.insert(task->uid, *task);
        }
        return tasks;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Starts a Radicale server for the whole run; the test fails with the server's own output
        // if it is not running.
        m_server = std::make_unique<DavServer>(DavServer::Kind::Radicale);
        QVERIFY2(m_server->Running(), qPrintable(m_server->Said()));
        m_calendar = m_server->MakeTaskCalendar(QStringLiteral("Soak"));
        QVERIFY(m_calendar.isValid());
        m_store = std::make_unique<TempStore>();
        // The tables are emptied after the temporary store is made, so the first pass starts from
        // no projects and no subjects.
        ClearTables();
        // History is the subject of every local project and Maths the category of every phone
        // task, so both must exist here.
        for (const char* name : {"History", "Maths"}) {
            auto subject = std::make_shared<SubjectDef>();
            subject->SName = QLatin1String(name);
            subject->Colour = std::make_shared<ColourTriplet>();
            AddSubjectEntry(subject);
        }
        SyncAccounts = {SyncAccount{m_server->Base().toString(),
                                    m_server->User(),
                                    m_calendar.toString(),
                                    QStringLiteral("Soak"),
                                    QStringLiteral("History"),
                                    {},
                                    false}};
        // With no synced items or conflicts, the first pass links nothing yet and treats both
        // sides as new.
        SyncedItems.clear();
        SyncConflicts.clear();
        m_random.seed(quint32(FromEnvironment("DUETIDE_SOAK_SEED", 2026)));
    }
    void cleanupTestCase() { ClearTables(); }

    void editsOnBothSidesSettle()
    {
        const int operations = FromEnvironment("DUETIDE_SOAK_OPERATIONS", 300);
        // The number of random steps before the next pass, from 1 to 10; it is redrawn after every
        // pass.
        int untilPass = 1 + m_random.bounded(10);
        for (int operation = 0; operation < operations; ++operation) {
            if (m_random.bounded(2) == 0)
                LocalStep();
            else
                ServerStep();
            if (--untilPass == 0) {
                // About 2 passes in 100 are cut short.
                const bool cut = m_random.bounded(100) < 2;
                const SyncOutcome outcome = Pass(cut);
                QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
                ++m_passes;
                m_cut += cut;
                untilPass = 1 + m_random.bounded(10);
            }
        }
        // Two full passes carry over whatever the last steps and any cut pass left. The third must
        // then find nothing to send or receive, which shows the two sides have settled.
        QVERIFY(Pass().error.isEmpty());
        QVERIFY(Pass().error.isEmpty());
        const SyncOutcome last = Pass();
        QVERIFY2(last.error.isEmpty(), qPrintable(last.error));
        QCOMPARE(last.sent, 0);
        QCOMPARE(last.received, 0);

        // No UID twice there; no two projects for one UID here.
        const QMultiHash<QString, ServerTask> server = ServerTasks();
        for (const QString& uid : server.uniqueKeys())
            QVERIFY2(server.count(uid) == 1, qPrintable(uid));
        QSet<QString> uids;
        QSet<qint16> linked;
        // Each synced item has its own UID. Among items not marked delivered, no two may point at
        // the same project.
        for (const SyncedItem& item : SyncedItems) {
            QVERIFY2(!uids.contains(item.uid), qPrintable(item.uid));
            uids.insert(item.uid);
            if (!item.delivered) {
                QVERIFY2(!linked.contains(item.projectId), qPrintable(item.uid));
                linked.insert(item.projectId);
            }
        }
        // Every task there is known here, as a project or as delivered work.
        for (const QString& uid : server.uniqueKeys())
            QVERIFY2(uids.contains(uid), qPrintable(uid));
        // Both sides agree on every field but those listed as conflicts,
        // and every open project is on the server.
        for (const auto& project : Open()) {
            QVERIFY2(linked.contains(project->ID), qPrintable(ExpandStr(project->PName)));
            const auto item =
                std::find_if(SyncedItems.begin(), SyncedItems.end(), [&](const SyncedItem& held) {
                    return !held.delivered && held.projectId == project->ID;
                });
            QVERIFY(server.contains(item->uid));
            const ServerTask task = server.value(item->uid);
            QSet<QString> clashed;
            // Fields listed as conflicts for this UID may legitimately differ between the sides,
            // so only the others are compared.
            for (const SyncConflict& conflict : SyncConflicts) {
                if (conflict.uid == item->uid)
                    clashed.insert(conflict.field);
            }
            if (!clashed.contains(QStringLiteral("name")))
                QCOMPARE(task.name, OutsideText(project->PName));
            if (!clashed.contains(QStringLiteral("due")))
                QCOMPARE(task.dueDate, std::optional<qint32>(project->DueDate));
            // Completion is compared even when conflicts exist: the task is done exactly when the
            // project's class is ClassComplete.
            QCOMPARE(task.complete, project->ClassV == ClassComplete);
        }
        qInfo("%d operations, %d passes (%d cut short), %d open projects, %d tasks on the "
              "server, %d conflicts listed",
              operations, m_passes, m_cut, int(Open().size()), int(server.size()),
              int(SyncConflicts.size()));
    }
};

// Runs without a GUI application object; the soak needs no windows.
QTEST_GUILESS_MAIN(TestSyncSoak)
#include "tst_syncsoak.moc"
