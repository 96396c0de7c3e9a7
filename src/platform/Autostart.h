// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Starting the planner when the user logs in: an XDG autostart entry in
// $XDG_CONFIG_HOME/autostart (~/.config/autostart by default) that starts
// this very program, wherever it runs from (a USB stick too).
namespace platform {

QString AutostartFile();
// Read back from the file: there, not hidden and not switched off.
bool StartsAtLogin();
// Writes or removes the entry that starts `program` (this one unless
// given); an empty text, or why not.
QString SetStartsAtLogin(bool on, const QString& program = {});

// The Exec value that runs `program` with no arguments, quoted as the
// desktop entry rules want.
QString ExecLine(const QString& program);

} // namespace platform
