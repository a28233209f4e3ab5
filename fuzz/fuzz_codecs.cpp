// The field codecs on arbitrary text and field bytes: no crash, no write outside a field, and the
// promises their declarations make.
#include "image/Codecs.h"
#include "platform/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

bool IsWholeUtf8(std::string_view s) {
    return cp::Utf16ToUtf8(cp::Utf8ToUtf16(s)) == s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // Frequency words and tone codes read any text; what they print reads back.
    std::uint32_t word = TextToFreqWord(text);
    std::string freq = FreqWordToText(word);
    if ((word >> 28) != 0 || word == 0)
        Check(TextToFreqWord(freq) == word);
    std::uint16_t tone = TextToToneCode(text);
    std::uint16_t back = TextToToneCode(ToneCodeToText(tone));
    bool shortDcs = ((tone >> 12) == 0x8 || (tone >> 12) == 0xC) && (tone & 0xFFF) < 0x10;
    Check(shortDcs || back == tone);

    // Strings end at their first zero and never grow a zero inside.
    std::string s(text);
    ConvertAnsiToUtf8(s);
    Check(s.find('\0') == std::string::npos && IsWholeUtf8(s));
    ConvertUtf8ToAnsi(s);
    Check(s.find('\0') == std::string::npos);

    // Names: guard bytes around the field stay, the field holds whole characters only.
    std::size_t width = size > 0 ? 1 + data[0] % 40 : 32;
    std::uint8_t area[42];
    std::memset(area, 0xA5, sizeof area);
    StoreName(area + 1, width, text);
    Check(area[0] == 0xA5 && area[width + 1] == 0xA5);
    std::size_t used = 0;
    while (used < width && area[1 + used] != 0)
        ++used;
    Check(IsWholeUtf8(std::string_view(reinterpret_cast<const char*>(area + 1), used)));
    for (std::size_t i = used; i < width; ++i)
        Check(area[1 + i] == 0);
    (void)ReadName(data, size < width ? size : width);
    std::string_view cut = CutUtf8(text, width);
    Check(cut.size() <= width);

    StoreIdText(area + 1, width, text);
    Check(area[0] == 0xA5 && area[width + 1] == 0xA5);
    Check(ReadIdText(area + 1, width).size() <= width);

    // Message field: the error codes leave the field alone; a fitted text always fits.
    std::uint8_t field[kShortMsgTextBytes + 2];
    std::memset(field, 0x5A, sizeof field);
    int n = MultiByteToUnicodeField(text.data(), static_cast<int>(size), field + 1);
    Check(field[0] == 0x5A && field[kShortMsgTextBytes + 1] == 0x5A);
    Check(n == kMsgErrBadLength || n == kMsgErrTooLong || (n > 0 && n <= kShortMsgTextBytes && n % 2 == 0));
    std::string fit = FitAnsiToMessageField(text);
    Check(fit.size() <= size && text.substr(0, fit.size()) == fit);
    if (!fit.empty())
        Check(MultiByteToUnicodeField(fit.data(), static_cast<int>(fit.size()), field + 1) > 0);

    if (size >= static_cast<std::size_t>(kShortMsgTextBytes)) {
        char out[kShortMsgTextBytes + 2];
        std::memset(out, 0x5A, sizeof out);
        int m = UnicodeFieldToMultiByte(data, out + 1);
        Check(out[0] == 0x5A && out[kShortMsgTextBytes + 1] == 0x5A);
        Check(m > 0 && m <= kShortMsgTextBytes); // a surrogate pair gives one '?'
    }
    return 0;
}
