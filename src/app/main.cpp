// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/InstanceChannel.h"
#include "app/StartUp.h"
#include "cli/CommandLine.h"
#include "platform/EndSignals.h"
#include "platform/Host.h"
#include "store/StoreLock.h"

#include "windows/MenuButF.h"
#include <cstdio>

namespace {

// Somewhere to show windows: an X or Wayland display, or a Qt platform the
// user chose.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    // The options first: they need no display and touch no store.
    QString file;
    {
        QCoreApplication commandLine(argc, argv);
        commandLine.setApplicationName(QStringLiteral("duetide"));
        const MainM::CommandLine command = MainM::RunCommandLine(commandLine.arguments());
        if (command.exitStatus)
            return *command.exitStatus;
        file = command.file;
    }
    if (!HasDisplay()) {
        std::fprintf(stderr, "duetide: there is no display to show the planner on "
                             "(duetide --help lists what works without one)\n");
        return 1;
    }
    if (!file.isEmpty())
        MainM::AskAtStart({MainM::ImportCommand, {file}});

    // The strips must sit at the screen's right edge, and Wayland lets no
    // program place its own windows: use X11 (XWayland) unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    App app(argc, argv);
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
