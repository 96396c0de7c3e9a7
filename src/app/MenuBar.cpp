// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBar.h"

#include "App.h"
#include "list/DisplayList.h"
#include "list/MoreListF.h"
#include "model/Tables.h"
#include "platform/Host.h"
#include "windows/OptionsF.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Names the action so that Item() can find it, and wires it to the application's handler for that
// name when one is registered.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // The view items are handled by the application object, whichever
    // window is in front.
    if (auto* app = qobject_cast<App*>(QCoreApplication::instance())) {
        // MenuHandler gives an empty function for names it has no entry for, so only the three
        // Days items are connected here; the callers connect the others themselves.
        if (std::function<void()> handler = app->MenuHandler(QLatin1String(name)))
            QObject::connect(action, &QAction::triggered, action, handler);
    }
    return action;
}

} // namespace

// The bar has no parent widget; this object owns it and deletes it in the destructor.
MenuBar1::MenuBar1(QWidget* window)
    : m_bar(new QMenuBar(nullptr))
    , m_viewMenu(m_bar->addMenu(QMenuBar::tr("&View")))
{
    m_bar->setObjectName(QStringLiteral("MenuBar1"));
    m_viewMenu->menuAction()->setObjectName(QStringLiteral("ViewMenu"));
    QMenu* days = m_viewMenu->addMenu(QMenuBar::tr("Days Remaining"));
    days->menuAction()->setObjectName(QStringLiteral("DaysSubmenu"));
    AddItem(days, "ViewDays", QMenuBar::tr("Days"));
    AddItem(days, "ViewDaysandWeeks", QMenuBar::tr("Days and Weeks"));
    AddItem(days, "ViewWeeks", QMenuBar::tr("Weeks"));

    // How the strips stack among other windows: one choice of three.
    QMenu* strips = m_viewMenu->addMenu(QMenuBar::tr("Strips"));
    strips->menuAction()->setObjectName(QStringLiteral("StripsSubmenu"));
    // An action group is exclusive by default, so ticking one stacking choice unticks the other
    // two.
    auto* stacking = new QActionGroup(strips);
    // The captions are only marked for translation in the QMenuBar context; the tr() call in the
    // loop translates them in that same context.
    const struct
    {
        const char* name;
        const char* caption;
        MainM::StripStacking stacking;
    } choices[] = {{"StackNormal", QT_TRANSLATE_NOOP("QMenuBar", "Like Other Windows"),
                    MainM::StripStacking::Normal},
                   {"StackOnTop", QT_TRANSLATE_NOOP("QMenuBar", "Always on Top"),
                    MainM::StripStacking::OnTop},
                   {"StackBelow", QT_TRANSLATE_NOOP("QMenuBar", "Below Other Windows"),
                    MainM::StripStacking::Below}};
    for (const auto& choice : choices) {
        QAction* action = AddItem(strips, choice.name, QMenuBar::tr(choice.caption));
        action->setCheckable(true);
        action->setActionGroup(stacking);
        // Each lambda keeps its own copy of the choice, so every action passes its own value to
        // ChooseStacking.
        const MainM::StripStacking value = choice.stacking;
        QObject::connect(action, &QAction::triggered, action, [value] {
            if (auto* app = qobject_cast<App*>(QCoreApplication::instance()))
                app->ChooseStacking(value);
        });
    }
    // The tick follows the setting, which start-up reads after the bar is made.
    QObject::connect(strips, &QMenu::aboutToShow, strips, [this] {
        // Any stacking value other than OnTop or Below ticks StackNormal.
        const char* name = MainM::Stacking == MainM::StripStacking::OnTop ? "StackOnTop"
                           : MainM::Stacking == MainM::StripStacking::Below ? "StackBelow"
                                                                            : "StackNormal";
        // Finds the action by the name AddItem gave it; the exclusive group clears the previous
        // tick.
        Item(QLatin1String(name))->setChecked(true);
    });

    // Every project on the list, for the keyboard and for those off the screen.
    QAction* open = AddItem(m_viewMenu, "OpenProject", QMenuBar::tr("Open Project..."));
    open->setShortcut(QKeySequence::Open);
    // Works from any of the planner's windows, not only the one holding the action.
    open->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(open, &QAction::triggered, open, [] {
        MoreListF::Choose(MainM::ListedProjects(), MoreListF::tr("Projects"));
    });
    // The shortcut only fires from an action a visible widget carries, so the button bar carries
    // it too.
    window->addAction(open);

    QAction* preferences = AddItem(m_viewMenu, "OptionsF", QMenuBar::tr("Preferences"));
    preferences->setMenuRole(QAction::PreferencesRole);
    QObject::connect(preferences, &QAction::triggered, preferences, [] { OptionsF::Show(); });

    QAction* quit = AddItem(m_viewMenu, "FileQuit", QMenuBar::tr("Quit"));
    quit->setMenuRole(QAction::QuitRole);
    quit->setShortcut(QKeySequence::Quit);
    quit->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QAction::triggered, quit, [] { MainM::QuitPlanner(); });

    window->addAction(quit);
    // Without CustomContextMenu the window would not emit customContextMenuRequested, and the View
    // menu would not open on a right-click.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        window, &QWidget::customContextMenuRequested, m_viewMenu,
        [this, window](const QPoint& at) { m_viewMenu->exec(window->mapToGlobal(at)); });
}

MenuBar1::~MenuBar1()
{
    delete m_bar;
}

QAction* MenuBar1::Item(const QString& name) const
{
    // findChild searches the bar's descendants recursively and returns nullptr when no action has
    // that name.
    return m_bar->findChild<QAction*>(name);
}
