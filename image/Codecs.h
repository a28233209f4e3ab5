// Field encodings of the configuration image and the text codecs the pages use at its boundary.
//
// The user interface works in the ANSI code page (GBK, see platform/CodePage.h); the image keeps
// names as UTF-8, message texts as UTF-16LE, frequencies as packed BCD and identifiers as decimal
// ASCII. Every function here is pure: no state, no message, no exception. None of them ever writes
// outside the field it is given.
#pragma once

#include "image/ADData.h"
#include "platform/AnsiText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// ---- Frequency word: eight packed BCD digits of the frequency in units of 10 Hz ----------------

// 0x40052500 -> "400.525000". The word is printed in lower-case hexadecimal without leading zeros;
// characters 0..2, a '.', characters 3..7 and a closing "0" follow from that text, so the word 0
// reads "0.0" and a word with fewer than eight hexadecimal digits reads shifted (0x05000000 gives
// "500.00000"). Words that are not BCD print their hexadecimal letters.
std::string FreqWordToText(std::uint32_t word);

// "400.525000" -> 0x40052500: every '.' removed, the first eight characters read as a hexadecimal
// number (its leading hexadecimal digits; none, or an empty text, give 0).
// Round trip: TextToFreqWord(FreqWordToText(w)) == w for 0 and for every word of eight hexadecimal
// digits (top nibble not 0), which covers 100.000000 MHz and above.
std::uint32_t TextToFreqWord(std::string_view text);

// ---- ToneCode: 0xFFFF off; CTCSS in BCD tenths of Hz; DCS 0x8000 / 0xC000 plus octal digits ----

// 0xFFFF -> "OFF"; 0x8023 -> "D023N"; 0xC023 -> "D023I"; 0x0670 -> "67.0"; 0x1000 -> "100.0".
// The DCS low part is printed "%x" with a leading "0" only when it has two digits, so 0x8005
// reads "D5N", which the reverse rule takes for a CTCSS text (such words are no tone of the list).
// Any other word is printed "%x" with a '.' before its last digit.
std::string ToneCodeToText(std::uint16_t code);

// "OFF" -> 0xFFFF; "D" at the first and "N" / "I" at the fifth character -> 0x8000 / 0xC000 plus the
// three characters after the "D" read as hexadecimal; any other text is CTCSS: '.' removed, a "0" put
// in front when three characters remain, read as hexadecimal (leading hexadecimal digits, low 16
// bits kept; no digit gives 0).
// Round trip: TextToToneCode(ToneCodeToText(c)) == c for every word except the DCS words whose low
// twelve bits are below 0x10; every text of the analog page's tone list maps back to itself.
std::uint16_t TextToToneCode(std::string_view text);

// ---- Strings between the ANSI code page and UTF-8 -------------------------------------------------

// Both replace the text in place by its other form, measured up to the first zero byte of the input
// (bytes after an embedded zero are dropped). An empty text stays empty. A character without a GBK
// form becomes '?', invalid UTF-8 becomes '?'.
void ConvertAnsiToUtf8(std::string& text);
void ConvertUtf8ToAnsi(std::string& text);

// ---- Short message text: 25 UTF-16LE code units in a 50-byte field ------------------------------

// Results of the two field codecs (negative); 0 and above is a byte count.
enum MessageCodecError : int {
    kMsgErrNullText = -1,      // MultiByteToUnicodeField: text null; UnicodeFieldToMultiByte: field null
    kMsgErrBadLength = -2,     // MultiByteToUnicodeField: length below 1
    kMsgErrNullOutput = -3,    // UnicodeFieldToMultiByte: output null
    kMsgErrNullField = -4,     // MultiByteToUnicodeField: field null
    kMsgErrTooLong = -6,       // the converted form needs more than 50 bytes
    kMsgErrCountMismatch = -7, // the conversion produced another count than measured
};
// The code-page conversions of this program are deterministic, so -7 does not arise; it is kept so
// that callers handle the whole set of results.

