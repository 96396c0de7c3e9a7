// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

// Files whose last save failed. Every later save writes them again, and
// quitting with one of them unsaved asks the user first.
namespace MainM {

enum class StoreFile {
    Subjects,
    Projects,
    Settings,
    View,
    CalendarItems,
    Calendars,
    Reminders,
    Sync,
    Marks
};

// Saves the file, and again every other file not saved yet; false when the
// file itself could not be saved (the user told), which is then marked.
bool SaveStoreFile(StoreFile file);
void MarkUnsaved(StoreFile file, bool unsaved);
// Runs after every save that went through: what follows the files (a
// calendar kept in step) is brought up to date.
void OnSaved(std::function<void(StoreFile)> handler);
// The names of the files not saved yet, as the user knows them.
QStringList UnsavedFiles();
// Saves again every file not saved yet, but `except` (being saved already).
void SaveUnsavedFiles(std::optional<StoreFile> except = std::nullopt);
// Forgets every mark: a store used afresh.
void ForgetUnsaved();

} // namespace MainM
