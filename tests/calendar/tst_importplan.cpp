// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarExport.h"
#include "calendar/CalendarFetch.h"
#include "calendar/ImportPlan.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QTest>

using namespace MainM;

namespace {

const QDate Today(2026, 12, 12);
const QString Feed =
    QStringLiteral("https://platform.example.edu/calendar/export.ics?token=s3cret");

CalendarItem Item(const QByteArray& uid, const QByteArray& name, QDate due,
                  const char* category = "HIST101")
{
    CalendarItem item;
    item.uid = QString::fromUtf8(uid);
    item.name = QString::fromUtf8(name);
    item.due = due;
    item.category = QString::fromUtf8(category);
    return item;
}

ImportOutcome Import(const std::vector<CalendarItem>& items, bool allDates = false)
{
    return ApplyImport(
        PlanImport({items, {}}, Feed, QStringLiteral("Imported"), DayNumberOf(Today), allDates));
}

std::shared_ptr<ProjectDef> Named(const QString& name)
{
    for (const auto& project : Projects) {
        if (project->PName == name)
            return project;
    }
    return nullptr;
}

} // namespace

class TestImportPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ResetPlanner(); }

    // Another store's export comes in whole, and again adds nothing.
    void exportIntoAnEmptyStore()
    {
        std::vector<std::shared_ptr<ProjectDef>> exported;
        const struct
        {
            const char* name;
            qint16 classV;
            qint32 weighting;
            const char* notes;
        } rows[] = {
            {"Essay, part 1", ClassNormal, 25, "First line|''quoted'', with a comma"},
            {"Lab", ClassImportant, WeightingUnknown, ""},
            {"Poster", ClassUrgent, WeightingNone, "|"},
            {"Model", ClassComplete, 0, "x"},
        };
        qint16 id = 40;
        for (const auto& row : rows) {
            auto project = MakeProject(QString::fromUtf8(row.name), QStringLiteral("Art, Design"),
                                       DayNumberOf(Today.addDays(id)), row.classV);
            project->ID = id++;
            project->Weighting = row.weighting;
            project->Description = QString::fromUtf8(row.notes);
            exported.push_back(project);
        }
        AddSubjectEntry(MakeSubject(QStringLiteral("Art, Design"), QColor(QStringLiteral("teal"))));
        const QByteArray calendar =
            ExportCalendar(exported, {CalendarForm::Events, QStringLiteral("elsewhere"),
                                      QStringLiteral("Duetide"), QDateTime::currentDateTimeUtc()});
        ResetPlanner();

        const CalendarReading reading = ReadCalendar(calendar, Today);
        const ImportOutcome first =
            ApplyImport(PlanImport(reading, Feed, QString(), DayNumberOf(Today), false));
        QCOMPARE(first.added, 4);
        QCOMPARE(first.newSubjects, QStringList{QStringLiteral("Art, Design")});
        QCOMPARE(Subjects.at(0)->Colour->getColor(), QColor(QStringLiteral("teal")));
        QCOMPARE(ProjectCount, 3);
        for (size_t i = 0; i < exported.size(); ++i) {
            const ProjectDef& in = *Projects[i];
            const ProjectDef& out = *exported[i];
            QCOMPARE(in.PName, out.PName);
            QCOMPARE(in.Subject, out.Subject);
            QCOMPARE(in.DueDate, out.DueDate);
            QCOMPARE(in.Weighting, out.Weighting);
            QCOMPARE(in.ClassV, out.ClassV);
            QCOMPARE(in.Description, out.Description);
        }

        const ImportPlan again = PlanImport(reading, Feed, QString(), DayNumberOf(Today), true);
        for (const ImportCandidate& candidate : again.candidates) {
            QCOMPARE(candidate.status, ImportCandidate::Status::Unchanged);
            QVERIFY(!candidate.ticked);
        }
        QCOMPARE(ApplyImport(again).added, 0);
        QCOMPARE(ProjectCount, 3);
    }

    void whatIsTickedAtFirst_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("allDates");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("due today") << Today << false << true;
        QTest::newRow("due later") << Today.addDays(30) << false << true;
        QTest::newRow("past") << Today.addDays(-1) << false << false;
        QTest::newRow("past, all dates") << Today.addDays(-1) << true << true;
    }
    void whatIsTickedAtFirst()
    {
        QFETCH(QDate, due);
        QFETCH(bool, allDates);
        const ImportPlan plan = PlanImport({{Item("a", "Essay", due)}, {}}, Feed, QString(),
                                           DayNumberOf(Today), allDates);
        QTEST(plan.candidates.at(0).ticked, "ticked");
        QCOMPARE(plan.candidates.at(0).past, due < Today);
    }

    void itemsWithoutCategoryGoInTheChosenSubject()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        const ImportPlan plan =
            PlanImport({{Item("a", "Essay", Today, ""), Item("b", "Lab", Today, "CHEM")}, {}}, Feed,
                       QStringLiteral("history"), DayNumberOf(Today), false);
        QCOMPARE(NewSubjects(plan), QStringList{QStringLiteral("CHEM")});
        ApplyImport(plan);
        QCOMPARE(Named(QStringLiteral("Essay"))->Subject, QStringLiteral("History"));
        QCOMPARE(SubjectCount, 1);
        QVERIFY(Subjects[1]->Colour->getColor() != Subjects[0]->Colour->getColor());
    }

    // The calendar's changes come in; the user's own changes stay.
    void refreshUpdatesWhatTheUserLeftAlone()
    {
        Import({Item("a", "Essay", Today.addDays(10)), Item("b", "Lab", Today.addDays(20))});
        Named(QStringLiteral("Lab"))->PName = QStringLiteral("Lab (my name)");

        const ImportPlan plan = PlanImport(
            {{Item("a", "Essay", Today.addDays(12)), Item("b", "Lab report", Today.addDays(21))},
             {}},
            Feed, QString(), DayNumberOf(Today), false);
        QCOMPARE(plan.candidates.at(0).status, ImportCandidate::Status::Changed);
        const ImportOutcome outcome = ApplyImport(plan);
        QCOMPARE(outcome.added, 0);
        QCOMPARE(outcome.updated, 2);
        QCOMPARE(ProjectCount, 1);
        QCOMPARE(Named(QStringLiteral("Essay"))->DueDate, DayNumberOf(Today.addDays(12)));
        const auto lab = Named(QStringLiteral("Lab (my name)"));
        QVERIFY(lab);
        QCOMPARE(lab->DueDate, DayNumberOf(Today.addDays(21)));
    }

    // An ID comes back once its project has gone; the calendar item must
    // not take over the new project that holds it.
    void aReusedIdIsNoticed()
    {
        Import({Item("a", "Essay", Today.addDays(10))});
        const qint16 id = Projects[0]->ID;
        RemoveProjectEntry(0);
        auto stranger = MakeProject(QStringLiteral("Poster"), QStringLiteral("Art"),
                                    DayNumberOf(Today.addDays(3)), ClassNormal);
        stranger->ID = id;
        AddProjectEntry(stranger);

        const ImportPlan plan = PlanImport({{Item("a", "Essay", Today.addDays(11))}, {}}, Feed,
                                           QString(), DayNumberOf(Today), false);
        QCOMPARE(plan.candidates.at(0).status, ImportCandidate::Status::New);
        ApplyImport(plan);
        QCOMPARE(stranger->PName, QStringLiteral("Poster"));
        QCOMPARE(stranger->DueDate, DayNumberOf(Today.addDays(3)));
        QCOMPARE(ProjectCount, 1);
    }

    // Imports never remove: gone and cancelled items are told once.
    void goneAndCancelledItemsAreToldOnce()
    {
        Import({Item("a", "Essay", Today.addDays(10)), Item("b", "Lab", Today.addDays(20))});
        CalendarItem cancelled = Item("b", "Lab", Today.addDays(20));
        cancelled.cancelled = true;

        const ImportOutcome told = Import({cancelled});
        QCOMPARE(told.cancelled, QStringList{QStringLiteral("Lab")});
        QCOMPARE(told.vanished, QStringList{QStringLiteral("Essay")});
        QCOMPARE(ProjectCount, 1);
        QVERIFY(ImportSummary(told).contains(QStringLiteral("No longer in the calendar: Essay")));

        const ImportOutcome again = Import({cancelled});
        QVERIFY(again.cancelled.isEmpty());
        QVERIFY(again.vanished.isEmpty());
        QCOMPARE(again.added, 0);
    }

    void aProjectTypedInByHandIsNotDoubled()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("HIST101")));
        AddProjectEntry(MakeProject(QStringLiteral("Essay"), QStringLiteral("hist101"),
                                    DayNumberOf(Today.addDays(5)), ClassNormal));
        const ImportOutcome outcome = Import({Item("a", "Essay", Today.addDays(5))});
        QCOMPARE(outcome.added, 0);
        // From then on it follows the calendar.
        QCOMPARE(Import({Item("a", "Essay", Today.addDays(6))}).updated, 1);
        QCOMPARE(Projects[0]->DueDate, DayNumberOf(Today.addDays(6)));
    }

    // Two imports planned from the same calendar before either is applied
    // (a refresh and a hand-over at once): the second makes nothing again.
    void anItemMadeMeanwhileIsNotMadeTwice()
    {
        const CalendarReading reading{
            {Item("a", "Essay", Today.addDays(5)), Item("a", "Essay", Today.addDays(5))}, {}};
        const ImportPlan first = PlanImport(reading, Feed, QString(), DayNumberOf(Today), false);
        const ImportPlan second = PlanImport(reading, Feed, QString(), DayNumberOf(Today), false);
        QCOMPARE(ApplyImport(first).added, 1); // the item twice in one calendar: once
        QCOMPARE(ApplyImport(second).added, 0);
        QCOMPARE(ProjectCount, 0);
        QCOMPARE(CalendarOrigins.size(), size_t(1));
    }

    // A record of where a project came from that its save left behind (the
    // project was saved, the record was not) catches up with the project,
    // so that the calendar's next change is still taken.
    void aRecordLeftBehindCatchesUp()
    {
        Import({Item("a", "Essay", Today.addDays(10))});
        Named(QStringLiteral("Essay"))->DueDate =
            DayNumberOf(Today.addDays(12)); // as the calendar moved it
        QCOMPARE(Import({Item("a", "Essay", Today.addDays(12))}).updated, 0);
        QCOMPARE(CalendarOrigins.at(0).dueDate, DayNumberOf(Today.addDays(12)));
        QCOMPARE(Import({Item("a", "Essay", Today.addDays(14))}).updated, 1);
        QCOMPARE(Named(QStringLiteral("Essay"))->DueDate, DayNumberOf(Today.addDays(14)));
    }

    // There are 32,768 IDs for open projects: an import that would need
    // more is refused whole, before anything changes.
    void anImportThatWouldRunOutOfIDsIsRefused()
    {
        std::vector<CalendarItem> first, second;
        for (int i = 0; i < 19990; ++i) {
            const QByteArray n = QByteArray::number(i);
            first.push_back(Item("a" + n, "A " + n, Today.addDays(1 + i % 300)));
            second.push_back(Item("b" + n, "B " + n, Today.addDays(1 + i % 300)));
        }
        QCOMPARE(Import(first).added, 19990);
        const auto origins = CalendarOrigins;
        const ImportOutcome refused = Import(second);
        QVERIFY(refused.error.contains(QStringLiteral("32,768")));
        QCOMPARE(refused.added, 0);
        QCOMPARE(ProjectCount, 19989);
        QCOMPARE(CalendarOrigins, origins);
        QSet<qint16> ids;
        for (const auto& project : Projects)
            ids.insert(project->ID);
        QCOMPARE(ids.size(), 19990);
    }

    void addressesAreShownWithoutTheirSecrets_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("token in the query") << Feed << "https://platform.example.edu/…";
        QTest::newRow("token in the path")
            << "https://calendar.example.com/ical/abc123secret/basic.ics"
            << "https://calendar.example.com/…";
        QTest::newRow("user and password") << "http://me:pw@example.org/cal.ics"
                                           << "http://example.org/…";
        QTest::newRow("file") << "/home/me/cal.ics"
                              << "/home/me/cal.ics";
    }
    void addressesAreShownWithoutTheirSecrets()
    {
        QFETCH(QString, address);
        QTEST(ShownAddress(address), "shown");
    }
};

QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
