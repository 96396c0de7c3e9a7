// SPDX-License-Identifier: GPL-3.0-or-later
// Marks typed where the student types them, kept in the store, shown in the
// Marks window, agreed on by the command line, and carried through
// delivery, a subject's rename and a restore.
#include "archive/Archive.h"
#include "archive/ArchiveF.h"
#include "calendar/CalendarExport.h"
#include "calendar/CalendarImport.h"
#include "editors/ProjPropF.h"
#include "editors/ProjectEditing.h"
#include "editors/SubjectEditing.h"
#include "marks/Marks.h"
#include "marks/MarksF.h"
#include "model/DayNumbers.h"
#include "model/MarkRecords.h"
#include "model/Tables.h"
#include "store/MarksFile.h"
#include "store/ProjectsFile.h"
#include "store/SubjectsFile.h"
#include "support/TestSupport.h"
#include "windows/MenuButF.h"
#include "windows/MenuF.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace MainM;

namespace {

const QDate Today(2026, 12, 13);

// Replaces the field's text by key presses, as a user would, so the text goes through the field's
// key handling instead of setText.
void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Makes a History project due daysAhead days after Today with the given weighting and adds it to
// the project table. The returned pointer lets a test change it afterwards, as with ClassV below.
std::shared_ptr<ProjectDef> Add(const QString& name, qint32 weighting, int daysAhead)
{
    auto project = MakeProject(name, QStringLiteral("History"), DayNumberOf(Today) + daysAhead);
    project->Weighting = weighting;
    AddProjectEntry(project);
    return project;
}

} // namespace

// Each test starts a planner on Today with one subject, History, saved to the store, and stops it
// at cleanup.
class TestMarksWindows : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

    // Returns the text of one cell of the Marks window's standings table. The columns, as checked
    // below, are subject, average, open, target and needed.
    QString Cell(MarksF* window, int row, int column)
    {
        return window->StandingTbl->item(row, column)->text();
    }

