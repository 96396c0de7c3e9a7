// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

// Gives the reminders due: at start-up, whenever the date changes and at
// least every hour, each once (the store remembers which were shown); more
// than a couple at once as one summary. A reminder's default action runs
// `open` with the ID of its project, a summary's with none.
namespace MainM {

using ReminderOpener = std::function<void(std::optional<qint16>)>;

// The first look waits for ReadyForReminders (the start's own calendar
// refresh may move a deadline), but no longer than `wait`.
void StartReminders(QObject* owner, ReminderOpener open, std::chrono::milliseconds wait);
void ReadyForReminders();
// At once: after the settings changed, for instance.
void CheckReminders();

} // namespace MainM
