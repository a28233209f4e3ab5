// Small text rules shared by the settings pages. Texts are ANSI (GBK) bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plat {
class CDialog;
}

namespace settings_text {

// The low 16 bits of a leading unsigned hexadecimal number, after an optional "0x" / "0X";
// 0 when the text does not start with a hexadecimal digit.
unsigned LeadingHexWord(std::string_view text);

// UTF-8 source literal in the ANSI code page, or the English text: `english ? en : cp::A(zh)`.
const std::string& Pick(bool english, const char* en, const char* zhUtf8);

// A control's caption in both languages (the Chinese one a UTF-8 source literal).
struct Caption {
    int id;
    const char* en;
    const char* zh;
};

// Sets each control's caption on `dialog`, in English or in Chinese, in the order given.
void SetCaptions(plat::CDialog& dialog, std::span<const Caption> captions, bool english);

} // namespace settings_text
