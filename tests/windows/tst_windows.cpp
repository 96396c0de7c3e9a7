// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ProjPropF.h"
#include "list/DisplayList.h"
#include "list/ProjectF.h"
#include "model/DayNumbers.h"
#include "model/Tables.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "store/SettingsFile.h"
#include "support/TestSupport.h"
#include "transfer/SubjSelectF.h"
#include "windows/AboutF.h"
#include "windows/HelpF.h"
#include "windows/MenuButF.h"
#include "windows/MenuF.h"
#include "windows/OptionsF.h"
#include "windows/WorkloadChart.h"
#include "windows/WorkloadF.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace MainM;

namespace {

// The settings file in the planner's store: a test below reads the wording index at byte 16, and
// another expects the threshold right after it.
const QString SettingsFile = QStringLiteral("Portable Settings");

QString DaysOn(qint32 i)
{
    // A project's days label on its list form; the index is the order the project was added in.
    return Projects[size_t(i)]->Form->findChild<QLabel*>(QStringLiteral("Dayslbl"))->text();
}

// Leaves the threshold field as a user does: by moving the focus on.
// The field reads what was typed when it loses the focus: on a loaded
// machine the window may not be active yet when the test goes on.
void TypeThreshold(OptionsF* options, const QString& text)
{
    options->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(options));
    options->DaysTxt->setFocus();
    QTRY_VERIFY(options->DaysTxt->hasFocus());
    options->DaysTxt->selectAll();
    QTest::keyClicks(options->DaysTxt, text);
    // Moving the focus to the first wording button is what makes the field read its text.
    options->ViewButs[0]->setFocus();
    QTRY_VERIFY(!options->DaysTxt->hasFocus());
}

} // namespace

// The view menu, View Options, Help, About and the menu panel.
class TestWindows : public QObject
{
    Q_OBJECT

    RunningPlanner m_planner;

private Q_SLOTS:
    void init()
    {
        // Each test starts with one subject and two projects, due in 10 and 20 days, whose forms
        // DisplayList builds so their labels can be read.
        m_planner.Start();
        AddSubjectEntry(MakeSubject(QStringLiteral("Art")));
        AddProjectEntry(MakeProject(QStringLiteral("soon"), QStringLiteral("Art"), TodayInt + 10));
        AddProjectEntry(MakeProject(QStringLiteral("later"), QStringLiteral("Art"), TodayInt + 20));
        DisplayList();
    }
    void cleanup()
    {
        // Deleting what Show and Current return keeps any window, and its state, from reaching the
        // next test.
        delete OptionsF::Show();
        delete MenuF::Current();
        delete HelpF::Show();
        m_planner.Stop();
    }

