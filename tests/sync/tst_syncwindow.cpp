// SPDX-License-Identifier: GPL-3.0-or-later
// The Sync window in the running planner, against a real Radicale server.
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/SyncRecords.h"
#include "model/Tables.h"
#include "store/ProjectsFile.h"
#include "support/DavServer.h"
#include "support/TestSupport.h"
#include "sync/CalDav.h"
#include "sync/PlannerSync.h"
#include "sync/SyncF.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace MainM;

// Drives the Sync window of a running planner against Radicale. Each test starts the planner at a
// fixed date, and cleanup closes the window, stops the planner and empties the sync tables so
// tests share no state.
class TestSyncWindow : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;
    std::unique_ptr<DavServer> m_server;

private Q_SLOTS:
    // The server and its single "School" calendar are made once for all tests. The test below
    // relies on it being the only calendar found.
    void initTestCase()
    {
        m_server = std::make_unique<DavServer>(DavServer::Kind::Radicale);
        QVERIFY2(m_server->Running(), qPrintable(m_server->Said()));
        QVERIFY(m_server->MakeTaskCalendar(QStringLiteral("School")).isValid());
    }
    void init() { m_planner.Start(QDate(2026, 12, 13)); }
    void cleanup()
    {
        // The window is closed only if it is the active window, before the planner stops.
        if (SyncF* window = qobject_cast<SyncF*>(QApplication::activeWindow()))
            window->close();
        m_planner.Stop();
        SyncAccounts.clear();
        SyncedItems.clear();
        SyncConflicts.clear();
    }

    // Set up from the window, a conflict listed, the server's value taken.
    void setUpSyncAndTakeTheirs()
    {
        auto subject = std::make_shared<SubjectDef>();
        subject->SName = QStringLiteral("History");
        subject->Colour = std::make_shared<ColourTriplet>();
        AddSubjectEntry(subject);
        auto essay = std::make_shared<ProjectDef>();
        essay->ID = IssueProjectID();
        essay->PName = QStringLiteral("Essay on Rome");
        essay->Subject = QStringLiteral("History");
        essay->DueDate = DayNumberOf(QDate(2027, 1, 10));
        AddProjectEntry(essay);
        SaveProjects();

        SyncF* window = SyncF::Show();
        window->ServerTxt->setText(m_server->Base().toString());
        window->UserTxt->setText(m_server->User());
        window->PasswordTxt->setText(m_server->Password());
        QTest::mouseClick(window->FindBut, Qt::LeftButton);
        // Find lists the server's calendars. The test waits up to 30 seconds for exactly one,
        // "School".
        QTRY_COMPARE_WITH_TIMEOUT(window->CalendarCmb->count(), 1, 30000);
        QCOMPARE(window->CalendarCmb->currentText(), QStringLiteral("School"));
        // Use stores the account and runs a pass. A status starting "Sent 1," shows the one
        // project went up, and the password field is emptied afterwards.
        QTest::mouseClick(window->UseBut, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window->StatusLbl->text().startsWith(QLatin1String("Sent 1,")),
                                 30000);
        QVERIFY(window->PasswordTxt->text().isEmpty());
        QCOMPARE(SyncedItems.size(), size_t(1));

        // The same name changed on the server and here.
        CalDavClient phone(m_server->User(), m_server->Password());
        const QUrl task =
            QUrl(SyncAccounts.front().collection).resolved(QUrl(SyncedItems.front().href));
        QByteArray text = phone.Request("GET", task).body;
        text.replace("SUMMARY:Essay on Rome", "SUMMARY:Rome essay");
        QVERIFY(phone.Request("PUT", task, text).Ok());
        essay->PName = QStringLiteral("Essay: Rome");
        QTest::mouseClick(window->SyncBut, Qt::LeftButton);
        // The conflict shows the server's name while the project keeps its own, since ours stays
        // until a choice is made.
        QTRY_COMPARE_WITH_TIMEOUT(window->ConflictList->count(), 1, 30000);
        QVERIFY2(window->ConflictList->item(0)->text().contains(QLatin1String("Rome essay")),
                 qPrintable(window->ConflictList->item(0)->text()));
        QCOMPARE(ExpandStr(essay->PName), QStringLiteral("Essay: Rome"));

        // Theirs applies the server's name at once, empties the list and writes it to
        // Projects.txt.
        QTest::mouseClick(window->TheirsBut, Qt::LeftButton);
        QCOMPARE(ExpandStr(essay->PName), QStringLiteral("Rome essay"));
        QCOMPARE(window->ConflictList->count(), 0);
        QVERIFY(m_planner.ReadStore(QStringLiteral("Projects.txt")).contains("Rome essay"));
    }
};

QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
