// What the files of the radio link's step machine share: the control bytes of the transfers, the
// limits of the opening commands and small helpers on the radio's answers.
#pragma once

#include "core/DlgMainBase.h"
#include "core/PasswordRule.h"
#include "link/QueryReply.h"
#include "link/Xmodem.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace linkstep {

inline constexpr std::uint8_t kSoh = xmodem::SOH;
inline constexpr std::uint8_t kEot = xmodem::EOT;
inline constexpr std::uint8_t kAck = xmodem::ACK;
inline constexpr std::uint8_t kNak = xmodem::NAK;
inline constexpr std::uint8_t kCan = xmodem::CAN;
inline constexpr std::uint8_t kC = xmodem::CRC_REQUEST;

// Longest dealer password an opening command may carry: "cps d 1 " + password + LF in 512 bytes for a
// read; for a write "cps u 1 " + password + LF must stay a frame below 1024 bytes.
inline constexpr std::size_t kMaxReadPasswordLength = 503;
inline constexpr std::size_t kMaxWritePasswordLength = 1014;
// The upgrade only asks that there is a password; it never sends it.
inline constexpr std::size_t kUnsentPassword = std::string::npos;

// A dealer password that may follow "cps d 1 " or "cps u 1 " on the line: the program's own default,
// or one the password edits could hold. Anything else (a stored password with a line feed and a
// second command behind it, say) is never sent.
inline bool CanBeSent(std::string_view password) {
    return password == kDefaultDealerPassword || IsPasswordText(password);
}

inline std::string Format(const char* format, int a, int b) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

inline bool Contains(std::span<const std::uint8_t> chunk, const char* needle) {
    return radiolink::FindAnsi(radiolink::TextUpToZero(chunk), needle) != std::string::npos;
}

// What the radio sent at the opening step without the line break and prompt that end its refusal of a
// password: they can follow the refusal after the command has gone out again, right before its 'C',
// and are no other answer (which would make us reopen the port and lose that 'C').
inline std::span<const std::uint8_t> WithoutPromptTail(std::span<const std::uint8_t> chunk) {
    std::size_t i = 0;
    while (i < chunk.size() && (chunk[i] == '\r' || chunk[i] == '\n' || chunk[i] == ' ' || chunk[i] == '>'))
        ++i;
    return chunk.subspan(i);
}

// The radio's 'C' in its answer to the opening command of a read or a write: the piece starts with
// it, or ends with it behind text of the radio's own sent in the same burst, which is dropped as any
// text before the 'C' is. Empty when the piece is other text.
inline std::span<const std::uint8_t> OpeningC(std::span<const std::uint8_t> chunk) {
    if (chunk.empty() || chunk.front() == kC)
        return chunk;
    return chunk.back() == kC ? chunk.last(1) : std::span<const std::uint8_t>();
}

// True when the text ends with the start of `word` (a word that may be arriving in pieces).
inline bool EndsWithStartOf(const std::string& text, std::string_view word) {
    for (std::size_t n = std::min(text.size(), word.size() - 1); n > 0; --n)
        if (text.compare(text.size() - n, n, word.substr(0, n)) == 0)
            return true;
    return false;
}

} // namespace linkstep
