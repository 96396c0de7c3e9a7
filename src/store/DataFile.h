// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SafeRead.h"
#include "SafeSave.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The files of the data store, by name. Every save of the planner goes
// through here: it is refused once another planner has taken the store's
// lock, and a whole-file save never overwrites a file that something else
// has changed since this planner last read or wrote it.
namespace MainM {

// The file in DataRoot whose name matches in any letter case (the store may
// come from a system whose file names ignore case), else one of that name.
QString DataFilePath(const QString& name);

// The whole file, or why not. What it held is remembered for the next save.
FileReading ReadDataFile(const QString& name);
// The start-up message for a data file that cannot be read: the planner's
// own line first (`heading`), then the file, the reason and what to do.
QString UnreadableDataFileText(const QString& heading, const QString& name, const QString& reason);

enum class SaveOutcome { Saved, Failed, ChangedOnDisk };
struct DataFileSave
{
    SaveOutcome outcome = SaveOutcome::Failed;
    // ChangedOnDisk: the file as it is now and as this planner last knew it.
    // From now on the file as it is counts as known, so once the caller has
    // merged both into its tables the next save goes through.
    QByteArray onDisk;
    bool missing = false; // there is no file now
    QByteArray lastKnown;
};
// Replaces a data file. On failure the user has been told, and the
// planner's tables stay as they are.
DataFileSave SaveDataFile(const QString& name, const QByteArray& content,
                          FileAccess access = FileAccess::AsBefore);
// Saves a file of records, `content` made from the tables. When something
// else changed the file meanwhile, `merge` takes its changes into the
// tables first (from the file as last known to the file now) and returns
// what the user should hear of it beyond the fact, a line each; then the
// merged tables are saved, and only then is the user told, by a notice that
// takes no focus. A file that was removed, emptied, cut short or no longer
// reads as ours (`readsAsOurs`) is not merged: the tables are written back
// whole, and a copy is kept of what was there.
using MergeRecordsInto =
    std::function<QStringList(const QByteArray& lastKnown, const QByteArray& onDisk)>;
bool SaveMerging(const QString& name, const std::function<QByteArray()>& content,
                 const MergeRecordsInto& merge,
                 const std::function<bool(const QByteArray&)>& readsAsOurs,
                 FileAccess access = FileAccess::AsBefore);

// Runs after the tables took in a file's changes from elsewhere: the
// planner brings the screen up to date.
void OnTablesMerged(std::function<void()> handler);
// Runs when the user took the store back from a planner that had taken it
// over: the planner answers later starts again.
void OnStoreTakenBack(std::function<void()> handler);

struct DataFileAppend
{
    bool saved = false;
    bool landed = false; // the lines are in the file, even if not `saved`
};
DataFileAppend AppendDataFile(const QString& name, const QByteArray& lines);

// Forgets what every file held: a store used afresh.
void ForgetDataFiles();
// Removes what killed saves left behind, and the half-made lock files of
// killed starts; only with the store's lock held.
void RemoveLeftoverSaves();

} // namespace MainM
