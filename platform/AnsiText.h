// Byte-level rules for ANSI (GBK) text and for UTF-8 text: the one place they are written.
//
// GBK: a byte from 0x81 to 0xFE starts a character of two bytes (the byte after it is its trail
// byte, 0x40 to 0xFE); every other byte is a character of one byte, 0x80 (the euro sign) included,
// and so is a lead byte at the very end of a text (an incomplete pair). Trail bytes are never ASCII
// white space, so trimming byte by byte never cuts into a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cp {

inline constexpr bool IsLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// Bytes of the GBK character that starts at `pos` (1 or 2; 0 at or past the end).
std::size_t AnsiCharLength(std::string_view ansi, std::size_t pos);
// Characters of a GBK text, a double-byte pair counting one.
std::size_t CountAnsiChars(std::string_view ansi);
// The first GBK character (empty for an empty text).
std::string FirstAnsiChar(std::string_view ansi);
// The longest front of a GBK text of at most `maxBytes` bytes that ends on a whole character.
std::string CutAnsi(std::string_view ansi, std::size_t maxBytes);

// The longest front of a UTF-8 text of at most `maxBytes` bytes that does not split a character
// (it steps back over continuation bytes from the cut). A view into `utf8`.
std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes);

// ASCII white space: blank, tab, CR, LF, vertical tab, form feed. The ideographic space is kept.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
// Without the bytes of `blanks` at either end.
std::string_view TrimView(std::string_view text, std::string_view blanks = kWhiteSpace);
inline std::string Trim(std::string_view text, std::string_view blanks = kWhiteSpace) {
    return std::string(TrimView(text, blanks));
}

} // namespace cp
