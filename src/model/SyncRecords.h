// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// What two-way sync with a task server remembers. Texts as other programs
// show them (real line breaks and quotes), not in the data files' form.
namespace MainM {

// A project as a task carries it: the fields sync compares, one by one.
struct TaskFields
{
    QString name;
    qint32 dueDate = 0; // a day number
    QString subject;
    qint32 weighting = 0;
    qint16 openClass = 0; // Normal, Important or Urgent: what it is while not done
    bool complete = false;
    QString notes;
    friend bool operator==(const TaskFields&, const TaskFields&) = default;
};

// The task server and the one task calendar the planner keeps in step.
struct SyncAccount
{
    QString server; // the address the user gave
    QString user;
    QString collection; // the task calendar's address
    QString calendarName;
    QString defaultSubject;        // for a task made elsewhere that names no subject of ours
    QString syncToken;             // the server's mark of what we have seen; empty for none
    bool plainHttpAllowed = false; // plain http beyond this computer, confirmed
    friend bool operator==(const SyncAccount&, const SyncAccount&) = default;
};

// One task both sides know, as it was when they last agreed.
struct SyncedItem
{
    QString uid;  // the task's for life, through delivery and restore
    QString href; // its address on the server, as the server gives it
    QString etag; // the server's version of it
    qint16 projectId = 0;
    bool delivered = false; // handed in here: on the server as completed, left alone
    TaskFields base;        // the fields both sides last agreed on
    QByteArray text;        // the server's iCalendar text as last read or written
    friend bool operator==(const SyncedItem&, const SyncedItem&) = default;
};

// A field both sides changed: ours was kept; this is the server's.
struct SyncConflict
{
    QString uid;
    qint16 projectId = 0;
    QString field;  // "name", "due", "subject", "weighting", "class", "notes"
    QString theirs; // the server's value, as the field's file form
    friend bool operator==(const SyncConflict&, const SyncConflict&) = default;
};

extern std::vector<SyncAccount> SyncAccounts; // none or one
extern std::vector<SyncedItem> SyncedItems;
extern std::vector<SyncConflict> SyncConflicts;

} // namespace MainM
