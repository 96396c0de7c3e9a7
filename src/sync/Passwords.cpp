// SPDX-License-Identifier: GPL-3.0-or-later
#include "Passwords.h"

#include <QEventLoop>
#include <QHash>

#include <qt6keychain/keychain.h>

namespace MainM {

namespace {

const QString Service = QStringLiteral("Duetide");

QString KeyOf(const SyncAccount& account)
{
    return account.user + u'@' + account.collection;
}

// Runs a keyring job to its end.
void Wait(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so Qt must not delete it when it finishes; its error
    // and text are read after the loop ends.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Connected before start, so a job that finishes at once, as with no keyring, still ends the
    // loop instead of leaving it waiting.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

// Passwords given during this run, kept only in memory and gone when the program ends; a
// function-local static, so it is built on first use.
QHash<QString, QString>& Session()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

} // namespace

std::optional<QString> KeptPassword(const SyncAccount& account, QString* why)
{
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(KeyOf(account));
    Wait(job);
    // Any error, including no entry kept, gives nothing, with the keyring's own words in `why`
    // when asked for.
    if (job.error() == QKeychain::NoError)
        return job.textData();
    if (why)
        *why = job.errorString();
    return std::nullopt;
}

QString KeepPassword(const SyncAccount& account, const QString& password)
{
    QKeychain::WritePasswordJob job(Service);
    job.setKey(KeyOf(account));
    job.setTextData(password);
    Wait(job);
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

void ForgetPassword(const SyncAccount& account)
{
    // The session copy goes first, so this run stops using the password even when the keyring
    // delete fails.
    Session().remove(KeyOf(account));
    QKeychain::DeletePasswordJob job(Service);
    job.setKey(KeyOf(account));
    Wait(job);
}

void RememberForSession(const SyncAccount& account, const QString& password)
{
    Session().insert(KeyOf(account), password);
}

std::optional<QString> SessionPassword(const SyncAccount& account)
{
    const auto found = Session().constFind(KeyOf(account));
    return found == Session().cend() ? std::nullopt : std::optional<QString>(*found);
}

} // namespace MainM
