// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "InstanceChannel.h"
#include "platform/FolderItem.h"

#include <QString>
#include <QStringList>

// From program start to the first display of the list: find or create the
// data store, make sure its two essential files exist, load, display.
namespace MainM {

// The whole start-up. False when the program must end; every message has
// been shown by then.
bool Main();

// Looks for "Ferrowind/Duetide" beside the program and creates it when
// missing; sets DataRoot on success. A folder named by UseStoreFolder is the
// store, made when missing.
bool FindDataPath();
// Finds the store the planner would use, in the same places, without
// making anything or asking anything; sets DataRoot. For the command line.
// When there is none, `lookedIn` gets the store folders it looked for.
bool LocateDataStore(QStringList* lookedIn = nullptr);
// The store in this folder, for the planner and the command line alike
// (--store); empty: found as usual.
void UseStoreFolder(const QString& folder);
// What this start asks of the planner: by default to come forward; a
// planner already running on the store is handed the request instead.
void AskAtStart(const PlannerMessage& request);
// Asks the user for the data store; sets DataRoot (to nothing on cancel).
bool PromptDataPath();
// Creates "Projects.txt" and "Subjects.txt" when missing; true when both
// are there afterwards.
bool CheckFiles(const platform::FolderItem& folder);
void BadDataStoreMessage();

bool AllNum(const QString& text);
// True for a staff member's home folder: the staff-path prefix followed by
// exactly one folder name.
bool StaffPath(const QString& absolutePath);
qint32 CharCount(const QString& text, const QString& character);

QString StaffPathPrefix();

} // namespace MainM
