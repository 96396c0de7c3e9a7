// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreLock.h"

#include "SafeRead.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace MainM {

namespace {

const QByteArray Magic = "duetide-lock 1";

struct Held
{
    QString path;
    QString token;
};
std::optional<Held> held;

QString tr(const char* text)
{
    return QCoreApplication::translate("MainM", text);
}

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

LockOwner Me(const QString& token)
{
    return {QCoreApplication::applicationPid(), QSysInfo::machineHostName(),
            QString::fromLatin1(QSysInfo::bootUniqueId()), QDateTime::currentDateTimeUtc(), token};
}

QByteArray Content(const LockOwner& owner)
{
    return Magic + '\n' + QByteArray::number(owner.pid) + '\n' + owner.host.toUtf8() + '\n'
           + owner.bootId.toLatin1() + '\n' + owner.since.toString(Qt::ISODate).toLatin1() + '\n'
           + owner.token.toLatin1() + '\n';
}

std::optional<LockOwner> Parse(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 6 || lines[0] != Magic)
        return std::nullopt;
    bool ok = false;
    LockOwner owner{lines[1].toLongLong(&ok), QString::fromUtf8(lines[2]),
                    QString::fromLatin1(lines[3]),
                    QDateTime::fromString(QString::fromLatin1(lines[4]), Qt::ISODate),
                    QString::fromLatin1(lines[5])};
    if (!ok || owner.token.isEmpty())
        return std::nullopt;
    return owner;
}

// A lock whose planner is gone: one of this computer, from an earlier boot
// or of a process that no longer exists.
bool Abandoned(const LockOwner& owner)
{
    if (owner.host != QSysInfo::machineHostName())
        return false;
    if (!owner.bootId.isEmpty() && owner.bootId != QString::fromLatin1(QSysInfo::bootUniqueId()))
        return true;
    return owner.pid > 0 && ::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH;
}

QString NewToken()
{
    return QString::number(QRandomGenerator::system()->generate64(), 36);
}

int WriteFile(const QString& path, const QByteArray& content, int flags)
{
    const int fd = ::open(Encoded(path).constData(), O_WRONLY | O_CLOEXEC | flags, 0644);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::write(fd, content.constData(), size_t(content.size())) != content.size())
        error = errno ? errno : ENOSPC;
    else if (::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error;
}

// Creates the lock file whole, or leaves it as it was. A link is atomic even
// on network folders; file systems without links (a FAT stick) get an
// exclusive create, whose file is empty for a moment.
int CreateWhole(const QString& path, const QByteArray& content, const QString& token)
{
    const QString temporary = path + u'.' + token;
    if (const int error = WriteFile(temporary, content, O_CREAT | O_EXCL)) {
        ::unlink(Encoded(temporary).constData());
        return error;
    }
    const int linked = ::link(Encoded(temporary).constData(), Encoded(path).constData());
    const int linkError = linked == 0 ? 0 : errno;
    ::unlink(Encoded(temporary).constData());
    if (linkError == EPERM || linkError == ENOTSUP || linkError == EOPNOTSUPP)
        return WriteFile(path, content, O_CREAT | O_EXCL);
    return linkError;
}

// Puts a whole lock file in the place of whatever is there.
int Replace(const QString& path, const LockOwner& owner)
{
    const QString temporary = path + u'.' + NewToken();
    int error = WriteFile(temporary, Content(owner), O_CREAT | O_EXCL);
    if (error == 0 && ::rename(Encoded(temporary).constData(), Encoded(path).constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(Encoded(temporary).constData());
    return error;
}

LockAttempt Taken(const QString& path, const QString& token)
{
    held = Held{path, token};
    return {LockState::Ours, {}, {}};
}

} // namespace

QString LockFileName()
{
    return QStringLiteral("Duetide.lock");
}

LockAttempt LockStore(const QString& folder)
{
    const QString path = folder + u'/' + LockFileName();
    const QString token = NewToken();
    // Twice at most: once more after clearing away an abandoned lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = CreateWhole(path, Content(Me(token)), token);
        if (error == 0)
            return Taken(path, token);
        if (error != EEXIST)
            return {LockState::Unusable, {}, Reason(error)};
        const FileReading reading = ReadWholeFile(path, 4096);
        if (reading.missing)
            continue; // its holder just quit
        if (!reading.bytes)
            return {LockState::Unusable, {}, reading.reason};
        const std::optional<LockOwner> owner = Parse(*reading.bytes);
        if (!owner) // being written this moment, or damaged: the user decides
            return {LockState::HeldElsewhere, {}, {}};
        if (!Abandoned(*owner))
            return {owner->host == QSysInfo::machineHostName() ? LockState::HeldHere
                                                               : LockState::HeldElsewhere,
                    *owner,
                    {}};
        // Only the abandoned lock just read is removed, not one that another
        // starting planner has put in its place meanwhile.
        const FileReading again = ReadWholeFile(path, 4096);
        if (again.bytes && *again.bytes == *reading.bytes)
            ::unlink(Encoded(path).constData());
    }
    return {LockState::Unusable, {}, tr("it is in use and could not be taken")};
}

LockAttempt TakeOverStore(const QString& folder)
{
    const QString path = folder + u'/' + LockFileName();
    const QString token = NewToken();
    if (const int error = Replace(path, Me(token)))
        return {LockState::Unusable, {}, Reason(error)};
    return Taken(path, token);
}

std::optional<LockOwner> LockTakenBy()
{
    if (!held)
        return std::nullopt;
    const FileReading reading = ReadWholeFile(held->path, 4096);
    const std::optional<LockOwner> owner =
        reading.bytes ? Parse(*reading.bytes) : std::optional<LockOwner>();
    if (owner)
        return owner->token == held->token ? std::nullopt : owner;
    // Cleared away by hand, damaged, or something else in its place: no
    // planner holds it, so this one's is made again. Saves go on even when
    // that fails: refusing them would lose every change since.
    if (reading.missing)
        CreateWhole(held->path, Content(Me(held->token)), NewToken() + held->token);
    else
        Replace(held->path, Me(held->token));
    return std::nullopt;
}

void UnlockStore()
{
    if (held && !LockTakenBy())
        ::unlink(Encoded(held->path).constData());
    held.reset();
}

} // namespace MainM
