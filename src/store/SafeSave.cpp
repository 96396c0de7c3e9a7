// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Plain POSIX calls rather than QSaveFile: in Qt 6.4 QSaveFile can report
// success for a file that a full disk cut short, and it loses the system's
// reason for a failure, which the user is to be told.
namespace MainM {

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file descriptor that closes itself.
class Fd
{
public:
    explicit Fd(int fd)
        : m_fd(fd)
    {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Writes every byte at `offset`, however many calls the kernel wants; 0 or
// the error number.
int WriteAll(int fd, const QByteArray& bytes, off_t offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                   offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// Without this the new name of a replaced file may not survive a power cut.
int SyncFolder(const QString& folder)
{
    Fd fd(::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

// True when the file's last byte ends a line (or it is empty); false when
// an interrupted append or a hand-made file left a line without its end.
// Nothing when the file cannot be read.
std::optional<bool> EndsWithLineEnd(int fd, off_t size)
{
    if (size == 0)
        return true;
    char last = 0;
    if (::pread(fd, &last, 1, size - 1) != 1)
        return std::nullopt;
    return last == '\n' || last == '\r';
}

// A link is followed only where nobody but the user could have put it: the
// link is the user's, in a folder of the user's. A link another user placed
// in a shared folder (the export's folder, say) must not make the planner
// write over whatever it points to.
bool OwnLinkInOwnFolder(const QString& path)
{
    struct stat link
    {
    };
    struct stat folder
    {
    };
    return ::lstat(Encoded(path).constData(), &link) == 0 && link.st_uid == ::geteuid()
           && ::stat(Encoded(QFileInfo(path).absolutePath()).constData(), &folder) == 0
           && folder.st_uid == ::geteuid();
}

QString TemporaryNameBeside(const QString& path)
{
    return path + QStringLiteral(".duetide-save-")
           + QString::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& content, bool* landed,
                       FileAccess access)
{
    if (landed)
        *landed = false;
    // A data file that is a link of the user's own is saved where the link
    // points; any other link is replaced by the file.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && info.exists() && OwnLinkInOwnFolder(path)
                               ? info.canonicalFilePath()
                               : path;

    QString temporary;
    int fd = -1;
    // Private from the first byte on: the temporary file is never readable
    // by others, not even for a moment.
    const mode_t created = access == FileAccess::OwnerOnly ? 0600 : 0666;
    do {
        temporary = TemporaryNameBeside(target);
        fd = ::open(Encoded(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    created);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0)
        return SystemReason(errno);
    Fd file(fd);
    const auto fail = [&](int error) {
        ::unlink(Encoded(temporary).constData());
        return SystemReason(error);
    };

    struct stat old
    {
    };
    if (access == FileAccess::OwnerOnly)
        ::fchmod(file.get(), 0600);
    else if (::stat(Encoded(target).constData(), &old) == 0)
        ::fchmod(file.get(), old.st_mode & 07777);
    if (const int error = WriteAll(file.get(), content, 0))
        return fail(error);
    if (::fdatasync(file.get()) != 0)
        return fail(errno);
    if (!file.Close())
        return fail(errno);
    if (::rename(Encoded(temporary).constData(), Encoded(target).constData()) != 0)
        return fail(errno);
    if (landed)
        *landed = true;
    if (const int error = SyncFolder(QFileInfo(target).absolutePath()))
        return SystemReason(error);
    return {};
}

QString AppendLines(const QString& path, const QByteArray& lines, bool* landed)
{
    if (landed)
        *landed = false;
    const bool existed = QFileInfo::exists(path);
    Fd file(::open(Encoded(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (file.get() < 0)
        return SystemReason(errno);
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0)
        return SystemReason(errno);
    const off_t start = status.st_size;
    const std::optional<bool> lineEnded = EndsWithLineEnd(file.get(), start);
    if (!lineEnded)
        return SystemReason(errno);
    // A last line without its end keeps it as a line of its own: every
    // record already there stays whole.
    const QByteArray added = *lineEnded || lines.isEmpty() ? lines : "\r\n" + lines;

    const auto fail = [&](int error) {
        // Back to what it held, so no partial line stays.
        if (::ftruncate(file.get(), start) == 0)
            ::fdatasync(file.get());
        return SystemReason(error);
    };
    if (const int error = WriteAll(file.get(), added, start))
        return fail(error);
    if (::fdatasync(file.get()) != 0)
        return fail(errno);
    if (landed)
        *landed = true;
    if (!existed) {
        if (const int error = SyncFolder(QFileInfo(path).absolutePath()))
            return SystemReason(error);
    }
    return {};
}

} // namespace MainM
