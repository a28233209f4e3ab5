// XMODEM-CRC blocks as the radio exchanges them: the configuration read and write and the firmware
// upgrade all move their data in these 133-byte blocks.
//
//   offset  size  content
//   0       1     SOH 0x01
//   1       1     block number, low 8 bits (1, 2, ..., 255, 0, 1, ...)
//   2       1     one's complement of the number (255 - number)
//   3       128   data; a short last block is padded with 0x1A
//   131     1     CRC-16/XMODEM of the 128 data bytes, high byte
//   132     1     the CRC's low byte
//
// The CRC covers the data bytes only (padding included, header excluded).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace xmodem {

// Control bytes of the exchange.
inline constexpr std::uint8_t SOH = 0x01;
inline constexpr std::uint8_t EOT = 0x04;
inline constexpr std::uint8_t ACK = 0x06;
inline constexpr std::uint8_t NAK = 0x15;
inline constexpr std::uint8_t CAN = 0x18;
// Sent by a receiver that wants CRC blocks; the radio also takes it as an acknowledgement.
inline constexpr std::uint8_t CRC_REQUEST = 'C';

inline constexpr std::uint8_t PAD = 0x1A;
inline constexpr std::size_t kDataSize = 128;
inline constexpr std::size_t kBlockSize = 133;

// Number of blocks that carry `size` bytes: size / 128 rounded up.
constexpr std::size_t BlockCount(std::size_t size) {
    return (size + kDataSize - 1) / kDataSize;
}

} // namespace xmodem

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, most significant bit first, no reflection, no
// final XOR. Over the ASCII digits "123456789" it gives 0x31C3.
std::uint16_t XmodemCrc16(std::span<const std::uint8_t> data);

struct XmodemBlock {
    std::array<std::uint8_t, xmodem::kBlockSize> bytes{};

    std::uint8_t number() const { return bytes[1]; }
    std::span<const std::uint8_t, xmodem::kDataSize> data() const {
        return std::span<const std::uint8_t, xmodem::kDataSize>(bytes.data() + 3, xmodem::kDataSize);
    }
    std::uint16_t crc() const { return static_cast<std::uint16_t>(bytes[131] << 8 | bytes[132]); }
};

// Block with the given number (only its low 8 bits are sent) carrying `data`. At most 128 bytes are
// taken; fewer are padded with 0x1A.
XmodemBlock MakeXmodemBlock(unsigned number, std::span<const std::uint8_t> data);

// Block `index` (1-based) of `content`: the data from offset (index - 1) x 128, numbered index modulo
// 256. Empty when index is 0 or the offset lies at or past the end of the content.
std::optional<XmodemBlock> BuildXmodemBlock(std::span<const std::uint8_t> content, std::size_t index);

enum class XmodemBlockStatus {
    Ok,
    Duplicate,     // a sound block that repeats the previous number: acknowledge it, do not store it
    TooShort,      // fewer than 133 bytes
    BadSoh,        // first byte is not SOH
    BadComplement, // byte 2 is not the complement of byte 1
    BadCrc,        // the CRC does not match the data
    WrongNumber,   // a sound block with neither the expected nor the previous number
};

// Checks the first 133 bytes of `received` (bytes beyond them are not looked at): SOH, number and
// complement, CRC. Never reports Duplicate or WrongNumber.
XmodemBlockStatus CheckXmodemBlock(std::span<const std::uint8_t> received);

// The same checks, then the number against block `expectedIndex` (1-based; compared modulo 256). A
// sound block numbered like block expectedIndex - 1 is a Duplicate (never for the first block).
XmodemBlockStatus CheckXmodemBlock(std::span<const std::uint8_t> received, std::size_t expectedIndex);

// Short English name of a status, for logs and test output.
const char* XmodemBlockStatusName(XmodemBlockStatus status);
