// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SyncRecords.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <vector>

class QUrl;

// One pass of two-way sync between the planner's projects and a task
// calendar: what each side changed since they last agreed is taken to the
// other, field by field. The pass works on a copy of what it needs and
// returns what the planner is to change; it touches no table and no file,
// so a pass that fails changes nothing here.
namespace MainM {

class CalDavClient;

// A project as the pass sees it.
struct LocalProject
{
    qint16 id = 0;
    TaskFields fields;
    bool delivered = false; // handed in, this run or before
};

struct SyncInput
{
    SyncAccount account;
    std::vector<SyncedItem> items;
    std::vector<LocalProject> projects; // the open ones and the delivered ones known
    QString storeId;                    // part of a new task's UID
    QDateTime now;
};

// A project the server changed, and what the pass saw of it here when it
// merged: a field changed here meanwhile stays as it is now.
struct LocalUpdate
{
    qint16 id = 0;
    TaskFields seen;
    TaskFields merged;
};

struct NewProject
{
    QString uid; // its item's, whose project ID is set when the project is made
    TaskFields fields;
};

struct SyncOutcome
{
    QString error;              // the pass failed: nothing is to change here
    bool signInRefused = false; // the same password will not do next time either
    SyncAccount account;
    std::vector<SyncedItem> items;
    std::vector<SyncConflict> conflicts; // new ones
    std::vector<LocalUpdate> updates;
    std::vector<NewProject> made;
    std::vector<qint16> delivered; // deleted on the server, unedited here
    int sent = 0;
    int received = 0;
};

// The fields of each side merged against the base: a field changed on one
// side takes that change; changed on both to different values, ours stays
// and the server's is listed. Done wins.
struct FieldMerge
{
    TaskFields fields;
    std::vector<SyncConflict> conflicts;
};
struct ServerTask;
FieldMerge MergeTask(const TaskFields& base, const TaskFields& ours, const ServerTask& theirs,
                     const QString& uid, qint16 projectId);

SyncOutcome RunSyncPass(const SyncInput& input, CalDavClient& client);

// The address of a collection's resource for a UID: the same for the same
// UID, so that a repeated create finds the first.
QString ResourceFor(const QUrl& collection, const QString& uid);

} // namespace MainM
