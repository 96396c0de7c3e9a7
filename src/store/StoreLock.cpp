// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreLock.h"

#include "SafeRead.h"
#include "model/Tr.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace MainM {

namespace {

const QByteArray Magic = "duetide-lock 1";

const QByteArray PlannerMark = "planner";
const QByteArray CommandLineMark = "command-line";

struct Held
{
    QString path;
    QString token;
    bool commandLine = false;
};
std::optional<Held> held;

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// When a process of this computer started, in clock ticks since the boot,
// from /proc: together with its number, it names one process, where a
// number alone is given again once its process has ended.
QByteArray StartOf(qint64 pid)
{
    // A file of /proc tells no size: it is read as it comes.
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.read(4096);
    // The fields after the name, which is in brackets and may hold anything.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(19); // field 22, starttime
}

LockOwner Me(const QString& token, bool commandLine)
{
    const qint64 pid = QCoreApplication::applicationPid();
    return {pid,
            QSysInfo::machineHostName(),
            QString::fromLatin1(QSysInfo::bootUniqueId()),
            QDateTime::currentDateTimeUtc(),
            token,
            commandLine,
            QString::fromLatin1(StartOf(pid))};
}

// Six lines, and two more that planners which do not know them pass over:
// who holds it, and when its process started.
QByteArray Content(const LockOwner& owner)
{
    return Magic + '\n' + QByteArray::number(owner.pid) + '\n' + owner.host.toUtf8() + '\n'
           + owner.bootId.toLatin1() + '\n' + owner.since.toString(Qt::ISODate).toLatin1() + '\n'
           + owner.token.toLatin1() + '\n' + (owner.commandLine ? CommandLineMark : PlannerMark)
           + '\n' + owner.processStart.toLatin1() + '\n';
}

std::optional<LockOwner> Parse(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 6 || lines[0] != Magic)
        return std::nullopt;
    bool ok = false;
    const LockOwner owner{lines[1].toLongLong(&ok),
                          QString::fromUtf8(lines[2]),
                          QString::fromLatin1(lines[3]),
                          QDateTime::fromString(QString::fromLatin1(lines[4]), Qt::ISODate),
                          QString::fromLatin1(lines[5]),
                          lines.value(6) == CommandLineMark,
                          QString::fromLatin1(lines.value(7))};
    if (!ok || owner.token.isEmpty())
        return std::nullopt;
    return owner;
}

// A lock whose planner is gone: one of this computer, from an earlier boot,
// of a process that no longer exists, or whose number another process has
// now.
bool Abandoned(const LockOwner& owner)
{
    if (owner.host != QSysInfo::machineHostName())
        return false;
    if (!owner.bootId.isEmpty() && owner.bootId != QString::fromLatin1(QSysInfo::bootUniqueId()))
        return true;
    if (owner.pid > 0 && ::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH)
        return true;
    const QByteArray started = StartOf(owner.pid);
    return !owner.processStart.isEmpty() && !started.isEmpty()
           && started != owner.processStart.toLatin1();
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

LockAttempt Taken(const QString& path, const QString& token, bool commandLine)
{
    held = Held{path, token, commandLine};
    return {LockState::Ours, {}, {}};
}

} // namespace

QString LockFileName()
{
    return QStringLiteral("Duetide.lock");
}

LockAttempt LockStore(const QString& folder, LockHolder holder)
{
    const QString path = folder + u'/' + LockFileName();
    const QString token = NewToken();
    const bool commandLine = holder == LockHolder::CommandLine;
    // Twice at most: once more after clearing away an abandoned lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = CreateWhole(path, Content(Me(token, commandLine)), token);
        if (error == 0)
            return Taken(path, token, commandLine);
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

LockAttempt TakeOverStore(const QString& folder, LockHolder holder)
{
    const QString path = folder + u'/' + LockFileName();
    const QString token = NewToken();
    const bool commandLine = holder == LockHolder::CommandLine;
    if (const int error = Replace(path, Me(token, commandLine)))
        return {LockState::Unusable, {}, Reason(error)};
    return Taken(path, token, commandLine);
}

LockAttempt LockStoreWaiting(const QString& folder, LockHolder holder, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // A lock being written reads in a moment; one that still does not is
    // damaged, and waiting longer is no use.
    const QDeadlineTimer unreadable(std::min(milliseconds, 2000));
    for (;;) {
        const LockAttempt attempt = LockStore(folder, holder);
        const bool commandLine = attempt.state == LockState::HeldHere && attempt.owner.commandLine;
        const bool damaged =
            attempt.state == LockState::HeldElsewhere && attempt.owner.token.isEmpty();
        if ((!commandLine && !damaged) || deadline.hasExpired()
            || (damaged && unreadable.hasExpired()))
            return attempt;
        QThread::msleep(50);
    }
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
        CreateWhole(held->path, Content(Me(held->token, held->commandLine)),
                    NewToken() + held->token);
    else
        Replace(held->path, Me(held->token, held->commandLine));
    return std::nullopt;
}

void UnlockStore()
{
    if (held && !LockTakenBy())
        ::unlink(Encoded(held->path).constData());
    held.reset();
}

} // namespace MainM
