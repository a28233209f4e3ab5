#include "controls/HexEditEx.h"

#include "platform/AnsiText.h"

#include <string>

namespace {

constexpr plat::UINT kBackspace = 8;
constexpr plat::UINT kCtrlC = 3;
constexpr plat::UINT kCtrlV = 22;

bool IsHexDigit(plat::UINT c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

CHexEditEx::CHexEditEx() = default;

CHexEditEx::~CHexEditEx() = default;

bool CHexEditEx::IsAccepted(plat::UINT nChar) {
    return nChar == kBackspace || nChar == kCtrlC || nChar == kCtrlV || IsHexDigit(nChar);
}

bool CHexEditEx::OnChar(plat::UINT nChar, plat::UINT nRepCnt, plat::UINT nFlags) {
    if (!IsAccepted(nChar))
        return false;
    return CEdit::OnChar(nChar, nRepCnt, nFlags);
}

bool CHexEditEx::OnPaste(std::string& ansi) {
    // Character by character: a GBK trail byte can look like an ASCII letter ("A" in 0x81 0x41), so
    // a double-byte character is dropped whole.
    std::string kept;
    for (std::size_t i = 0; i < ansi.size();) {
        const std::size_t len = cp::AnsiCharLength(ansi, i);
        if (len == 1 && IsHexDigit(static_cast<unsigned char>(ansi[i])))
            kept += ansi[i];
        i += len;
    }
    ansi = kept;
    return CEdit::OnPaste(ansi);
}
