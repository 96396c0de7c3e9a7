// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar windows on a running planner, and the calendars it keeps in
// step: a kept export written again at each change, a subscription read in
// the background from a real web server.
#include "app/InstanceChannel.h"
#include "app/StartUp.h"
#include "calendar/CalendarLinksBox.h"
#include "calendar/Calendars.h"
#include "calendar/CourseSubjectsBox.h"
#include "calendar/ExportCalendarF.h"
#include "calendar/ImportCalendarF.h"
#include "list/ProjectF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "store/CalendarFiles.h"
#include "store/ProjectsFile.h"
#include "support/HostileCalendars.h"
#include "support/TestSupport.h"

#include "list/DisplayList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

using namespace MainM;
using Kind = platform::DialogRequest::Kind;

namespace {

const QDate Today(2026, 12, 12);
const QString Platform = QStringLiteral(DUETIDE_TESTS_DIR "/data/calendars/learning_platform.ics");

} // namespace

class TestCalendarWindows : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

private Q_SLOTS:
    void init() { m_planner.Start(Today); }
    void cleanup() { m_planner.Stop(); }

    void previewThenImport()
    {
        ImportCalendarF window;
        window.ReadSource(Platform);
        QTRY_VERIFY(!window.Working());
        QTreeWidget* items = window.ItemsList;
        QCOMPARE(items->topLevelItemCount(), 3);
        QCOMPARE(items->topLevelItem(0)->checkState(0), Qt::Checked);
        QVERIFY(items->topLevelItem(2)->isDisabled()); // cancelled
        QCOMPARE(window.NewSubjectsLbl->text(), QStringLiteral("New subjects: HIST101, CHEM200"));
        QVERIFY(!window.SubscribeChk->isEnabled()); // a file, not a web address

        items->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(window.NewSubjectsLbl->text(), QStringLiteral("New subjects: HIST101"));
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerYes(); // the summary
            QTest::mouseClick(window.ImportBut, Qt::LeftButton);
            QCOMPARE(dialogs.Asked().size(), 1);
            QCOMPARE(dialogs.Asked()[0].kind, Kind::Notice);
            QCOMPARE(dialogs.Asked()[0].text,
                     QStringLiteral("Added 1 project, updated 0. New subjects: HIST101."));
        }
        QCOMPARE(ProjectCount, 0);
        QVERIFY(Projects[0]->Form); // on the screen
        QVERIFY(m_planner.ReadStore(QStringLiteral("Projects.txt")).contains("\"HIST101\""));
        QVERIFY(!m_planner.ReadStore(QStringLiteral("Subjects.txt")).contains("CHEM200"));
        QVERIFY(
            m_planner.ReadStore(QStringLiteral("Calendar Items.txt")).contains("1234%40platform"));

        ImportCalendarF again;
        again.ReadSource(Platform);
        QTRY_VERIFY(!again.Working());
        QCOMPARE(again.ItemsList->topLevelItem(0)->text(3), QStringLiteral("held already"));
        QVERIFY(again.ItemsList->topLevelItem(0)->isDisabled());
        // Left out once, left out until the user ticks it.
        QCOMPARE(again.ItemsList->topLevelItem(1)->checkState(0), Qt::Unchecked);
        QCOMPARE(again.ItemsList->topLevelItem(1)->text(3), QStringLiteral("left out by you"));
        QVERIFY(
            m_planner.ReadStore(QStringLiteral("Declined Items.txt")).contains("1235%40platform"));
        again.ItemsList->topLevelItem(1)->setCheckState(0, Qt::Checked);
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerYes();
            QTest::mouseClick(again.ImportBut, Qt::LeftButton);
        }
        QCOMPARE(ProjectCount, 1);
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Declined Items.txt")), QByteArray());
    }

    // A calendar of nearly 20,000 items is read and planned away from the
    // window's thread: the event loop keeps turning meanwhile, and the bar
    // shows the work going on.
    // A calendar's web address given to the program (duetide ADDRESS, or a
    // later start handing it over) opens Import Calendar on it, read from
    // the web; the status names the server, never the address's token.
    void aWebAddressGivenToTheProgramOpensImportCalendar()
    {
        QTemporaryDir site;
        QVERIFY(QFile::copy(Platform, site.filePath(QStringLiteral("school"))));
        LocalWebServer server(site.path());
        QVERIFY(server.Running());
        AskAtStart({ImportCommand, {server.Address(QStringLiteral("school?token=S3CRET"))}});
        const auto forget = qScopeGuard([] { AskAtStart({RaiseCommand, {}}); });
        // The window runs its own loop: it is read from inside it.
        int items = -1;
        QString status;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* window = qobject_cast<ImportCalendarF*>(QApplication::activeModalWidget());
            if (!window || window->Working())
                return;
            items = window->ItemsList->topLevelItemCount();
            status = window->StatusLbl->text();
            watch.stop();
            window->reject();
        });
        watch.start(20);
        m_planner.Restart();
        QTRY_VERIFY_WITH_TIMEOUT(items >= 0, 60000);
        QCOMPARE(items, 3);
        QVERIFY2(status.startsWith(QLatin1String("3 items in the calendar")), qPrintable(status));
        QVERIFY(!status.contains(QLatin1String("S3CRET")));
    }

    void theWindowAnswersWhileAGreatCalendarIsRead()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("great.ics"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ManyItems(19990));
        file.close();
        ImportCalendarF window;
        window.show();
        int turnsWhileWorking = 0;
        QTimer turns;
        connect(&turns, &QTimer::timeout, &window, [&] {
            if (window.Working()) {
                ++turnsWhileWorking;
                QVERIFY(window.WorkBar->isVisible());
            }
        });
        turns.start(5);
        window.ReadSource(path);
        QTRY_VERIFY_WITH_TIMEOUT(!window.Working(), 60000);
        QVERIFY(turnsWhileWorking > 0);
        QVERIFY(!window.WorkBar->isVisible());
        QCOMPARE(window.ItemsList->topLevelItemCount(), 19990);
    }

    void whatIsNoCalendarChangesNothing()
    {
        const QByteArray projects = m_planner.ReadStore(QStringLiteral("Projects.txt"));
        ImportCalendarF window;
        window.ReadSource(QStringLiteral(DUETIDE_TESTS_DIR "/CMakeLists.txt"));
        QTRY_VERIFY(!window.Working());
        QCOMPARE(window.StatusLbl->text(),
                 QStringLiteral("CMakeLists.txt cannot be imported: it is not a calendar."));
        QCOMPARE(window.ItemsList->topLevelItemCount(), 0);
        QVERIFY(!window.ImportBut->isEnabled());
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")), projects);
        QVERIFY(!m_planner.InStore(QStringLiteral("Calendar Items.txt")));
    }

    // A kept export is written again at every save of the projects, until
    // it is removed.
    void aKeptExportFollowsEveryChange()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        AddProjectEntry(MakeProject(QStringLiteral("Essay"), QStringLiteral("History"),
                                    DayNumberOf(Today.addDays(9))));
        const QTemporaryDir phone;
        const QString ics = phone.filePath(QStringLiteral("deadlines.ics"));
        ExportCalendarF window;
        window.KeepChk->setChecked(true);
        {
            ScriptedDialogs dialogs;
            dialogs.Choose(ics);
            QTest::mouseClick(window.ExportBut, Qt::LeftButton);
            QCOMPARE(dialogs.Asked().size(), 1);
        }
        QVERIFY(FileContent(ics).contains("SUMMARY:Essay"));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Calendars.txt")),
                 "export\t" + QUrl::toPercentEncoding(ics) + "\t\tevents\t\t\r\n");

        Projects[0]->PName = QStringLiteral("Essay on the war");
        SaveProjects();
        QVERIFY(FileContent(ics).contains("SUMMARY:Essay on the war"));

        CalendarLinksBox box(nullptr, {0, 0, 400, 100});
        box.LinksList->setCurrentRow(0);
        QTest::mouseClick(box.RemoveBut, Qt::LeftButton);
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Calendars.txt")), QByteArray());
        Projects[0]->PName = QStringLiteral("Essay, renamed again");
        SaveProjects();
        QVERIFY(!FileContent(ics).contains("renamed again"));
    }

    // Calendars at their worst as subscriptions, read from a real server:
    // each imported, or its problem told, and the planner goes on.
    void hostileCalendarsAsSubscriptions()
    {
        QTemporaryDir site;
        const QList<HostileCalendar> calendars = HostileCalendars();
        for (qsizetype i = 0; i < calendars.size(); ++i) {
            QFile file(site.filePath(QStringLiteral("%1.ics").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(calendars[i].bytes);
        }
        LocalWebServer server(site.path());
        QVERIFY(server.Running());
        // The start-up's own refresh first, on no subscriptions.
        QCoreApplication::processEvents();
        for (qsizetype i = 0; i < calendars.size(); ++i) {
            const QString feed = server.Address(QStringLiteral("%1.ics").arg(i));
            CalendarLinks.clear();
            KeepLink({CalendarLink::Kind::Subscription, feed, QString(), false, {}, {}});
            ScriptedDialogs dialogs;
            bool changed = false;
            QElapsedTimer clock;
            clock.start();
            RefreshSubscriptions(
                this, [&changed] { changed = true; }, platform::ShowNotice);
            QTRY_VERIFY2_WITH_TIMEOUT(changed || !dialogs.Asked().isEmpty(),
                                      qPrintable(calendars[i].name), 60000);
            qInfo("%s: %lld ms", qPrintable(calendars[i].name), clock.elapsed());
            QCOMPARE(changed, calendars[i].readable);
            if (!calendars[i].readable)
                QVERIFY(dialogs.Asked()[0].text.contains(QLatin1String("could not be read")));
        }
    }

    // Read in the background from a real server; a server that is down is
    // told once, not at every refresh.
    void subscriptionsAreReadInTheBackground()
    {
        QTemporaryDir site;
        QVERIFY(QFile::copy(Platform, site.filePath(QStringLiteral("school.ics"))));
        auto server = std::make_unique<LocalWebServer>(site.path());
        QVERIFY(server->Running());
        const QString feed = server->Address(QStringLiteral("school.ics?token=s3cret"));
        // The start-up's own refresh first, on no subscriptions: else it
        // would read this one too, and its import would come first.
        QCoreApplication::processEvents();
        KeepLink({CalendarLink::Kind::Subscription, feed, QString(), false, {}, {}});

        int changes = 0;
        RefreshSubscriptions(
            this, [&changes] { ++changes; }, platform::ShowNotice);
        QTRY_COMPARE(changes, 1);
        QCOMPARE(ProjectCount, 1); // the two to come; the cancelled one not
        QVERIFY(m_planner.ReadStore(QStringLiteral("Calendar Items.txt")).contains("school.ics"));

        bool done = false;
        RefreshSubscriptions(
            this, [&changes] { ++changes; }, platform::ShowNotice, [&done] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(changes, 1); // nothing new

        server.reset();
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        RefreshSubscriptions(this, {}, platform::ShowNotice);
        QTRY_COMPARE(dialogs.Asked().size(), 1);
        QCOMPARE(dialogs.Asked()[0].kind, Kind::Notice);
        QVERIFY(dialogs.Asked()[0].text.startsWith(
            QStringLiteral("The calendar from http://127.0.0.1/… could not be read: ")));
        QVERIFY(!dialogs.Asked()[0].text.contains(QLatin1String("s3cret")));
        done = false;
        RefreshSubscriptions(this, {}, platform::ShowNotice, [&done] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(dialogs.Asked().size(), 1);
        LoadCalendarFiles(); // the problem is kept, so that a restart stays quiet
        QVERIFY(!CalendarLinks.at(0).lastProblem.isEmpty());
    }

    // A subscription from a real server, as a student lives with it: what
    // was left out in the window stays out across restarts and refreshes;
    // each change is told once, old to new, and shown so in the window; a
    // course code goes in the subject chosen for it.
    void aSubscriptionUnderTheStudentsControl()
    {
        QTemporaryDir site;
        const QByteArray first = FileContent(Platform);
        const auto publish = [&site](const QByteArray& calendar) {
            QFile file(site.filePath(QStringLiteral("term.ics")));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(calendar);
        };
        publish(first);
        LocalWebServer server(site.path());
        QVERIFY(server.Running());
        const QString feed = server.Address(QStringLiteral("term.ics?token=s3cret"));
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        {
            ImportCalendarF window;
            window.ReadSource(feed);
            QTRY_VERIFY(!window.Working());
            QCOMPARE(window.CoursesBox->CourseCmb->count(), 2); // HIST101, CHEM200
            window.CoursesBox->CourseCmb->setCurrentText(QStringLiteral("HIST101"));
            window.CoursesBox->CourseSubjectCmb->setEditText(QStringLiteral("history"));
            window.CoursesBox->CourseSubjectCmb->lineEdit()->editingFinished();
            QTRY_VERIFY(!window.Working());
            QCOMPARE(window.ItemsList->topLevelItem(0)->text(2), QStringLiteral("History"));
            window.ItemsList->topLevelItem(1)->setCheckState(0, Qt::Unchecked); // the lab
            window.SubscribeChk->setChecked(true);
            ScriptedDialogs dialogs;
            dialogs.AnswerYes();
            QTest::mouseClick(window.ImportBut, Qt::LeftButton);
        }
        QCOMPARE(ProjectCount, 0);
        QCOMPARE(Projects[0]->Subject, QStringLiteral("History"));
        QVERIFY(m_planner.ReadStore(QStringLiteral("Course Subjects.txt")).contains("HIST101"));

        const auto refresh = [this] {
            bool done = false;
            RefreshSubscriptions(
                this, [] { DisplayList(); }, platform::ShowNotice, [&done] { done = true; });
            QTRY_VERIFY(done);
        };
        for (int start = 0; start < 3; ++start) {
            m_planner.Restart();
            ScriptedDialogs dialogs;
            refresh();
            QCOMPARE(ProjectCount, 0); // the lab stays out
            QCOMPARE(dialogs.Asked().size(), 0);
        }

        // The platform moves the essay a week on.
        QByteArray moved = first;
        moved.replace("DTSTART:20270307T230000Z", "DTSTART:20270314T230000Z");
        publish(moved);
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerYes();
            refresh();
            QCOMPARE(dialogs.Asked().size(), 1);
            QCOMPARE(dialogs.Asked()[0].text,
                     QStringLiteral("The calendar from http://127.0.0.1/… changed:\n"
                                    "Essay on the causes of the First World War is due: "
                                    "7 Mar → 14 Mar"));
            refresh();
            QCOMPARE(dialogs.Asked().size(), 1); // once
        }
        QCOMPARE(Projects[0]->DueDate, DayNumberOf(QDate(2027, 3, 14)));

        // Moved again: the window shows the change before it is taken, and
        // when the subscription was last read.
        moved.replace("DTSTART:20270314T230000Z", "DTSTART:20270321T230000Z");
        publish(moved);
        ImportCalendarF window;
        window.ReadSource(feed);
        QTRY_VERIFY(!window.Working());
        QCOMPARE(window.ItemsList->topLevelItem(0)->text(1),
                 QStringLiteral("14-Mar-2027 → 21-Mar-2027"));
        QCOMPARE(window.ItemsList->topLevelItem(0)->text(3), QStringLiteral("changed"));
        QCOMPARE(window.ItemsList->topLevelItem(1)->text(3), QStringLiteral("left out by you"));
        QVERIFY(window.LinksBox->LinksList->item(0)->text().contains(QLatin1String("(last read ")));

        // Refresh Now takes the change at once.
        window.LinksBox->LinksList->setCurrentRow(0);
        QVERIFY(window.LinksBox->RefreshBut->isEnabled());
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        QTest::mouseClick(window.LinksBox->RefreshBut, Qt::LeftButton);
        QTRY_COMPARE(Projects[0]->DueDate, DayNumberOf(QDate(2027, 3, 21)));
        QTRY_VERIFY(window.LinksBox->RefreshBut->isEnabled());
    }
};

QTEST_MAIN(TestCalendarWindows)
#include "tst_calendarwindows.moc"
