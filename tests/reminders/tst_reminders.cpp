// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "reminders/Reminders.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace MainM;

namespace {

// Day numbers count whole days, so Today + 1 is tomorrow and Today - 3 is three days overdue.
const qint32 Today = DayNumberOf(QDate(2026, 12, 12));

} // namespace

// Checks which projects DueReminders picks, the text it builds, how shown keys keep a reminder
// from coming twice, and how the user's settings change this.
class TestReminders : public QObject
{
    Q_OBJECT

    std::shared_ptr<ProjectDef> m_essay;

private Q_SLOTS:
    // Qt Test runs this before each test function. Every test therefore starts from an empty
    // planner holding a visible "History" subject and an invisible "Hidden" one.
    void init()
    {
        ResetPlanner();
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        auto hidden = MakeSubject(QStringLiteral("Hidden"));
        hidden->Invisible = true;
        AddSubjectEntry(hidden);
    }

    // With default settings, 7 days ahead is enough for weighting 20 but not 19. Important work is
    // reminded at 5 days even with weighting 5. Nothing comes 8 days ahead, even at weighting 50.
    // A day before, on the day and when overdue, the weighting does not matter. Complete or
    // delivered work, and work in an invisible subject, give no reminder.
    void whenAReminderIsDue_data()
    {
        QTest::addColumn<int>("daysLeft");
        QTest::addColumn<qint32>("weighting");
        QTest::addColumn<int>("classV");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("title"); // empty: none due

        QTest::newRow("a week before heavy work") << 7 << 20 << int(ClassNormal) << "History"
                                                  << "Essay due in 7 days";
        QTest::newRow("a week before important work") << 5 << 5 << int(ClassImportant) << "History"
                                                      << "Essay due in 5 days";
        QTest::newRow("a week before light work") << 7 << 19 << int(ClassNormal) << "History" << "";
        QTest::newRow("more than a week before") << 8 << 50 << int(ClassUrgent) << "History" << "";
        QTest::newRow("a day before") << 1 << 5 << int(ClassNormal) << "History" << "Essay due tomorrow";
        QTest::newRow("on the day") << 0 << WeightingNone << int(ClassNormal) << "History"
                                    << "Essay due today";
        QTest::newRow("overdue") << -3 << 10 << int(ClassNormal) << "History" << "Essay is overdue";
        QTest::newRow("complete work") << 0 << 10 << int(ClassComplete) << "History" << "";
        QTest::newRow("delivered work") << 0 << 10 << int(ClassDelivered) << "History" << "";
        QTest::newRow("a hidden subject") << 0 << 10 << int(ClassNormal) << "Hidden" << "";
    }
    void whenAReminderIsDue()
    {
        QFETCH(int, daysLeft);
        QFETCH(qint32, weighting);
        // Qt Test columns carry the class as an int; it is narrowed back to qint16 for
        // MakeProject.
        QFETCH(int, classV);
        QFETCH(QString, subject);
        QFETCH(QString, title);
        auto essay = MakeProject(QStringLiteral("Essay"), subject, Today + daysLeft, qint16(classV));
        essay->Weighting = weighting;
        AddProjectEntry(essay);
        // Default settings and no keys already shown, so only the date, weighting, class and
        // subject decide.
        const std::vector<Reminder> due = DueReminders(Today, ReminderSettings{}, {});
        QCOMPARE(due.empty(), title.isEmpty());
        // Only one project is added, so only the first reminder's title is compared.
        if (!due.empty())
            QCOMPARE(due[0].title, title);
    }

    // For weighting 20 due in one day, the body reads "History · weighting 20% · 1 Day left".
    void theTextNamesSubjectWeightingAndTimeLeft()
    {
        auto essay = MakeProject(QStringLiteral("Essay"), QStringLiteral("History"), Today + 1);
        essay->Weighting = 20;
        AddProjectEntry(essay);
        const std::vector<Reminder> due = DueReminders(Today, ReminderSettings{}, {});
        QCOMPARE(due.at(0).body, QStringLiteral("History · weighting 20% · 1 Day left"));
    }

    // Given once: the key of one shown stops it; a moved date or another
    // stage of the same project gives a new one.
    void eachReminderOnce()
    {
        auto essay = MakeProject(QStringLiteral("Essay"), QStringLiteral("History"), Today + 1);
        AddProjectEntry(essay);
        std::vector<QString> shown;
        const std::vector<Reminder> first = DueReminders(Today, ReminderSettings{}, shown);
        QCOMPARE(first.size(), size_t(1));
        shown.push_back(first[0].key);
        // StillRelevant keeps a key while its project and date still match.
        QCOMPARE(StillRelevant(shown), shown);
        QVERIFY(DueReminders(Today, ReminderSettings{}, shown).empty());
        // On the due day the reminder is a Today one with its own key, so the shown Soon key does
        // not stop it.
        QCOMPARE(DueReminders(Today + 1, ReminderSettings{}, shown).at(0).kind, ReminderKind::Today);
        essay->DueDate += 1;
        // The date moved to Today + 2, so on Today + 1 the work is due tomorrow again. It gets a
        // new Soon key that the shown one does not match.
        QCOMPARE(DueReminders(Today + 1, ReminderSettings{}, shown).at(0).kind, ReminderKind::Soon);
        // Keys of work that has gone or moved are let go.
        QVERIFY(StillRelevant(shown).empty());
    }

    // Default settings give nothing three days ahead for default weighting. Settings can widen the
    // lead times, and a false first value turns reminders off altogether.
    void theUsersLeadTimesAndOffSwitch()
    {
        auto essay = MakeProject(QStringLiteral("Essay"), QStringLiteral("History"), Today + 3);
        AddProjectEntry(essay);
        QVERIFY(DueReminders(Today, ReminderSettings{}, {}).empty());
        // With {true, 3, 7}, the same project three days ahead is now reminded of.
        QCOMPARE(DueReminders(Today, ReminderSettings{true, 3, 7}, {}).size(), size_t(1));
        essay->Weighting = 40;
        essay->DueDate = Today + 10;
        // At weighting 40 and ten days ahead, {true, 1, 10} gives one reminder, while the same
        // lead times with false give none.
        QCOMPARE(DueReminders(Today, ReminderSettings{true, 1, 10}, {}).size(), size_t(1));
        QVERIFY(DueReminders(Today, ReminderSettings{false, 1, 10}, {}).empty());
    }
};

// DueReminders needs only a core application, not a GUI one.
QTEST_GUILESS_MAIN(TestReminders)
#include "tst_reminders.moc"
