// An edit that takes hexadecimal digits only.
//
// Typed characters other than Backspace, Ctrl+C, Ctrl+V and the hexadecimal digits never reach the
// text, without a sound or a message; lower-case letters stay lower case (an ES_UPPERCASE edit
// upper-cases them itself). Pasted text is filtered the same way, line breaks included, so the edit
// never holds a character it would not have taken from the keyboard. The edit sets no limit of its
// own: its owner does.
#pragma once

#include "platform/Controls.h"

class CHexEditEx : public plat::CEdit {
public:
    CHexEditEx();
    ~CHexEditEx() override;

    // True for the characters the edit takes from the keyboard.
    static bool IsAccepted(plat::UINT nChar);

    bool OnChar(plat::UINT nChar, plat::UINT nRepCnt, plat::UINT nFlags) override;
    bool OnPaste(std::string& ansi) override;
};
