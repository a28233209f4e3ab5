// CEditEx: a single-line edit for a decimal number with at most one decimal point, such as a
// frequency in megahertz.
//
// It filters the typed characters and checks the text again when a decimal-point key is released;
// every refusal is told in a message box (owned by the edit, the application's title, OK) in the UI
// language: Chinese when the application's language code is "0", English for every other code,
// except the one-point message, which is Chinese in every language.
//
// Typed characters (OnChar):
// - '0'..'9', Backspace, Ctrl+C and Ctrl+V pass;
// - '.' into an empty box is refused with the first-position message; '.' into a text without a
//   point passes wherever the caret stands; '.' into a text that holds a point is refused with the
//   one-point message (the test looks at the whole text, not at the selection), and when that text
//   starts with a point, the leading point is removed first with the first-position message;
// - every other character (letters, signs, blank, Ctrl+X, Ctrl+Z, Ctrl+A...) is refused with the
//   digits-only message.
// Released keys (OnKeyUp): after the keypad point or the main keyboard's point, a text starting with
// '.' loses its first character and the first-position message is shown.
//
// The control checks neither range nor format, and pasted text is not filtered: the page that owns
// it normalises the text when the edit loses the focus. Refused input is only dropped or removed; the
// control never changes digits and never reports to its parent.
#pragma once

#include "platform/Controls.h"

#include <string>

class CEditEx : public plat::CEdit {
public:
    bool OnChar(plat::UINT nChar, plat::UINT nRepCnt, plat::UINT nFlags) override;
    void OnKeyUp(plat::UINT nChar, plat::UINT nRepCnt, plat::UINT nFlags) override;

    // The three messages in the current UI language (ANSI).
    static std::string FirstPositionMessage();
    static std::string OnePointMessage();
    static std::string DigitsOnlyMessage();

private:
    void Tell(const std::string& message);
    // Removes a leading '.' and says so; false when the text does not start with one.
    bool RemoveLeadingPoint();
};
