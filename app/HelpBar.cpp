/*
 * Builds the help bar's text from a trimmed title and up to four lines, and stops at the first
 * empty one. It also records where the title, the rule and the second line sit, counted in
 * characters rather than bytes. The name helpers measure width in bytes and drop a name's last
 * character when it is too wide.
 */
#include "app/HelpBar.h"

#include "platform/AnsiText.h"

namespace helpbar {

namespace {
using cp::AnsiCharLength;
} // namespace

int CountChars(std::string_view ansi) {
    return static_cast<int>(cp::CountAnsiChars(ansi));
}

HelpText BuildHelpText(std::string_view title, std::string_view line1, std::string_view line2,
                       std::string_view line3, std::string_view line4) {
    HelpText h;
    const std::string t = cp::Trim(title);
    if (t.empty())
        return h;
    h.text = t;
    const int a = CountChars(t);
    h.title = {0, a};

    const std::string l1 = cp::Trim(line1);
    if (l1.empty())
        return h;
    h.text += "\r\n";
    h.text += std::string(kRuleLength, '-');
    // The line break counts as one character in these ranges. With the title "Help" (a=4), the
    // rule starts at 5.
    h.rule = {a + 1, a + 1 + kRuleLength};
    h.text += "\r\n    ";
    h.text += l1;
    const int b = a + 1 + kRuleLength + 5 + CountChars(l1);

    const std::string l2 = cp::Trim(line2);
    if (l2.empty())
        return h;
    h.text += "\r\n";
    h.text += l2;
    h.line2 = {b + 1, b + 1 + CountChars(l2)};

    const std::string l3 = cp::Trim(line3);
    if (l3.empty())
        return h;
    h.text += "\r\n    ";
    h.text += l3;

    const std::string l4 = cp::Trim(line4);
    if (l4.empty())
        return h;
    h.text += "\r\n    ";
    h.text += l4;
    return h;
}

int NameWidth(std::string_view ansi) {
    int w = 0;
    for (std::size_t i = 0; i < ansi.size();) {
        const std::size_t len = AnsiCharLength(ansi, i);
        // A double-byte character adds two to the width, a single-byte one adds one.
        w += static_cast<int>(len);
        i += len;
    }
    return w;
}

std::string CutLastCharIfTooWide(const std::string& trimmed) {
    if (NameWidth(trimmed) <= kNameWidthLimit)
        return trimmed;
    // Finds where the last character starts and cuts there, so each call drops only one character.
    std::size_t last = 0;
    for (std::size_t i = 0; i < trimmed.size(); i += AnsiCharLength(trimmed, i))
        last = i;
    return trimmed.substr(0, last);
}

} // namespace helpbar
