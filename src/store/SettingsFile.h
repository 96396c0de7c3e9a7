// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace MainM {

// "Portable Settings": the two view settings that outlast a run, kept in the
// data store so that they travel with it.

// Sets DaysView and DaysViewDays from the file, or to 1 and 14.
void LoadSettings();
// Saves them, and every other file not saved yet; false (the user told) when
// the settings could not be saved.
bool SaveSettings();
// The settings only. A file that exists but cannot be read is left as it
// is: writing it anew would lose the bytes that are not the planner's.
bool WriteSettingsFile();

} // namespace MainM
