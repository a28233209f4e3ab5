// Conversions between the ANSI code page, UTF-8 and UTF-16.
//
// The ANSI code page of this program is GBK (CP936), always: the host locale is never consulted.
// None of these functions throws or stops early. A character without a GBK form becomes '?', invalid
// UTF-8 becomes U+FFFD (and so '?' in GBK), an invalid or incomplete GBK sequence becomes '?'.
#pragma once

#include "platform/AnsiText.h"

#include <string>
#include <string_view>

namespace cp {

std::u16string AnsiToUtf16(std::string_view ansi);
std::string Utf16ToAnsi(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);

std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

// The lead-byte rule and the other byte-level text rules: platform/AnsiText.h.

// A UTF-8 literal of the source converted once to GBK; the reference stays valid for the whole run.
const std::string& A(const char* utf8);

} // namespace cp
