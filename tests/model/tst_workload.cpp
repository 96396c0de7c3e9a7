// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "model/Workload.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace MainM;

namespace {

// A Saturday: its week began on Monday 7 December.
const QDate Today(2026, 12, 12);

// One test deadline, due a number of days from Today. It is in History and of the normal class
// unless the row says otherwise.
struct Due
{
    int daysFromToday;
    qint32 weighting;
    const char* subject = "History";
    qint16 classV = ClassNormal;
};

} // namespace

// Lets a vector of deadlines be a data column.
Q_DECLARE_METATYPE(std::vector<Due>)

class TestWorkload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three subjects for every test; Hidden is made invisible so its work can be shown to be left
    // out.
    void init()
    {
        ResetPlanner();
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        auto hidden = MakeSubject(QStringLiteral("Hidden"));
        hidden->Invisible = true;
        AddSubjectEntry(hidden);
    }

    // For the chosen week index, each row gives the expected number of deadlines, the number of
    // heavy ones, the total weighting, the number of distinct subjects and whether the week is a
    // clash.
    void weeksAhead_data()
    {
        QTest::addColumn<std::vector<Due>>("work");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("deadlines");
        QTest::addColumn<int>("heavy");
        QTest::addColumn<int>("weighting");
        QTest::addColumn<int>("subjects");
        QTest::addColumn<bool>("clash");

        QTest::newRow("empty") << std::vector<Due>{} << 0 << 0 << 0 << 0 << 0 << false;
        // Week 0 runs from Monday 7 to Sunday 13 December. Days 0 and 1 fall inside it, while day
        // -1 is before today and is dropped, which leaves 2 deadlines weighing 15.
        QTest::newRow("one this week, from today on")
            << std::vector<Due>{{0, 10}, {1, 5}, {-1, 40}} << 0 << 2 << 0 << 15 << 1 << false;
        // Day 1 is Sunday 13, which is still week 0. Days 2 and 8, Monday 14 and Sunday 20, make
        // week 1.
        QTest::newRow("next week starts on Monday")
            << std::vector<Due>{{1, 10}, {2, 10}, {8, 10}} << 1 << 2 << 0 << 20 << 1 << false;
        QTest::newRow("a clash by count")
            << std::vector<Due>{{2, 5}, {3, 5, "Art"}, {4, 5}} << 1 << 3 << 0 << 15 << 2 << true;
        // Under the default rule 20 counts as heavy, and two heavy deadlines make a clash.
        QTest::newRow("a clash by heavy deadlines")
            << std::vector<Due>{{2, 20}, {5, 35, "Art"}} << 1 << 2 << 2 << 55 << 2 << true;
        // 19 is not heavy, so only one deadline here is heavy, and two deadlines alone are below
        // the count that clashes.
        QTest::newRow("one heavy is no clash")
            << std::vector<Due>{{2, 20}, {5, 19, "Art"}} << 1 << 2 << 1 << 39 << 2 << false;
        // Neither special weighting adds to the total, but all three deadlines count, and three is
        // enough for a clash.
        QTest::newRow("unknown and blank weightings count as deadlines, not effort")
            << std::vector<Due>{{2, WeightingUnknown}, {3, WeightingNone}, {4, 10}} << 1 << 3 << 0
            << 10 << 1 << true;
        // Only the urgent Art deadline remains; at 50 it is heavy, but it is alone.
        QTest::newRow("hidden subjects, complete and delivered work are left out")
            << std::vector<Due>{{2, 50, "Hidden"},
                                {3, 50, "History", ClassComplete},
                                {4, 50, "Art", ClassDelivered},
                                {5, 50, "Art", ClassUrgent}}
            << 1 << 1 << 1 << 50 << 1 << false;
        // Day 72 is Monday 22 February, the Monday of week index 11.
        QTest::newRow("the last of the twelve weeks")
            << std::vector<Due>{{2 + 7 * 10, 30}} << 11 << 1 << 1 << 30 << 1 << false;
    }
    void weeksAhead()
    {
        QFETCH(std::vector<Due>, work);
        QFETCH(int, week);
        for (const Due& due : work) {
            auto project = MakeProject(QStringLiteral("Work"), QString::fromLatin1(due.subject),
                                       DayNumberOf(Today.addDays(due.daysFromToday)), due.classV);
            project->Weighting = due.weighting;
            AddProjectEntry(project);
        }
        const std::vector<WorkloadWeek> ahead = WorkloadAhead(Today, ClashRule{});
        // With no deadline beyond them, there are WorkloadWeeks weeks, and the first starts on the
        // Monday of today's week even though today is a Saturday.
        QCOMPARE(int(ahead.size()), WorkloadWeeks);
        QCOMPARE(ahead[0].monday, QDate(2026, 12, 7));
        QCOMPARE(ahead[11].monday, QDate(2027, 2, 22));
        const WorkloadWeek& chosen = ahead[size_t(week)];
        QTEST(int(chosen.projects.size()), "deadlines");
        QTEST(chosen.heavy, "heavy");
        QTEST(int(chosen.weighting), "weighting");
        QTEST(int(chosen.subjects.size()), "subjects");
        QTEST(chosen.clash, "clash");
    }

    // The weeks run on through the last open deadline (a term's heaviest
    // week may be its last), but not for ever.
    void theWeeksRunThroughTheLastDeadline_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<int>("weeks");
        QTest::newRow("nothing due") << QDate() << WorkloadWeeks;
        QTest::newRow("inside twelve weeks") << QDate(2027, 1, 4) << WorkloadWeeks;
        QTest::newRow("the Sunday of the twelfth week") << QDate(2027, 2, 28) << WorkloadWeeks;
        // Monday 1 March opens a thirteenth week, so one week is added.
        QTest::newRow("the Monday after") << QDate(2027, 3, 1) << WorkloadWeeks + 1;
        // Sunday 14 March closes the week that starts on 8 March, the fourteenth counted from 7
        // December.
        QTest::newRow("the end of term") << QDate(2027, 3, 14) << 14;
        // The length is capped at MostWorkloadWeeks however far away the date is.
        QTest::newRow("a date typed far out") << QDate(2100, 1, 1) << MostWorkloadWeeks;
    }
    void theWeeksRunThroughTheLastDeadline()
    {
        QFETCH(QDate, due);
        // The "nothing due" row adds no open deadline, leaving only the delivered one.
        if (due.isValid())
            AddProjectEntry(
                MakeProject(QStringLiteral("Far"), QStringLiteral("Art"), DayNumberOf(due)));
        // Delivered and past work do not lengthen it.
        auto delivered = MakeProject(QStringLiteral("Old"), QStringLiteral("Art"),
                                     DayNumberOf(QDate(2027, 6, 1)), ClassDelivered);
        AddProjectEntry(delivered);
        const std::vector<WorkloadWeek> ahead = WorkloadAhead(Today, ClashRule{});
        QTEST(int(ahead.size()), "weeks");
        // Left out for the 2100 row, whose deadline lies past the capped weeks. Otherwise exactly
        // the one open deadline appears, and the delivered one never does.
        if (due.isValid() && due.year() < 2100) {
            int shown = 0;
            for (const WorkloadWeek& week : ahead)
                shown += int(week.projects.size());
            QCOMPARE(shown, 1);
        }
    }

    void theThresholdsAreTheUsers()
    {
        // Two Art deadlines weighing 15 each, on Monday and Tuesday of week 1.
        for (int day : {2, 3}) {
            auto project = MakeProject(QStringLiteral("Work"), QStringLiteral("Art"),
                                       DayNumberOf(Today.addDays(day)));
            project->Weighting = 15;
            AddProjectEntry(project);
        }
        // Under the default rule neither 15 is heavy, and two deadlines are too few to clash.
        QVERIFY(!WorkloadAhead(Today, ClashRule{})[1].clash);
        // Going by these two rules, the first field lowers the count that clashes to 2.
        QVERIFY(WorkloadAhead(Today, ClashRule{2, 2, 20})[1].clash);
        // Here 15 becomes heavy, so both deadlines are heavy and two heavy ones clash.
        QVERIFY(WorkloadAhead(Today, ClashRule{3, 2, 15})[1].clash);
    }

    // What the project editor says while a date is typed.
    void theCrowdInAWeek()
    {
        // IDs 10, 11 and 12 get weightings 25, 30 and 5, all due Tuesday 15 December in week 1.
        qint16 id = 10;
        for (qint32 weighting : {25, 30, 5}) {
            auto project = MakeProject(QStringLiteral("Work"), QStringLiteral("Art"),
                                       DayNumberOf(Today.addDays(3)));
            project->Weighting = weighting;
            project->ID = id++;
            AddProjectEntry(project);
        }
        // The one being edited is known by its ID, not by its place.
        const WeekCrowd editing =
            CrowdInWeekOf(DayNumberOf(Today.addDays(4)), false, 12, ClashRule{});
        // Day 4 is Wednesday of the same week. Leaving out ID 12 leaves 25 and 30, both heavy, so
        // the two heavy ones make a clash.
        QCOMPARE(editing.others, 2);
        QCOMPARE(editing.heavyOthers, 2);
        QVERIFY(editing.clash);
        const WeekCrowd light =
            CrowdInWeekOf(DayNumberOf(Today.addDays(4)), false, 10, ClashRule{});
        // Leaving out ID 10 leaves 30 and 5, so only one is heavy.
        QCOMPARE(light.others, 2);
        QCOMPARE(light.heavyOthers, 1);
        QVERIFY(light.clash); // three deadlines with the one being edited
        const WeekCrowd elsewhere =
            CrowdInWeekOf(DayNumberOf(Today.addDays(10)), true, std::nullopt, ClashRule{});
        QCOMPARE(elsewhere.others, 0);
        QVERIFY(!elsewhere.clash);
    }
};

QTEST_GUILESS_MAIN(TestWorkload)
#include "tst_workload.moc"
