// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeRead.h"

#include "model/Tr.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MainM {

namespace {

// `missing` defaults to false, so only the errno overload below can mark a file as missing.
FileReading Failed(const QString& reason, bool missing = false)
{
    return {std::nullopt, reason, missing};
}

FileReading Failed(int error)
{
    // Only ENOENT counts as missing. Any other error, such as EACCES, is a plain failure that
    // carries the system's reason.
    return Failed(QString::fromLocal8Bit(std::strerror(error)), error == ENOENT);
}

} // namespace

FileReading ReadWholeFile(const QString& path, qint64 maxSize)
{
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno);
    // Closes the descriptor on every return after a successful open, including each failure below.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0)
        return Failed(errno);
    if (!S_ISREG(status.st_mode))
        return Failed(tr("it is not a file"));
    // A negative maxSize means no limit. A file of exactly maxSize bytes passes.
    if (maxSize >= 0 && status.st_size > maxSize)
        return Failed(tr("it is larger than %1").arg(QLocale().formattedDataSize(maxSize, 0)));

    // The buffer is sized by fstat, so bytes added to the file after this point are not read.
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        // A read interrupted by a signal is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Failed(errno);
        // End of file before the stated size means the file shrank while being read. This is a
        // failure, not a short result.
        if (n == 0)
            return Failed(tr("it ended before all of it could be read"));
        done += n;
    }
    // An empty file succeeds with empty but present bytes.
    return {std::move(bytes), {}, false};
}

} // namespace MainM
