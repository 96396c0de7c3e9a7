// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SafeRead.h"

#include <QByteArray>
#include <QString>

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

enum class SaveOutcome { Saved, Failed, ChangedOnDisk };
struct DataFileSave
{
    SaveOutcome outcome = SaveOutcome::Failed;
    // ChangedOnDisk: the file as it is now and as this planner last knew it.
    // From now on the file as it is counts as known, so once the caller has
    // merged both into its tables the next save goes through.
    QByteArray onDisk;
    QByteArray lastKnown;
};
// Replaces a data file. On failure the user has been told, and the
// planner's tables stay as they are.
DataFileSave SaveDataFile(const QString& name, const QByteArray& content);
// Saves a file of records, `content` made from the tables. When something
// else changed the file meanwhile, `merge` takes its records and the
// tables' into the tables first (the file as last known, the tables' content,
// the file now), the user is told, and the merged tables are saved.
using MergeRecordsInto = std::function<void(const QByteArray& lastKnown, const QByteArray& mine,
                                            const QByteArray& onDisk)>;
bool SaveMerging(const QString& name, const std::function<QByteArray()>& content,
                 const MergeRecordsInto& merge);

// After the tables took in a file's changes from elsewhere: brings the
// screen up to date (the handler set by the planner) and tells the user.
void TellMerged(const QString& name);
void OnTablesMerged(std::function<void()> handler);

struct DataFileAppend
{
    bool saved = false;
    bool landed = false; // the lines are in the file, even if not `saved`
};
DataFileAppend AppendDataFile(const QString& name, const QByteArray& lines);

// Forgets what every file held: a store used afresh.
void ForgetDataFiles();
// Removes what killed saves left behind; only with the store's lock held.
void RemoveLeftoverSaves();

} // namespace MainM
