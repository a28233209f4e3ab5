/*
 * Filters the keys typed into a decimal-number edit and shows each refusal in a message box,
 * choosing the Chinese or English text through InLanguage.
 */
#include "controls/EditEx.h"

#include "core/App.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"

using plat::UINT;

namespace {

bool Chinese() {
    // Only the exact code "0" selects Chinese; an empty or any other code gives English.
    return theApp.m_strLanguageType == "0";
}

std::string InLanguage(const char* zh, const char* en) {
    return Chinese() ? cp::A(zh) : std::string(en);
}

} // namespace

std::string CEditEx::FirstPositionMessage() {
    return InLanguage("第一位不可以是小数点", "Avoid to use dot as the first number");
}

std::string CEditEx::OnePointMessage() {
    return cp::A("小数点只能输入一次");
}

std::string CEditEx::DigitsOnlyMessage() {
    return InLanguage("只能输入数字，退格键", "Only digital and Backspace support");
}

void CEditEx::Tell(const std::string& message) {
    plat::MessageBox(GetSafeHwnd(), message, nullptr, plat::MB_OK);
}

bool CEditEx::RemoveLeadingPoint() {
    const std::string text = GetWindowText();
    if (text.empty() || text[0] != '.')
        return false;
    SetWindowText(text.substr(1));
    Tell(FirstPositionMessage());
    return true;
}

bool CEditEx::OnChar(UINT nChar, UINT, UINT) {
    // Returning true lets the character through; returning false drops it.
    if ((nChar >= '0' && nChar <= '9') || nChar == 8 || nChar == 3 || nChar == 22)
        return true;
    if (nChar == '.') {
        const std::string text = GetWindowText();
        if (text.empty()) {
            Tell(FirstPositionMessage());
            return false;
        }
        // '.' is never a GBK trail byte, so a byte search finds only real points.
        if (text.find('.') == std::string::npos)
            return true;
        // A text such as ".5" first loses its leading point with one message box, then the
        // one-point box follows, so the user sees two boxes in a row.
        RemoveLeadingPoint();
        Tell(OnePointMessage());
        return false;
    }
    Tell(DigitsOnlyMessage());
    return false;
}

// Catches the case OnChar lets through: typing '.' with the caret before "5" passes there and
// gives ".5", and on release this turns it back into "5".
void CEditEx::OnKeyUp(UINT nChar, UINT, UINT) {
    if (nChar == plat::VK_DECIMAL || nChar == plat::VK_OEM_PERIOD)
        RemoveLeadingPoint();
}