    // With the threshold of 14 in force, Days and Weeks splits 10 days into "1 W  3 D" and 20 into
    // "2 W  6 D"; Weeks keeps 10 days in days but shows 20 as "2 Weeks".
    void theMenuItemsChangeTheWordingAtOnceAndForGood_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("daysView");
        QTest::addColumn<QString>("soon");
        QTest::addColumn<QString>("later");
        QTest::newRow("Days") << "ViewDays" << 0 << "10 Days"
                              << "20 Days";
        QTest::newRow("Days and Weeks") << "ViewDaysandWeeks" << 1 << "1 W  3 D"
                                        << "2 W  6 D";
        QTest::newRow("Weeks") << "ViewWeeks" << 2 << "10 Days"
                               << "2 Weeks";
    }
    void theMenuItemsChangeTheWordingAtOnceAndForGood()
    {
        QFETCH(QString, item);
        QFETCH(int, daysView);
        QFETCH(QString, soon);
        QFETCH(QString, later);
        // Starting from a different wording than the row's means the trigger has to change it: 0
        // starts from 1, the others from 0.
        DaysView = daysView == 0 ? 1 : 0;
        QAction* action = MenuButF::Get()->MenuItem(item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(int(DaysView), daysView);
        QCOMPARE(DaysOn(0), soon);
        QCOMPARE(DaysOn(1), later);
        // The wording index is written straight away, as one byte at offset 16.
        QCOMPARE(m_planner.ReadStore(SettingsFile).at(16), char(daysView));

        // After a restart the store gives the wording back.
        DaysView = 9;
        LoadSettings();
        QCOMPARE(int(DaysView), daysView);
    }

    // Captions are compared raw, which is why "&View" keeps its mnemonic ampersand.
    void theMenuBarHasItsItems()
    {
        MenuButF* bar = MenuButF::Get();
        const struct
        {
            const char* name;
            const char* caption;
        } items[] = {{"ViewMenu", "&View"},  {"DaysSubmenu", "Days Remaining"},
                     {"ViewDays", "Days"},   {"ViewDaysandWeeks", "Days and Weeks"},
                     {"ViewWeeks", "Weeks"}, {"OptionsF", "Preferences"},
                     {"FileQuit", "Quit"}};
        for (const auto& item : items) {
            QAction* action = bar->MenuItem(QLatin1String(item.name));
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), QLatin1String(item.caption));
        }
        QCOMPARE(bar->MenuItem(QStringLiteral("FileQuit"))->shortcut(),
                 QKeySequence(QKeySequence::Quit));
        // A QAction's shortcut only works on a widget it is added to, so Quit must be among the
        // bar's own actions.
        QVERIFY(bar->actions().contains(bar->MenuItem(QStringLiteral("FileQuit"))));
        bar->MenuItem(QStringLiteral("FileQuit"))->trigger();
        // Quitting is requested through the platform layer, which reports it here.
        QVERIFY(platform::QuitRequested());
    }

    void theBarCannotBeClosedButXQuits()
    {
        MenuButF* bar = MenuButF::Get();
        // close returning false means the bar refused it; the bar stays up and nothing asks to
        // quit.
        QVERIFY(!bar->close());
        QVERIFY(bar->isVisible());
        QVERIFY(!platform::QuitRequested());
        QTest::mouseClick(Control<QPushButton>(bar, "BevelButton4"), Qt::LeftButton);
        QVERIFY(platform::QuitRequested());
    }

    void switchViewTwiceComesBack()
    {
        const QRect column = Projects[1]->Form->geometry();
        MenuF::Show(MenuButF::Get());
        QTest::mouseClick(MenuF::Current()->SwitchBut, Qt::LeftButton);
        // Switching puts the list into mode 1, moves the project forms and pins the bar to the top
        // of the screen's available area.
        QCOMPARE(ViewMode, 1);
        QVERIFY(Projects[1]->Form->geometry() != column);
        QCOMPARE(MenuButF::Get()->y(), QGuiApplication::primaryScreen()->availableGeometry().top());
        MenuF::Show(MenuButF::Get());
        QTest::mouseClick(MenuF::Current()->SwitchBut, Qt::LeftButton);
        QCOMPARE(ViewMode, 0);
        // The second switch restores the forms' exact geometry, and nothing is written to the
        // settings file.
        QCOMPARE(Projects[1]->Form->geometry(), column);
        QVERIFY(!m_planner.InStore(SettingsFile)); // the layout is not kept
    }

    void optionsOpenOnTheSettingsWithoutChangingThem()
    {
        DaysView = 1;
        OptionsF* options = OptionsF::Show();
        QCOMPARE(options->windowTitle(), QStringLiteral("View Options"));
        // The window has a fixed 300 by 200 size, and opening it leaves the wording untouched.
        QCOMPARE(options->size(), QSize(300, 200));
        QVERIFY(options->ViewButs[1]->isChecked());
        QCOMPARE(options->DaysTxt->text(), QStringLiteral("14"));
        QCOMPARE(int(DaysView), 1);
        QCOMPARE(OptionsF::Show(), options); // one window at a time
    }

    void aDamagedWordingSelectsNoButton()
    {
        // 7 is no wording: no button is checked and the value is not rewritten.
        DaysView = 7;
        OptionsF* options = OptionsF::Show();
        for (QRadioButton* button : options->ViewButs)
            QVERIFY(!button->isChecked());
        QCOMPARE(int(DaysView), 7);
    }

    void theThresholdField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("daysView");
        // The typed threshold is clamped to 0 to 255, text that is no number counts as 0, and any
        // value but the one in force switches the wording to weeks; "14 days" reads as 14, so Days
        // and Weeks stays and the text is left as typed.
        QTest::newRow("a new threshold means weeks") << "21" << 21 << "21" << 2;
        QTest::newRow("too large") << "300" << 255 << "255" << 2;
        QTest::newRow("negative") << "-5" << 0 << "0" << 2;
        QTest::newRow("no number") << "soon" << 0 << "0" << 2;
        QTest::newRow("the one in force") << "14 days" << 14 << "14 days" << 1;
    }
    void theThresholdField()
    {
        QFETCH(QString, typed);
        QFETCH(int, threshold);
        QFETCH(QString, shown);
        QFETCH(int, daysView);
        DaysView = 1;
        OptionsF* options = OptionsF::Show();
        TypeThreshold(options, typed);
        // The threshold changes at once, yet the list is not redrawn and nothing is stored while
        // the window stays open.
        QCOMPARE(int(DaysViewDays), threshold);
        QCOMPARE(options->DaysTxt->text(), shown);
        QCOMPARE(int(DaysView), daysView);
        QCOMPARE(options->ViewButs[2]->isChecked(), daysView == 2);
        // "1 W  3 D" is the soon project under the Days and Weeks wording set above, drawn before
        // the new threshold.
        QCOMPARE(DaysOn(0), QStringLiteral("1 W  3 D")); // the list waits for the closing
        QVERIFY(!m_planner.InStore(SettingsFile));
    }

    void changesAreSavedOnceWhenTheWindowCloses_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }
    void changesAreSavedOnceWhenTheWindowCloses()
    {
        QFETCH(bool, byEscape);
        OptionsF* options = OptionsF::Show();
        // On the button's circle: a click beyond its caption is no click on it.
        QTest::mouseClick(options->ViewButs[0], Qt::LeftButton, {}, QPoint(6, 7));
        // A click on the button changes the wording at once.
        QCOMPARE(int(DaysView), 0);
        TypeThreshold(options, QStringLiteral("7"));
        QTest::mouseClick(options->ViewButs[1], Qt::LeftButton, {}, QPoint(6, 7));
        QVERIFY(!m_planner.InStore(SettingsFile));
        // Still being typed when the window closes: it counts.
        options->DaysTxt->setFocus();
        options->DaysTxt->selectAll();
        QTest::keyClicks(options->DaysTxt, QStringLiteral("9"));
        // The guarded pointer empties when the window is deleted, and the deferred deletes are
        // delivered first so a deleteLater can take effect.
        QPointer<OptionsF> window = options;
        if (byEscape)
            QTest::keyClick(options->DaysTxt, Qt::Key_Escape);
        else
            options->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // Stored once, on closing: 16 zero bytes, then wording 2 and threshold 9; the 9 still in
        // the field is a new threshold, so the wording moved to weeks.
        QCOMPARE(m_planner.ReadStore(SettingsFile), QByteArray(16, '\0') + QByteArray("\x02\x09"));
        // Twenty days against a threshold of 9 shows in weeks.
        QCOMPARE(DaysOn(1), QStringLiteral("2 Weeks"));
    }

    void helpSwapsItsTexts()
    {
        HelpF* help = HelpF::Show();
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(help->SelBox->count(), 2);
        QVERIFY(help->GStart->isVisible());
        QVERIFY(!help->VHist->isVisible());
        QVERIFY(help->GStart->text().startsWith(QStringLiteral("To start using Duetide")));
        QVERIFY(help->GStart->text().endsWith(QStringLiteral("into the wieghting field.")));
        QCOMPARE(help->GStart->text().count(u'\n'), 3);
        QCOMPARE(help->VHist->text().count(u'\n'), 12);
        // Picking the second entry swaps which of the two texts is visible.
        help->SelBox->setCurrentRow(1);
        QVERIFY(!help->GStart->isVisible());
        QVERIFY(help->VHist->isVisible());
        // Clearing the selection keeps the last text showing.
        help->SelBox->clearSelection(); // nothing selected: the text stays
        QVERIFY(help->VHist->isVisible());
        help->SelBox->setCurrentRow(0);
        QVERIFY(help->GStart->isVisible());
        QCOMPARE(HelpF::Show(), help);
    }

    void aboutShowsOnlyMajorAndMinor()
    {
        AboutF about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        // About has a fixed 219 by 149 size, and AboutBox returns the same object every time.
        QCOMPARE(about.size(), QSize(219, 149));
        QCOMPARE(about.Verlbl->text(), QStringLiteral("Version 1.3"));
        QCOMPARE(about.DateLbl->text(), QStringLiteral("8th Nov 2005"));
        QCOMPARE(about.Verlbl->palette().color(QPalette::WindowText), QColor(111, 126, 145));
        QCOMPARE(about.DateLbl->font().pixelSize(), 12);
        QCOMPARE(AboutBox().size(), QSize(219, 149));
        QCOMPARE(&AboutBox(), &AboutBox()); // loaded once
    }

    void thePanelHangsUnderTheBar()
    {
        MenuButF* bar = MenuButF::Get();
        QTest::mouseClick(Control<QPushButton>(bar, "BevelButton5"), Qt::LeftButton);
        MenuF* panel = MenuF::Current();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->size(), QSize(143, 353));
        QCOMPARE(panel->frameGeometry().right(), bar->frameGeometry().right());
        // QRect::bottom is top plus height less one, so the panel's top is one below it, touching
        // the bar.
        QCOMPARE(panel->y(), bar->frameGeometry().bottom() + 1);
        QCOMPARE(MenuF::Show(bar), panel);
        QTest::mouseClick(panel->CloseBut, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
    }

    // Every command closes the panel before it does its work.
    void eachCommandClosesThePanelFirst()
    {
        // True when no panel exists or the one there is hidden.
        const auto panelGone = [] { return !MenuF::Current() || !MenuF::Current()->isVisible(); };
        bool closedFirst = false;

        MenuF::Show(MenuButF::Get());
        // The handler runs while the modal dialog is open, so it sees the panel as it was when the
        // command's work began.
        WhenModal<AboutF>([&](AboutF* about) {
            closedFirst = panelGone();
            about->close();
        });
        QTest::mouseClick(MenuF::Current()->AboutBut, Qt::LeftButton);
        QVERIFY(closedFirst);

        closedFirst = false;
        MenuF::Show(MenuButF::Get());
        WhenModal<SubjSelectF>([&](SubjSelectF* select) {
            closedFirst = panelGone();
            select->close();
        });
        QTest::mouseClick(MenuF::Current()->ExpBut, Qt::LeftButton);
        QVERIFY(closedFirst);

        {
            ScriptedDialogs dialogs;
            // The one question asked is answered No, so the import ends there.
            dialogs.AnswerNo(); // cancels the open dialog
            MenuF::Show(MenuButF::Get());
            QTest::mouseClick(MenuF::Current()->ImpBut, Qt::LeftButton);
            QCOMPARE(dialogs.Asked().size(), 1);
            QVERIFY(panelGone());
        }

        MenuF::Show(MenuButF::Get());
        QTest::mouseClick(MenuF::Current()->HelpBut, Qt::LeftButton);
        QVERIFY(panelGone());
        // Show returns the window already open, so it must already be visible.
        QVERIFY(HelpF::Show()->isVisible());

        MenuF::Show(MenuButF::Get());
        QTest::mouseClick(MenuF::Current()->OptionsBut, Qt::LeftButton);
        QVERIFY(panelGone());
        QVERIFY(OptionsF::Show()->isVisible());

        MenuF::Show(MenuButF::Get());
        QTest::mouseClick(MenuF::Current()->WorkloadBut, Qt::LeftButton);
        QVERIFY(panelGone());
        QVERIFY(WorkloadF::Show()->isVisible());
        WorkloadF::Show()->close();
    }

    // Ticks that act at once: the log-in entry comes and goes with its
    // tick, the reminder settings are kept.
    void theLogInTickAndTheReminderSettings()
    {
        QTemporaryDir config;
        // The log-in entry is written under XDG_CONFIG_HOME's autostart folder, pointed here at a
        // temporary folder.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        OptionsF* options = OptionsF::Show();
        QVERIFY(!options->AutostartChk->isChecked());
        options->AutostartChk->click();
        QFile entry(config.filePath(QStringLiteral("autostart/org.duetide.duetide.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // The entry starts this test's own executable.
        QVERIFY(entry.readAll().contains(
            "\nExec=" + platform::ExecLine(QCoreApplication::applicationFilePath()).toUtf8()
            + "\n"));
        QVERIFY(options->AutostartChk->isChecked());
        options->AutostartChk->click();
        // Unticking deletes the entry again.
        QVERIFY(!entry.exists());
        QVERIFY(!options->AutostartChk->isChecked());

        // The click turns reminders off, which disables the days-before box; the settings are
        // written to View.txt straight away.
        options->RemindChk->click();
        options->RemindHeavySpn->setValue(10);
        QCOMPARE(m_planner.ReadStore(QStringLiteral("View.txt")),
                 QByteArray("strips=normal\r\nreminders=off\r\nremind-heavy-days-before=10\r\n"));
        QVERIFY(!options->RemindDaysSpn->isEnabled());
        options->close();
        // Later tests use the default configuration folder again.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A week pressed lists its work; a project pressed there opens its
    // editor; the picture is saved as a PNG; the thresholds are kept.
    void theWorkloadWindow()
    {
        // Today is fixed at 12 December 2026 so the three history deadlines, on the 15th to the
        // 17th, fall together in week 1 and mark a clash.
        platform::SetCurrentDate(QDate(2026, 12, 12));
        AddSubjectEntry(MakeSubject(QStringLiteral("History"), QColor(30, 144, 255)));
        for (const auto& [name, day] :
             {std::pair{"Essay", 15}, std::pair{"Report", 16}, std::pair{"Quiz", 17}})
            AddProjectEntry(MakeProject(QString::fromLatin1(name), QStringLiteral("History"),
                                        DayNumberOf(QDate(2026, 12, day))));
        WorkloadF* window = WorkloadF::Show();
        QVERIFY(window->Chart->Weeks().at(1).clash);
        // Pressing the centre of week 1's column lists that week's three projects, Report second.
        QTest::mouseClick(window->Chart, Qt::LeftButton, {}, window->Chart->ColumnOf(1).center());
        QCOMPARE(window->WeekList->count(), 3);
        QVERIFY(window->WeekList->item(1)->text().contains(QLatin1String("Report")));

        bool opened = false;
        WhenModal<ProjPropF>([&opened](ProjPropF* editor) {
            opened = editor->NameTxt->text() == QLatin1String("Report");
            editor->close();
        });
        QTest::mouseClick(window->WeekList->viewport(), Qt::LeftButton, {},
                          window->WeekList->visualItemRect(window->WeekList->item(1)).center());
        QVERIFY(opened);

        QTemporaryDir pictures;
        const QString png = pictures.filePath(QStringLiteral("weeks"));
        {
            ScriptedDialogs dialogs;
            // The save dialog is answered with a name without extension; the file is saved with
            // ".png" added, as big as the chart.
            dialogs.Choose(png);
            QTest::mouseClick(window->SaveBut, Qt::LeftButton);
        }
        QImage saved(png + QStringLiteral(".png"));
        QCOMPARE(saved.size(), window->Chart->size());

        window->DeadlinesSpn->setValue(4);
        // With the limit raised to 4 the same three deadlines no longer mark a clash, and the
        // limit is stored in View.txt.
        QVERIFY(!window->Chart->Weeks().at(1).clash);
        QVERIFY(m_planner.ReadStore(QStringLiteral("View.txt")).contains("clash-deadlines=4\r\n"));
        window->close();
    }

    // A term longer than twelve weeks: the chart runs on to its last
    // deadline, which is reached by scrolling and pressed like any other.
    void theWorkloadScrollsToTheLastDeadline()
    {
        // A deadline on 20 April 2027 stretches the chart to 20 weeks, index 0 to 19, wider than
        // its viewport.
        platform::SetCurrentDate(QDate(2026, 12, 12));
        AddSubjectEntry(MakeSubject(QStringLiteral("History")));
        AddProjectEntry(MakeProject(QStringLiteral("Final essay"), QStringLiteral("History"),
                                    DayNumberOf(QDate(2027, 4, 20))));
        WorkloadF* window = WorkloadF::Show();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int last = int(window->Chart->Weeks().size()) - 1;
        QCOMPARE(last, 19);
        QVERIFY(window->ChartArea->horizontalScrollBar()->isVisible());
        QVERIFY(window->Chart->width() > window->ChartArea->viewport()->width());
        // The area scrolls until the last column's centre is in view; mapping that point into the
        // viewport confirms it.
        window->ChartArea->ensureVisible(window->Chart->ColumnOf(last).center().x(), 0);
        const QPoint inView = window->Chart->mapTo(window->ChartArea->viewport(),
                                                   window->Chart->ColumnOf(last).center());
        QVERIFY(window->ChartArea->viewport()->rect().contains(inView));
        QTest::mouseClick(window->Chart, Qt::LeftButton, {},
                          window->Chart->ColumnOf(last).center());
        // Pressing the last week lists its one project.
        QCOMPARE(window->WeekList->count(), 1);
        window->close();
    }
};

DUETIDE_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
