/*
 * Reads a firmware file block by block with pread, so the file offset is never moved and a block
 * can be fetched at any time while the file is open.
 */
#include "link/FirmwareFile.h"

#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FirmwareFile::~FirmwareFile() {
    Close();
}

bool FirmwareFile::Open(const std::string& path) {
    Close();
    const int fd = plat::OpenRegularFile(path, O_RDONLY);
    if (fd < 0)
        return false;
    struct stat st {};
    // A negative size is refused like a failed fstat, and the descriptor is closed so it does not
    // leak.
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

void FirmwareFile::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

std::optional<XmodemBlock> FirmwareFile::Block(std::uint64_t index) const {
    if (m_fd < 0 || index == 0 || index > BlockCount())
        return std::nullopt;
    // Example: index 3 reads from offset 256; with a 300-byte file, want is 44 and MakeXmodemBlock
    // pads the other 84 bytes.
    const std::uint64_t offset = (index - 1) * xmodem::kDataSize;
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(xmodem::kDataSize, m_size - offset));
    std::array<std::uint8_t, xmodem::kDataSize> data{};
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::pread(m_fd, data.data() + got, want - got, static_cast<off_t>(offset + got));
        // A read interrupted by a signal is retried; a short read advances got, and the loop asks
        // for the rest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt; // a read error, or the end of a file that has shrunk
        got += static_cast<std::size_t>(n);
    }
    // Only the low 8 bits become the block number, so index 256 goes out as 0.
    return MakeXmodemBlock(static_cast<unsigned>(index & 0xFF),
                           std::span<const std::uint8_t>(data.data(), want));
}