// Converts len ANSI bytes to UTF-16LE into the 50-byte field: the field is zero-filled and the units
// copied to its start; returns 2 x units. Checks in this order: src null -1, len < 1 -2, field null
// -4; more than 25 units -6. On any error the field is not touched.
int MultiByteToUnicodeField(const char* src, int len, std::uint8_t* field);

// Converts all 25 units of the field (the zero units behind the text included, one byte each) to
// the ANSI code page into the 50-byte output area, zero-filled first; returns the byte count
// (25 for an all-zero field). field null -1, out null -3, more than 50 bytes -6 (out not touched).
// The text in out ends at its first zero byte; a message of 25 double-byte characters fills all 50
// bytes with no zero, so a caller that wants a terminated string keeps one more byte of its own.
int UnicodeFieldToMultiByte(const std::uint8_t* field, char* out);

// The longest front of an ANSI text, in whole characters, whose UTF-16 form fits the message field
// (25 units): what a page stores when a typed or pasted draft is longer than the field holds.
std::string FitAnsiToMessageField(std::string_view ansi);

// ---- Names: zero-filled UTF-8 in a fixed field, no terminator when full -------------------------

// Stores an ANSI text as UTF-8: the field is zero-filled, then the longest front of the UTF-8 form
// that ends on a whole character and fits the width is copied (a character is never split, so the
// field never holds a broken sequence). An empty text leaves an all-zero field.
void StoreName(std::uint8_t* field, std::size_t width, std::string_view ansi);

// The bytes of the field up to its first zero, at most `width` of them, converted to ANSI.
std::string ReadName(const std::uint8_t* field, std::size_t width);

// Stores the text of a name edit unless the user left it as the page showed it. `shown` is what the
// edit holds now, `asShown` what the page put into it for the field as it stands (its own trimming
// or cutting done) and `ansi` what the page would store (after its own trimming). When `shown` is
// exactly `asShown`, the user did not change the name: the field keeps every byte, so a stored name
// the interface cannot show (characters outside GBK, invalid UTF-8, bytes after the first zero, a
// name longer than the edit shows) survives a save. Otherwise the field is stored as StoreName
// does. Every name field of every page saves through this.
void StoreNameKept(std::uint8_t* field, std::size_t width, std::string_view shown, std::string_view asShown,
                   std::string_view ansi);
// The same for a page that shows the field's ReadName exactly.
void StoreNameKept(std::uint8_t* field, std::size_t width, std::string_view shown, std::string_view ansi);

// True when the UTF-8 form of an ANSI text fits `width` bytes: what a name edit checks before it
// takes another typed character.
bool NameFits(std::string_view ansi, std::size_t width);

// The longest front of a UTF-8 text that fits `width` bytes without splitting a character (the one
// rule, cp::CutUtf8).
inline std::string_view CutUtf8(std::string_view utf8, std::size_t width) {
    return cp::CutUtf8(utf8, width);
}

template <std::size_t N> void StoreName(std::uint8_t (&field)[N], std::string_view ansi) {
    StoreName(field, N, ansi);
}
template <std::size_t N> std::string ReadName(const std::uint8_t (&field)[N]) {
    return ReadName(field, N);
}
template <std::size_t N>
void StoreNameKept(std::uint8_t (&field)[N], std::string_view shown, std::string_view ansi) {
    StoreNameKept(field, N, shown, ansi);
}

// ---- Identifier texts: ASCII decimal digits, zero-filled, no terminator when full ---------------

// The field is zero-filled and the text's bytes copied, at most `width` of them. The pages check the
// digits; this stores what it is given, so a value set from code and read back is unchanged.
void StoreIdText(std::uint8_t* field, std::size_t width, std::string_view text);

// The bytes of the field up to its first zero, at most `width` of them.
std::string ReadIdText(const std::uint8_t* field, std::size_t width);

template <std::size_t N> void StoreIdText(std::uint8_t (&field)[N], std::string_view text) {
    StoreIdText(field, N, text);
}
template <std::size_t N> std::string ReadIdText(const std::uint8_t (&field)[N]) {
    return ReadIdText(field, N);
}

// The identifier of the all-call contact (2^24 - 1).
inline constexpr std::string_view kAllCallId = "16777215";
