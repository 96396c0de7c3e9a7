// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/InstanceChannel.h"
#include "app/Languages.h"
#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "cli/CommandStore.h"
#include "model/Tr.h"
#include "platform/DisplayPath.h"
#include "platform/EndSignals.h"
#include "platform/Host.h"
#include "store/StoreLock.h"

#include "windows/MenuButF.h"

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtsOwn = nullptr;
// Worded in the user's language while the catalogues are loaded.
QByteArray noPlatformText;

// Qt ends the program on the spot when it can open no platform (no Wayland
// plugin on a Wayland-only desktop, a display that is gone): said plainly,
// with status 1, before any store is touched.
void NoPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtsOwn(type, context, message);
        return;
    }
    std::fputs(noPlatformText.constData(), stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    // The options first: they need no display and touch no store.
    QString file;
    bool waylandAsked = false;
    QByteArray noDisplayText;
    {
        QCoreApplication commandLine(argc, argv);
        commandLine.setApplicationName(QStringLiteral("duetide"));
        MainM::UseUsersLanguage(commandLine);
        const MainM::CommandLine command = MainM::RunCommandLine(commandLine.arguments());
        if (command.exitStatus)
            return MainM::FinishOutput(*command.exitStatus);
        file = command.file;
        waylandAsked = command.wayland;
        noDisplayText = QStringLiteral("duetide: %1\n")
                            .arg(MainM::tr("there is no display to show the planner on (duetide "
                                           "--help lists what works without one)"))
                            .toLocal8Bit();
        noPlatformText =
            QStringLiteral("duetide: %1\n")
                .arg(MainM::tr("the planner cannot be shown on this display: Qt could not open "
                               "it (on a Wayland desktop without X, install qt6-wayland)"))
                .toLocal8Bit();
    }
    // The strips must sit at the screen's right edge, and Wayland lets no
    // program place its own windows: X (XWayland) wherever there is one.
    const platform::DisplayChoice display =
        platform::ChooseDisplay(platform::CurrentDisplayEnvironment(), waylandAsked);
    if (display.path == platform::DisplayPath::None) {
        std::fputs(noDisplayText.constData(), stderr);
        return 1;
    }
    if (!display.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", display.platform);
    platform::SetDisplayPath(display.path);
    if (!file.isEmpty())
        MainM::AskAtStart({MainM::ImportCommand, {file}});

    qtsOwn = qInstallMessageHandler(NoPlatform);
    App app(argc, argv);
    qInstallMessageHandler(qtsOwn);
    // A log-out or shutdown ends the planner as its X button does, with
    // nobody there to answer a question.
    platform::OnEndSignals(&app, [] { MainM::QuitPlanner(MainM::QuitAsking::Nobody); });
    MenuButF::Get(); // the default window: its Open runs the start-up
    const int status = platform::QuitRequested() ? 0 : app.exec();
    MenuButF::Discard();
    MainM::StopListening();
    MainM::UnlockStore();
    return status;
}
