/*
 * Splits GBK text into whole characters using IsLeadByte. Counting, taking the first character and
 * cutting to a byte budget all step with AnsiCharLength, so none of them lands inside a pair.
 * CutUtf8 instead steps back from the cut over continuation bytes.
 */
#include "platform/AnsiText.h"

namespace cp {

std::size_t AnsiCharLength(std::string_view ansi, std::size_t pos) {
    if (pos >= ansi.size())
        return 0;
    return (IsLeadByte(static_cast<unsigned char>(ansi[pos])) && pos + 1 < ansi.size()) ? 2 : 1;
}

std::size_t CountAnsiChars(std::string_view ansi) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < ansi.size(); i += AnsiCharLength(ansi, i))
        ++n;
    return n;
}

std::string FirstAnsiChar(std::string_view ansi) {
    return std::string(ansi.substr(0, AnsiCharLength(ansi, 0)));
}

std::string CutAnsi(std::string_view ansi, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < ansi.size()) {
        const std::size_t next = end + AnsiCharLength(ansi, end);
        // Example: "a" followed by a pair, with maxBytes 2, stops at end 1, since taking the pair
        // would make next 3.
        if (next > maxBytes)
            break;
        end = next;
    }
    return std::string(ansi.substr(0, end));
}

std::string_view CutUtf8(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes)
        return utf8;
    std::size_t end = maxBytes;
    // utf8[end] is in range because size exceeds maxBytes. Example: "a\xC3\xA9" cut to 2 lands on
    // 0xA9, steps back to 1 and gives "a".
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

std::string_view TrimView(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace cp
