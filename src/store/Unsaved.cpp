// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unsaved.h"

#include "CalendarFiles.h"
#include "MarksFile.h"
#include "ProjectsFile.h"
#include "RemindersFile.h"
#include "SettingsFile.h"
#include "SubjectsFile.h"
#include "SyncFiles.h"
#include "ViewFile.h"

#include <QSet>

namespace MainM {

namespace {

// This order sets both the order of the names UnsavedFiles lists and the order in which
// SaveUnsavedFiles retries.
constexpr StoreFile AllFiles[] = {
    StoreFile::Subjects,  StoreFile::Projects,      StoreFile::Settings,
    StoreFile::View,      StoreFile::CalendarItems, StoreFile::Calendars,
    StoreFile::Reminders, StoreFile::Sync,          StoreFile::Marks};

QSet<StoreFile>& Marked()
{
    // A function-local static, so the set exists on first use regardless of static initialisation
    // order.
    static QSet<StoreFile> marked;
    return marked;
}

// These are the names shown to the user. Sync is named by its items file even though
// WriteSyncFiles writes three files. Marks falls out of the switch, so any value returns a name.
QString NameOf(StoreFile file)
{
    switch (file) {
    case StoreFile::Subjects:
        return QStringLiteral("Subjects.txt");
    case StoreFile::Projects:
        return QStringLiteral("Projects.txt");
    case StoreFile::Settings:
        return QStringLiteral("Portable Settings");
    case StoreFile::View:
        return QStringLiteral("View.txt");
    case StoreFile::CalendarItems:
        return QStringLiteral("Calendar Items.txt");
    case StoreFile::Calendars:
        return QStringLiteral("Calendars.txt");
    case StoreFile::Reminders:
        return QStringLiteral("Reminders.txt");
    case StoreFile::Sync:
        return QStringLiteral("Sync Items.txt");
    case StoreFile::Marks:
        break;
    }
    return QStringLiteral("Marks.txt");
}

bool Write(StoreFile file)
{
    // Dispatches to each file's own writer. As in NameOf, Marks is handled after the switch.
    switch (file) {
    case StoreFile::Subjects:
        return WriteSubjectsFile();
    case StoreFile::Projects:
        return WriteProjectsFiles();
    case StoreFile::Settings:
        return WriteSettingsFile();
    case StoreFile::View:
        return WriteViewFile();
    case StoreFile::CalendarItems:
        return WriteCalendarOriginsFile();
    case StoreFile::Calendars:
        return WriteCalendarLinksFile();
    case StoreFile::Reminders:
        return WriteRemindersFile();
    case StoreFile::Sync:
        return WriteSyncFiles();
    case StoreFile::Marks:
        break;
    }
    return WriteMarksFile();
}

std::function<void(StoreFile)>& SavedHandler()
{
    // Empty until OnSaved is called, which is why SaveStoreFile tests it before calling.
    static std::function<void(StoreFile)> handler;
    return handler;
}

} // namespace

void OnSaved(std::function<void(StoreFile)> handler)
{
    SavedHandler() = std::move(handler);
}

bool SaveStoreFile(StoreFile file)
{
    // Marked before it is written: a failed save is told in a message that
    // waits for the user, and a quit or a log-out meanwhile must find the
    // file unsaved to save it again.
    MarkUnsaved(file, true);
    const bool saved = Write(file);
    // The mark is cleared only when this write succeeded.
    MarkUnsaved(file, !saved);
    // Other marked files are retried even when this file failed. Passing `file` keeps it from
    // being written twice.
    SaveUnsavedFiles(file);
    // The handler runs only for the file asked for, not for files that the retry above happened to
    // save.
    if (saved && SavedHandler())
        SavedHandler()(file);
    return saved;
}

void MarkUnsaved(StoreFile file, bool unsaved)
{
    if (unsaved)
        Marked().insert(file);
    else
        Marked().remove(file);
}

QStringList UnsavedFiles()
{
    QStringList names;
    for (const StoreFile file : AllFiles) {
        if (Marked().contains(file))
            names << NameOf(file);
    }
    return names;
}

void SaveUnsavedFiles(std::optional<StoreFile> except)
{
    for (const StoreFile file : AllFiles) {
        // An empty `except` compares unequal to every file. Each retry's own result decides
        // whether that file stays marked.
        if (file != except && Marked().contains(file))
            MarkUnsaved(file, !Write(file));
    }
}

void ForgetUnsaved()
{
    // Clears marks only; nothing is written.
    Marked().clear();
}

} // namespace MainM
