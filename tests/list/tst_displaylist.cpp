// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ProjPropF.h"
#include "editors/SubjManageF.h"
#include "list/DisplayList.h"
#include "list/ListWindowF.h"
#include "list/MoreF.h"
#include "list/MoreListF.h"
#include "list/ProjectF.h"
#include "list/StripLayout.h"
#include "list/WelcomeF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "platform/Clock.h"
#include "platform/DisplayPath.h"
#include "store/SubjectsFile.h"
#include "store/ViewFile.h"
#include "support/TestSupport.h"
#include "windows/MenuButF.h"
#include "windows/MenuF.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace MainM;

namespace {

// The fixed day that init hands to the planner, so every due date, day count and sort order in
// these tests comes out the same on each run; InDays counts from it.
const QDate Today(2026, 12, 11);

// Turns an offset in days into the day number a project's DueDate holds: InDays(3) is three days
// after Today, and a negative offset gives a project that is already overdue.
qint32 InDays(int days)
{
    return DayNumberOf(Today) + days;
}

// The primary screen's available area, the rectangle the list is laid out in; it is read afresh on
// each call, so it reflects the screen the test runs on.
QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// One past the area's last column (x plus width), so a 276-wide strip placed at Right() - 276 ends
// on the screen's edge: with x 0 and width 1280 it starts at 1004.
int Right()
{
    return Area().x() + Area().width();
}

// Gives an empty rectangle when the project has no strip, so a test may ask for the place of a
// project left off the list without dereferencing null.
QRect StripOf(qint32 i)
{
    ProjectF* strip = Projects[size_t(i)]->Form;
    return strip ? strip->geometry() : QRect();
}

// Reads the name label of the strip at index i; this only works for a project that has a strip.
QString NameOn(qint32 i)
{
    return Projects[size_t(i)]->Form->findChild<QLabel*>(QStringLiteral("Namelbl"))->text();
}

} // namespace

// Each slot runs between init and cleanup, so each begins from a planner started on Today that
// holds one visible subject, Art, and no projects.
class TestDisplayList : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

    // Adds a project due the given number of days after Today; it goes to the end of the table,
    // and only DisplayList or SortList put the table in order of due date.
    void AddProject(const QString& name, int days, const QString& subject = QStringLiteral("Art"),
                    qint16 classV = ClassNormal)
    {
        auto project = MakeProject(name, subject, InDays(days), classV);
        // The ID is issued apart from MakeProject; the tests later check that each strip's SuperID
        // matches it.
        project->ID = IssueProjectID();
        AddProjectEntry(project);
    }

