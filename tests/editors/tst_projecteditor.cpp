// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/DateBox.h"
#include "editors/ProjPropF.h"
#include "editors/ProjectEditing.h"
#include "editors/SubjEdit.h"
#include "editors/SubjectEditing.h"
#include "list/DisplayList.h"
#include "list/MoreListF.h"
#include "list/ProjectF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "store/ProjectsFile.h"
#include "support/TestSupport.h"
#include "windows/MenuButF.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace MainM;

namespace {

// init starts the planner on this fixed date, and every expected text and day number in the tests
// is computed from it. For example, a new project's date box reads 11-Dec-2026, and Today + 3 is
// the due day used in the stored lines.
const QDate Today(2026, 12, 11);

// Replaces a line edit's whole text as a user would: select all, delete, then type key by key.
// Handlers that react to each change therefore run once per keystroke, as the crowded-week hint
// test relies on. With an empty text the field is simply left empty.
void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Clicks Done with the mouse instead of calling a slot, so the button's whole click path runs as
// for a user: date checking, storing, closing and any dialogs.
void PressDone(ProjPropF* editor)
{
    QTest::mouseClick(editor->DoneBut, Qt::LeftButton);
}

} // namespace

// Each private slot is a Qt Test function. init and cleanup run around every one of them, and
// around every row of a _data table, so no table or file state carries over between cases.
class TestProjectEditor : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

    // Opens the editor on project i, lets `act` work in it, and returns when
    // it has closed.
    void Edit(qint32 i, const std::function<void(ProjPropF*)>& act)
    {
        // The handler must be armed first because EditProject only returns once the modal editor
        // has closed. Nothing placed after the call could reach the open dialog.
        WhenModal<ProjPropF>(act);
        // The editor is opened by the project's ID, read from index i at call time; the index is
        // not handed over.
        EditProject(Projects[size_t(i)]->ID);
    }

    // Project 0: "Essay" of History, due today.
    static void AddEssay()
    {
        AddProjectEntry(
            MakeProject(QStringLiteral("Essay"), QStringLiteral("History"), DayNumberOf(Today)));
    }

