// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the real program by a test: reads of one named file fail
// with EIO after a number of bytes, as on a failing disk or network share.
//   DUETIDE_FAILING_FILE   the file's name (its last path component)
//   DUETIDE_FAILING_AFTER  how many bytes read well first (default 0)
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int MaxFd = 1024;
long readSoFar[MaxFd];

bool IsTheFailingFile(int fd)
{
    const char* name = std::getenv("DUETIDE_FAILING_FILE");
    if (!name || fd < 0 || fd >= MaxFd)
        return false;
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    const char* base = std::strrchr(path, '/');
    return std::strcmp(base ? base + 1 : path, name) == 0;
}

} // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t count)
{
    using Read = ssize_t (*)(int, void*, size_t);
    static const Read realRead = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (!IsTheFailingFile(fd))
        return realRead(fd, buffer, count);
    const char* after = std::getenv("DUETIDE_FAILING_AFTER");
    const long goodBytes = after ? std::atol(after) : 0;
    if (readSoFar[fd] >= goodBytes) {
        errno = EIO;
        return -1;
    }
    const size_t allowed = std::min(count, size_t(goodBytes - readSoFar[fd]));
    const ssize_t n = realRead(fd, buffer, allowed);
    if (n > 0)
        readSoFar[fd] += n;
    return n;
}
