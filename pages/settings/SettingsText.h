// Small text rules shared by the settings pages. Texts are ANSI (GBK) bytes.
#pragma once

#include "platform/AnsiText.h"

#include <string>
#include <string_view>

namespace settings_text {

// The text rules of the whole program (platform/AnsiText.h) under the names the pages knew them by.
// Without ASCII white space at either end.
inline std::string Trimmed(std::string_view text) {
    return cp::Trim(text);
}
// The longest front of `text` of at most `maxBytes` bytes that ends on a whole GBK character.
inline std::string CutAnsi(std::string_view text, std::size_t maxBytes) {
    return cp::CutAnsi(text, maxBytes);
}
// The first GBK character of `text`; empty for an empty text.
inline std::string FirstAnsiChar(std::string_view text) {
    return cp::FirstAnsiChar(text);
}

// The value of a leading decimal number (blanks, an optional sign, digits), saturating at the
// limits of long; 0 when there are no digits.
long LeadingNumber(std::string_view text);

// The low 16 bits of a leading unsigned hexadecimal number, after an optional "0x" / "0X";
// 0 when the text does not start with a hexadecimal digit.
unsigned LeadingHexWord(std::string_view text);

// UTF-8 source literal in the ANSI code page, or the English text: `english ? en : cp::A(zh)`.
const std::string& Pick(bool english, const char* en, const char* zhUtf8);

} // namespace settings_text
