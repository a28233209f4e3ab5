// The C runtime's number readers as the pages' code uses them (atoi, atol, atof, strtoul), on ANSI
// text.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

// C-runtime style number reading, with the gaps closed: leading white space and a sign are accepted,
// reading stops at the first character that does not fit, a text without a number gives 0, and a
// number too large for the result saturates at the result's limits instead of wrapping.
int AtoI(std::string_view text);
long AtoL(std::string_view text);
// Decimal numbers only ("12", "-1.5", ".5", "3e2"); "nan", "inf" and hexadecimal floats give 0, and
// an overflow gives the largest finite value of its sign.
double AtoF(std::string_view text);
// As strtoul: base 0, 8, 10 or 16 (an optional "0x" for 16), a leading '-' negates in unsigned
// arithmetic (so "-1" is the largest value), too large saturates. `consumed` gets the bytes used.
unsigned long StrToUL(std::string_view text, int base, size_t* consumed = nullptr);

} // namespace plat
