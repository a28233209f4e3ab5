/*
 * Implements the field codecs declared in image/Codecs.h. Frequency words and tone codes are
 * converted through their hexadecimal text, names and identifiers through zero-filled fixed-width
 * byte fields, and message texts through UTF-16LE units. Small anonymous helpers print and parse
 * hexadecimal, strip dots and cut text at a zero. The public functions combine these helpers with
 * the cp code-page conversions and keep no state, so they can be called in any order.
 */
#include "image/Codecs.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>

namespace {

// Collects the digits lowest first into buf, then writes them out in reverse. Eight slots hold any
// 32-bit value, and 0 gives "0" because the do-loop runs once. For example, 0x8023 gives "8023".
std::string Hex(std::uint32_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char buf[8];
    int n = 0;
    do {
        buf[n++] = kDigits[v & 0xF];
        v >>= 4;
    } while (v != 0);
    std::string out;
    out.reserve(n);
    while (n > 0)
        out.push_back(buf[--n]);
    return out;
}

// Returns -1 for any non-digit, so callers stop at the first one.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The leading hexadecimal digits of the text as a number; callers pass at most eight characters
// where the whole value matters, so the low 32 bits are all there is.
std::uint32_t LeadingHex(std::string_view s) {
    std::uint32_t v = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0)
            break;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    return v;
}

std::string WithoutDots(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '.')
            out.push_back(c);
    return out;
}

std::string_view UpToZero(std::string_view s) {
    // When there is no zero, find returns npos, and min turns it into the full size, so the whole
    // text is kept.
    return s.substr(0, std::min(s.find('\0'), s.size()));
}

// When memchr finds no zero, the view covers all width bytes, so a full, unterminated field is
// read without going past its end.
std::string_view FieldText(const std::uint8_t* field, std::size_t width) {
    const char* p = reinterpret_cast<const char*>(field);
    const void* zero = std::memchr(p, 0, width);
    return {p, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - p) : width};
}

} // namespace

std::string FreqWordToText(std::uint32_t word) {
    std::string hex = Hex(word);
    // For 0x40052500, hex is "40052500", which gives "400" + "." + "52500" + "0" = "400.525000".
    // For 0, hex is "0", which gives "0.0".
    std::string out = hex.substr(0, 3);
    out += '.';
    // substr(3, ...) would throw on a text shorter than three characters.
    if (hex.size() > 3)
        out += hex.substr(3, 5);
    out += '0';
    return out;
}

std::uint32_t TextToFreqWord(std::string_view text) {
    std::string digits = WithoutDots(text);
    // "400.525000" loses its dot and becomes "400525000". Its first eight characters give
    // 0x40052500, and the closing "0" falls outside them.
    return LeadingHex(std::string_view(digits).substr(0, 8));
}

std::string ToneCodeToText(std::uint16_t code) {
    if (code == kToneOff)
        return "OFF";
    // The high nibble selects the DCS forms. For 0x8023, high is "8" and low is "23", padded to
    // "023", which gives "D023N".
    std::string high = Hex(code >> 12);
    std::string low = Hex(code & 0x0FFFu);
    if (low.size() == 2)
        low.insert(0, "0");
    if (high == "8")
        return "D" + low + "N";
    if (high == "c")
        return "D" + low + "I";
    std::string whole = Hex(code);
    // Hex never returns an empty text, so size() - 1 is valid. For 0x0670, "670" becomes "67.0".
    whole.insert(whole.size() - 1, ".");
    return whole;
}

std::uint16_t TextToToneCode(std::string_view text) {
    if (text == "OFF")
        return kToneOff;
    // The size check comes first because text[4] is read. "D5N" fails the check and is parsed as
    // CTCSS.
    if (text.size() >= 5 && text[0] == 'D' && (text[4] == 'N' || text[4] == 'I')) {
        std::uint32_t digits = LeadingHex(text.substr(1, 3));
        // The three digits are read as one hexadecimal number behind the "8" or "C", as the text
        // "8023" would be; fewer valid digits shift like that text does.
        std::size_t valid = 0;
        while (valid < 3 && HexDigit(text[1 + valid]) >= 0)
            ++valid;
        std::uint32_t prefix = text[4] == 'N' ? 0x8u : 0xCu;
        // For "D023N", digits is 0x23 and valid is 3, so (0x8 << 12) | 0x23 gives 0x8023.
        return static_cast<std::uint16_t>((prefix << (4 * valid)) | digits);
    }
    std::string digits = WithoutDots(text);
    if (digits.size() == 3)
        digits.insert(0, "0");
    // Read like a 32-bit hexadecimal conversion whose low 16 bits are stored.
    std::uint32_t v = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0)
            break;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // With more than four digits only the low 16 bits remain, so "12345" gives 0x2345.
    return static_cast<std::uint16_t>(v & 0xFFFFu);
}

