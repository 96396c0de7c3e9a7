// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// "Reminders.txt": the reminders shown already, a line each (percent-encoded),
// so that a restart does not give them again.
namespace MainM {

extern std::vector<QString> ShownReminders;

// A missing or unreadable file holds none.
void LoadRemindersFile();
// Saves through the checked saves; false when not saved (the user told).
bool SaveRemindersFile();
bool WriteRemindersFile();

} // namespace MainM
