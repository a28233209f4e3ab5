/*
 * Checks plat::CString over GBK text. Trimming, searching, case change and editing must step over
 * double-byte characters whose trail byte equals the ASCII byte being handled. Out-of-range
 * positions and counts are clamped instead of rejected. Formatting and operators follow printf and
 * plain string rules, and the plat number readers saturate and ignore the locale.
 */
#include "platform/CString.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>

namespace {

using plat::CString;

// A GBK character whose trail byte is '\\' and one whose trail byte is 'a': an ASCII search or case
// change that walks byte by byte would hit them.
const std::string kTrailBackslash = "\x81\x5c";
const std::string kTrailLowerA = "\x81\x61";

TEST(CString, TrimTouchesAsciiWhiteSpaceOnlyAndKeepsChineseWhole) {
    const std::string ideographicSpace = "\xa1\xa1";
    // The ideographic space is one double-byte character, so Trim keeps it even at the end; only
    // ASCII white space goes.
    CString s(" \t\r\n" + cp::A("对讲机") + ideographicSpace + " \t");
    s.Trim();
    EXPECT_EQ(s.str(), cp::A("对讲机") + ideographicSpace);

    CString left("  x  ");
    EXPECT_EQ(left.TrimLeft().str(), "x  ");
    CString right("  x  ");
    EXPECT_EQ(right.TrimRight().str(), "  x");
    CString dots("..1.5..");
    // With an argument, Trim strips that character from both ends instead of white space, so the
    // inner dot of "1.5" stays.
    EXPECT_EQ(dots.Trim('.').str(), "1.5");
}

TEST(CString, SearchAndEditStepOverDoubleByteCharacters) {
    // Bytes 0-1 are a pair ending in '\\', byte 2 is '\\', bytes 3-4 a pair ending in 'a', byte 5
    // is 'a'. So each expected index is the lone ASCII byte, never a trail byte.
    CString s(kTrailBackslash + "\\" + kTrailLowerA + "a");
    EXPECT_EQ(s.Find('\\'), 2);
    EXPECT_EQ(s.Find('a'), 5);
    EXPECT_EQ(s.ReverseFind('\\'), 2);
    EXPECT_EQ(s.Find("\\" + kTrailLowerA), 2);
    // From index 3 only the second pair and 'a' remain, so no backslash is found.
    EXPECT_EQ(s.Find('\\', 3), -1);

    CString upper = s;
    // Only the lone 'a' at index 5 is raised; the trail byte 'a' at index 4 stays, or the
    // character would change.
    upper.MakeUpper();
    EXPECT_EQ(upper.str(), kTrailBackslash + "\\" + kTrailLowerA + "A");

    CString replaced = s;
    EXPECT_EQ(replaced.Replace('\\', '/'), 1);
    EXPECT_EQ(replaced.str(), kTrailBackslash + "/" + kTrailLowerA + "a");

    CString removed = s;
    EXPECT_EQ(removed.Remove('\\'), 1);
    EXPECT_EQ(removed.str(), kTrailBackslash + kTrailLowerA + "a");

    CString dots("400.525.");
    EXPECT_EQ(dots.Remove('.'), 2);
    EXPECT_EQ(dots.str(), "400525");

    CString words("a-b-c");
    // Replacements are counted in the original text, so the inserted dashes are not replaced
    // again. An empty search text replaces nothing and returns 0.
    EXPECT_EQ(words.Replace("-", "--"), 2);
    EXPECT_EQ(words.str(), "a--b--c");
    EXPECT_EQ(words.Replace("", "x"), 0);
}

// A negative count gives an empty result, a count past the end stops at the end, and Mid with a
// negative start begins at 0.
TEST(CString, PositionsAndCountsAreClamped) {
    const CString s("abcdef");
    struct Case {
        CString got;
        const char* expected;
    } cases[] = {
        {s.Left(2), "ab"},     {s.Left(-1), ""},   {s.Left(99), "abcdef"},  {s.Mid(4), "ef"},
        {s.Mid(-3), "abcdef"}, {s.Mid(9), ""},     {s.Mid(1, 2), "bc"},     {s.Mid(4, 99), "ef"},
        {s.Mid(2, -1), ""},    {s.Right(2), "ef"}, {s.Right(99), "abcdef"}, {s.Right(-2), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got.str(), c.expected);
    // GetAt outside 0..length-1 yields '\0'; 6 is one past "abcdef".
    EXPECT_EQ(s.GetAt(6), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
    EXPECT_EQ(s.Find('a', -1), -1);
    EXPECT_EQ(s.Find("f", 99), -1);

    CString edit("abc");
    // Insert clamps its index into 0..length and returns the new length. "abc" becomes "abc!" (4),
    // then ">abc!" (5).
    EXPECT_EQ(edit.Insert(99, "!"), 4);
    EXPECT_EQ(edit.Insert(-5, '>'), 5);
    EXPECT_EQ(edit.str(), ">abc!");
    // Delete clamps the count to what remains: from index 1 the four other bytes go, leaving ">".
    // Deleting at 7, past the end, removes nothing and returns the length 1.
    EXPECT_EQ(edit.Delete(1, 99), 1);
    EXPECT_EQ(edit.Delete(7), 1);
    EXPECT_EQ(edit.str(), ">");
}

TEST(CString, FormatAndOperators) {
    CString s;
    s.Format("%03d|%.6f|%02X|%x|%s", 7, 400.525, 0xab, 255, "z");
    EXPECT_EQ(s.str(), "007|400.525000|AB|ff|z");
    // AppendFormat adds to the text instead of replacing it; "%2d" pads 5 to " 5".
    s.AppendFormat("%2d", 5);
    EXPECT_EQ(s.str(), "007|400.525000|AB|ff|z 5");

    CString longer;
    longer.Format("%s", std::string(1000, 'q').c_str()); // beyond any small buffer
    EXPECT_EQ(longer.GetLength(), 1000);

    CString a("ab");
    a += "c";
    a += 'd';
    a += CString("e");
    EXPECT_EQ(a, "abcde");
    EXPECT_EQ(a + "f", CString("abcdef"));
    EXPECT_TRUE(CString("abc") < CString("abd"));
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    // A null const char* builds an empty string.
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    a.Empty();
    EXPECT_TRUE(a.IsEmpty());
}

// The same saturation is expected when the readers are used alongside CString.
TEST(CString, IntegerReadingSaturates) {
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
    EXPECT_EQ(plat::AtoL("-9223372036854775808"), LONG_MIN);
    EXPECT_EQ(plat::AtoL("9223372036854775808"), LONG_MAX);
}

// Non-decimal forms read as 0 here too, and overflow stops at DBL_MAX.
TEST(CString, FloatReadingAcceptsDecimalsOnly) {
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

TEST(CString, FloatReadingIgnoresADecimalCommaLocale) {
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* set = nullptr;
    for (const char* l : locales)
        if ((set = std::setlocale(LC_NUMERIC, l)))
            break;
    if (!set)
        GTEST_SKIP() << "no decimal-comma locale installed";
    // The text uses a dot, so under a comma locale a locale-following reader would stop at 400.
    const double v = plat::AtoF("400.525");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(v, 400.525);
}

// A "0x" prefix is accepted in base 16, and overflow gives ULONG_MAX.
TEST(CString, UnsignedReadingFollowsStrtoul) {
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
