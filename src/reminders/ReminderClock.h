// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

// Gives the reminders due: at start-up, whenever the date changes and at
// least every hour, each once (the store remembers which were shown). A
// reminder's default action runs `open` with the ID of its project.
namespace MainM {

void StartReminders(QObject* owner, std::function<void(qint16)> open);
// At once: after the settings changed, for instance.
void CheckReminders();

} // namespace MainM
