// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarExport.h"
#include "calendar/CalendarFetch.h"
#include "calendar/ImportPlan.h"
#include "model/DayNumbers.h"
#include "model/StoredText.h"
#include "model/Tables.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace MainM;

namespace {

// Every plan here is made against this fixed day, so whether an item counts as past, and so
// whether it starts ticked, depends on it alone: Today.addDays(-1), 11 Dec 2026, is past, and
// Today itself is not.
const QDate Today(2026, 12, 12);
const QString Feed =
    QStringLiteral("https://platform.example.edu/calendar/export.ics?token=s3cret");

// Only uid, name, due and category are set, and everything else keeps its default. An empty
// category gives an item with none, which then goes in the subject chosen for the import.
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

// A file path as a second source beside Feed: the version tests plan against it, and the removals
// test reads the same UIDs from it first and from Feed after.
const QString Download = QStringLiteral("/home/student/Downloads/calendar.ics");

// Plans and applies in one step, keeping the plan's own ticks. "Imported" is passed as the subject
// chosen for items without a category.
ImportOutcome Import(const std::vector<CalendarItem>& items, bool allDates = false,
                     const QString& source = Feed)
{
    return ApplyImport(
        PlanImport({items, {}}, source, QStringLiteral("Imported"), DayNumberOf(Today), allDates));
}

// An invalid QDateTime for revised means the item carries no revision; the version test's at(-1)
// gives exactly that.
CalendarItem Versioned(CalendarItem item, int sequence, const QDateTime& revised)
{
    item.sequence = sequence;
    item.revised = revised;
    return item;
}

// Returns the first project in Projects whose name matches exactly, or null when none does.
std::shared_ptr<ProjectDef> Named(const QString& name)
{
    for (const auto& project : Projects) {
        if (project->PName == name)
            return project;
    }
    return nullptr;
}

} // namespace

