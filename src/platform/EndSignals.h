// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

// Log-out and shutdown end a program with SIGTERM, a closed terminal with
// SIGHUP. Both are turned into a call in the event loop, so that the
// program can end as it does when the user quits.
namespace platform {

// Runs `end` in the event loop, once, when the program gets either signal;
// `context` owns what listens for them.
void OnEndSignals(QObject* context, std::function<void()> end);

} // namespace platform
