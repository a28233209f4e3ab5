/*
 * Text helpers shared by the settings pages: a hexadecimal reader, a language pick that passes its
 * choice through the ANSI conversion, and caption setting from a table.
 */
#include "pages/settings/SettingsText.h"

#include "platform/CodePage.h"
#include "platform/Dialog.h"

namespace settings_text {

unsigned LeadingHexWord(std::string_view text) {
    std::size_t i = 0;
    // A "0x" with no digits after it gives 0.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        i = 2;
    unsigned value = 0;
    // Reading stops at the first non-hex character. "12G" gives 0x12, and "1FFFF" keeps only
    // 0xFFFF.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        // Only the low 16 bits are kept, so wrapping here gives exactly those of the whole number.
        value = ((value << 4) | digit) & 0xFFFFu;
    }
    return value;
}

const std::string& Pick(bool english, const char* en, const char* zhUtf8) {
    return cp::A(english ? en : zhUtf8);
}

void SetCaptions(plat::CDialog& dialog, std::span<const Caption> captions, bool english) {
    for (const Caption& c : captions)
        dialog.SetDlgItemText(c.id, Pick(english, c.en, c.zh));
}

} // namespace settings_text