void ConvertAnsiToUtf8(std::string& text) {
    text = cp::AnsiToUtf8(UpToZero(text));
}

void ConvertUtf8ToAnsi(std::string& text) {
    text = cp::Utf8ToAnsi(UpToZero(text));
}

int MultiByteToUnicodeField(const char* src, int len, std::uint8_t* field) {
    if (src == nullptr)
        return kMsgErrNullText;
    if (len < 1)
        return kMsgErrBadLength;
    if (field == nullptr)
        return kMsgErrNullField;
    // Units are counted after conversion, so the limit applies to UTF-16 units, not ANSI bytes.
    std::u16string units = cp::AnsiToUtf16(std::string_view(src, static_cast<std::size_t>(len)));
    // This check runs before the memset, so a text that is too long leaves the field untouched.
    if (units.size() * 2 > static_cast<std::size_t>(kShortMsgTextBytes))
        return kMsgErrTooLong;
    std::memset(field, 0, kShortMsgTextBytes);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The low byte comes first: u'A' (0x0041) is stored as 0x41, 0x00.
        field[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
    return static_cast<int>(units.size() * 2);
}

int UnicodeFieldToMultiByte(const std::uint8_t* field, char* out) {
    if (field == nullptr)
        return kMsgErrNullText;
    if (out == nullptr)
        return kMsgErrNullOutput;
    // All 25 units are converted, including the zero units behind the text.
    std::u16string units(kShortMsgTextUnits, u'\0');
    for (int i = 0; i < kShortMsgTextUnits; ++i)
        units[i] = static_cast<char16_t>(field[2 * i] | (field[2 * i + 1] << 8));
    std::string ansi = cp::Utf16ToAnsi(units);
    // This check precedes the memset, so an overlong result leaves out untouched.
    if (ansi.size() > static_cast<std::size_t>(kShortMsgTextBytes))
        return kMsgErrTooLong;
    std::memset(out, 0, kShortMsgTextBytes);
    std::memcpy(out, ansi.data(), ansi.size());
    return static_cast<int>(ansi.size());
}

std::string FitAnsiToMessageField(std::string_view ansi) {
    std::size_t end = 0;
    std::size_t units = 0;
    while (end < ansi.size()) {
        // Stepping one whole ANSI character at a time never splits a double-byte character. The
        // loop stops at the first character whose units would push the total past 25.
        std::size_t len = cp::AnsiCharLength(ansi, end);
        std::size_t u = cp::AnsiToUtf16(ansi.substr(end, len)).size();
        if (units + u > static_cast<std::size_t>(kShortMsgTextUnits))
            break;
        units += u;
        end += len;
    }
    return std::string(ansi.substr(0, end));
}

void StoreName(std::uint8_t* field, std::size_t width, std::string_view ansi) {
    // The text is copied because ConvertAnsiToUtf8 converts in place.
    std::string utf8(ansi);
    ConvertAnsiToUtf8(utf8);
    std::string_view fit = cp::CutUtf8(utf8, width);
    // Zero-filling first keeps no bytes of a longer earlier name behind a shorter one.
    std::memset(field, 0, width);
    std::memcpy(field, fit.data(), fit.size());
}

std::string ReadName(const std::uint8_t* field, std::size_t width) {
    std::string text(FieldText(field, width));
    ConvertUtf8ToAnsi(text);
    return text;
}

void StoreNameKept(std::uint8_t* field, std::size_t width, std::string_view shown, std::string_view asShown,
                   std::string_view ansi) {
    // An unchanged edit returns before StoreName, so the field keeps every byte.
    if (shown == asShown)
        return;
    StoreName(field, width, ansi);
}

void StoreNameKept(std::uint8_t* field, std::size_t width, std::string_view shown, std::string_view ansi) {
    // Here asShown is the field's own ReadName, taken before anything is stored.
    StoreNameKept(field, width, shown, ReadName(field, width), ansi);
}

bool NameFits(std::string_view ansi, std::size_t width) {
    std::string utf8(ansi);
    ConvertAnsiToUtf8(utf8);
    // This compares the byte length of the UTF-8 form, not the number of characters.
    return utf8.size() <= width;
}

void StoreIdText(std::uint8_t* field, std::size_t width, std::string_view text) {
    std::memset(field, 0, width);
    // min cuts a text longer than width. A shorter text leaves the rest of the field zero.
    std::memcpy(field, text.data(), std::min(text.size(), width));
}

std::string ReadIdText(const std::uint8_t* field, std::size_t width) {
    return std::string(FieldText(field, width));
}
