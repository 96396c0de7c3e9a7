// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders through a real notification server: dunst, in the private
// session bus dbus-run-session gives this test.
#include "calendar/CalendarImport.h"
#include "calendar/Calendars.h"
#include "calendar/ImportPlan.h"
#include "editors/ProjPropF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "reminders/ReminderClock.h"
#include "store/CalendarFiles.h"
#include "store/ProjectsFile.h"
#include "store/RemindersFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace MainM;

namespace {

const QDate Today(2026, 12, 12);

QString Dunstctl(const QStringList& arguments)
{
    QProcess dunstctl;
    dunstctl.start(QStringLiteral("dunstctl"), arguments);
    dunstctl.waitForFinished(10000);
    return dunstctl.exitCode() == 0 ? QString::fromUtf8(dunstctl.readAllStandardOutput()).trimmed()
                                    : QString();
}

int Displayed()
{
    return Dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).toInt();
}

// What dunst kept of the notifications closed so far: summary, body, app,
// the markup it showed them with, and how long it stays (0: until closed,
// as dunst keeps critical ones).
QList<QStringList> History()
{
    QList<QStringList> shown;
    const QJsonArray data = QJsonDocument::fromJson(Dunstctl({QStringLiteral("history")}).toUtf8())
                                .object()
                                .value(QLatin1String("data"))
                                .toArray()
                                .at(0)
                                .toArray();
    for (const QJsonValue& each : data) {
        const QJsonObject fields = each.toObject();
        const auto text = [&fields](const char* name) {
            return fields.value(QLatin1String(name))
                .toObject()
                .value(QLatin1String("data"))
                .toString();
        };
        const qint64 timeout = fields.value(QLatin1String("timeout"))
                                   .toObject()
                                   .value(QLatin1String("data"))
                                   .toVariant()
                                   .toLongLong();
        shown << QStringList{text("summary"), text("body"), text("appname"), text("message"),
                             QString::number(timeout)};
    }
    return shown;
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;
    QProcess m_dunst;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
                 "run through dbus-run-session, as ctest does");
        m_dunst.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_dunst.start(QStringLiteral("dunst"), {});
        QVERIFY(m_dunst.waitForStarted());
        // Ready once it answers on the bus.
        QTRY_VERIFY_WITH_TIMEOUT(!Dunstctl({QStringLiteral("is-paused")}).isEmpty(), 10000);
    }
    void cleanupTestCase()
    {
        m_dunst.kill();
        m_dunst.waitForFinished();
    }
    void init() { m_planner.Start(Today); }
    void cleanup() { m_planner.Stop(); }

    void aReminderIsGivenOnceAndOpensItsProject()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        auto essay = MakeProject(QStringLiteral("Essay"), QStringLiteral("History"),
                                 DayNumberOf(Today.addDays(1)));
        essay->Weighting = 20;
        AddProjectEntry(essay);
        CheckReminders();
        QTRY_COMPARE(Displayed(), 1);

        bool opened = false;
        WhenModal<ProjPropF>([&opened](ProjPropF* editor) {
            opened = editor->NameTxt->text() == QLatin1String("Essay");
            editor->close();
        });
        Dunstctl({QStringLiteral("action"), QStringLiteral("0")});
        QTRY_VERIFY(opened);

        Dunstctl({QStringLiteral("close-all")});
        QTRY_COMPARE(History().size(), 1);
        QCOMPARE(History().at(0).mid(0, 3),
                 (QStringList{QStringLiteral("Essay due tomorrow"),
                              QStringLiteral("History · weighting 20% · 1 Day left"),
                              QStringLiteral("Duetide")}));
        QVERIFY2(History().at(0).at(4).toLongLong() > 0, "stays until closed");
        QVERIFY(m_planner.ReadStore(QStringLiteral("Reminders.txt")).startsWith("soon%09"));

        // Started again the same day: the store remembers it was given.
        ShownReminders.clear();
        LoadRemindersFile();
        CheckReminders();
        QTest::qWait(1000);
        QCOMPARE(Displayed(), 0);
        QCOMPARE(History().size(), 1);
    }

    // A subject or a name from a calendar may hold what reads as markup: the
    // server shows it as typed, the weighting and time left after it.
    void namesAreShownAsTyped()
    {
        const QString subject = QStringLiteral("Art & <b>Design</b> <a href=\"http://x\">link</a>");
        AddSubjectEntry(MakeSubject(subject));
        auto poster = MakeProject(QStringLiteral("Poster"), subject, DayNumberOf(Today.addDays(1)));
        poster->Weighting = 30;
        AddProjectEntry(poster);
        CheckReminders();
        QTRY_COMPARE(Displayed(), 1);
        Dunstctl({QStringLiteral("close-all")});
        QStringList shown;
        QTRY_VERIFY([&shown] {
            for (const QStringList& each : History()) {
                if (each.at(0) == QLatin1String("Poster due tomorrow"))
                    shown = each;
            }
            return !shown.isEmpty();
        }());
        // The markup dunst drew: the text escaped, so that it reads as typed.
        QVERIFY2(shown.at(3).endsWith(subject.toHtmlEscaped()
                                      + QStringLiteral(" · weighting 30% · 1 Day left")),
                 qPrintable(shown.at(3)));
    }

    // Back after days away: one summary, at normal urgency, in place of a
    // notification for each deadline.
    void manyDueAtOnceAreOneSummary()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        const struct
        {
            const char* name;
            int days;
        } due[] = {{"Lab", 1}, {"Essay", -2}, {"Quiz", 0}, {"Poster", 1}, {"Reading", -1}};
        for (const auto& each : due)
            AddProjectEntry(MakeProject(QString::fromUtf8(each.name), QStringLiteral("History"),
                                        DayNumberOf(Today.addDays(each.days))));
        CheckReminders();
        QTRY_COMPARE(Displayed(), 1);
        Dunstctl({QStringLiteral("close-all")});

        QStringList shown;
        QTRY_VERIFY([&shown] {
            for (const QStringList& each : History()) {
                if (each.at(0) == QLatin1String("5 deadlines need you"))
                    shown = each;
            }
            return !shown.isEmpty();
        }());
        QCOMPARE(shown.at(1), QStringLiteral("Essay overdue, Reading overdue, Quiz today, Lab "
                                             "tomorrow and 1 more"));
        QVERIFY2(shown.at(4).toLongLong() > 0, "stays until closed");
        // Each is remembered as given.
        QTRY_COMPARE(m_planner.ReadStore(QStringLiteral("Reminders.txt")).count("\r\n"), 5);
    }

    // The start's own calendar refresh comes first: a strip it moved to next
    // week is not reminded of as overdue.
    void remindersWaitForTheStartsRefresh()
    {
        QTemporaryDir site;
        LocalWebServer server(site.path());
        QVERIFY(server.Running());
        const QString feed = server.Address(QStringLiteral("term.ics"));
        const auto calendar = [](const QDate& quizDue) {
            return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                   "BEGIN:VEVENT\r\nUID:quiz-1\r\nSUMMARY:Weekly quiz\r\n"
                   "CATEGORIES:History\r\nDTSTAMP:20261201T080000Z\r\nDTSTART;VALUE=DATE:"
                   + quizDue.toString(QStringLiteral("yyyyMMdd")).toLatin1()
                   + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        };
        // The store as the last start left it: the quiz taken when it was
        // due yesterday, and an essay due tomorrow. No event runs meanwhile,
        // so that this start gives no reminder.
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        AddProjectEntry(MakeProject(QStringLiteral("Essay"), QStringLiteral("History"),
                                    DayNumberOf(Today.addDays(1))));
        ApplyImport(PlanImport(ReadCalendar(calendar(Today.addDays(-1)), Today), feed, QString(),
                               DayNumberOf(Today), true));
        QCOMPARE(ProjectCount, 1);
        QVERIFY(SaveSubjects() && SaveProjects() && SaveCalendarOrigins());
        KeepLink({CalendarLink::Kind::Subscription, feed, QString(), false, {}, {}});

        // The calendar moved it to next week; the planner starts again.
        QFile published(site.filePath(QStringLiteral("term.ics")));
        QVERIFY(published.open(QIODevice::WriteOnly));
        published.write(calendar(Today.addDays(6)));
        published.close();
        m_planner.Restart();
        QTRY_VERIFY(m_planner.ReadStore(QStringLiteral("Reminders.txt")).contains("soon"));
        QCOMPARE(Displayed(), 1);
        QVERIFY(!m_planner.ReadStore(QStringLiteral("Reminders.txt")).contains("overdue"));
        bool moved = false;
        for (const auto& project : Projects)
            moved |= project->PName == QLatin1String("Weekly quiz")
                     && project->DueDate == DayNumberOf(Today.addDays(6));
        QVERIFY(moved);
        Dunstctl({QStringLiteral("close-all")});
    }
};

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