private Q_SLOTS:
    void init()
    {
        m_planner.Start(Today);
        AddSubjectEntry(MakeSubject(QStringLiteral("Art"), QColor(200, 40, 40)));
    }
    void cleanup() { m_planner.Stop(); }

    // With no open project, the place of the strips tells how to begin:
    // under the bar, gone with the first project, back when every one is
    // handed in; not when the projects are only hidden.
    void aWelcomeStandsWhereTheStripsWillBe()
    {
        // With an empty table, DisplayList shows the welcome in place of strips.
        DisplayList();
        QVERIFY(WelcomeF::Current());
        QVERIFY(WelcomeF::Current()->isVisible());
        // The welcome's frame begins on the pixel row just under the bar's frame, and its right
        // edge lines up with the bar's.
        const QRect bar = MenuButF::Get()->frameGeometry();
        QCOMPARE(WelcomeF::Current()->frameGeometry().top(), bar.bottom() + 1);
        QCOMPARE(WelcomeF::Current()->frameGeometry().right(), bar.right());
        QVERIFY(Control<QLabel>(WelcomeF::Current(), "Welcomelbl")
                    ->text()
                    .contains(QLatin1String("Import Calendar")));

        AddProject(QStringLiteral("Essay"), 3);
        DisplayList();
        QVERIFY(!WelcomeF::Current());

        // Hiding the only subject leaves its project open, so the welcome stays away: it follows
        // whether any project is still open, not whether any strip is shown.
        FindSubject(QStringLiteral("Art"))->Invisible = true;
        DisplayList();
        QVERIFY(!WelcomeF::Current());

        // Delivering the last open project brings the welcome back.
        Projects[0]->ClassV = ClassDelivered;
        DisplayList();
        QVERIFY(WelcomeF::Current());
    }

    // Where windows cannot be placed (Wayland), one window holds the strips
    // and the bar as they would stand at the screen's edge; closing it is
    // Quit.
    void whereWindowsCannotBePlacedOneWindowHoldsTheList()
    {
        platform::SetDisplayPath(platform::DisplayPath::OneWindow);
        for (int i = 0; i < 3; ++i)
            AddProject(QStringLiteral("Work %1").arg(i), i + 1);
        // The answer is queued before DisplayList so that the one-time notice is answered without
        // a user; the count of dialogs asked is checked afterwards.
        ScriptedDialogs dialogs;
        dialogs.AnswerYes(); // the notice saying why
        DisplayList();
        QTRY_VERIFY(ListWindowF::Current() && ListWindowF::Current()->isVisible());
        ListWindowF* list = ListWindowF::Current();
        // ProjectCount is the last index, not the count: with three projects it is 2, so the loop
        // visits each strip once.
        for (qint32 i = 0; i <= ProjectCount; ++i) {
            QCOMPARE(Projects[size_t(i)]->Form->parentWidget(), list);
            // Inside the one window, strips stack from its top at StripPitch intervals, so the bar
            // lands three pitches down below the third strip.
            QCOMPARE(Projects[size_t(i)]->Form->pos(), QPoint(0, i * StripPitch()));
        }
        QCOMPARE(MenuButF::Get()->parentWidget(), list);
        QCOMPARE(MenuButF::Get()->pos(), QPoint(0, 3 * StripPitch()));
        // The window is one strip wide and tall enough for three pitches plus the 22-pixel bar: at
        // a pitch of 27 that is 3 × 27 + 22 = 103.
        QCOMPARE(list->size(), QSize(276, 3 * StripPitch() + 22));
        QCOMPARE(dialogs.Asked().size(), 1);

        // A rebuild keeps them held, and the notice is not given again.
        AddProject(QStringLiteral("Work 3"), 9);
        DisplayList();
        // The resize may land only after events are handled, hence the retrying compare.
        QTRY_COMPARE(list->size(), QSize(276, 4 * StripPitch() + 22));
        QCOMPARE(Projects[3]->Form->parentWidget(), list);
        QCOMPARE(dialogs.Asked().size(), 1);
    }

    void anEmptyListPutsTheBarAtTheTop_data()
    {
        QTest::addColumn<int>("viewMode");
        // ViewMode 0 is the column view and 1 the time line; both rows must give the same bar.
        QTest::newRow("column view") << 0;
        QTest::newRow("time-line view") << 1;
    }
    void anEmptyListPutsTheBarAtTheTop()
    {
        QFETCH(int, viewMode);
        ViewMode = viewMode;
        DisplayList();
        MenuButF* bar = MenuButF::Get();
        QVERIFY(bar->isVisible());
        // With nothing to show, the bar alone stands in the area's top right corner at 276 × 22 in
        // either view.
        QCOMPARE(bar->geometry(), QRect(Right() - 276, Area().top(), 276, 22));
    }

    void theColumnStacksStripsOnePixelApart()
    {
        AddProject(QStringLiteral("third"), 30);
        AddProject(QStringLiteral("first"), 2);
        AddProject(QStringLiteral("second"), 9);
        // The projects were added out of order; DisplayList sorts them by days left before placing
        // them.
        DisplayList();
        const int top = Area().top();
        for (qint32 i = 0; i < 3; ++i) {
            // Each strip is 26 high and the next begins 27 lower, leaving one pixel between them:
            // the third strip's top is top + 54.
            QCOMPARE(StripOf(i), QRect(Right() - 276, top + 27 * i, 276, 26));
            QVERIFY(Projects[size_t(i)]->Form->isVisible());
            QCOMPARE(Projects[size_t(i)]->Form->SuperID, Projects[size_t(i)]->ID);
        }
        QCOMPARE(NameOn(0), QStringLiteral("first"));
        QCOMPARE(NameOn(2), QStringLiteral("third"));
        // The bar sits right under the third strip, three pitches down: 3 × 27 = 81.
        QCOMPARE(MenuButF::Get()->geometry(), QRect(Right() - 276, top + 81, 276, 22));
    }

    void deliveredAndHiddenProjectsStayOff()
    {
        AddSubjectEntry(MakeSubject(QStringLiteral("Music")));
        Subjects[1]->Invisible = true;
        AddProject(QStringLiteral("delivered"), 1, QStringLiteral("Art"), ClassDelivered);
        AddProject(QStringLiteral("hidden"), 2, QStringLiteral("music")); // any letter case
        AddProject(QStringLiteral("complete"), 3, QStringLiteral("Art"), ClassComplete);
        // After sorting, index 0 is the delivered project, 1 the hidden one and 2 the complete
        // one; a complete project still gets a strip.
        DisplayList();
        QVERIFY(!Projects[0]->Form);
        QVERIFY(!Projects[1]->Form);
        // With the first two left off, the complete project's strip takes the top place and the
        // bar sits one pitch below it.
        QCOMPARE(StripOf(2).top(), Area().top());
        QCOMPARE(MenuButF::Get()->y(), Area().top() + 27);

        // A strip that was shown is closed when its project is delivered.
        Subjects[1]->Invisible = false;
        DisplayList();
        // Unhiding Music gave the second project a strip; keep a guarded pointer to it to see what
        // delivering does to that window.
        QPointer<ProjectF> old = Projects[1]->Form;
        QVERIFY(old);
        Projects[1]->ClassV = ClassDelivered;
        DisplayList();
        QVERIFY(!Projects[1]->Form);
        // Deletion waits for the event loop, so old still points at the widget here and only its
        // hiding can be checked.
        QVERIFY(!old->isVisible());
    }

    void aProjectOfNoSubjectIsGrey()
    {
        // The subject named has no entry in the subjects table.
        AddProject(QStringLiteral("orphan"), 1, QStringLiteral("Deleted subject"));
        DisplayList();
        ProjectF* strip = Projects[0]->Form;
        QVERIFY(strip);
        // A strip whose subject is unknown is painted mid grey, and the project keeps the subject
        // name it was given instead of losing it.
        QCOMPARE(strip->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(strip->findChild<QLabel*>(QStringLiteral("Subjectlbl"))->text(),
                 QStringLiteral("Deleted subject"));
        QCOMPARE(Projects[0]->Subject, QStringLiteral("Deleted subject"));
    }

    void equalDaysKeepTheirOrder()
    {
        // Four projects on the same day, then one due sooner: the sort must put the sooner one
        // first and leave the four in the order they were added.
        for (const char* name : {"a", "b", "c", "d"})
            AddProject(QLatin1String(name), 5);
        AddProject(QStringLiteral("soon"), 1);
        DisplayList();
        QStringList order;
        for (qint32 i = 0; i <= ProjectCount; ++i)
            order << Projects[size_t(i)]->PName;
        QCOMPARE(order, (QStringList{"soon", "a", "b", "c", "d"}));
    }

    // A rebuild keeps the windows it can: after one project's date changed,
    // every strip is the same window (and X window) as before, moved and
    // carrying its new index.
    void aRebuildKeepsTheStripsItCan()
    {
        AddProject(QStringLiteral("x"), 5);
        AddProject(QStringLiteral("y"), 3);
        AddProject(QStringLiteral("z"), 7);
        DisplayList();
        // Both the widget pointer and the native window ID are recorded by name, so the check
        // after the rebuild can tell a reused window from one made again.
        QMap<QString, QPointer<ProjectF>> strips;
        QMap<QString, WId> windows;
        for (const auto& project : Projects) {
            strips.insert(project->PName, project->Form);
            windows.insert(project->PName, project->Form->winId());
        }
        // After the first sort the order is y (3), x (5), z (7); moving y to 9 days makes the new
        // order x, z, y.
        Projects[0]->DueDate = InDays(9); // y now due last
        DisplayList();
        QCOMPARE(Projects[2]->PName, QStringLiteral("y"));
        for (qint32 i = 0; i <= ProjectCount; ++i) {
            const ProjectDef& project = *Projects[size_t(i)];
            QCOMPARE(project.Form, strips.value(project.PName));
            QCOMPARE(project.Form->winId(), windows.value(project.PName));
            QCOMPARE(project.Form->SuperID, project.ID); // by ID, whatever the order
            // Every strip moves to the place of its new index: x at the top, z one pitch down, y
            // two.
            QCOMPARE(StripOf(i).top(), Area().top() + 27 * i);
        }
        // A project delivered loses its strip, which goes once the event
        // loop runs (it may be the one pressed).
        QPointer<ProjectF> delivered = Projects[0]->Form;
        Projects[0]->ClassV = ClassDelivered;
        DisplayList();
        QVERIFY(!Projects[0]->Form);
        // Handling the pending deferred deletes is what clears the guarded pointer; before this
        // the strip still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!delivered);
    }

    void daysLeftSaturateRatherThanWrap()
    {
        AddProject(QStringLiteral("mistyped year"), 0);
        // A day number decades before Today and the largest qint32 both lie outside what a qint16
        // holds.
        Projects[0]->DueDate = DayNumberOf(QDate(1901, 3, 7));
        AddProject(QStringLiteral("far away"), 0);
        Projects[1]->DueDate = std::numeric_limits<qint32>::max();
        DisplayList();
        QCOMPARE(Projects[0]->PName, QStringLiteral("mistyped year"));
        // DaysToGo is a qint16 and is clamped to its range rather than cut down: the far past
        // gives -32768 and the far future 32767, and the past one still sorts first.
        QCOMPARE(Projects[0]->DaysToGo, qint16(-32768));
        QCOMPARE(Projects[1]->DaysToGo, qint16(32767));
    }

    void firstAndLastDayCountEveryProject()
    {
        QCOMPARE(LastDay(), -32676); // empty table
        AddProject(QStringLiteral("open"), 4);
        // Both delivered projects have no strip, yet they still count towards the first and last
        // day: the range comes out as -6 to 20.
        AddProject(QStringLiteral("delivered late"), -6, QStringLiteral("Art"), ClassDelivered);
        AddProject(QStringLiteral("later"), 20, QStringLiteral("Art"), ClassDelivered);
        SortList();
        QCOMPARE(FirstDay(), -6);
        QCOMPARE(LastDay(), 20);
        // Setting DaysToGo by hand shows that FirstDay reads those fields: with the smallest at 1
        // it gives 0, not 1.
        Projects[0]->DaysToGo = 1;
        Projects[1]->DaysToGo = 3;
        Projects[2]->DaysToGo = 3;
        QCOMPARE(FirstDay(), 0);
    }

    void timeLineOneProjectEndsAtTheBottom()
    {
        ViewMode = 1;
        AddProject(QStringLiteral("ten days"), 10);
        DisplayList();
        const QRect strip = StripOf(0);
        // A single project in the time line ends on the area's bottom edge, within one pixel to
        // allow for rounding.
        QVERIFY(qAbs(strip.bottom() + 1 - (Area().top() + Area().height())) <= 1);
        QCOMPARE(strip.left(), Right() - 276);
        QCOMPARE(MenuButF::Get()->geometry(), QRect(Right() - 276, Area().top(), 276, 22));
    }

    void timeLineOverdueSitsUnderTheBar()
    {
        ViewMode = 1;
        AddProject(QStringLiteral("due"), 30);
        AddProject(QStringLiteral("overdue"), -5);
        // This project has no strip, but its day still stretches the time line's range to run from
        // -5 to 60.
        AddProject(QStringLiteral("delivered, far"), 60, QStringLiteral("Art"), ClassDelivered);
        DisplayList();
        QCOMPARE(Projects[0]->PName, QStringLiteral("overdue"));
        // The soonest project, five days overdue, stands at the very start of the scale, directly
        // under the 22-pixel bar.
        QCOMPARE(StripOf(0).top(), Area().top() + 22);
        // The delivered project widens the scale: 35 of 65 days down.
        const double scale = double(Area().height() - 26 - 22) / 65;
        QCOMPARE(StripOf(1).top(), int(std::lround(35 * scale)) + Area().top() + 22);
    }

    // Projects due on the same day never cover one another: right, left,
    // then down just below the first.
    void timeLineSameDayNeverCovers()
    {
        ViewMode = 1;
        AddProject(QStringLiteral("a"), 3);
        AddProject(QStringLiteral("b"), 3);
        AddProject(QStringLiteral("c"), 3);
        AddProject(QStringLiteral("later"), 40);
        DisplayList();
        // Same-day projects take the right-hand column, then the column one strip width to its
        // left at the same height.
        QCOMPARE(StripOf(0).left(), Right() - 276);
        QCOMPARE(StripOf(1).left(), Right() - 552);
        QCOMPARE(StripOf(1).top(), StripOf(0).top());
        QCOMPARE(StripOf(2).left(), Right() - 276);
        // The third one returns to the right-hand column directly under the first; a QRect's
        // bottom is its last row, so bottom + 1 is the first free row.
        QCOMPARE(StripOf(2).top(), StripOf(0).bottom() + 1);
        QCOMPARE(StripOf(3).left(), Right() - 276);
    }

    void timeLineAllOnOneDayStandsUnderTheBar()
    {
        ViewMode = 1;
        AddProject(QStringLiteral("a"), -2);
        AddProject(QStringLiteral("b"), -2);
        DisplayList();
        // With every project on one day the range is zero days wide, so both stand directly under
        // the bar, side by side.
        QCOMPARE(StripOf(0), QRect(Right() - 276, Area().top() + 22, 276, 26));
        QCOMPARE(StripOf(1), QRect(Right() - 552, Area().top() + 22, 276, 26));
    }

    // The date check runs while the user types elsewhere: it must not take
    // the keyboard away.
    void aRebuildNoOneAskedForLeavesTheFocusWhereItIs()
    {
        AddProject(QStringLiteral("tomorrow"), 1);
        DisplayList();
        QWidget elsewhere;
        elsewhere.setWindowTitle(QStringLiteral("Another program"));
        elsewhere.resize(200, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        // Another window holds the focus before the date changes.
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // Moving the clock one day on makes CheckDate rebuild the list, which the day count of 0
        // confirms.
        platform::SetCurrentDate(Today.addDays(1));
        CheckDate();
        QCOMPARE(Projects[0]->DaysToGo, qint16(0));
        // The wait lets any queued activation take place before the focus is checked.
        QTest::qWait(100);
        QCOMPARE(QApplication::activeWindow(), &elsewhere);
    }

    // The View menu's choice of how the strips stack, kept in "View.txt"
    // beside whatever else that file holds.
    void theStripsStackAsChosen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("stripHint");
        QTest::addColumn<int>("barHint");
        QTest::addColumn<QByteArray>("stored");
        // Each row gives the menu item's object name, the stacking hint the strip should get, the
        // hint the bar should get, and the word saved for strips=.
        QTest::newRow("always on top") << "StackOnTop" << int(Qt::WindowStaysOnTopHint)
                                       << int(Qt::WindowStaysOnTopHint) << QByteArray("on-top");
        // Below other windows: only the strips are sent to the bottom; the bar gets neither hint.
        QTest::newRow("below other windows")
            << "StackBelow" << int(Qt::WindowStaysOnBottomHint) << 0 << QByteArray("below");
        QTest::newRow("like other windows") << "StackNormal" << 0 << 0 << QByteArray("normal");
    }
    void theStripsStackAsChosen()
    {
        QFETCH(QString, item);
        QFETCH(int, stripHint);
        QFETCH(int, barHint);
        QFETCH(QByteArray, stored);
        // The file starts with an unrelated key and a stacking choice that differs from some rows,
        // so the save must rewrite only the strips= line, keeping theme= and the line order.
        m_planner.WriteStore(QStringLiteral("View.txt"), "theme=dark\r\nstrips=below\r\n");
        LoadViewFile();
        AddProject(QStringLiteral("x"), 5);
        DisplayList();
        MenuButF::Get()->MenuItem(item)->trigger();
        // Masks the window flags down to the two stacking hints and leaves every other flag out of
        // the compare.
        const auto hints = [](QWidget* window) {
            return int(window->windowFlags()
                       & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint));
        };
        QCOMPARE(hints(Projects[0]->Form), stripHint);
        QCOMPARE(hints(MenuButF::Get()), barHint);
        QVERIFY(Projects[0]->Form->isVisible());
        QVERIFY(MenuButF::Get()->isVisible());
        QCOMPARE(m_planner.ReadStore(QStringLiteral("View.txt")),
                 "theme=dark\r\nstrips=" + stored + "\r\n");
        // Stacking is reset before the reload, so the value compared can only have been read back
        // from the file.
        Stacking = StripStacking::Normal;
        LoadViewFile();
        QCOMPARE(Stacking, stripHint == int(Qt::WindowStaysOnTopHint) ? StripStacking::OnTop
                           : stripHint                                ? StripStacking::Below
                                                                      : StripStacking::Normal);
    }

    // Another program changed View.txt after it was read: the save keeps its
    // keys and this planner's settings, instead of reporting a save it did
    // not make.
    void aViewFileChangedElsewhereIsMergedNotDropped()
    {
        // The planner reads the file, then another writer replaces it on disk with a version that
        // has one more key.
        m_planner.WriteStore(QStringLiteral("View.txt"), "strips=below\r\n");
        LoadViewFile();
        QFile elsewhere(m_planner.StorePath(QStringLiteral("View.txt")));
        QVERIFY(elsewhere.open(QIODevice::WriteOnly));
        elsewhere.write("strips=below\r\ntheme=dark\r\n");
        elsewhere.close();
        ScriptedDialogs dialogs;
        dialogs.AnswerYes(); // told of the merge
        ViewMode = 1;
        QVERIFY(SaveViewFile());
        QCOMPARE(m_planner.ReadStore(QStringLiteral("View.txt")),
                 QByteArray("strips=below\r\ntheme=dark\r\nview=time-line\r\n"));
        QCOMPARE(dialogs.Asked().size(), 1);
    }

    // The view and the hidden subjects outlive the run; the subjects file
    // stays as it was.
    void theViewAndHiddenSubjectsSurviveARestart()
    {
        // A subject whose name holds a comma and a space checks how names are written: it is saved
        // as Art%2C%20Design.
        AddSubjectEntry(MakeSubject(QStringLiteral("Art, Design")));
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        SaveSubjects();
        // The subjects file is kept so the end of the test can show that hiding a subject and
        // switching the view leave it byte for byte the same.
        const QByteArray subjects = m_planner.ReadStore(QStringLiteral("Subjects.txt"));
        MenuF::Show(MenuButF::Get());
        // After this press, View.txt holds view=time-line and the reload gives ViewMode 1.
        QTest::mouseClick(MenuF::Current()->SwitchBut, Qt::LeftButton);
        {
            SubjManageF manager;
            manager.SubjectCmb->setCurrentIndex(
                manager.SubjectCmb->findText(QStringLiteral("Art, Design")));
            manager.VisiChk->click();
            // The dialog is rejected, yet the hidden state is already in View.txt: the visibility
            // box takes effect when it is clicked.
            manager.reject();
        }
        QCOMPARE(
            m_planner.ReadStore(QStringLiteral("View.txt")),
            QByteArray("strips=normal\r\nview=time-line\r\nhidden-subjects=Art%2C%20Design\r\n"));
        QCOMPARE(m_planner.ReadStore(QStringLiteral("Subjects.txt")), subjects);

        // The in-memory state is cleared first, so whatever survives must have come from the two
        // files.
        ViewMode = 0;
        ClearSubjects();
        LoadSubjects();
        LoadViewFile();
        QCOMPARE(ViewMode, 1);
        QVERIFY(FindSubject(QStringLiteral("Art, Design"))->Invisible);
        QVERIFY(!FindSubject(QStringLiteral("Art"))->Invisible);
    }

    // Windows only for what fits: the rest are one press away, in a list.
    void whatDoesNotFitIsOnePressAway()
    {
        // Rows per column are the area's height less the 22-pixel bar, divided by the 27-pixel
        // pitch: a height of 1000 gives 978 / 27 = 36 rows and 72 places across two columns.
        const int rows = (Area().height() - 22) / 27;
        const int places = rows * 2;
        for (int i = 0; i < places + 10; ++i)
            AddProject(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), i);
        DisplayList();
        int strips = 0;
        for (const auto& project : Projects)
            strips += project->Form ? 1 : 0;
        // One place goes to the "more" strip, so only places - 1 projects get a strip and the
        // other 11 (10 + 1) are counted on it.
        QCOMPARE(strips, places - 1);
        MoreF* more = MoreF::Current();
        QVERIFY(more && more->isVisible());
        QCOMPARE(more->findChild<QLabel*>(QStringLiteral("Morelbl"))->text(),
                 QStringLiteral("and 11 more"));
        const QRect bar = MenuButF::Get()->geometry();
        QVERIFY(Area().contains(bar));
        QVERIFY(Area().contains(more->geometry()));

        // Choosing the last of them opens its editor.
        const qint32 last = ProjectCount;
        // The handler acts on the list when it opens modally: it holds the 11 left over, and row
        // 10 is the last of them.
        WhenModal<MoreListF>([](MoreListF* list) {
            QCOMPARE(list->ProjectList->count(), 11);
            list->ProjectList->setCurrentRow(10);
            QTest::keyClick(list->ProjectList, Qt::Key_Return);
        });
        const QString lastName = QStringLiteral("P%1").arg(places + 9, 3, 10, QLatin1Char('0'));
        QString opened;
        WhenModal<ProjPropF>([&opened](ProjPropF* editor) {
            opened = editor->NameTxt->text();
            editor->close();
        });
        // Clicking the "more" strip opens the list; Return on its last row opens the editor, whose
        // name field is read before it is closed.
        QTest::mouseClick(more, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(opened, lastName);
        QCOMPARE(Projects[size_t(last)]->PName, lastName);

        // Fewer again: the "more" strip goes.
        for (int i = 0; i < 20; ++i)
            Projects[size_t(i)]->ClassV = ClassDelivered;
        DisplayList();
        // The "more" strip is removed by deferred deletion, so it is gone only once those events
        // are handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!MoreF::Current());
    }

    void aNewDayRebuildsTheList()
    {
        AddProject(QStringLiteral("tomorrow"), 1);
        DisplayList();
        QPointer<ProjectF> before = Projects[0]->Form;
        CheckDate();
        QCOMPARE(Projects[0]->Form, before); // same day: nothing happens

        platform::SetCurrentDate(Today.addDays(1));
        // Under an open editor too: it holds its project by ID, not by place.
        QDialog modal;
        // CheckDate runs inside the dialog's own event loop, as it would when the date changes
        // while an editor is open.
        QTimer::singleShot(0, &modal, [&] {
            CheckDate();
            modal.reject();
        });
        modal.exec();
        QCOMPARE(Projects[0]->Form, before); // the same strip, brought up to date
        QCOMPARE(Projects[0]->DaysToGo, qint16(0));
        // Zero days left is shown as "Today".
        QCOMPARE(Projects[0]->Form->findChild<QLabel*>(QStringLiteral("Dayslbl"))->text(),
                 QStringLiteral("Today"));
    }
};

DUETIDE_TEST_MAIN(TestDisplayList)
#include "tst_displaylist.moc"
