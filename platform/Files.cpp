#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plat {
namespace {

int NotRegularError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : ENODEV;
}

// Closes the descriptor without letting the close change the errno the caller is to see.
int CloseFailing(int fd, int error) {
    ::close(fd);
    errno = error;
    return -1;
}

} // namespace

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
    // Looked at before the open: opening a device can already have effects (a serial port's
    // control lines move), and a pipe is better not touched at all.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = NotRegularError(st.st_mode);
        return -1;
    }
    // What stands at the path can change before the open, so the open cannot wait either: with
    // O_NONBLOCK a pipe's read end opens at once and its write end fails (ENXIO) when no one reads.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0)
        return CloseFailing(fd, errno);
    if (!S_ISREG(st.st_mode))
        return CloseFailing(fd, NotRegularError(st.st_mode));
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1)
        return CloseFailing(fd, errno);
    return fd;
}

ReadFileResult ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit) {
    bytes.clear();
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT ? ReadFileResult::Missing : ReadFileResult::CannotOpen;

    // The size is only a hint: the file may grow or shrink while it is read.
    constexpr std::size_t kChunk = 65536;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.reserve(std::min(limit, static_cast<std::size_t>(st.st_size)));
    ReadFileResult result = ReadFileResult::Ok;
    std::size_t got = 0;
    while (got < limit) {
        bytes.resize(got + std::min(kChunk, limit - got));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result = ReadFileResult::ReadFailed;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return result;
}

} // namespace plat