// Runs without a GUI (QTEST_GUILESS_MAIN) and checks planning and applying imports straight on the
// planner's global tables.
class TestImportPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so tables read by the checks such as Projects,
    // CalendarOrigins and DeclinedItems carry nothing over from the test before.
    void init() { ResetPlanner(); }

    // Another store's export comes in whole, and again adds nothing.
    void exportIntoAnEmptyStore()
    {
        // These projects are never added to the planner: they are only the input to
        // ExportCalendar, and afterwards the reference that the imported projects are compared
        // with.
        std::vector<std::shared_ptr<ProjectDef>> exported;
        // The rows carry awkward values: a comma in a name, notes with '|' and doubled quotes, a
        // note that is only '|', and the two special weightings.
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
        // The ID also sets the due day, so row k is due Today + 40 + k days; all four lie ahead
        // and start ticked.
        qint16 id = 40;
        for (const auto& row : rows) {
            auto project = MakeProject(QString::fromUtf8(row.name), QStringLiteral("Art, Design"),
                                       DayNumberOf(Today.addDays(id)), row.classV);
            project->ID = id++;
            project->Weighting = row.weighting;
            project->Description = QString::fromUtf8(row.notes);
            exported.push_back(project);
        }
        // The subject is given its colour before the export so that the colour travels in the
        // calendar; after the reset the import must make the subject again in teal.
        AddSubjectEntry(MakeSubject(QStringLiteral("Art, Design"), QColor(QStringLiteral("teal"))));
        const QByteArray calendar =
            ExportCalendar(exported, {CalendarForm::Events, QStringLiteral("elsewhere"),
                                      QStringLiteral("Duetide"), QDateTime::currentDateTimeUtc()});
        // The reset removes the subject and projects again, so the export comes into an empty
        // store.
        ResetPlanner();

        const CalendarReading reading = ReadCalendar(calendar, Today);
        // No subject is chosen here, since every item has the category "Art, Design".
        const ImportOutcome first =
            ApplyImport(PlanImport(reading, Feed, QString(), DayNumberOf(Today), false));
        QCOMPARE(first.added, 4);
        QCOMPARE(first.newSubjects, QStringList{QStringLiteral("Art, Design")});
        QCOMPARE(Subjects.at(0)->Colour->getColor(), QColor(QStringLiteral("teal")));
        // ProjectCount holds the last index, not the number of projects: four projects give 3, and
        // one gives 0, as the later tests show.
        QCOMPARE(ProjectCount, 3);
        // Index i on both sides compares the same project, so the import keeps the calendar's
        // order.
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

        // Even with all dates allowed, nothing is ticked again, because each item matches what was
        // taken.
        const ImportPlan again = PlanImport(reading, Feed, QString(), DayNumberOf(Today), true);
        for (const ImportCandidate& candidate : again.candidates) {
            QCOMPARE(candidate.status, ImportCandidate::Status::Unchanged);
            QVERIFY(!candidate.ticked);
        }
        QCOMPARE(ApplyImport(again).added, 0);
        QCOMPARE(ProjectCount, 3);
    }

    // The tick depends on the due day against Today and on allDates; the past flag depends on the
    // date alone.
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
        // QTEST compares the value against the row's "ticked" column.
        QTEST(plan.candidates.at(0).ticked, "ticked");
        QCOMPARE(plan.candidates.at(0).past, due < Today);
    }

    void itemsWithoutCategoryGoInTheChosenSubject()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        // The chosen subject "history" finds "History" whatever its letter case; the item with no
        // category goes in it, and CHEM becomes a new subject.
        const ImportPlan plan =
            PlanImport({{Item("a", "Essay", Today, ""), Item("b", "Lab", Today, "CHEM")}, {}}, Feed,
                       QStringLiteral("history"), DayNumberOf(Today), false);
        QCOMPARE(NewSubjects(plan), QStringList{QStringLiteral("CHEM")});
        ApplyImport(plan);
        QCOMPARE(Named(QStringLiteral("Essay"))->Subject, QStringLiteral("History"));
        // SubjectCount is also a last index: 1 means two subjects, History and the new CHEM.
        QCOMPARE(SubjectCount, 1);
        // The subject made by the import gets a colour other than the existing one.
        QVERIFY(Subjects[1]->Colour->getColor() != Subjects[0]->Colour->getColor());
    }

    // The calendar's changes come in; the user's own changes stay.
    void refreshUpdatesWhatTheUserLeftAlone()
    {
        Import({Item("a", "Essay", Today.addDays(10)), Item("b", "Lab", Today.addDays(20))});
        // The user renames one project; the calendar then renames and moves it as well.
        Named(QStringLiteral("Lab"))->PName = QStringLiteral("Lab (my name)");

        // The calendar moves Essay from day 10 to day 12, and renames Lab "Lab report" while
        // moving it from day 20 to day 21.
        const ImportPlan plan = PlanImport(
            {{Item("a", "Essay", Today.addDays(12)), Item("b", "Lab report", Today.addDays(21))},
             {}},
            Feed, QString(), DayNumberOf(Today), false);
        QCOMPARE(plan.candidates.at(0).status, ImportCandidate::Status::Changed);
        const ImportOutcome outcome = ApplyImport(plan);
        QCOMPARE(outcome.added, 0);
        // Both count as updated, yet Lab keeps the user's name and takes only the new due date, as
        // the lookup below shows.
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
        // Removing the project frees its ID; the stranger then takes that same ID.
        RemoveProjectEntry(0);
        auto stranger = MakeProject(QStringLiteral("Poster"), QStringLiteral("Art"),
                                    DayNumberOf(Today.addDays(3)), ClassNormal);
        stranger->ID = id;
        AddProjectEntry(stranger);

        const ImportPlan plan = PlanImport({{Item("a", "Essay", Today.addDays(11))}, {}}, Feed,
                                           QString(), DayNumberOf(Today), false);
        // The project holding the ID is not the one the calendar made, so the item is New and a
        // second project is made, leaving the stranger's name and date untouched.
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

        // b comes in cancelled and a is missing, so one is told cancelled and the other vanished,
        // yet both projects stay.
        const ImportOutcome told = Import({cancelled});
        QCOMPARE(told.cancelled, QStringList{QStringLiteral("Lab")});
        QCOMPARE(told.vanished, QStringList{QStringLiteral("Essay")});
        QCOMPARE(ProjectCount, 1);
        QVERIFY(ImportSummary(told).contains(QStringLiteral("No longer in the calendar: Essay")));

        // The same calendar again tells nothing and adds nothing.
        const ImportOutcome again = Import({cancelled});
        QVERIFY(again.cancelled.isEmpty());
        QVERIFY(again.vanished.isEmpty());
        QCOMPARE(again.added, 0);
    }

    void aProjectTypedInByHandIsNotDoubled()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("HIST101")));
        // Same name and due date, with a subject that differs only in letter case from the
        // category, so the item is matched to this project rather than added.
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
        // The same UID twice in one reading.
        const CalendarReading reading{
            {Item("a", "Essay", Today.addDays(5)), Item("a", "Essay", Today.addDays(5))}, {}};
        const ImportPlan first = PlanImport(reading, Feed, QString(), DayNumberOf(Today), false);
        // Both plans are made before either is applied, so the second still sees the item as new;
        // only applying it finds the project made meanwhile and adds nothing.
        const ImportPlan second = PlanImport(reading, Feed, QString(), DayNumberOf(Today), false);
        QCOMPARE(ApplyImport(first).added, 1); // the item twice in one calendar: once
        QCOMPARE(ApplyImport(second).added, 0);
        QCOMPARE(ProjectCount, 0);
        // A single record of origin for the one project made.
        QCOMPARE(CalendarOrigins.size(), size_t(1));
    }

    // A record of where a project came from that its save left behind (the
    // project was saved, the record was not) catches up with the project,
    // so that the calendar's next change is still taken.
    void aRecordLeftBehindCatchesUp()
    {
        Import({Item("a", "Essay", Today.addDays(10))});
        // The project already holds the calendar's new date while its record still holds day 10.
        Named(QStringLiteral("Essay"))->DueDate =
            DayNumberOf(Today.addDays(12)); // as the calendar moved it
        // Nothing to update, but the record is brought to day 12, so the next move, to day 14, is
        // seen as a change and taken.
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
        // 19,990 items in each batch: the first fits, but the two together, 39,980, go past
        // 32,768. Due days run from 1 to 300 days ahead, so every item is ticked.
        for (int i = 0; i < 19990; ++i) {
            const QByteArray n = QByteArray::number(i);
            first.push_back(Item("a" + n, "A " + n, Today.addDays(1 + i % 300)));
            second.push_back(Item("b" + n, "B " + n, Today.addDays(1 + i % 300)));
        }
        QCOMPARE(Import(first).added, 19990);
        // Kept so the refused import can be shown to have left the records as they were.
        const auto origins = CalendarOrigins;
        const ImportOutcome refused = Import(second);
        QVERIFY(refused.error.contains(QStringLiteral("32,768")));
        QCOMPARE(refused.added, 0);
        // Still 19,990 projects (last index 19,989), each with its own ID.
        QCOMPARE(ProjectCount, 19989);
        QCOMPARE(CalendarOrigins, origins);
        QSet<qint16> ids;
        for (const auto& project : Projects)
            ids.insert(project->ID);
        QCOMPARE(ids.size(), 19990);
    }

    // The calendar's own versions decide: an older item never replaces the
    // newer one taken; without versions on both sides, the calendar's
    // change is taken.
    void olderVersionsNeverReplaceNewerOnes_data()
    {
        QTest::addColumn<int>("takenSequence");
        // -1 gives no revision at all; any other number gives that many hours after the moment
        // below.
        QTest::addColumn<int>("takenRevised"); // hours after a moment; -1 none
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("revised");
        QTest::addColumn<bool>("taken");
        QTest::newRow("higher sequence, earlier revision") << 1 << 10 << 2 << 5 << true;
        QTest::newRow("lower sequence, later revision") << 2 << 5 << 1 << 10 << false;
        QTest::newRow("same sequence, revised later") << 0 << 5 << 0 << 10 << true;
        QTest::newRow("same sequence, revised earlier") << 0 << 10 << 0 << 5 << false;
        QTest::newRow("same version, changed") << 3 << 5 << 3 << 5 << true;
        QTest::newRow("no versions at all") << 0 << -1 << 0 << -1 << true;
        QTest::newRow("revision on one side only") << 0 << 10 << 0 << -1 << true;
    }
    void olderVersionsNeverReplaceNewerOnes()
    {
        QFETCH(int, takenSequence);
        QFETCH(int, takenRevised);
        QFETCH(int, sequence);
        QFETCH(int, revised);
        QFETCH(bool, taken);
        const QDateTime moment(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc());
        const auto at = [&moment](int hours) {
            return hours < 0 ? QDateTime() : moment.addSecs(hours * 3600);
        };
        // The first version is taken from Feed, due in 14 days; the second comes from Download,
        // due in 7, so the due date shows which one won.
        Import({Versioned(Item("a", "Essay", Today.addDays(14)), takenSequence, at(takenRevised))});
        const ImportPlan plan = PlanImport(
            {{Versioned(Item("a", "Essay", Today.addDays(7)), sequence, at(revised))}, {}},
            Download, QString(), DayNumberOf(Today), false);
        // An older item is marked Older and left unticked; a newer or unversioned one is Changed
        // and ticked.
        QCOMPARE(plan.candidates.at(0).status,
                 taken ? ImportCandidate::Status::Changed : ImportCandidate::Status::Older);
        QCOMPARE(plan.candidates.at(0).ticked, taken);
        const ImportOutcome outcome = ApplyImport(plan);
        QCOMPARE(Named(QStringLiteral("Essay"))->DueDate,
                 DayNumberOf(Today.addDays(taken ? 7 : 14)));
        QCOMPARE(outcome.older, taken ? 0 : 1);
        QCOMPARE(ImportSummary(outcome).contains(QLatin1String("older than the version")), !taken);
        // The version kept is the newer one.
        QCOMPARE(CalendarOrigins.at(0).sequence, std::max(sequence, takenSequence));
    }

    // An older calendar saying an item is cancelled does not cancel the
    // newer one.
    void anOlderCancellationIsNotTold()
    {
        // Sequence 2 with no revision; the cancellation below carries sequence 1, so it is older
        // and is counted, not told.
        Import({Versioned(Item("a", "Essay", Today.addDays(14)), 2, {})});
        CalendarItem cancelled = Versioned(Item("a", "Essay", Today.addDays(14)), 1, {});
        cancelled.cancelled = true;
        const ImportOutcome outcome = Import({cancelled}, false, Download);
        QVERIFY(outcome.cancelled.isEmpty());
        QCOMPARE(outcome.older, 1);
    }

    // What the user unticked stays out of every later import, a refresh's
    // too, until the user ticks it.
    void whatTheUserLeftOutStaysOut()
    {
        const std::vector<CalendarItem> items{Item("a", "Essay", Today.addDays(5)),
                                              Item("b", "Quiz", Today.addDays(6)),
                                              Item("c", "Old", Today.addDays(-6))};
        ImportPlan preview = PlanImport({items, {}}, Feed, QString(), DayNumberOf(Today), false);
        // Only unticking an item that would be ticked records it in DeclinedItems.
        preview.candidates[1].ticked = false;
        QCOMPARE(ApplyImport(preview).added, 1);
        QCOMPARE(DeclinedItems.size(), size_t(1));
        QCOMPARE(DeclinedItems[0].uid, QStringLiteral("b"));

        const ImportPlan refresh =
            PlanImport({items, {}}, Feed, QString(), DayNumberOf(Today), false);
        // A refresh keeps the declined item out without being told to.
        QCOMPARE(refresh.candidates[1].status, ImportCandidate::Status::Declined);
        QVERIFY(!refresh.candidates[1].ticked);
        QCOMPARE(refresh.candidates[2].status, ImportCandidate::Status::New); // past: not declined
        QCOMPARE(ApplyImport(refresh).added, 0);

        ImportPlan chosen = PlanImport({items, {}}, Feed, QString(), DayNumberOf(Today), false);
        // Ticking it again takes it in and clears its record.
        chosen.candidates[1].ticked = true;
        QCOMPARE(ApplyImport(chosen).added, 1);
        QVERIFY(DeclinedItems.empty());
    }

    // An item is known by its UID whichever way it came: from a file first,
    // then from a subscription. Its removal and its cancellation are told
    // once, and not again at the starts that follow.
    void removalsAreToldOnceWhicheverWayTheItemCame()
    {
        CalendarItem quiz = Item("b", "Quiz", Today.addDays(6));
        // The same UIDs come first from the file, then from the feed; the second import matches
        // them rather than adding them again.
        Import({Item("a", "Essay", Today.addDays(5)), quiz, Item("c", "Lab", Today.addDays(7))},
               false, Download);
        Import({Item("a", "Essay", Today.addDays(5)), quiz, Item("c", "Lab", Today.addDays(7))});
        quiz.cancelled = true;
        // The quiz is now cancelled and the lab is gone from the calendar.
        const ImportOutcome told = Import({Item("a", "Essay", Today.addDays(5)), quiz});
        QCOMPARE(told.cancelled, QStringList{QStringLiteral("Quiz")});
        QCOMPARE(told.vanished, QStringList{QStringLiteral("Lab")});
        // Three more imports of the same calendar, standing for later starts, tell nothing.
        for (int start = 0; start < 3; ++start) {
            const ImportOutcome again = Import({Item("a", "Essay", Today.addDays(5)), quiz});
            QVERIFY(again.cancelled.isEmpty());
            QVERIFY(again.vanished.isEmpty());
            QVERIFY(RefreshSummary(again).isEmpty());
        }
        QCOMPARE(ProjectCount, 2); // told, never removed
    }

    // Each change a refresh makes is told, old to new.
    void theRefreshTellsWhatChanged()
    {
        // The C locale fixes the month names the change texts are checked against, such as "Mar".
        QLocale::setDefault(QLocale::c());
        Import({Item("a", "Essay", QDate(2027, 3, 14)), Item("b", "Lab", QDate(2027, 3, 20))});
        const ImportOutcome outcome = Import({Item("a", "Essay", QDate(2027, 3, 21)),
                                              Item("b", "Lab report", QDate(2027, 3, 20)),
                                              Item("c", "Poster", QDate(2027, 4, 1))});
        // Only Essay and Lab changed; Poster is new, so it is missing from the changes and appears
        // as "New:" in the summary.
        QCOMPARE(outcome.changes, QStringList({QStringLiteral("Essay: 14 Mar → 21 Mar"),
                                               QStringLiteral("Lab: Lab → Lab report")}));
        QCOMPARE(RefreshSummary(outcome),
                 QStringLiteral("Essay: 14 Mar → 21 Mar\nLab: Lab → Lab report\nNew: Poster"));
        QVERIFY(RefreshSummary(Import({Item("a", "Essay", QDate(2027, 3, 21)),
                                       Item("b", "Lab report", QDate(2027, 3, 20)),
                                       Item("c", "Poster", QDate(2027, 4, 1))}))
                    .isEmpty());

        // The window's old and new values.
        const ImportPlan plan = PlanImport({{Item("a", "Essay", QDate(2028, 1, 9))}, {}}, Feed,
                                           QString(), DayNumberOf(Today), false);
        // before and after hold the taken and incoming values; with the two years different,
        // ChangeText shows the years too.
        QCOMPARE(plan.candidates[0].before.dueDate, DayNumberOf(QDate(2027, 3, 21)));
        QCOMPARE(plan.candidates[0].after.dueDate, DayNumberOf(QDate(2028, 1, 9)));
        QCOMPARE(ChangeText(plan.candidates[0].before, plan.candidates[0].after),
                 QStringLiteral("Essay: 21 Mar 2027 → 9 Jan 2028"));
    }

    // The subject the user chose for a course code is kept for that
    // calendar, and found for the same code elsewhere; a category in another
    // letter case joins its subject.
    void courseCodesGoInTheSubjectsChosen()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        AddSubjectEntry(MakeSubject(QStringLiteral("Chemistry")));
        // A choice is kept per source and course code.
        ChooseCourseSubject(Feed, QStringLiteral("HIST119.2026/2027.1.93"),
                            QStringLiteral("History"));
        // Chosen under Download, yet an import from Feed still finds it by the same code.
        ChooseCourseSubject(Download, QStringLiteral("CHEM 200 01"), QStringLiteral("Chemistry"));
        const std::vector<CalendarItem> items{
            Item("a", "Essay", Today.addDays(5), "HIST119.2026/2027.1.93"),
            Item("b", "Lab", Today.addDays(5), "CHEM 200 01"),
            Item("c", "Trip", Today.addDays(5), "history"),
            Item("d", "Talk", Today.addDays(5), "ART101")};
        const ImportPlan plan = PlanImport({items, {}}, Feed, QString(), DayNumberOf(Today), false);
        QCOMPARE(plan.candidates[0].subject, QStringLiteral("History"));
        QCOMPARE(plan.candidates[1].subject, QStringLiteral("Chemistry"));
        QCOMPARE(plan.candidates[2].subject, QStringLiteral("History"));
        // ART101 has no subject chosen and none by that name, so it becomes a new subject.
        QCOMPARE(plan.candidates[3].subject, QStringLiteral("ART101"));
        QCOMPARE(NewSubjects(plan), QStringList{QStringLiteral("ART101")});
        ApplyImport(plan);
        QCOMPARE(Named(QStringLiteral("Trip"))->Subject, QStringLiteral("History"));

        // An empty subject removes the choice for that source and code.
        ChooseCourseSubject(Feed, QStringLiteral("HIST119.2026/2027.1.93"), QString());
        QVERIFY(CourseSubjectOf(CourseSubjects, Feed, QStringLiteral("HIST119.2026/2027.1.93"))
                    .isEmpty());
    }

    void addressesAreShownWithoutTheirSecrets_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        // Query, path, user and password are cut from web addresses, leaving scheme and host; a
        // file path is shown whole.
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

// QTEST_GUILESS_MAIN makes a core application only, so no window can open in these tests.
QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
