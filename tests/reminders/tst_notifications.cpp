// SPDX-License-Identifier: GPL-3.0-or-later
// Reminders through a real notification server: dunst, in the private
// session bus dbus-run-session gives this test.
#include "editors/ProjPropF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "reminders/ReminderClock.h"
#include "store/RemindersFile.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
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
// and the markup it showed them with.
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
        shown << QStringList{text("summary"), text("body"), text("appname"), text("message")};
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
};

QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
