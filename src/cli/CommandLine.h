// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line, read before any window or store work so that
// its options work without a display.
namespace MainM {

struct CommandLine
{
    // Set when the run ends here (help, version, --list, a wrong option).
    std::optional<int> exitStatus;
    // A subject transfer file to import into the planner.
    QString file;
    // The planner is to use Wayland even where X is at hand.
    bool wayland = false;
};

// Reads the options, does what they ask (printing to standard output, and
// errors to standard error) and says whether the planner is to start. A
// store named with --store is the planner's too (UseStoreFolder).
CommandLine RunCommandLine(const QStringList& arguments);

} // namespace MainM
