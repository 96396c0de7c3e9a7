// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One writer per data store. A running planner holds a lock file in its
// store; a second planner on the same store hands over to it or asks the
// user, and a planner whose lock was taken over saves nothing more.
namespace MainM {

struct LockOwner
{
    qint64 pid = 0;
    QString host;
    QString bootId; // tells a process of an earlier boot from a live one
    QDateTime since;
    QString token; // the holder's own random mark
    // A command line holds the lock for a moment and answers no later
    // start: it is waited for, not handed work.
    bool commandLine = false;
    QString processStart; // when its process started, in the system's clock ticks
};

enum class LockState {
    Ours,
    HeldHere,      // by a live process on this computer
    HeldElsewhere, // by a planner on another computer
    Unusable,      // the lock file cannot be made or read
};

struct LockAttempt
{
    LockState state = LockState::Unusable;
    LockOwner owner; // who holds it, unless it is ours
    QString reason;  // why it is unusable
};

// Takes the lock of the store in `folder` unless a live planner holds it. A
// lock left behind by a planner that died on this computer is taken over,
// and so is one whose process number now belongs to a later process.
enum class LockHolder { Planner, CommandLine };
LockAttempt LockStore(const QString& folder, LockHolder holder = LockHolder::Planner);
// Takes the lock whoever holds it: the user said that planner is gone.
LockAttempt TakeOverStore(const QString& folder, LockHolder holder = LockHolder::Planner);
// LockStore, waiting up to `milliseconds` while a command line holds the
// lock (it does for a moment) or the lock is being written.
LockAttempt LockStoreWaiting(const QString& folder, LockHolder holder, int milliseconds);

// Who took this planner's lock from it; nothing while it still holds it, or
// when it never took one (a store used without the planner's start-up). A
// lock file that is gone or does not read as a lock (damaged, or not a
// file) is no other planner's: this planner's is written again.
std::optional<LockOwner> LockTakenBy();
// Removes the lock, if it is still this planner's.
void UnlockStore();

// The lock file's name, which every reader of the store passes over; the
// temporary files it is made from begin with it and a dot.
QString LockFileName();

} // namespace MainM
