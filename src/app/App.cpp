// SPDX-License-Identifier: GPL-3.0-or-later
#include "App.h"

#include "app/Languages.h"
#include "list/DisplayList.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"
#include "platform/Host.h"
#include "store/SettingsFile.h"
#include "store/Unsaved.h"
#include "store/ViewFile.h"
#include "windows/MenuButF.h"

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Duetide"));
    setApplicationVersion(QStringLiteral(DUETIDE_VERSION));
    // Docks and Wayland match the windows to the launcher by this name; on
    // X11 they match WM_CLASS, "Duetide", the desktop file's StartupWMClass.
    setDesktopFileName(QStringLiteral("org.duetide.duetide"));
    // Title bars' and switchers' sizes only (see src/CMakeLists.txt).
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);

    MainM::UseUsersLanguage(*this);

    // Every window is laid out in fixed pixels; a fixed font keeps the texts
    // inside their boxes on every desktop.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    setFont(font);

    m_menuHandlers.insert(QStringLiteral("ViewDays"), [this] { _ViewDays_Action(); });
    m_menuHandlers.insert(QStringLiteral("ViewDaysandWeeks"),
                          [this] { _ViewDaysandWeeks_Action(); });
    m_menuHandlers.insert(QStringLiteral("ViewWeeks"), [this] { _ViewWeeks_Action(); });

    installEventFilter(this);

    // Raising any of the planner's windows raises its strips with it, and
    // the window in front stays in front.
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive || !MenuButF::Exists())
            return;
        QWidget* front = QApplication::activeWindow();
        MainM::RaiseStrips();
        if (front)
            front->raise();
    });
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && QApplication::activeModalWidget()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Quit)) {
        MainM::QuitPlanner();
        return true;
    }
    return QApplication::eventFilter(watched, event);
}

void App::ChooseStacking(MainM::StripStacking stacking)
{
    MainM::Stacking = stacking;
    MainM::RefreshList();
    MainM::SaveViewFile();
}

std::function<void()> App::MenuHandler(const QString& itemName) const
{
    return m_menuHandlers.value(itemName);
}

void App::_ViewDays_Action()
{
    ChooseWording(0);
}

void App::_ViewDaysandWeeks_Action()
{
    ChooseWording(1);
}

void App::_ViewWeeks_Action()
{
    ChooseWording(2);
}

void App::ChooseWording(quint8 daysView)
{
    MainM::DaysView = daysView;
    MainM::DisplayList();
    MainM::SaveSettings();
}

namespace MainM {

void QuitPlanner(QuitAsking asking)
{
    // Without windows (a program run without a display) there is none to close.
    const bool windows = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    for (QWidget* modal = windows ? QApplication::activeModalWidget() : nullptr; modal;) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog)
            break;
        dialog->reject();
        QWidget* next = QApplication::activeModalWidget();
        if (next == modal)
            break; // it would not close
        modal = next;
    }
    if (asking == QuitAsking::Nobody)
        SaveUnsavedFiles();
    for (QStringList unsaved = asking == QuitAsking::User ? UnsavedFiles() : QStringList();
         !unsaved.isEmpty(); unsaved = UnsavedFiles()) {
        const QString names = QLocale().createSeparatedList(unsaved);
        if (!platform::AskRetryOrQuit(
                QCoreApplication::translate("MainM", "Duetide has not been able to save %1.")
                    .arg(names)
                + u'\n'
                + QCoreApplication::translate("MainM",
                                              "Try again, or quit and lose the changes not "
                                              "saved?")))
            break;
        SaveUnsavedFiles();
    }
    platform::Quit();
}

} // namespace MainM
