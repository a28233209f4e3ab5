/*
 * Builds, checks and names XMODEM-CRC blocks. MakeXmodemBlock lays out the header, the padded data
 * and the CRC from XmodemCrc16, and BuildXmodemBlock cuts a block's slice from whole content for
 * it. CheckXmodemBlock tests received bytes against the same layout, and its second overload adds
 * the sequence test.
 */
#include "link/Xmodem.h"

#include <algorithm>

namespace {

constexpr std::array<std::uint16_t, 256> MakeCrcTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        // Each entry is the CRC register after the byte i, placed in the high byte, goes through
        // eight shifts of the polynomial 0x1021.
        std::uint16_t crc = static_cast<std::uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        table[i] = crc;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kCrcTable = MakeCrcTable();

} // namespace

std::uint16_t XmodemCrc16(std::span<const std::uint8_t> data) {
    std::uint16_t crc = 0;
    for (std::uint8_t byte : data)
        crc = static_cast<std::uint16_t>((crc << 8) ^ kCrcTable[((crc >> 8) ^ byte) & 0xFF]);
    return crc;
}

XmodemBlock MakeXmodemBlock(unsigned number, std::span<const std::uint8_t> data) {
    XmodemBlock block;
    auto& b = block.bytes;
    const auto n = static_cast<std::uint8_t>(number & 0xFF);
    b[0] = xmodem::SOH;
    b[1] = n;
    // For a byte, 0xFF - n is its bitwise complement, which CheckXmodemBlock tests by requiring
    // number plus complement to wrap to 0xFF.
    b[2] = static_cast<std::uint8_t>(0xFF - n);
    const std::size_t used = std::min(data.size(), xmodem::kDataSize);
    std::copy_n(data.begin(), used, b.begin() + 3);
    std::fill(b.begin() + 3 + used, b.begin() + 3 + xmodem::kDataSize, xmodem::PAD);
    const std::uint16_t crc = XmodemCrc16(block.data());
    b[131] = static_cast<std::uint8_t>(crc >> 8);
    b[132] = static_cast<std::uint8_t>(crc & 0xFF);
    return block;
}

std::optional<XmodemBlock> BuildXmodemBlock(std::span<const std::uint8_t> content, std::size_t index) {
    if (index == 0)
        return std::nullopt;
    const std::size_t offset = (index - 1) * xmodem::kDataSize;
    // The division guards the multiplication above against wrapping for absurd indexes.
    if (offset / xmodem::kDataSize != index - 1 || offset >= content.size())
        return std::nullopt;
    // subspan passes everything from offset on, and MakeXmodemBlock keeps only the first 128 bytes
    // of it.
    return MakeXmodemBlock(static_cast<unsigned>(index & 0xFF), content.subspan(offset));
}

XmodemBlockStatus CheckXmodemBlock(std::span<const std::uint8_t> received) {
    if (received.size() < xmodem::kBlockSize)
        return XmodemBlockStatus::TooShort;
    if (received[0] != xmodem::SOH)
        return XmodemBlockStatus::BadSoh;
    // The sum is cast to a byte so only its low 8 bits are compared: number 3 with complement 252
    // gives 255.
    if (static_cast<std::uint8_t>(received[1] + received[2]) != 0xFF)
        return XmodemBlockStatus::BadComplement;
    const std::uint16_t crc = XmodemCrc16(received.subspan(3, xmodem::kDataSize));
    if (received[131] != (crc >> 8) || received[132] != (crc & 0xFF))
        return XmodemBlockStatus::BadCrc;
    return XmodemBlockStatus::Ok;
}

XmodemBlockStatus CheckXmodemBlock(std::span<const std::uint8_t> received, std::size_t expectedIndex) {
    const XmodemBlockStatus status = CheckXmodemBlock(received);
    if (status != XmodemBlockStatus::Ok)
        return status;
    const auto number = received[1];
    if (number == static_cast<std::uint8_t>(expectedIndex & 0xFF))
        return XmodemBlockStatus::Ok;
    // With expectedIndex 257 the expected number is 1, and block 256, numbered 0, counts as the
    // duplicate.
    if (expectedIndex > 1 && number == static_cast<std::uint8_t>((expectedIndex - 1) & 0xFF))
        return XmodemBlockStatus::Duplicate;
    return XmodemBlockStatus::WrongNumber;
}

const char* XmodemBlockStatusName(XmodemBlockStatus status) {
    switch (status) {
    case XmodemBlockStatus::Ok:
        return "ok";
    case XmodemBlockStatus::Duplicate:
        return "duplicate";
    case XmodemBlockStatus::TooShort:
        return "too short";
    case XmodemBlockStatus::BadSoh:
        return "bad SOH";
    case XmodemBlockStatus::BadComplement:
        return "bad complement";
    case XmodemBlockStatus::BadCrc:
        return "bad CRC";
    case XmodemBlockStatus::WrongNumber:
        return "wrong number";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}
