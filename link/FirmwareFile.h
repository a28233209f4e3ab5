// The firmware file of an upgrade, read block by block as the blocks go out.
//
// The file is held open from the start of the upgrade to its end and never read whole: whatever its
// size, it takes the memory of one block, and the first block can leave as soon as the file is open.
// Its size is taken once, at the open; it fixes the number of blocks (and the progress shown).
#pragma once

#include "link/Xmodem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class FirmwareFile {
public:
    FirmwareFile() = default;
    ~FirmwareFile(); // closes
    FirmwareFile(const FirmwareFile&) = delete;
    FirmwareFile& operator=(const FirmwareFile&) = delete;

    // Opens the regular file at `path` for reading, without waiting (a named pipe, a device or a
    // folder is refused), and takes its size. A file held before is closed first. False when there
    // is no file to read.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Size at the open, and the number of 128-byte blocks that carry it.
    std::uint64_t Size() const { return m_size; }
    std::uint64_t BlockCount() const { return (m_size + xmodem::kDataSize - 1) / xmodem::kDataSize; }

    // Block `index` (1-based, numbered index modulo 256), read from the file now: the data at offset
    // (index - 1) x 128, as much of it as the size at the open gives the block, padded with 0x1A.
    // Nothing for index 0 or an index past that size, and nothing when the file no longer holds those
    // bytes (it has shrunk since) or cannot be read.
    std::optional<XmodemBlock> Block(std::uint64_t index) const;

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};
