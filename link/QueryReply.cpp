/*
 * Builds the query frames and transfer commands sent to the radio and cleans the text of its
 * replies. FindAnsi walks the text with cp::AnsiCharLength so a match can start only where a
 * character does, and RemoveAnsi and CleanQueryReply build on it.
 */
#include "link/QueryReply.h"

#include "platform/AnsiText.h"

#include <cstdio>

namespace radiolink {

std::array<std::uint8_t, kQueryFrameSize> BuildQueryFrame(int n) {
    const std::string command = QueryCommandText(n);
    std::array<std::uint8_t, kQueryFrameSize> frame{};
    // The command is 13 characters, filling bytes 0 to 12; the bound of 13 keeps a longer text
    // from overwriting the CR and LF set in bytes 13 and 14.
    for (std::size_t i = 0; i < command.size() && i < kQueryFrameSize - 2; ++i)
        frame[i] = static_cast<std::uint8_t>(command[i]);
    frame[13] = '\r';
    frame[14] = '\n';
    return frame;
}

std::string QueryCommandText(int n) {
    std::string text = "SN ";
    text += kQueryToken;
    text += ' ';
    // The digit is n modulo 10 made non-negative: n = 12 gives '2' and n = -1 gives '9'.
    text += static_cast<char>('0' + (n % 10 + 10) % 10);
    return text;
}

bool EndsWithPrompt(std::span<const std::uint8_t> reply) {
    return reply.size() >= 2 && reply[reply.size() - 2] == '>' && reply[reply.size() - 1] == ' ';
}

std::size_t FindAnsi(const std::string& text, const std::string& needle, std::size_t from) {
    if (needle.empty())
        return from <= text.size() ? from : std::string::npos;
    std::size_t i = 0;
    // Bytes before from are still stepped through character by character, so a from that lands
    // inside a double-byte character makes the search begin at the next character.
    while (i < text.size()) {
        if (i >= from && text.compare(i, needle.size(), needle) == 0)
            return i;
        i += cp::AnsiCharLength(text, i);
    }
    return std::string::npos;
}

std::string RemoveAnsi(std::string text, const std::string& needle) {
    if (needle.empty())
        return text;
    std::size_t pos = 0;
    // The search resumes at pos, because the erase shifts the text that followed the removed match
    // to that position.
    while ((pos = FindAnsi(text, needle, pos)) != std::string::npos)
        text.erase(pos, needle.size());
    return text;
}

std::optional<std::string> CleanQueryReply(const std::string& reply, int n) {
    const std::string command = QueryCommandText(n);
    if (FindAnsi(reply, command) == std::string::npos)
        return std::nullopt;
    std::string text = RemoveAnsi(reply, command);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        if (c == '>' && n != 1)
            continue;
        out += c;
    }
    return out;
}

int BandTypeFromAnswer(const std::string& answer) {
    const std::string trimmed = cp::Trim(answer);
    if (trimmed.empty())
        return -1;
    // Only the first character decides, so a trimmed answer "45" still gives 2.
    switch (trimmed[0]) {
    case '0':
        return 0;
    case '2':
        return 1;
    case '4':
        return 2;
    default:
        return -1;
    }
}

std::string BuildTransferCommand(bool write, const std::string& password) {
    std::string command = write ? "cps u 1 " : "cps d 1 ";
    command += password;
    command += '\n';
    return command;
}

std::string TextUpToZero(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b == 0)
            break;
        text += static_cast<char>(b);
    }
    return text;
}

std::string HexDump(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    char part[4];
    // part holds a blank, two hex digits and the terminator, exactly four bytes.
    for (std::uint8_t b : bytes) {
        std::snprintf(part, sizeof part, " %02X", b);
        text += part;
    }
    return text;
}

} // namespace radiolink