private Q_SLOTS:
    void init()
    {
        m_planner.Start(Today);
        AddSubjectEntry(MakeSubject(QStringLiteral("History"), QColor(200, 40, 40)));
        SaveSubjects();
    }
    void cleanup() { m_planner.Stop(); }

    void typedMarksAreKeptShownAndAgreedOn()
    {
        const auto essay = Add(QStringLiteral("Essay"), 20, 5);
        const auto source = Add(QStringLiteral("Source work"), 30, 9);
        Add(QStringLiteral("Exam"), 50, 40);
        SaveProjects();

        // In the project editor: a mark that does not read is refused there.
        WhenModal<ProjPropF>([](ProjPropF* editor) {
            // A mark that does not read as a number keeps the editor open after Done.
            Type(editor->MarkTxt, QStringLiteral("eighty"));
            QTest::mouseClick(editor->DoneBut, Qt::LeftButton);
            QVERIFY(editor->isVisible());
            Type(editor->MarkTxt, QStringLiteral("80"));
            QTest::mouseClick(editor->DoneBut, Qt::LeftButton);
        });
        // EditProject shows the editor modally, and the handler above drives it.
        EditProject(essay->ID);
        // Marks are kept in tenths: 80 is held as 800 and written to Marks.txt as 80.0.
        QCOMPARE(MarkOf(essay->ID), std::optional<Tenths>(800));
        QVERIFY(m_planner.ReadStore(QStringLiteral("Marks.txt")).contains("\t80.0\r\n"));

        // In Delivered work, after delivery.
        source->ClassV = ClassDelivered;
        // Only Source work is delivered, so the Delivered work list should hold a single row.
        SaveProjects();
        ArchiveF* archive = ArchiveF::Show();
        // QTRY_VERIFY keeps checking until the list holds that one delivered project.
        QTRY_VERIFY(archive->ProjectsList->topLevelItemCount() == 1);
        archive->ProjectsList->setCurrentItem(archive->ProjectsList->topLevelItem(0));
        QVERIFY(archive->MarkTxt->isEnabled());
        Type(archive->MarkTxt, QStringLiteral("60"));
        // Return in the mark field stores the mark as 600 tenths, and column 4 of the row then
        // shows 60%.
        QTest::keyClick(archive->MarkTxt, Qt::Key_Return);
        QCOMPARE(MarkOf(source->ID), std::optional<Tenths>(600));
        QCOMPARE(archive->ProjectsList->topLevelItem(0)->text(4), QStringLiteral("60%"));
        archive->close();

        // (80×20 + 60×30) / 50 = 68; open 50; target 70: (7000 − 3400) / 50 = 72.
        // Opened as a user opens it: the menu panel's Marks button.
        const auto marksShown = [] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
                return qobject_cast<MarksF*>(window) && window->isVisible();
            });
        };
        // The Marks window must not be up beforehand, so the check after the click proves that the
        // button opened it.
        QVERIFY(!marksShown());
        MenuF::Show(MenuButF::Get());
        QTest::mouseClick(MenuF::Current()->MarksBut, Qt::LeftButton);
        QVERIFY(marksShown());
        MarksF* marks = MarksF::Show();
        QCOMPARE(Cell(marks, 0, 0), QStringLiteral("History"));
        QCOMPARE(Cell(marks, 0, 1), QStringLiteral("68%"));
        QCOMPARE(Cell(marks, 0, 2), QStringLiteral("50%"));
        // Setting the target cell's text sets History's target to 70. The needed column is polled
        // until it reads 72.0%, and Marks.txt then holds the target line.
        marks->StandingTbl->item(0, 3)->setText(QStringLiteral("70"));
        QTRY_COMPARE(Cell(marks, 0, 4), QStringLiteral("72.0%"));
        QVERIFY(m_planner.ReadStore(QStringLiteral("Marks.txt")).contains("target\tHistory\t70.0"));

        // The command line reads the same store to the same figures.
        QProcess cli;
        // The program under test is found through the DUETIDE_BINARY environment variable. --store
        // points it at the running planner's store folder.
        cli.start(QString::fromLocal8Bit(qgetenv("DUETIDE_BINARY")),
                  {QStringLiteral("--marks"), QStringLiteral("--json"), QStringLiteral("--store"),
                   m_planner.StorePath(QString())});
        // Waits up to 60 seconds for the command to finish.
        QVERIFY(cli.waitForFinished(60000));
        const QByteArray printed = cli.readAllStandardOutput();
        const QJsonArray standings = QJsonDocument::fromJson(printed).array();
        // If this check fails, the message shows what the program wrote to both of its outputs.
        QVERIFY2(standings.size() == 1, (printed + cli.readAllStandardError()).constData());
        const QJsonObject history = standings.at(0).toObject();
        QCOMPARE(history.value(QStringLiteral("subject")).toString(), QStringLiteral("History"));
        QCOMPARE(history.value(QStringLiteral("average")).toDouble(), 68.0);
        QCOMPARE(history.value(QStringLiteral("open")).toInt(), 50);
        QCOMPARE(history.value(QStringLiteral("target")).toDouble(), 70.0);
        QCOMPARE(history.value(QStringLiteral("needed")).toDouble(), 72.0);
        marks->close();
    }

    // Exported with the project and read back by an import.
    void aMarkTravelsInACalendar()
    {
        const auto essay = Add(QStringLiteral("Essay"), 20, 5);
        // 785 tenths is 78.5%, a mark with a decimal. It must be written as X-DUETIDE-MARK:78.5
        // and come back from ReadCalendar as 785.
        SetMark(*essay, 785);
        const QByteArray calendar =
            ExportCalendar(Projects, {CalendarForm::Tasks, QStringLiteral("store"),
                                      QStringLiteral("Marks"), QDateTime::currentDateTimeUtc()});
        QVERIFY2(calendar.contains("X-DUETIDE-MARK:78.5"), calendar.constData());
        const CalendarReading reading = ReadCalendar(calendar, Today);
        QCOMPARE(reading.items.size(), size_t(1));
        QCOMPARE(reading.items.front().mark, std::optional<qint16>(785));
    }

    // Delivered, its subject renamed, restored: the mark stays with it.
    void aMarkFollowsItsProject()
    {
        const auto essay = Add(QStringLiteral("Essay"), 20, 5);
        SetMark(*essay, 785);
        essay->ClassV = ClassDelivered;
        SaveProjects();
        // The marks are saved to their own file and read back after the planner restarts, so
        // everything below works from the stored marks.
        SaveMarksFile();
        m_planner.Restart();
        LoadMarksFile();
        // The rename is made in the marks, and a subject of the new name is added, before the
        // archive is read. The 78.5 average under Ancient History shows that the mark moved with
        // the rename.
        RenameSubjectInMarks(QStringLiteral("History"), QStringLiteral("Ancient History"));
        AddSubjectEntry(MakeSubject(QStringLiteral("Ancient History"), QColor(20, 40, 200)));
        const ArchiveReading archive = ReadArchive();
        QCOMPARE(archive.projects.size(), size_t(1));
        const std::vector<SubjectStanding> standings = AllStandings(archive.projects);
        const auto ancient = std::find_if(standings.begin(), standings.end(), [](const auto& s) {
            return s.subject == QStringLiteral("Ancient History");
        });
        QVERIFY(ancient != standings.end());
        QCOMPARE(ancient->standing.average, std::optional<double>(78.5));

        // Its ID taken meanwhile: restored under another, the mark along.
        const auto taker = Add(QStringLiteral("Newcomer"), 10, 3);
        // Newcomer takes the delivered project's ID. Restoring must therefore choose another ID
        // and move the mark to it.
        taker->ID = archive.projects.front()->ID;
        const auto restored = RestoreProject(*archive.projects.front());
        QVERIFY(restored->ID != taker->ID);
        QCOMPARE(MarkOf(restored->ID), std::optional<Tenths>(785));
        QCOMPARE(restored->Subject, QStringLiteral("Ancient History"));
        // The mark must not land on the project that now holds the old ID.
        QVERIFY(!MarkOf(taker->ID));
    }
};

QTEST_MAIN(TestMarksWindows)
#include "tst_markswindows.moc"
