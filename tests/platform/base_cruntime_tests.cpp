// The C runtime's number readers: saturating, decimal only for floats, in the C locale.
#include "platform/CRuntime.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>

namespace {

// Out-of-range texts are held at INT_MAX or INT_MIN instead of wrapping, so "2147483648" reads as
// INT_MAX. A text with no leading digits reads as 0.
TEST(CRuntime, IntegerReadingSaturates) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"abc", 0},
        {"", 0},
        {" 12x", 12},
        {"+5", 5},
        {"-7", -7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plat::AtoI(c.text), c.expected);
    }
    // AtoL saturates the same way at the long bounds: one past the 64-bit maximum comes back as
    // LONG_MAX.
    EXPECT_EQ(plat::AtoL("-9223372036854775808"), LONG_MIN);
    EXPECT_EQ(plat::AtoL("9223372036854775808"), LONG_MAX);
}

// Only decimal forms are read. "nan", "inf" and the hexadecimal "0x1p3" give 0, and a dangling
// exponent leaves the mantissa, so "1e+" gives 1. "1e999" is held at DBL_MAX rather than becoming
// infinity.
TEST(CRuntime, FloatReadingAcceptsDecimalsOnly) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"400.525", 400.525}, {" -2.5abc", -2.5}, {".5", 0.5},  {"5.", 5.0},  {"3e2", 300.0},
        {"1e", 1.0},          {"1e+", 1.0},       {"1,5", 1.0}, {"nan", 0.0}, {"-inf", 0.0},
        {"infinity", 0},      {"0x1p3", 0.0},     {"", 0.0},    {".", 0.0},   {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plat::AtoF(c.text), c.expected);
    }
}

// Skipped when no decimal-comma locale can be set, since under the C locale the case would prove
// nothing.
TEST(CRuntime, FloatReadingIgnoresADecimalCommaLocale) {
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* set = nullptr;
    for (const char* l : locales)
        if ((set = std::setlocale(LC_NUMERIC, l)))
            break;
    if (!set)
        GTEST_SKIP() << "no decimal-comma locale installed";
    const double v = plat::AtoF("400.525");
    // The locale is put back before the check, so a failing expectation cannot leave later tests
    // running in a comma locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(v, 400.525);
}

// `used` counts the bytes consumed, including the leading blank, so " A" gives 2, and it is 0 when
// no digit is found. "-1" wraps as strtoul does, so only its low byte is checked, which keeps the
// check independent of the width of unsigned long.
TEST(CRuntime, UnsignedReadingFollowsStrtoul) {
    size_t used = 0;
    EXPECT_EQ(plat::StrToUL(" A", 16, &used), 0x0Au);
    EXPECT_EQ(used, 2u);
    EXPECT_EQ(plat::StrToUL("-1", 16) & 0xFF, 0xFFu);
    EXPECT_EQ(plat::StrToUL("G1", 16, &used), 0u);
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(plat::StrToUL("0x1F", 16), 0x1Fu);
    EXPECT_EQ(plat::StrToUL("999999999999999999999999", 10), ULONG_MAX);
}

} // namespace
