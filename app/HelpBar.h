// The text of the main form's help bar and the name-width rule, as pure functions of ANSI text.
//
// Positions are counted as the help bar counts them: a line break is one character and a double-byte
// character of the ANSI code page (a lead byte and its trail byte) is one character.
#pragma once

#include <string>
#include <string_view>

namespace helpbar {

// Number of characters of a well-formed ANSI string, a double-byte pair counting one. A lead byte
// at the very end (an incomplete pair) counts one.
int CountChars(std::string_view ansi);

// The rule under the title.
inline constexpr int kRuleLength = 138;

// A character range [start, end) of the help bar; empty when start == end.
struct Range {
    int start = 0;
    int end = 0;
    bool empty() const { return start >= end; }
};

struct HelpText {
    std::string text; // ANSI, lines separated by "\r\n"
    Range title;      // bold red
    Range rule;       // green, not bold
    Range line2;      // bold black
};

// Builds the help bar's text from a title and up to four lines, each trimmed when its turn comes.
// An empty title gives an empty text; the lines stop at the first empty one; line 1, 3 and 4 are
// indented by four blanks, line 2 is not.
HelpText BuildHelpText(std::string_view title, std::string_view line1, std::string_view line2,
                       std::string_view line3, std::string_view line4);

// Width of an ANSI text for the name limiter: 2 for each double-byte character, 1 for any other byte.
int NameWidth(std::string_view ansi);

inline constexpr int kNameWidthLimit = 16;

// One pass of the name-width limiter on an already trimmed text: when its width is above the limit,
// the last whole character is removed (a double-byte character goes at once, never half of it).
// Returns the text unchanged otherwise.
std::string CutLastCharIfTooWide(const std::string& trimmed);

} // namespace helpbar
