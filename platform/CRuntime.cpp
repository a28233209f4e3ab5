#include "platform/CRuntime.h"

#include "platform/AnsiText.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace plat {
namespace {

bool IsSpace(char c) {
    return cp::kWhiteSpace.find(c) != std::string_view::npos;
}

} // namespace

long AtoL(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulate towards the sign's limit so LONG_MIN itself reads back exactly.
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (negative) {
            if (value < (LONG_MIN + digit) / 10)
                return LONG_MIN;
            value = value * 10 - digit;
        } else {
            if (value > (LONG_MAX - digit) / 10)
                return LONG_MAX;
            value = value * 10 + digit;
        }
    }
    return value;
}

int AtoI(std::string_view text) {
    long v = AtoL(text);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

double AtoF(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    auto digits = [&] {
        size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    size_t whole = digits();
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return 0.0; // no number at all: also "nan", "inf" and ".e1"
    // The exponent counts only when it has digits, as in "1e5"; "1e" reads as 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            i = mark;
    }
    // Hexadecimal floats never get here ("0x1p3" stops at 'x' and reads 0). The number is converted in
    // the C locale whatever the process locale is, so a decimal comma cannot change the result.
    static locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    std::string number(text.substr(start, i - start));
    errno = 0;
    double v = c ? ::strtod_l(number.c_str(), nullptr, c) : std::strtod(number.c_str(), nullptr);
    if (v > DBL_MAX)
        return DBL_MAX;
    if (v < -DBL_MAX)
        return -DBL_MAX;
    return v;
}

unsigned long StrToUL(std::string_view text, int base, size_t* consumed) {
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    unsigned long v = std::strtoul(copy.c_str(), &end, base);
    if (consumed)
        *consumed = static_cast<size_t>(end - copy.c_str());
    return v; // strtoul already saturates at ULONG_MAX
}

} // namespace plat
