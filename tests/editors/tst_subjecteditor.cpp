// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/SubjEdit.h"
#include "editors/SubjManageF.h"
#include "editors/SubjectEditing.h"
#include "editors/Swatch.h"
#include "list/DisplayList.h"
#include "list/ProjectF.h"
#include "model/Tables.h"
#include "support/TestSupport.h"
#include "windows/MenuButF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace MainM;

namespace {

// The store file is the subject table as lines of a quoted name, a comma and the packed colour,
// each ending in CR LF; the tests read it back through the planner's store.
const QString SubjectsFile = QStringLiteral("Subjects.txt");

// Clicks Done on an open editor, which ends the editor's modal run in every test that calls it.
void PressDone(SubjEdit* editor)
{
    QTest::mouseClick(editor->DoneBut, Qt::LeftButton);
}

QColor StripColour(qint32 i)
{
    // Projects is indexed by position, and the strip's colour is the Window role of its form's
    // palette; the form must exist, so call this only after DisplayList has built the strips.
    return Projects[size_t(i)]->Form->palette().color(QPalette::Window);
}

} // namespace

// The subject editor and the subject manager.
class TestSubjectEditor : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

    // The handler is registered before the click because the manager is modal, and is driven from
    // inside that click. BevelButton3 on the menu bar form is the button that opens it.
    void OpenManager(const std::function<void(SubjManageF*)>& act)
    {
        WhenModal<SubjManageF>(act);
        QTest::mouseClick(Control<QPushButton>(MenuButF::Get(), "BevelButton3"), Qt::LeftButton);
    }

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and each data row, so every case
    // starts with empty tables and a fresh store.
    void init() { m_planner.Start(); }
    void cleanup() { m_planner.Stop(); }

    void theEditorOpensOnTheSubjectsColour()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Chemistry"), QColor(200, 40, 40)));
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("Subject"));
            // The size and the bar geometry are fixed values, so a layout change in the editor
            // shows up here.
            QCOMPARE(editor->size(), QSize(231, 241));
            QVERIFY(editor->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(editor->SNameTxt->text(), QStringLiteral("Chemistry"));
            // The bars hold each channel negated, so that the top of a bar is full strength: red
            // 200 gives -200, and the range runs from -255 at the top to 0 at the bottom.
            QCOMPARE(editor->CScroll[0]->value(), -200);
            QCOMPARE(editor->CScroll[1]->value(), -40);
            QCOMPARE(editor->CScroll[2]->value(), -40);
            // Each small swatch shows one channel alone, and the large swatch shows the mix.
            QCOMPARE(editor->CRect[0]->Fill(), QColor(200, 0, 0));
            QCOMPARE(editor->CRect[1]->Fill(), QColor(0, 40, 0));
            QCOMPARE(editor->CRect[2]->Fill(), QColor(0, 0, 40));
            QCOMPARE(editor->ColourRect->Fill(), QColor(200, 40, 40));
            QCOMPARE(editor->CScroll[0]->geometry(), QRect(119, 59, 16, 143));
            QVERIFY(editor->DoneBut->isDefault());
            PressDone(editor);
        });
        // EditSubject returns true when the edit is completed with Done.
        QVERIFY(EditSubject(Subjects[0]->SName, false));
        // getInt packs the channels as red + green*256 + blue*65536: 200 + 10240 + 2621440 =
        // 2631880.
        QCOMPARE(Subjects[0]->Colour->getInt(), 200 + 40 * 256 + 40 * 65536);
    }

    // Escape and the close box leave an edited subject as it was, and take a
    // new one out again.
    void theEditorCanBeCancelled_data()
    {
        // Each row cancels the same unsaved edit of the name and the green bar, by a different
        // route.
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("the close box") << false;
    }
    void theEditorCanBeCancelled()
    {
        QFETCH(bool, byEscape);
        AddSubjectEntry(MakeSubject(QStringLiteral("Chemistry"), QColor(200, 40, 40)));
        const auto cancel = [byEscape](SubjEdit* editor) {
            QTest::keyClicks(editor->SNameTxt, QStringLiteral(" lab"));
            editor->CScroll[1]->triggerAction(QAbstractSlider::SliderToMinimum);
            if (byEscape)
                QTest::keyClick(editor->SNameTxt, Qt::Key_Escape);
            else
                editor->close();
        };
        WhenModal<SubjEdit>(cancel);
        // A cancel makes EditSubject return false, and both the name and the colour stay as they
        // were.
        QVERIFY(!EditSubject(Subjects[0]->SName, false));
        QCOMPARE(Subjects[0]->SName, QStringLiteral("Chemistry"));
        QCOMPARE(Subjects[0]->Colour->getInt(), 200 + 40 * 256 + 40 * 65536);

        // The same cancel during an add leaves the table empty (SubjectCount 0 here is the one
        // subject added above), and nothing was written to the store.
        WhenModal<SubjEdit>(cancel);
        AddSubject();
        QCOMPARE(SubjectCount, 0);
        QVERIFY(!m_planner.InStore(SubjectsFile) || m_planner.ReadStore(SubjectsFile).isEmpty());
    }

    // The keyboard alone: Tab to the bars, arrows to mix, Enter for Done.
    void theColourIsMixedFromTheKeyboard()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(10, 10, 10)));
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            // Keys go to the active window: under load it may not be yet.
            QVERIFY(QTest::qWaitForWindowActive(editor));
            editor->SNameTxt->setFocus();
            // Tab from the name must land on the red bar and then on the green one, so the tab
            // order runs name, red, green.
            QTest::keyClick(editor->SNameTxt, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), editor->CScroll[0]);
            // On these negated bars Up lowers the value: -10 goes to -11 and then -12, which is
            // red 12. Green is left at 10.
            QTest::keyClick(editor->CScroll[0], Qt::Key_Up);
            QTest::keyClick(editor->CScroll[0], Qt::Key_Up);
            QTest::keyClick(editor->CScroll[0], Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), editor->CScroll[1]);
            // Return on a bar presses Done, because Done is the default button.
            QTest::keyClick(editor->CScroll[1], Qt::Key_Return);
        });
        QVERIFY(EditSubject(Subjects[0]->SName, false));
        QCOMPARE(int(Subjects[0]->Colour->Red), 12);
        QCOMPARE(int(Subjects[0]->Colour->Green), 10);
    }

    void theBarsMixTheColour_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("red");
        // The rows start from red 200, or a value of -200. SliderToMinimum gives -255, which is
        // red 255. SliderToMaximum gives 0. One single step add gives -199, which is red 199. One
        // page step sub gives -220, which is red 220, so the page step is 20.
        QTest::newRow("thumb at the top") << int(QAbstractSlider::SliderToMinimum) << 255;
        QTest::newRow("thumb at the bottom") << int(QAbstractSlider::SliderToMaximum) << 0;
        QTest::newRow("an arrow moves by 1") << int(QAbstractSlider::SliderSingleStepAdd) << 199;
        QTest::newRow("the track moves by 20") << int(QAbstractSlider::SliderPageStepSub) << 220;
    }
    void theBarsMixTheColour()
    {
        QFETCH(int, action);
        QFETCH(int, red);
        AddSubjectEntry(MakeSubject(QStringLiteral("Chemistry"), QColor(200, 40, 40)));
        // A copy of the shared pointer is kept, so the test can later show that Done changes this
        // same ColourTriplet and does not swap in a new one.
        const std::shared_ptr<ColourTriplet> colour = Subjects[0]->Colour;
        WhenModal<SubjEdit>([&](SubjEdit* editor) {
            editor->CScroll[0]->triggerAction(QAbstractSlider::SliderAction(action));
            QCOMPARE(editor->CRect[0]->Fill(), QColor(red, 0, 0));
            QCOMPARE(editor->ColourRect->Fill(), QColor(red, 40, 40));
            // Not in the table before Done: a save meanwhile (a calendar
            // read in the background) must not store it.
            QCOMPARE(colour->getInt(), 200 + 40 * 256 + 40 * 65536);
            PressDone(editor);
        });
        // The result is not checked here; the colour checks below show that the edit was applied.
        EditSubject(Subjects[0]->SName, false);
        // The subject's own colour, the others unchanged.
        QCOMPARE(Subjects[0]->Colour, colour);
        QCOMPARE(int(colour->Red), red);
        QCOMPARE(int(colour->Green), 40);
        QCOMPARE(int(colour->Blue), 40);
    }

    void aClickOnTheArrowMovesByOne()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(10, 10, 10)));
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            QScrollBar* blue = editor->CScroll[2];
            // A click 6 pixels above the bottom edge hits the lower arrow: blue 10, a value of
            // -10, moves to -9, which is blue 9.
            QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(8, blue->height() - 6));
            // The test waits briefly before it reads the value.
            QTest::qWait(50);
            QCOMPARE(blue->value(), -9);
            PressDone(editor);
        });
        EditSubject(Subjects[0]->SName, false);
        QCOMPARE(int(Subjects[0]->Colour->Blue), 9);
    }

    // Done with no name is refused with a hint; named, the subject is sorted
    // in and saved, and the list rebuilt.
    void addThenDoneNeedsANameThenSortsAndSaves()
    {
        // The existing subject and the project that uses it are there to show that adding a
        // subject sorts it in and rebuilds the list.
        AddSubjectEntry(MakeSubject(QStringLiteral("Music"), QColor(1, 2, 3)));
        AddProjectEntry(
            MakeProject(QStringLiteral("Sketch"), QStringLiteral("Music"), TodayInt + 1));
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            QCOMPARE(editor->SNameTxt->text(), QString());
            // A new subject starts grey, which packs to 128 + 128*256 + 128*65536 = 8421504.
            QCOMPARE(editor->ColourRect->Fill(), QColor(128, 128, 128));
            PressDone(editor);
            // Done with an empty name leaves the editor open and shows NameErrorLbl.
            QVERIFY(editor->isVisible());
            QLabel* hint = Control<QLabel>(editor, "NameErrorLbl");
            QVERIFY(hint->isVisible());
            // The hint's text must fit in the label's width without being cut off.
            QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());
            QTest::keyClicks(editor->SNameTxt, QStringLiteral("Art"));
            // Typing hides the hint again before the second Done.
            QVERIFY(!hint->isVisible());
            PressDone(editor);
        });
        // BevelButton2 on the menu bar form starts adding a subject, and the handler above drives
        // its editor.
        QTest::mouseClick(Control<QPushButton>(MenuButF::Get(), "BevelButton2"), Qt::LeftButton);
        QCOMPARE(SubjectCount, 1);
        QCOMPARE(Subjects[0]->SName, QStringLiteral("Art"));
        // Art sorts before Music, and Music's 1,2,3 packs to 1 + 512 + 196608 = 197121.
        QCOMPARE(m_planner.ReadStore(SubjectsFile),
                 QByteArray("\"Art\",8421504\r\n\"Music\",197121\r\n"));
        QVERIFY(Projects[0]->Form); // the list was rebuilt
    }

    void aTypedDoubleQuoteIsStoredAsTwoSingleQuotes()
    {
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            QTest::keyClicks(editor->SNameTxt, QStringLiteral("Say \"hi\""));
            PressDone(editor);
        });
        AddSubject();
        // The name is stored with its double quotes already turned into pairs of single quotes, so
        // it can sit inside the double quotes of a store line.
        QCOMPARE(Subjects[0]->SName, QStringLiteral("Say ''hi''"));
        QCOMPARE(m_planner.ReadStore(SubjectsFile), QByteArray("\"Say ''hi''\",8421504\r\n"));
    }

    void sortingIgnoresCaseAndKeepsEqualNamesInOrder()
    {
        for (const char* name : {"biology", "Art", "chemistry", "ART"})
            AddSubjectEntry(MakeSubject(QLatin1String(name)));
        SortSubjects();
        QStringList names;
        for (const auto& subject : Subjects)
            names << subject->SName;
        // The comparison ignores case, and the sort keeps equal names in the order they were
        // added, so Art stays ahead of ART.
        QCOMPARE(names, (QStringList{"Art", "ART", "biology", "chemistry"}));
    }

    void theManagerWithNoSubjects()
    {
        // The stale contents show that closing the manager rewrites the store file, here with
        // nothing at all.
        m_planner.WriteStore(SubjectsFile, "stale");
        OpenManager([](SubjManageF* manager) {
            QCOMPARE(manager->windowTitle(), QStringLiteral("Edit Subjects"));
            QCOMPARE(manager->size(), QSize(247, 104));
            QCOMPARE(manager->SubjectCmb->count(), 0);
            // With no rows the combo box has index -1, and Edit, Delete and the check box then do
            // nothing.
            QCOMPARE(manager->SubjectCmb->currentIndex(), -1);
            QTest::mouseClick(manager->EditBut, Qt::LeftButton); // nothing opens
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            QTest::mouseClick(manager->VisiChk, Qt::LeftButton);
            manager->close();
        });
        QCOMPARE(m_planner.ReadStore(SubjectsFile), QByteArray());
    }

    void hidingASubjectTakesItsStripsOffUntilShownAgain()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(250, 200, 70)));
        AddSubjectEntry(MakeSubject(QStringLiteral("Music"), QColor(20, 20, 20)));
        // Music is marked hidden beforehand, so the check box must follow the chosen row.
        Subjects[1]->Invisible = true;
        AddProjectEntry(MakeProject(QStringLiteral("Sketch"), QStringLiteral("Art"), TodayInt + 1));
        DisplayList();
        OpenManager([](SubjManageF* manager) {
            QCOMPARE(manager->SubjectCmb->currentIndex(), 0);
            QCOMPARE(manager->ColourRect->Fill(), QColor(250, 200, 70));
            QVERIFY(manager->VisiChk->isChecked());
            manager->SubjectCmb->setCurrentIndex(1);
            QVERIFY(!manager->VisiChk->isChecked()); // Music is hidden
            manager->SubjectCmb->setCurrentIndex(0);
            QTest::mouseClick(manager->VisiChk, Qt::LeftButton);
            // The click hides Art at once, but the list is only rebuilt once the manager closes,
            // so the strip is still there.
            QVERIFY(Projects[0]->Form);               // the list waits for the closing
            QTest::keyClick(manager, Qt::Key_Escape); // closes like the close box
        });
        QVERIFY(Subjects[0]->Invisible);
        // With Art hidden, the rebuilt list has no strip for Sketch. Showing Art again brings the
        // strip back.
        QVERIFY(!Projects[0]->Form);
        OpenManager([](SubjManageF* manager) {
            QTest::mouseClick(manager->VisiChk, Qt::LeftButton);
            manager->close();
        });
        QVERIFY(Projects[0]->Form);
    }

    // Deleting asks first, naming how many projects lose their colour; the
    // projects stay.
    void deleteAsksFirstAndLeavesTheProjectsGrey()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(250, 200, 70)));
        AddSubjectEntry(MakeSubject(QStringLiteral("Music"), QColor(20, 200, 20)));
        AddProjectEntry(MakeProject(QStringLiteral("Sketch"), QStringLiteral("Art"), TodayInt + 1));
        DisplayList();
        ScriptedDialogs dialogs;
        // The first delete is answered No and the second Yes, in the order the questions come.
        dialogs.AnswerNo();
        dialogs.AnswerYes();
        OpenManager([](SubjManageF* manager) {
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            QCOMPARE(SubjectCount, 1); // not yet
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            QCOMPARE(SubjectCount, 0);
            // After the delete the manager moves on to the next remaining row, and its swatch
            // shows that subject's colour.
            QCOMPARE(manager->SubjectCmb->count(), 1);
            QCOMPARE(manager->SubjectCmb->currentIndex(), 0);
            QCOMPARE(manager->SubjectCmb->currentText(), QStringLiteral("Music"));
            QCOMPARE(manager->ColourRect->Fill(), QColor(20, 200, 20));
            manager->close();
        });
        QCOMPARE(dialogs.Asked().size(), 2);
        // The question counts the projects filed under the subject; here Sketch is the only one.
        QCOMPARE(dialogs.Asked()[0].text,
                 QStringLiteral(
                     "Delete \"Art\"? Its one project stays on the list, but loses its colour."));
        // The project keeps its subject name and only turns grey: 128,128,128 is the colour of a
        // project with no subject.
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Art"));
        QCOMPARE(StripColour(0), QColor(128, 128, 128));
        // The store keeps only Music, packed as 20 + 51200 + 1310720 = 1361940.
        QCOMPARE(m_planner.ReadStore(SubjectsFile), QByteArray("\"Music\",1361940\r\n"));
    }

    // Typing leaves the last chosen row selected; the buttons act on the
    // subject named in the box, or on none.
    void theButtonsActOnTheSubjectNamedInTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("left");
        // Neither a name that matches no subject nor a prefix such as Mus picks a subject, so
        // nothing is deleted. "music" matches Music without regard to case, so Music goes.
        QTest::newRow("a name that is no subject") << "Geography" << QStringList{"Art", "Music"};
        QTest::newRow("the beginning of one") << "Mus" << QStringList{"Art", "Music"};
        QTest::newRow("another subject, in other case") << "music" << QStringList{"Art"};
    }
    void theButtonsActOnTheSubjectNamedInTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, left);
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        AddSubjectEntry(MakeSubject(QStringLiteral("Music")));
        // When one name is left, the typed text named a subject.
        const bool namesOne = left.size() == 1;
        ScriptedDialogs dialogs;
        dialogs.AnswerYes(); // to the question before deleting
        OpenManager([typed, namesOne](SubjManageF* manager) {
            QCOMPARE(manager->SubjectCmb->currentIndex(), 0);
            // Typing replaces the selected text, while the combo box still has Art, row 0, chosen.
            manager->SubjectCmb->lineEdit()->selectAll();
            QTest::keyClicks(manager->SubjectCmb->lineEdit(), typed);
            // Edit is clicked only when no subject matches, because no editor handler is
            // registered and none may open.
            if (!namesOne) // opens no editor: no subject has that name
                QTest::mouseClick(manager->EditBut, Qt::LeftButton);
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            manager->close();
        });
        QStringList names;
        for (const auto& subject : Subjects)
            names << subject->SName;
        QCOMPARE(names, left);
    }

    // The tables may change under the manager and the editor (a calendar
    // makes a subject, an outside edit is merged in): they act on the
    // subject they were opened on, by name.
    void theManagerAndTheEditorActOnTheirOwnSubject()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Music"), QColor(20, 200, 20)));
        AddSubjectEntry(MakeSubject(QStringLiteral("Zoology"), QColor(1, 2, 3)));
        ScriptedDialogs dialogs;
        dialogs.AnswerYes(); // delete Music
        OpenManager([](SubjManageF* manager) {
            // Zoology is chosen at index 1, and Art is then sorted in at index 0, so index 1 turns
            // into Music. Hiding must still hit Zoology, which shows that the manager looks
            // subjects up by name.
            manager->SubjectCmb->setCurrentIndex(1);             // Zoology
            AddSubjectEntry(MakeSubject(QStringLiteral("Art"))); // arrives first
            SortSubjects();
            QTest::mouseClick(manager->VisiChk, Qt::LeftButton);
            WhenModal<SubjEdit>([](SubjEdit* editor) {
                QCOMPARE(editor->SNameTxt->text(), QStringLiteral("Zoology"));
                // Removing Art while the editor is open shifts Zoology's index once more. The red
                // bar goes to the top, and Done still writes 255 to Zoology.
                RemoveSubjectEntry(0); // Art goes again
                editor->CScroll[0]->triggerAction(QAbstractSlider::SliderToMinimum);
                PressDone(editor);
            });
            QTest::mouseClick(manager->EditBut, Qt::LeftButton);
            // Music is chosen by its text, and Biology is then sorted in ahead of it. The delete
            // must still remove Music, which was answered Yes above.
            manager->SubjectCmb->setCurrentIndex(
                manager->SubjectCmb->findText(QStringLiteral("Music")));
            AddSubjectEntry(MakeSubject(QStringLiteral("Biology")));
            SortSubjects();
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            manager->close();
        });
        QStringList names;
        for (const auto& subject : Subjects)
            names << subject->SName;
        QCOMPARE(names, QStringList({"Biology", "Zoology"}));
        QVERIFY(Subjects[1]->Invisible);
        // Zoology's green and blue stay at 2 and 3, and only red moved to 255.
        QCOMPARE(Subjects[1]->Colour->getInt(), 255 + 2 * 256 + 3 * 65536);
        // Biology, added while the manager was open, is shown.
        QVERIFY(!Subjects[0]->Invisible);
    }

    // Removed while its editor was open: Done says so, and keeps the edit as
    // a new subject only when asked to.
    void anEditOfASubjectGoneMeanwhileIsKeptOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept as a new subject") << true;
        QTest::newRow("dropped") << false;
    }
    void anEditOfASubjectGoneMeanwhileIsKeptOnlyWhenAsked()
    {
        QFETCH(bool, keep);
        AddSubjectEntry(MakeSubject(QStringLiteral("Chemistry"), QColor(200, 40, 40)));
        ScriptedDialogs dialogs;
        // The scripted answer to the question Done asks is the keep flag of the row.
        dialogs.Answer({keep, {}});
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            // The subject is removed while its editor is open, so on Done the editor finds no
            // subject of the name it was opened on.
            RemoveSubjectEntry(0);
            editor->SNameTxt->setText(QStringLiteral("Chemistry lab"));
            PressDone(editor);
        });
        EditSubject(QStringLiteral("Chemistry"), false);
        QCOMPARE(dialogs.Asked().size(), 1);
        QVERIFY(dialogs.Asked()[0].text.startsWith(
            QStringLiteral("The subject \"Chemistry\" is no longer there")));
        // SubjectCount is the highest index, so 0 means one subject and -1 means none. The kept
        // edit comes back with the old colour and the new name.
        QCOMPARE(SubjectCount, keep ? 0 : -1);
        if (keep) {
            QCOMPARE(Subjects[0]->SName, QStringLiteral("Chemistry lab"));
            QCOMPARE(Subjects[0]->Colour->getInt(), 200 + 40 * 256 + 40 * 65536);
        }
    }

    // A new subject is not in the tables while it is being added.
    void aNewSubjectJoinsTheTablesOnlyAtDone()
    {
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            // During an add the table stays empty, with SubjectCount -1, until Done.
            QCOMPARE(SubjectCount, -1);
            // A subject that arrives during the add survives the Escape, because cancelling drops
            // only the editor's own new subject.
            AddSubjectEntry(MakeSubject(QStringLiteral("Imported")));
            editor->SNameTxt->setText(QStringLiteral("Art"));
            QTest::keyClick(editor->SNameTxt, Qt::Key_Escape);
        });
        AddSubject();
        QCOMPARE(SubjectCount, 0);
        QCOMPARE(Subjects[0]->SName, QStringLiteral("Imported"));
    }

    void deletingEverySubjectSavesAnEmptyFile()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        AddSubjectEntry(MakeSubject(QStringLiteral("Music")));
        ScriptedDialogs dialogs;
        dialogs.AnswerYes();
        dialogs.AnswerYes();
        OpenManager([](SubjManageF* manager) {
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            QTest::mouseClick(manager->DelBut, Qt::LeftButton);
            // Only two Yes answers are scripted, because the third click finds no subject to
            // delete and asks nothing.
            QTest::mouseClick(manager->DelBut, Qt::LeftButton); // nothing left to delete
            QCOMPARE(manager->SubjectCmb->count(), 0);
            manager->close();
        });
        QCOMPARE(SubjectCount, -1);
        // Deleting the last subject still writes the store file, leaving it empty.
        QCOMPARE(m_planner.ReadStore(SubjectsFile), QByteArray());
    }

    // From the manager the editor changes only the manager's swatch at once;
    // the strips, the order and the file follow when the manager closes.
    // A renamed subject takes its projects along when the user says so, and
    // they keep its colour; otherwise they stay under the old name.
    void renamingAsksWhetherTheProjectsMove_data()
    {
        QTest::addColumn<int>("answer"); // -1: Escape or the close box
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("projectsUnder");
        // The answer is the index into the choices Move Them, Leave Them, Cancel.
        QTest::newRow("moved") << 0 << "Fine Art"
                               << "Fine Art";
        QTest::newRow("left behind") << 1 << "Fine Art"
                                     << "Art";
        QTest::newRow("cancelled") << 2 << "Art"
                                   << "Art";
        QTest::newRow("escape") << -1 << "Art"
                                << "Art";
    }
    void renamingAsksWhetherTheProjectsMove()
    {
        QFETCH(int, answer);
        QFETCH(QString, projectsUnder);
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(250, 200, 70)));
        // Sketch is filed under "art" in lower case, and it still counts as a project of Art,
        // which makes the count of 2 in the question.
        AddProjectEntry(MakeProject(QStringLiteral("Sketch"), QStringLiteral("art"), TodayInt + 1));
        AddProjectEntry(MakeProject(QStringLiteral("Poster"), QStringLiteral("Art"), TodayInt + 2));
        DisplayList();
        ScriptedDialogs dialogs;
        dialogs.AnswerChoice(answer);
        // Cancel and Escape both return to the editor, and the rename is not applied.
        const bool stays = answer == 2 || answer == -1;
        WhenModal<SubjEdit>([stays](SubjEdit* editor) {
            editor->SNameTxt->setText(QStringLiteral("Fine Art"));
            PressDone(editor);
            // Cancelled, the rename goes back to the editor, name as typed.
            QCOMPARE(editor->isVisible(), stays);
            if (stays) {
                QCOMPARE(editor->SNameTxt->text(), QStringLiteral("Fine Art"));
                QTest::keyClick(editor, Qt::Key_Escape);
            }
        });
        // After a cancel the test closes the editor with Escape, so EditSubject returns false.
        QCOMPARE(EditSubject(Subjects[0]->SName, false), !stays);
        QCOMPARE(dialogs.Asked().size(), 1);
        QCOMPARE(dialogs.Asked()[0].text,
                 QStringLiteral("Move the projects of \"Art\" (2) to \"Fine Art\", so that they "
                                "keep the subject's colour?\nLeft under \"Art\", their strips "
                                "turn grey."));
        QCOMPARE(dialogs.Asked()[0].choices, QStringList({"Move Them", "Leave Them", "Cancel"}));
        QTEST(Subjects[0]->SName, "subject");
        // Only the move rewrites project subjects, both of them to the exact new name. Leaving
        // them keeps each project's own spelling, including the lower case "art".
        QCOMPARE(Projects[0]->Subject, answer == 0 ? projectsUnder : QStringLiteral("art"));
        QCOMPARE(Projects[1]->Subject, projectsUnder);
        // Moved, the projects are saved at once; otherwise they need no
        // save, and the file stays as the start made it.
        const QByteArray moved = "0\r\n0,\"Sketch\",\"Fine Art\","
                                 + QByteArray::number(TodayInt + 1)
                                 + ",0,10,\"\"\r\n1,\"Poster\",\"Fine Art\","
                                 + QByteArray::number(TodayInt + 2) + ",0,10,\"\"\r\n";
        // A "0" in Projects.txt means that no save happened after the start.
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Projects.txt")),
                 answer == 0 ? moved : QByteArray("0"));
        QCOMPARE(m_planner.ReadStore(SubjectsFile),
                 stays ? QByteArray() : QByteArray("\"Fine Art\",4638970\r\n"));
        // Only Leave Them greys Sketch's strip. A move keeps its colour, and a cancel changes
        // nothing.
        QCOMPARE(StripColour(0) == QColor(250, 200, 70), answer != 1);
    }

    // Names are told apart without regard to letter case: a second subject
    // of one name, added or renamed to, is refused in the editor.
    void aNameAnotherSubjectHasIsRefused_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("name");
        QTest::newRow("added, same case") << false << "History";
        QTest::newRow("added, other case") << false << "history";
        QTest::newRow("renamed to, same case") << true << "History";
        QTest::newRow("renamed to, other case") << true << "HISTORY";
    }
    void aNameAnotherSubjectHasIsRefused()
    {
        QFETCH(bool, rename);
        QFETCH(QString, name);
        // Art is there so the rename rows have a subject to rename to a taken name.
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        ScriptedDialogs dialogs;
        WhenModal<SubjEdit>([name](SubjEdit* editor) {
            editor->SNameTxt->setText(name);
            PressDone(editor);
            QVERIFY(editor->isVisible());
            // NameTakenLbl is shown on Done, and typing hides it. The same name with a suffix is
            // then accepted.
            QVERIFY(Control<QLabel>(editor, "NameTakenLbl")->isVisible());
            QTest::keyClicks(editor->SNameTxt, QStringLiteral(" Modern"));
            QVERIFY(!Control<QLabel>(editor, "NameTakenLbl")->isVisible());
            PressDone(editor);
        });
        if (rename)
            QVERIFY(EditSubject(QStringLiteral("Art"), false));
        else
            QVERIFY(AddSubject());
        // A rename keeps two subjects, at SubjectCount 1, and an add makes three, at 2.
        QCOMPARE(SubjectCount, rename ? 1 : 2);
        QCOMPARE(SubjectIndex(name + QStringLiteral(" Modern")) >= 0, true);
        QCOMPARE(SubjectIndex(QStringLiteral("History")) >= 0, true);
        // A refused name produces no dialog, because the editor refuses it inline.
        QCOMPARE(dialogs.Asked().size(), 0);
    }

    void aNewNameInOtherCaseAsksNothing()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        AddProjectEntry(MakeProject(QStringLiteral("Sketch"), QStringLiteral("Art"), TodayInt + 1));
        ScriptedDialogs dialogs;
        WhenModal<SubjEdit>([](SubjEdit* editor) {
            // A new name that differs from the old one only in case asks nothing about moving the
            // projects, because the names are the same without regard to case.
            editor->SNameTxt->setText(QStringLiteral("ART"));
            PressDone(editor);
        });
        QVERIFY(EditSubject(Subjects[0]->SName, false));
        QCOMPARE(dialogs.Asked().size(), 0);
    }

    void editingFromTheManager()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(250, 200, 70)));
        AddSubjectEntry(MakeSubject(QStringLiteral("Music"), QColor(20, 200, 20)));
        AddProjectEntry(MakeProject(QStringLiteral("Sketch"), QStringLiteral("Art"), TodayInt + 1));
        DisplayList();
        ScriptedDialogs dialogs;
        // Answer 1 is Leave Them.
        dialogs.AnswerChoice(1); // the project stays under the old name
        OpenManager([this](SubjManageF* manager) {
            WhenModal<SubjEdit>([](SubjEdit* editor) {
                QCOMPARE(editor->SNameTxt->text(), QStringLiteral("Art"));
                editor->SNameTxt->setText(QStringLiteral("Zoology"));
                // SliderToMaximum sets red to 0, so the manager's swatch shows 0,200,70.
                editor->CScroll[0]->triggerAction(QAbstractSlider::SliderToMaximum);
                PressDone(editor);
            });
            QTest::mouseClick(manager->EditBut, Qt::LeftButton);
            QCOMPARE(manager->ColourRect->Fill(), QColor(0, 200, 70));
            // The rows follow the new name, and the edited subject stays chosen.
            QCOMPARE(manager->SubjectCmb->itemText(0), QStringLiteral("Zoology"));
            QCOMPARE(manager->SubjectCmb->currentText(), QStringLiteral("Zoology"));
            // Until the manager closes, the strip keeps the old colour and the store file stays
            // empty.
            QCOMPARE(StripColour(0), QColor(250, 200, 70));
            QCOMPARE(m_planner.ReadStore(SubjectsFile), QByteArray());
            manager->close();
        });
        // Closing the manager sorts the table, so Music now comes before Zoology. Zoology packs to
        // 0 + 51200 + 4587520 = 4638720.
        QCOMPARE(Subjects[0]->SName, QStringLiteral("Music"));
        QCOMPARE(Subjects[1]->SName, QStringLiteral("Zoology"));
        QCOMPARE(m_planner.ReadStore(SubjectsFile),
                 QByteArray("\"Music\",1361940\r\n\"Zoology\",4638720\r\n"));
        // Renamed without it, the subject has lost its project, which shows grey.
        QCOMPARE(dialogs.Asked().size(), 1);
        // Sketch stayed under Art, which no longer exists, so its strip is grey.
        QCOMPARE(StripColour(0), QColor(128, 128, 128));
    }
};

DUETIDE_TEST_MAIN(TestSubjectEditor)
#include "tst_subjecteditor.moc"
