// What a password may hold: one rule for the edits that take a password and the commands that carry
// one to the radio.
//
// A password goes to the radio inside a command line ("cps d 1 " or "cps u 1 ", the password, a line
// feed). A byte outside the rule, a line break above all, would end that line early and put what
// follows it on the radio's shell as a command of its own. The password edits (the system page's
// CPS password and its repetition, the password dialog) take nothing else, typed or pasted, and the
// radio link sends nothing else, whatever a stored configuration holds.
#pragma once

#include "platform/AnsiText.h"

#include <algorithm>
#include <string_view>

// A character of a password: a decimal digit.
constexpr bool IsPasswordCharacter(char c) {
    return c >= '0' && c <= '9';
}

// True when every character of `text` is a password character (an empty text too).
constexpr bool IsPasswordText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsPasswordCharacter);
}

// The typing rule of a password edit: its text, without the blanks around it (which every reader of
// the edit trims), is a password's.
inline bool PasswordEditAccepts(std::string_view ansi) {
    return IsPasswordText(cp::TrimView(ansi));
}
