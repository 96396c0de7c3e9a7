// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuButF.h"

#include "MenuF.h"
#include "app/App.h"
#include "app/MenuBar.h"
#include "app/StartUp.h"
#include "editors/ProjectEditing.h"
#include "editors/SubjManageF.h"
#include "editors/SubjectEditing.h"
#include "list/DisplayList.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Host.h"
#include "platform/X11Windows.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

// s_bar is a QPointer, so it reads null once the bar is destroyed; Get and Exists rely on that.
QPointer<MenuButF> MenuButF::s_bar;

namespace {

// Each button sits at a fixed place along the 22-pixel row. Neighbours overlap by one pixel (0 to
// 76, then 75, 150, 228, 252), so they share a border, and the last ends at 276, the bar's fixed
// width.
QPushButton* MakeButton(QWidget* bar, const QString& name, const QString& caption, int left,
                        int width)
{
    auto* button = Placed(new QPushButton(caption, bar), name, {left, 0, width, 22});
    QFont font = button->font();
    font.setPixelSize(12);
    button->setFont(font);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

MenuButF* MenuButF::Get()
{
    if (!s_bar)
        new MenuButF; // registers itself before its Open runs the start-up
    return s_bar;
}

void MenuButF::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs after Qt's own show handling and again on every show, so each time the bar appears it
    // is set up as a listed desk window.
    platform::PrepareDeskWindow(this, platform::Listing::Listed);
}

void MenuButF::Discard()
{
    // Deleting a null guarded pointer does nothing, and after a delete s_bar reads null, so Exists
    // then reports false.
    delete s_bar;
}

MenuButF::MenuButF()
    : QWidget(nullptr, platform::DeskWindowFlags)
    , BevelButton1(MakeButton(this, "BevelButton1", tr("Add Project"), 0, 76))
    , BevelButton2(MakeButton(this, "BevelButton2", tr("Add Subject"), 75, 76))
    , BevelButton3(MakeButton(this, "BevelButton3", tr("Edit Subjects"), 150, 79))
    , BevelButton5(MakeButton(this, "BevelButton5", QStringLiteral("\u25BC"), 228, 25))
    , BevelButton4(MakeButton(this, "BevelButton4", QStringLiteral("X"), 252, 24))
    , m_dateCheck(new QTimer(this))
    , m_menuBar(std::make_unique<MenuBar1>(this))
{
    s_bar = this;
    platform::SetMainWindow(this);
    setWindowTitle(tr("Duetide"));
    setFixedSize(276, 22);
    QFont bold = BevelButton4->font();
    bold.setBold(true);
    BevelButton4->setFont(bold);

    connect(BevelButton1, &QPushButton::clicked, this, &MenuButF::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &MenuButF::BevelButton2_Action);
    connect(BevelButton3, &QPushButton::clicked, this, &MenuButF::BevelButton3_Action);
    connect(BevelButton5, &QPushButton::clicked, this, &MenuButF::BevelButton5_Action);
    connect(BevelButton4, &QPushButton::clicked, this, &MenuButF::BevelButton4_Action);

    // A planner left on overnight must not go on saying "Today" for
    // yesterday's deadline.
    m_dateCheck->setInterval(60 * 1000);
    // The timer fires every 60 seconds and is a child of the bar, so it stops when the bar is
    // destroyed.
    connect(m_dateCheck, &QTimer::timeout, this, [] { MainM::CheckDate(); });
    m_dateCheck->start();

    // A panel added, moved or removed, a screen plugged in or out: the
    // strips and the bar follow the free area at once.
    FollowScreen(QGuiApplication::primaryScreen());
    platform::OnDeskFreeAreaChanged([] { MainM::RefreshList(); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &MenuButF::FollowScreen);

    // Open comes last, once the buttons, timer, menu bar and screen watch all exist, because it
    // hands control to the start-up.
    Open();
}

MenuButF::~MenuButF() = default;

QAction* MenuButF::MenuItem(const QString& name) const
{
    return m_menuBar->Item(name);
}

void MenuButF::FollowScreen(QScreen* screen)
{
    // The watch on the previous screen is dropped first, so only the current primary screen can
    // trigger refreshes. Disconnecting an empty connection does nothing, and a null screen leaves
    // no watch at all.
    disconnect(m_screenChange);
    if (screen)
        m_screenChange =
            connect(screen, &QScreen::availableGeometryChanged, this, [] { MainM::RefreshList(); });
    // The constructor calls this before the bar is shown, so no refresh happens then; a later
    // change of primary screen refreshes at once.
    if (isVisible())
        MainM::RefreshList();
}

void MenuButF::BringForward()
{
    show();
    raise();
    activateWindow();
    // The modal is raised after the bar, so an open modal dialog stays above it and keeps the
    // input.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

bool MenuButF::focusNextPrevChild(bool next)
{
    // Buttons are created in the order 1, 2, 3, 5, 4, so BevelButton4 ends the tab chain and
    // BevelButton1 starts it. Stepping past either end moves to the strips, and returning true
    // tells Qt the move is handled.
    if (next && focusWidget() == BevelButton4) {
        MainM::FocusNextStrip(std::nullopt, true);
        return true;
    }
    if (!next && focusWidget() == BevelButton1) {
        MainM::FocusNextStrip(std::nullopt, false);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void MenuButF::closeEvent(QCloseEvent* event)
{
    // The close goes through only while platform::QuitRequested() is true; otherwise ignoring the
    // event keeps the bar open.
    if (!platform::QuitRequested())
        event->ignore();
}

void MenuButF::Open()
{
    // The bar stays hidden while MainM::Main runs; if Main returns false, the program quits.
    hide();
    if (!MainM::Main())
        platform::Quit();
}

void MenuButF::BevelButton1_Action()
{
    MainM::AddProject();
}

void MenuButF::BevelButton2_Action()
{
    MainM::AddSubject();
}

void MenuButF::BevelButton3_Action()
{
    // The manager is a modal dialog on the stack: exec blocks until it closes, and the dialog is
    // destroyed on return.
    SubjManageF manager;
    manager.exec();
}

void MenuButF::BevelButton5_Action()
{
    MenuF::Show(this);
}

void MenuButF::BevelButton4_Action()
{
    MainM::QuitPlanner();
}