private Q_SLOTS:
    // Chemistry is registered before History, so in the subject box of a new project row 1 is
    // Chemistry. With these two subjects SubjectCount reads 1, and ProjectCount likewise reads as
    // the last index: 0 with one project, -1 with none.
    void init()
    {
        m_planner.Start(Today);
        AddSubjectEntry(MakeSubject(QStringLiteral("Chemistry"), QColor(200, 40, 40)));
        AddSubjectEntry(MakeSubject(QStringLiteral("History"), QColor(30, 144, 255)));
    }
    // Stopping the planner after each case lets the next init start it again on Today with empty
    // tables.
    void cleanup() { m_planner.Stop(); }

    // Press a strip, change its date, Done: the list is rebuilt in the new
    // order and saved, and the pressed strip is the same window, moved.
    void pressStripChangeDateDone()
    {
        // Essay is due on 16 Dec and Report on 21 Dec, so Report is index 1 at first. Moving
        // Report to 12 Dec puts it ahead of Essay, and after the rebuild it is index 0.
        AddProjectEntry(MakeProject(QStringLiteral("Essay"), QStringLiteral("History"),
                                    DayNumberOf(Today) + 5));
        AddProjectEntry(MakeProject(QStringLiteral("Report"), QStringLiteral("Chemistry"),
                                    DayNumberOf(Today) + 9));
        DisplayList();
        // A QPointer turns null if the form is deleted, so the checks below can prove that the
        // pressed strip survived the rebuild.
        QPointer<ProjectF> pressed = Projects[1]->Form;
        QVERIFY(pressed);
        WhenModal<ProjPropF>([](ProjPropF* editor) {
            QCOMPARE(editor->NameTxt->text(), QStringLiteral("Report"));
            Type(editor->DueDateTxt, QStringLiteral("12-Dec-2026"));
            PressDone(editor);
        });
        // The press lands inside the strip at (100, 10). The handler armed above does the editing,
        // and the click returns only after the editor has closed.
        QTest::mouseClick(pressed, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(Projects[0]->PName, QStringLiteral("Report"));
        QCOMPARE(Projects[0]->DueDate, DayNumberOf(QDate(2026, 12, 12)));
        // After the rebuild the moved form must point back at the project now at index 0, by that
        // project's ID.
        QCOMPARE(Projects[0]->Form->SuperID, Projects[0]->ID);
        QCOMPARE(Projects[0]->Form, pressed); // the same window, moved
        // The saved file must hold the new due day number and list Report before Essay, which is
        // the new sort order and not the order of entry.
        QVERIFY(m_planner.ReadStore(QStringLiteral("Projects.txt"))
                    .contains(QByteArray::number(DayNumberOf(QDate(2026, 12, 12)))));
        QVERIFY(m_planner.ReadStore(QStringLiteral("Projects.txt")).indexOf("Report")
                < m_planner.ReadStore(QStringLiteral("Projects.txt")).indexOf("Essay"));
        // Flushing deferred deletes runs any pending deleteLater. If the rebuild had scheduled the
        // pressed form for deletion, the pointer would be null on the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(pressed);
    }

    void aNewProjectStartsEmptyDueTodayWithWeightingUnknown()
    {
        // Fixing the counter makes the new project's ID 7 and the stored counter 8, which the file
        // comparison below spells out.
        NextProjectID = 7;
        DisplayList();
        WhenModal<ProjPropF>([](ProjPropF* editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("Project"));
            QCOMPARE(editor->size(), QSize(418, 228));
            QCOMPARE(editor->NameTxt->text(), QString());
            // Three rows: an empty row of the new project's own, then Chemistry and History. Index
            // -1 means nothing is selected, so the current text is empty.
            QCOMPARE(editor->SubjectCmb->count(), 3);
            QCOMPARE(editor->SubjectCmb->itemText(0), QString()); // its own empty subject
            QCOMPARE(editor->SubjectCmb->itemText(1), QStringLiteral("Chemistry"));
            QCOMPARE(editor->SubjectCmb->currentIndex(), -1);
            QCOMPARE(editor->SubjectCmb->currentText(), QString());
            QCOMPARE(editor->DueDateTxt->text(), QStringLiteral("11-Dec-2026"));
            QCOMPARE(editor->WeightTxt->text(), QStringLiteral("?"));
            QCOMPARE(editor->ClassCmb->currentText(), QStringLiteral("Normal"));
            // Five class entries. Normal is stored as class 0, and Delivered is stored as 4 in the
            // archive line written by the delivered test.
            QCOMPARE(editor->ClassCmb->count(), 5);
            QVERIFY(editor->DoneBut->isDefault());
            PressDone(editor);
        });
        // The menu bar's first bevel button opens the editor for a new project. The handler above
        // checks its fields and presses Done without changing anything.
        QTest::mouseClick(Control<QPushButton>(MenuButF::Get(), "BevelButton1"), Qt::LeftButton);
        QCOMPARE(ProjectCount, 0);
        const ProjectDef& project = *Projects[0];
        QCOMPARE(project.ID, qint16(7));
        QCOMPARE(project.Weighting, -1);
        QCOMPARE(project.ClassV, qint16(0));
        QCOMPARE(project.DueDate, DayNumberOf(Today));
        QCOMPARE(project.Subject, QString());
        QCOMPARE(NextProjectID, qint16(8));
        QVERIFY(project.Form);
        // The stored layout is the counter on the first line, then one CRLF line per project: ID,
        // quoted name, quoted subject, due day number, class, weighting and quoted notes. Here the
        // line is 7,"","",<today>,0,-1,"", with -1 standing for the unknown weighting shown as ?.
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")),
                 QByteArray("8\r\n7,\"\",\"\",") + QByteArray::number(DayNumberOf(Today))
                     + ",0,-1,\"\"\r\n");
    }

    void aSubjectWithAnEmptyNameIsPreselectedForANewProject()
    {
        // A registered subject with an empty name takes the place of the new project's own empty
        // row. The box keeps three rows and selects index 2, which is that subject.
        AddSubjectEntry(MakeSubject(QString()));
        WhenModal<ProjPropF>([](ProjPropF* editor) {
            QCOMPARE(editor->SubjectCmb->count(), 3); // no extra row
            QCOMPARE(editor->SubjectCmb->currentIndex(), 2);
            PressDone(editor);
        });
        // AddProject is called directly; it opens the same modal editor as the menu bar button.
        AddProject();
    }

    void idsWrapAfter32767()
    {
        // IDs are qint16. The project made at 32767 keeps that ID, the next one wraps to 0, and
        // the counter then stands at 1.
        NextProjectID = 32767;
        for (int i = 0; i < 2; ++i) {
            WhenModal<ProjPropF>([](ProjPropF* editor) { PressDone(editor); });
            AddProject();
        }
        // The second is due today too, so the rebuild keeps the order made.
        QCOMPARE(Projects[0]->ID, qint16(32767));
        QCOMPARE(Projects[1]->ID, qint16(0));
        QCOMPARE(NextProjectID, qint16(1));
    }

    void weightingTexts_data()
    {
        // Each row gives the text typed into the weighting box, the Weighting value stored for it
        // and the text the strip's weighting label then shows.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("per cent") << "30%" << 30 << "30%";
        QTest::newRow("number") << "30" << 30 << "30%";
        // Traces: 12.7 keeps its whole part 12; text with no number is stored as 0. A lone space
        // and -2 are stored as -2, which the strip shows as an empty label. 99999 is held at 32767
        // and -99999 at -32768, and -32768 is shown as ? just like -1.
        QTest::newRow("fraction rounds down") << "12.7" << 12 << "12%";
        QTest::newRow("no number") << "lots" << 0 << "0%";
        QTest::newRow("empty") << "" << 0 << "0%";
        QTest::newRow("question mark") << "?" << -1 << "?";
        QTest::newRow("one space") << " " << -2 << "";
        QTest::newRow("minus two") << "-2" << -2 << "";
        QTest::newRow("beyond 16 bits") << "99999" << 32767 << "32767%";
        QTest::newRow("below 16 bits") << "-99999" << -32768 << "?";
    }
    void weightingTexts()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        AddEssay();
        // The typed weighting replaces the project's own, and Done stores it. The label is then
        // read from the strip form the project holds after Done.
        Edit(0, [&](ProjPropF* editor) {
            Type(editor->WeightTxt, typed);
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->Weighting, stored);
        QCOMPARE(Projects[0]->Form->findChild<QLabel*>(QStringLiteral("Weightlbl"))->text(), shown);
    }

    // Done with nothing changed stores the file as it was, byte for byte:
    // whatever a field's text reads back as, a field left alone keeps what
    // it stood for.
    void doneWithoutAChangeKeepsTheLine_data()
    {
        // Each row is one stored project line. The test writes it, loads it, opens and closes the
        // editor with Done, and expects the file to come back identical.
        QTest::addColumn<QByteArray>("line");
        const QByteArray due = QByteArray::number(DayNumberOf(Today) + 3);
        // Builds a line in the stored field order: ID 7, name Essay, subject, due day Today + 3,
        // class, weighting, notes. For example, line("20", "1", "") gives
        // 7,"Essay","History",<day>,1,20,""\r\n.
        const auto line = [&](const char* weighting, const char* classV, const char* notes,
                              const char* subject = "History") {
            return "7,\"Essay\",\"" + QByteArray(subject) + "\"," + due + "," + classV + ","
                   + weighting + ",\"" + notes + "\"\r\n";
        };
        QTest::newRow("no weighting") << line("-2", "0", "");
        QTest::newRow("weighting unknown") << line("-1", "0", "");
        QTest::newRow("weighting 0") << line("0", "0", "");
        QTest::newRow("weighting 37") << line("37", "0", "");
        QTest::newRow("important") << line("20", "1", "");
        QTest::newRow("urgent") << line("20", "2", "");
        QTest::newRow("complete") << line("20", "3", "");
        // Class 9 lies outside the five classes the editor offers, so the box cannot show it, yet
        // Done must still write 9 back.
        QTest::newRow("a class from a damaged file") << line("20", "9", "");
        // A bar in stored notes stands for a line break and '' stands for a double quote. The
        // editor shows these differently, but an untouched field must still write them back as
        // they were.
        QTest::newRow("notes with a bar and quotes")
            << line("-2", "0", "Bring |pens| and ''Macbeth''|Two pages");
        // hIsToRy is shown as the registered History, and Physics is not registered at all. In
        // both cases the stored subject must stay exactly as written.
        QTest::newRow("a subject in another case") << line("-1", "2", "", "hIsToRy");
        QTest::newRow("a subject that is gone") << line("-1", "0", "", "Physics");
        QTest::newRow("a name with quotes and spaces")
            << QByteArray("7,\"  Read ''Macbeth''  \",\"History\"," + due + ",0,-2,\"\"\r\n");
        // -40000 is a day number that no calendar date maps to. The date box cannot show it
        // faithfully, yet an untouched box keeps it.
        QTest::newRow("a date out of every calendar")
            << QByteArray("7,\"Essay\",\"History\",-40000,0,-2,\"\"\r\n");
    }
    void doneWithoutAChangeKeepsTheLine()
    {
        QFETCH(QByteArray, line);
        // The counter 1 is followed by the row's line, then the file is read in through
        // LoadProjects and shown with DisplayList before the editor is opened.
        m_planner.WriteStore(QStringLiteral("Projects.txt"), "1\r\n" + line);
        QVERIFY(LoadProjects());
        DisplayList();
        Edit(0, [](ProjPropF* editor) { PressDone(editor); });
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")), "1\r\n" + line);
    }

    // A field the user changes is stored; the ones left alone stay as they
    // were, also where the editor shows them otherwise.
    void onlyTheChangedFieldIsStored()
    {
        AddProjectEntry(
            MakeProject(QStringLiteral("Essay"), QStringLiteral("hIsToRy"), DayNumberOf(Today)));
        // WeightingNone is set on the project directly. The editor then shows an empty weighting
        // box and History for hIsToRy, but neither field counts as changed, so only the name is
        // stored.
        Projects[0]->Weighting = WeightingNone;
        Edit(0, [](ProjPropF* editor) {
            QCOMPARE(editor->WeightTxt->text(), QString());
            QCOMPARE(editor->SubjectCmb->currentText(), QStringLiteral("History"));
            Type(editor->NameTxt, QStringLiteral("Essay draft"));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->PName, QStringLiteral("Essay draft"));
        QCOMPARE(Projects[0]->Weighting, WeightingNone);
        QCOMPARE(Projects[0]->Subject, QStringLiteral("hIsToRy"));
    }

    // Physics is not registered, so it fills row 0 (the project's own row) without being selected.
    // Row 1 is then Chemistry, and picking it stores Chemistry in place of Physics.
    void aGoneSubjectIsOfferedFirstAndKept()
    {
        AddProjectEntry(
            MakeProject(QStringLiteral("Essay"), QStringLiteral("Physics"), DayNumberOf(Today)));
        Edit(0, [](ProjPropF* editor) {
            QCOMPARE(editor->SubjectCmb->itemText(0), QStringLiteral("Physics"));
            QCOMPARE(editor->SubjectCmb->currentText(), QString());
            QCOMPARE(editor->SubjectCmb->currentIndex(), -1);
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Physics"));

        Edit(0, [](ProjPropF* editor) {
            editor->SubjectCmb->setCurrentIndex(1); // picks Chemistry
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Chemistry"));
    }

    void aTypedSubjectIsStoredAsTyped()
    {
        AddEssay();
        Edit(0, [](ProjPropF* editor) {
            // Typing replaces the whole edit text of the combo box. The double quotes are stored
            // as two single quotes each, as notes are.
            editor->SubjectCmb->lineEdit()->selectAll();
            QTest::keyClicks(editor->SubjectCmb->lineEdit(), QStringLiteral("Say \"Geo\""));
            QTest::keyClick(editor->SubjectCmb->lineEdit(), Qt::Key_Return); // adds no row
            QCOMPARE(editor->SubjectCmb->count(), 2);
            // Return may already have closed the editor, since Enter acts as Done, so Done is
            // pressed only if it is still open.
            if (editor->isVisible())
                PressDone(editor);
        });
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Say ''Geo''"));
        // Still 1, meaning the two subjects from init and no more.
        QCOMPARE(SubjectCount, 1); // no subject is made for it
    }

    void aRealNoNameSubjectIsPreselected()
    {
        // A subject really named No Name is registered and preselected like any other. The count
        // of 3 shows that no extra row was added for it.
        AddSubjectEntry(MakeSubject(QStringLiteral("No Name")));
        AddProjectEntry(
            MakeProject(QStringLiteral("Essay"), QStringLiteral("No Name"), DayNumberOf(Today)));
        Edit(0, [](ProjPropF* editor) {
            QCOMPARE(editor->SubjectCmb->count(), 3);
            QCOMPARE(editor->SubjectCmb->currentText(), QStringLiteral("No Name"));
            PressDone(editor);
        });
    }

    void deliveredLeavesTheListForTheArchive()
    {
        AddProjectEntry(MakeProject(QStringLiteral("Essay"), QStringLiteral("History"),
                                    DayNumberOf(Today) + 3));
        // The ID is set by hand so the archived line below starts with 9.
        Projects[0]->ID = 9;
        DisplayList();
        Edit(0, [](ProjPropF* editor) {
            // Choosing Delivered and pressing Done takes the project off the list. Its strip form
            // is released, Projects.txt keeps only the counter 0, and Completed.txt gets the full
            // line with class 4 and the weighting 10 the project was made with.
            editor->ClassCmb->setCurrentIndex(ClassDelivered);
            PressDone(editor);
        });
        QVERIFY(!Projects[0]->Form);
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")), QByteArray("0\r\n"));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Completed.txt")),
                 "9,\"Essay\",\"History\"," + QByteArray::number(DayNumberOf(Today) + 3)
                     + ",4,10,\"\"\r\n");
        // With no strip left, the menu bar sits at the top of the primary screen's available area.
        QCOMPARE(MenuButF::Get()->y(), QGuiApplication::primaryScreen()->availableGeometry().top());
    }

    // A Return typed in the notes is stored as a bar, and a double quote as two single quotes. On
    // reopening, the bar becomes a line break again, while the two single quotes stay as they are.
    void notesKeepTheirLineBreaks()
    {
        AddEssay();
        Edit(0, [](ProjPropF* editor) {
            editor->NotesTxt->setFocus();
            QTest::keyClicks(editor->NotesTxt, QStringLiteral("Two pages"));
            QTest::keyClick(editor->NotesTxt, Qt::Key_Return);
            QTest::keyClicks(editor->NotesTxt, QStringLiteral("Bring \"Hamlet\""));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->Description, QStringLiteral("Two pages|Bring ''Hamlet''"));
        Edit(0, [](ProjPropF* editor) {
            QCOMPARE(editor->NotesTxt->toPlainText(),
                     QStringLiteral("Two pages\nBring ''Hamlet''"));
            PressDone(editor);
        });
    }

    // Today is a Friday: Monday 14 December starts the next week.
    void aCrowdedWeekIsToldWhileTheDateIsTyped()
    {
        // Three projects: Monday 14 with weight 25, Wednesday 16 with 30 and Monday 21 with 5.
        // Essay, due today, is added last and so is index 3.
        for (const auto& [day, weighting] :
             {std::pair{14, 25}, std::pair{16, 30}, std::pair{21, 5}}) {
            auto project = MakeProject(QStringLiteral("Work"), QStringLiteral("History"),
                                       DayNumberOf(QDate(2026, 12, day)));
            project->Weighting = weighting;
            AddProjectEntry(project);
        }
        AddEssay();
        Edit(3, [](ProjPropF* editor) {
            auto* hint = editor->findChild<QLabel*>(QStringLiteral("ClashLbl"));
            QVERIFY(!hint->isVisible()); // due today: a quiet week
            // 18 Dec falls in the week of 14 and 16, whose weights 25 and 30 both count as heavy.
            // 22 Dec falls in the week of 21, whose only project weighs 5, and the hint hides.
            // With weight 40, 15 Dec shares the first week again and the hint returns.
            Type(editor->DueDateTxt, QStringLiteral("18-Dec-2026"));
            QVERIFY(hint->isVisible());
            QCOMPARE(hint->text(), QStringLiteral("2 other deadlines that week, 2 of them heavy"));
            Type(editor->DueDateTxt, QStringLiteral("22-Dec-2026"));
            QVERIFY(!hint->isVisible()); // one other, light
            Type(editor->WeightTxt, QStringLiteral("40"));
            Type(editor->DueDateTxt, QStringLiteral("15-Dec-2026"));
            QVERIFY(hint->isVisible());
            PressDone(editor); // never held up
        });
        // After Done the list is sorted by due day, 14, 15, 16 and 21, so Essay on 15 Dec is now
        // index 1.
        QCOMPARE(Projects[1]->PName, QStringLiteral("Essay"));
        QCOMPARE(Projects[1]->DueDate, DayNumberOf(QDate(2026, 12, 15)));
    }

    void aTextThatIsNoDateIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // Each text must be refused: a day past the month's end, a month name with a typo, and an
        // empty box.
        QTest::newRow("30 February") << "31/2/2025";
        QTest::newRow("typo in the month") << "7 Mqr 2005";
        QTest::newRow("empty") << "";
    }
    void aTextThatIsNoDateIsRefused()
    {
        QFETCH(QString, typed);
        AddEssay();
        // This snapshot of the file lets the end of the test prove that the refused edit wrote
        // nothing.
        const QByteArray before = m_planner.ReadStore(QStringLiteral("Projects.txt"));
        Edit(0, [&](ProjPropF* editor) {
            Type(editor->NameTxt, QStringLiteral("Changed"));
            Type(editor->DueDateTxt, typed);
            // Done with a bad date leaves the editor open. It shows the error label at a fixed
            // place, turns the date text red and stores nothing, not even the changed name.
            PressDone(editor);
            QVERIFY(editor->isVisible());
            QLabel* error = Control<QLabel>(editor, "DateErrorLbl");
            QVERIFY(error->isVisible());
            QCOMPARE(error->geometry(), QRect(6, 201, 310, 20));
            // Whole in its place, with examples of this year.
            QCOMPARE(error->text(),
                     QStringLiteral("Not a date: type it like 7-Mar-2026 or 7/3/26"));
            QVERIFY(error->fontMetrics().horizontalAdvance(error->text()) <= error->width());
            QCOMPARE(editor->DueDateTxt->palette().color(QPalette::Text), QColor(Qt::red));
            QCOMPARE(Projects[0]->PName, QStringLiteral("Essay")); // nothing stored yet
            // Any further typing in the date box hides the error and turns the text black again,
            // even though the text still reads as no date.
            QTest::keyClick(editor->DueDateTxt, Qt::Key_End);
            QTest::keyClicks(editor->DueDateTxt, QStringLiteral("x"));
            QVERIFY(!error->isVisible());
            QCOMPARE(editor->DueDateTxt->palette().color(QPalette::Text), QColor(Qt::black));
            editor->close(); // the close box: nothing is stored
        });
        QCOMPARE(Projects[0]->PName, QStringLiteral("Essay"));
        QCOMPARE(Projects[0]->DueDate, DayNumberOf(Today));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")), before);
    }

    // Enter is Done; Escape is the close box and leaves the project alone.
    void keysThatCloseTheEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        // Return pressed in the name field works as Done and stores Changed. Escape works as the
        // close box, so Essay stays.
        QTest::newRow("Enter presses Done") << int(Qt::Key_Return) << "Changed";
        QTest::newRow("Escape leaves the project as it was") << int(Qt::Key_Escape) << "Essay";
    }
    void keysThatCloseTheEditor()
    {
        QFETCH(int, key);
        QFETCH(QString, stored);
        AddEssay();
        Edit(0, [key](ProjPropF* editor) {
            Type(editor->NameTxt, QStringLiteral("Changed"));
            QTest::keyClick(editor->NameTxt, Qt::Key(key));
        });
        QCOMPARE(Projects[0]->PName, stored);
    }

    // An added project the user cancels leaves nothing behind: no "? Today"
    // strip, no empty line in the file with the next change, no ID used up.
    void aCancelledNewProjectIsTakenOutAgain_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("the close box") << false;
    }
    void aCancelledNewProjectIsTakenOutAgain()
    {
        QFETCH(bool, byEscape);
        AddEssay();
        // The counter is set to 4 so the test can show that the cancelled project used up no ID:
        // the counter is still 4 afterwards.
        NextProjectID = 4;
        WhenModal<ProjPropF>([byEscape](ProjPropF* editor) {
            Type(editor->NameTxt, QStringLiteral("Half typed"));
            if (byEscape)
                QTest::keyClick(editor->NameTxt, Qt::Key_Escape);
            else
                editor->close();
        });
        AddProject();
        QCOMPARE(ProjectCount, 0);
        QCOMPARE(NextProjectID, qint16(4));
        // Saving Essay afterwards writes the counter 4 and only Essay's line, with ID 0 and
        // weighting 10, and no line at all for the cancelled project.
        Edit(0, [](ProjPropF* editor) { PressDone(editor); }); // another change
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")),
                 "4\r\n0,\"Essay\",\"History\"," + QByteArray::number(DayNumberOf(Today))
                     + ",0,10,\"\"\r\n");
    }

    // What can happen to the tables while an editor is open: a calendar
    // read in the background or handed over by another start adds a project
    // due sooner, an outside edit merged in takes one away, or the tables
    // are made anew. Done lands on the project the editor was opened on.
    void anEditLandsOnItsOwnProjectWhateverHappensAround_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("a project due sooner arrives") << 0;
        QTest::newRow("the list shrinks before it") << 1;
        QTest::newRow("the records are made anew") << 2;
    }
    void anEditLandsOnItsOwnProjectWhateverHappensAround()
    {
        QFETCH(int, change);
        // Alpha is due at Today + 5 and Bravo at Today + 10, so Bravo is index 1 when its strip is
        // pressed. It is tracked by ID from here on.
        AddProjectEntry(MakeProject(QStringLiteral("Alpha"), QStringLiteral("History"),
                                    DayNumberOf(Today) + 5));
        AddProjectEntry(MakeProject(QStringLiteral("Bravo"), QStringLiteral("History"),
                                    DayNumberOf(Today) + 10));
        DisplayList();
        const qint16 bravo = Projects[1]->ID;
        WhenModal<ProjPropF>([change](ProjPropF* editor) {
            // Case 0 adds a project due at Today + 1 ahead of Bravo. Case 1 removes Alpha at index
            // 0. Case 2 replaces every entry with a copy under the same ID. Each case rebuilds the
            // list before Done.
            if (change == 0) {
                AddProjectEntry(MakeProject(QStringLiteral("Imported"), QStringLiteral("History"),
                                            DayNumberOf(Today) + 1));
            } else if (change == 1) {
                RemoveProjectEntry(0);
            } else {
                std::vector<std::shared_ptr<ProjectDef>> copies;
                for (const auto& project : Projects)
                    copies.push_back(std::make_shared<ProjectDef>(*project));
                ClearProjects();
                for (auto& copy : copies)
                    AddProjectEntry(std::move(copy));
            }
            RefreshList();
            Type(editor->NameTxt, QStringLiteral("Bravo final"));
            PressDone(editor);
        });
        // The strip is found again by ID, and clicking it opens the editor through the handler
        // armed above.
        QTest::mouseClick(FindProject(bravo)->Form, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(FindProject(bravo)->PName, QStringLiteral("Bravo final"));
        QCOMPARE(FindProject(bravo)->DueDate, DayNumberOf(Today) + 10);
        const QByteArray saved = m_planner.ReadStore(QStringLiteral("Projects.txt"));
        QCOMPARE(saved.count("\"Bravo final\""), 1);
        QCOMPARE(saved.contains("\"Alpha\""), change != 1);
        // Expected totals: three projects after an arrival (last index 2), Bravo alone after
        // Alpha's removal (0), or the same two after the copies (1). In each case Bravo's name is
        // saved exactly once.
        QCOMPARE(ProjectCount, change == 0 ? 2 : change == 1 ? 0 : 1);
    }

    // Delivered or removed elsewhere while its editor was open: Done says so
    // and keeps the edit as a new project only when asked to.
    void anEditOfAProjectGoneMeanwhileIsKeptOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept as a new project") << true;
        QTest::newRow("dropped") << false;
    }
    void anEditOfAProjectGoneMeanwhileIsKeptOnlyWhenAsked()
    {
        QFETCH(bool, keep);
        AddEssay();
        // The scripted dialogs answer the next question with keep, so the test never waits on a
        // real message box.
        ScriptedDialogs dialogs;
        dialogs.Answer({keep, {}});
        Edit(0, [](ProjPropF* editor) {
            // The edited project is removed while its editor is open, so Done finds nothing to
            // land on and must ask a question.
            RemoveProjectEntry(0);
            RefreshList();
            Type(editor->NameTxt, QStringLiteral("Essay, second draft"));
            PressDone(editor);
        });
        QCOMPARE(dialogs.Asked().size(), 1);
        QCOMPARE(dialogs.Asked()[0].kind, platform::DialogRequest::Kind::Question);
        QVERIFY(dialogs.Asked()[0].text.startsWith(
            QStringLiteral("\"Essay, second draft\" is no longer on the list")));
        // With keep, the edit comes back as the only project, and the name and subject it had in
        // the editor are saved. Without it, the tables stay empty (-1).
        QCOMPARE(ProjectCount, keep ? 0 : -1);
        if (keep) {
            QCOMPARE(Projects[0]->PName, QStringLiteral("Essay, second draft"));
            QCOMPARE(Projects[0]->Subject, QStringLiteral("History"));
            QVERIFY(m_planner.ReadStore(QStringLiteral("Projects.txt")).contains("second draft"));
        }
    }

    // A new project is not in the tables while it is being added: what
    // arrives meanwhile stays, Done adds exactly one, Escape adds none.
    void aNewProjectJoinsTheTablesOnlyAtDone_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("Done") << true;
        QTest::newRow("Escape") << false;
    }
    void aNewProjectJoinsTheTablesOnlyAtDone()
    {
        QFETCH(bool, done);
        AddEssay();
        // While the new project is being added it is not yet in the tables, so only Essay counts.
        // The imported project takes a freshly issued ID in the meantime.
        WhenModal<ProjPropF>([done](ProjPropF* editor) {
            QCOMPARE(ProjectCount, 0);
            auto imported = MakeProject(QStringLiteral("Imported"), QStringLiteral("History"),
                                        DayNumberOf(Today) + 1);
            imported->ID = IssueProjectID();
            AddProjectEntry(imported);
            RefreshList();
            Type(editor->NameTxt, QStringLiteral("Lab report"));
            if (done)
                PressDone(editor);
            else
                QTest::keyClick(editor->NameTxt, Qt::Key_Escape);
        });
        AddProject();
        QStringList names;
        QSet<qint16> ids;
        for (const auto& project : Projects) {
            names << project->PName;
            ids.insert(project->ID);
        }
        // Names are sorted because list order depends on due days. The set of IDs must be as large
        // as the list of names, so the project added at Done cannot share the imported one's ID.
        names.sort();
        QCOMPARE(names, done ? QStringList({"Essay", "Imported", "Lab report"})
                             : QStringList({"Essay", "Imported"}));
        QCOMPARE(ids.size(), names.size());
    }

    // The due date is picked in a month calendar from the keyboard (Alt+Down,
    // the arrows, Enter) or opened with the button at the box's end, on the
    // date the box holds.
    void aDateIsPickedInTheCalendar()
    {
        AddEssay();
        Edit(0, [](ProjPropF* editor) {
            auto* box = qobject_cast<DateBox*>(editor->DueDateTxt);
            QVERIFY(box);
            box->setFocus();
            // Alt+Down opens the calendar on the date in the box. Days inside the calendar may
            // hold focus, hence the fallback to the calendar itself. Down then Right moves 7 + 1
            // days, to 19 Dec.
            QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            QCalendarWidget* calendar = box->Calendar();
            QTRY_VERIFY(calendar->isVisible());
            QCOMPARE(calendar->selectedDate(), Today);
            QWidget* days = calendar->focusWidget() ? calendar->focusWidget() : calendar;
            QTest::keyClick(days, Qt::Key_Down);  // a week on
            QTest::keyClick(days, Qt::Key_Right); // and a day
            QTest::keyClick(days, Qt::Key_Return);
            QTRY_VERIFY(!calendar->isVisible());
            QCOMPARE(box->text(), CDate(DayNumberOf(Today.addDays(8))));
            // The button opens it on the date now in the box.
            box->findChild<QAction*>(QStringLiteral("OpenCalendar"))->trigger();
            QTRY_VERIFY(calendar->isVisible());
            QCOMPARE(calendar->selectedDate(), Today.addDays(8));
            QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar,
                            Qt::Key_Escape);
            QTRY_VERIFY(!calendar->isVisible());
            QCOMPARE(box->text(), CDate(DayNumberOf(Today.addDays(8))));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->DueDate, DayNumberOf(Today.addDays(8)));
    }

    // A date typed in ISO 8601 is read too, where the planner's own reader
    // finds no date in it.
    void anIsoDateIsRead()
    {
        AddEssay();
        Edit(0, [](ProjPropF* editor) {
            // 2027-03-07 is read as 7 March 2027.
            Type(editor->DueDateTxt, QStringLiteral("2027-03-07"));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->DueDate, DayNumberOf(QDate(2027, 3, 7)));
    }

    // A typed subject that is not a registered one is told beside the box,
    // and one press registers it (through the subject editor, for its
    // colour); a registered one in any letter case is not told.
    void anUnregisteredSubjectIsToldAndCanBeAdded()
    {
        AddEssay();
        ScriptedDialogs dialogs;
        Edit(0, [](ProjPropF* editor) {
            // Hist matches no subject, so the hint shows. Adding ORY gives HistORY, which matches
            // History regardless of case, so the hint hides. Three Backspaces bring the text back
            // to Hist, and the add button shows.
            auto* hint = Control<QLabel>(editor, "UnknownSubjectLbl");
            auto* add = Control<QPushButton>(editor, "AddSubjectBut");
            QVERIFY(!hint->isVisible());
            editor->SubjectCmb->lineEdit()->selectAll();
            QTest::keyClicks(editor->SubjectCmb->lineEdit(), QStringLiteral("Hist"));
            QVERIFY(hint->isVisible());
            QCOMPARE(hint->text(), QStringLiteral("not a subject yet: its strip will be grey"));
            QTest::keyClicks(editor->SubjectCmb->lineEdit(), QStringLiteral("ORY"));
            QVERIFY(!hint->isVisible());
            QTest::keyClick(editor->SubjectCmb->lineEdit(), Qt::Key_Backspace);
            QTest::keyClick(editor->SubjectCmb->lineEdit(), Qt::Key_Backspace);
            QTest::keyClick(editor->SubjectCmb->lineEdit(), Qt::Key_Backspace);
            QVERIFY(add->isVisible());
            // Tab still goes from the subject to the date, as it always did.
            editor->SubjectCmb->setFocus();
            QTest::keyClick(editor->SubjectCmb->lineEdit(), Qt::Key_Tab);
            QCOMPARE(editor->focusWidget(), editor->DueDateTxt);
            // The subject editor opened by the add button is modal, so its handler is armed before
            // the click. It starts from Hist and is completed to Histology before Done.
            WhenModal<SubjEdit>([](SubjEdit* subject) {
                QCOMPARE(subject->SNameTxt->text(), QStringLiteral("Hist"));
                QTest::keyClicks(subject->SNameTxt, QStringLiteral("ology"));
                QTest::mouseClick(subject->DoneBut, Qt::LeftButton);
            });
            QTest::mouseClick(add, Qt::LeftButton);
            // Once the subject is registered, the hint and the button hide and the box holds the
            // new name. The project, the subject table and Subjects.txt all get Histology, and no
            // dialog is shown.
            QVERIFY(!hint->isVisible());
            QVERIFY(!add->isVisible());
            QCOMPARE(editor->SubjectCmb->currentText(), QStringLiteral("Histology"));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Histology"));
        QVERIFY(SubjectIndex(QStringLiteral("Histology")) >= 0);
        QVERIFY(m_planner.ReadStore(QStringLiteral("Subjects.txt")).contains("\"Histology\""));
        QCOMPARE(dialogs.Asked().size(), 0);
    }

    // Completion may offer "Art History" for "Art", never put it in place of
    // what was typed.
    void theBeginningOfASubjectIsStoredAsTyped()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art History")));
        AddEssay();
        Edit(0, [](ProjPropF* editor) {
            editor->SubjectCmb->lineEdit()->selectAll();
            // Completion may offer Art History, but the current text stays exactly Art and is
            // stored as typed.
            QTest::keyClicks(editor->SubjectCmb->lineEdit(), QStringLiteral("Art"));
            QCOMPARE(editor->SubjectCmb->currentText(), QStringLiteral("Art"));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Art"));
    }

    // An editor takes many seconds to lay out a few hundred kilobytes on one
    // line: such notes are shown shortened, read-only, and kept as stored.
    void notesTooLongToEditAreShownShortenedAndKept()
    {
        AddEssay();
        // The notes are one character longer than the limit. The editor shows them shortened and
        // read-only, and Done after a name change keeps the full stored notes.
        const QString notes(ProjPropF::NotesEditLimit + 1, u'n');
        Projects[0]->Description = notes;
        Edit(0, [](ProjPropF* editor) {
            QVERIFY(editor->NotesTxt->isReadOnly());
            QVERIFY(editor->NotesTxt->toPlainText().size() < ProjPropF::NotesEditLimit);
            QVERIFY(Control<QLabel>(editor, "NotesShortenedLbl")->isVisible());
            Type(editor->NameTxt, QStringLiteral("Changed"));
            PressDone(editor);
        });
        QCOMPARE(Projects[0]->PName, QStringLiteral("Changed"));
        QCOMPARE(Projects[0]->Description, notes);
    }

    // Indexes are not 16 bits wide: the pressed strip's project is the one
    // edited, however many projects stand before it.
    void anEditLandsOnThePressedProjectPastAnyCount()
    {
        // 70000 delivered projects due yesterday put Essay at index 70000, past any 16-bit index.
        constexpr int before = 70000;
        for (int i = 0; i < before; ++i)
            AddProjectEntry(MakeProject(QStringLiteral("Old %1").arg(i), QStringLiteral("History"),
                                        DayNumberOf(Today) - 1, ClassDelivered));
        AddEssay();
        DisplayList();
        QCOMPARE(Projects[before]->PName, QStringLiteral("Essay"));
        WhenModal<ProjPropF>([](ProjPropF* editor) {
            Type(editor->NameTxt, QStringLiteral("Changed"));
            PressDone(editor);
        });
        QTest::mouseClick(Projects[before]->Form, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(Projects[before]->PName, QStringLiteral("Changed"));
        // Indexes 4464 and 37232 are 70000 less 65536 and less 32768. They must still hold their
        // own old projects, so the edit landed at index 70000 alone.
        QCOMPARE(Projects[before - 65536]->PName, QStringLiteral("Old %1").arg(before - 65536));
        QCOMPARE(Projects[before - 32768]->PName, QStringLiteral("Old %1").arg(before - 32768));
    }

    // Ctrl+Q works in the modal editor too: the typing is dropped, as
    // Escape would, and the planner quits.
    void ctrlQQuitsFromTheEditor()
    {
        // The file is saved before the editor opens so that the quit can be shown to have written
        // nothing.
        AddEssay();
        const QByteArray before = m_planner.ReadStore(QStringLiteral("Projects.txt"));
        Edit(0, [](ProjPropF* editor) {
            Type(editor->NameTxt, QStringLiteral("Half typed"));
            // Ctrl+Q in the name field asks the planner to quit. The half-typed name is dropped,
            // and neither the project nor the file changes.
            QTest::keyClick(editor->NameTxt, Qt::Key_Q, Qt::ControlModifier);
        });
        QVERIFY(platform::QuitRequested());
        QCOMPARE(Projects[0]->PName, QStringLiteral("Essay"));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")), before);
    }

    // From the keyboard alone: Tab from the bar along the strips, Enter on
    // one opens it; Ctrl+O lists every project on the list.
    void aStripIsOpenedFromTheKeyboard()
    {
        AddEssay();
        AddProjectEntry(MakeProject(QStringLiteral("Report"), QStringLiteral("Chemistry"),
                                    DayNumberOf(Today) + 4));
        DisplayList();
        // Focus starts on the menu bar's fourth bevel button. Each Tab then moves one strip on,
        // and Return on a strip opens it in the editor.
        auto* quit = Control<QPushButton>(MenuButF::Get(), "BevelButton4");
        quit->setFocus();
        QTest::keyClick(quit, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), Projects[0]->Form.data());
        QTest::keyClick(Projects[0]->Form, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), Projects[1]->Form.data());
        QString opened;
        WhenModal<ProjPropF>([&opened](ProjPropF* editor) {
            opened = editor->NameTxt->text();
            editor->close();
        });
        QTest::keyClick(Projects[1]->Form, Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("Report"));

        // Two handlers are armed before the menu item fires: first the list of every project, then
        // the editor opened from its Return. Row 0 is Essay, due first.
        WhenModal<MoreListF>([](MoreListF* list) {
            QCOMPARE(list->windowTitle(), QStringLiteral("Projects"));
            QCOMPARE(list->ProjectList->count(), 2);
            list->ProjectList->setCurrentRow(0);
            QTest::keyClick(list->ProjectList, Qt::Key_Return);
        });
        WhenModal<ProjPropF>([&opened](ProjPropF* editor) {
            opened = editor->NameTxt->text();
            editor->close();
        });
        MenuButF::Get()->MenuItem(QStringLiteral("OpenProject"))->trigger();
        QCOMPARE(opened, QStringLiteral("Essay"));
    }

    void aFailedSaveSaysSoAndKeepsTheEdit()
    {
        AddEssay();
        // A folder where the file should be: the new file cannot take its place.
        const QString projects = m_planner.StorePath(QStringLiteral("Projects.txt"));
        QVERIFY(QFile::remove(projects));
        QVERIFY(QDir().mkdir(projects));
        ScriptedDialogs dialogs;
        Edit(0, [](ProjPropF* editor) {
            Type(editor->NameTxt, QStringLiteral("Changed"));
            PressDone(editor);
        });
        // The edit stays in the tables despite the failed save, and exactly one message tells of
        // it, naming the file's path.
        QCOMPARE(Projects[0]->PName, QStringLiteral("Changed"));
        QCOMPARE(dialogs.Asked().size(), 1);
        QVERIFY(dialogs.Asked()[0].text.startsWith(
            QStringLiteral("Duetide could not save \"%1\": ").arg(projects)));
    }
};

DUETIDE_TEST_MAIN(TestProjectEditor)
#include "tst_projecteditor.moc"
