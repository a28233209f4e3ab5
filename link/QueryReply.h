// The radio information queries as bytes on the line: the frame of each query and what is taken from
// the radio's answer.
//
// A query is the line "SN 4e0b19cf <n>" with CR LF. The radio answers with text that echoes the command
// somewhere, then its answer and line ends, and ends with the prompt "> ". Replies are ANSI (GBK)
// bytes; the echo is searched character by character so a double-byte character is never split.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace radiolink {

inline constexpr int kQueryCount = 6;
inline constexpr std::size_t kQueryFrameSize = 15;
// The token every query carries after "SN ".
inline constexpr const char* kQueryToken = "4e0b19cf";

// The 15-byte frame of query n (1 to 6): "SN ", the token, a blank, the digit, CR, LF.
std::array<std::uint8_t, kQueryFrameSize> BuildQueryFrame(int n);

// The command text of query n: the frame without CR LF (13 characters). The reply must echo it.
std::string QueryCommandText(int n);

// True when the gathered reply ends with the prompt ">" and a blank.
bool EndsWithPrompt(std::span<const std::uint8_t> reply);

// Position of `needle` in the ANSI text `text` at or after `from`, looked for at character boundaries
// only (a GBK lead byte takes its trail byte along); std::string::npos when absent.
std::size_t FindAnsi(const std::string& text, const std::string& needle, std::size_t from = 0);

// `text` with every occurrence of `needle` removed (found as `FindAnsi` finds it).
std::string RemoveAnsi(std::string text, const std::string& needle);

// The answer of query n in the reply (the prompt already dropped): every echo of the command, every CR
// and LF removed, and for queries 2 to 6 every '>' too. Not trimmed. Empty when the echo is missing.
std::optional<std::string> CleanQueryReply(const std::string& reply, int n);

// Band type of the band answer: its first character after trimming blanks, "0" 0 (136-174 MHz),
// "2" 1 (350-400 MHz), "4" 2 (400-470 MHz); anything else, or nothing, -1.
int BandTypeFromAnswer(const std::string& answer);

// The command that opens a configuration read ("cps d 1 ") or write ("cps u 1 ") followed by the
// password and a line feed.
std::string BuildTransferCommand(bool write, const std::string& password);

// Text of the bytes up to the first zero byte, as the log and the text checks read an answer.
std::string TextUpToZero(std::span<const std::uint8_t> bytes);

// " XX" for every byte, upper-case hexadecimal.
std::string HexDump(std::span<const std::uint8_t> bytes);

} // namespace radiolink
