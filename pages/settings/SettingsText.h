// Small text rules shared by the settings pages. Texts are ANSI (GBK) bytes.
#pragma once

#include <string>
#include <string_view>

namespace settings_text {

// The low 16 bits of a leading unsigned hexadecimal number, after an optional "0x" / "0X";
// 0 when the text does not start with a hexadecimal digit.
unsigned LeadingHexWord(std::string_view text);

// UTF-8 source literal in the ANSI code page, or the English text: `english ? en : cp::A(zh)`.
const std::string& Pick(bool english, const char* en, const char* zhUtf8);

} // namespace settings_text
