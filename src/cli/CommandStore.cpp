// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandStore.h"

#include "app/InstanceChannel.h"
#include "app/StartUp.h"
#include "model/Tables.h"
#include "model/Tr.h"
#include "platform/Dialogs.h"
#include "store/StoreLock.h"

#include <QStringList>

#include <cerrno>
#include <cstring>

namespace MainM {

namespace {

// Why standard output could not be written, kept from the first failure.
int stdoutError = 0;

} // namespace

// Text goes out in the local 8-bit encoding and is flushed at once.
void Print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
        && std::fflush(stream) == 0;
    // Only the first standard-output failure is kept; failures on standard error are not recorded.
    // EIO stands in when errno says nothing.
    if (!written && stream == stdout && stdoutError == 0)
        stdoutError = errno != 0 ? errno : EIO;
}

// Called with the job's status as the run ends.
int FinishOutput(int status)
{
    // A last flush catches output still buffered, and ferror catches errors that no Print saw.
    if (std::fflush(stdout) != 0 && stdoutError == 0)
        stdoutError = errno != 0 ? errno : EIO;
    if (stdoutError == 0 && !std::ferror(stdout))
        return status;
    Fail(tr("could not write to standard output: %1")
             .arg(QString::fromLocal8Bit(std::strerror(stdoutError != 0 ? stdoutError : EIO))));
    // A lost write turns success into 1 but keeps a failure status as it was.
    return status == 0 ? 1 : status;
}

int Fail(const QString& error)
{
    Print(stderr, QStringLiteral("duetide: %1\n").arg(error));
    return 1;
}

void AnswerWithoutWindows()
{
    // Every dialog request is answered with an empty DialogAnswer, so nothing waits for a user.
    // Messages and notices are also printed.
    platform::SetDialogScript([](const platform::DialogRequest& request) {
        if (request.kind == platform::DialogRequest::Kind::Message
            || request.kind == platform::DialogRequest::Kind::Notice)
            Print(stderr, QStringLiteral("duetide: %1\n").arg(request.text));
        return platform::DialogAnswer{};
    });
}

bool FindStore()
{
    QStringList lookedIn;
    if (LocateDataStore(&lookedIn))
        return true;
    // Each place looked in is quoted, then all are joined with " or ".
    for (QString& place : lookedIn)
        place = u'"' + place + u'"';
    Print(stderr, QStringLiteral("duetide: %1\n")
                      .arg(tr("no data store was found in %1. Start Duetide once to make one "
                              "there, or name one with --store FOLDER.")
                               .arg(lookedIn.join(tr(" or ")))));
    return false;
}

// Tries for the store's lock, waiting up to 60000 ms while another command line holds it.
StoreClaim ClaimStore()
{
    const QString folder = DataRoot.NativePath();
    // Another command line holds the lock for a moment: it is waited for.
    LockAttempt lock = LockStoreWaiting(folder, LockHolder::CommandLine, 60000);
    // HeldHere means a planner on this computer owns the lock, so the job goes to it instead of
    // failing.
    if (lock.state == LockState::HeldHere)
        return StoreClaim::PlannerRuns;
    // An empty owner token means the lock could not be read. If no planner answers a raise request
    // within 2000 ms, the lock is taken over.
    if (lock.state == LockState::HeldElsewhere && lock.owner.token.isEmpty()) {
        // A lock that does not read: a planner that runs would answer; with
        // none, it is nobody's.
        if (HandToRunningPlanner(folder, {RaiseCommand, {}}, 2000))
            return StoreClaim::PlannerRuns;
        lock = TakeOverStore(folder, LockHolder::CommandLine);
    }
    // This check also covers a takeover that found the lock held after all.
    if (lock.state == LockState::HeldElsewhere) {
        Fail(tr("the data store is in use by Duetide on the computer \"%1\"").arg(lock.owner.host));
        return StoreClaim::Failed;
    }
    // Any other state, including a failed takeover, fails with the lock's own reason.
    if (lock.state != LockState::Ours) {
        Fail(tr("the data store could not be used: %1").arg(lock.reason));
        return StoreClaim::Failed;
    }
    return StoreClaim::Ours;
}

} // namespace MainM
