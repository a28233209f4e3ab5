#include "res/dialogs/LogKeyDialogs.h"

namespace res {

using namespace plat;
using namespace dlg324;

// The encryption key page: five rows, each a group box holding a mode combo and a key edit.
const DialogTemplate& EncryptKeyTemplate() {
    static const DialogTemplate t = [] {
        constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
        // Labels two lines high, so a caption wider than its label wraps instead of being cut.
        constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT;
        constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        constexpr DWORD kKey = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_UPPERCASE |
                               ES_WANTRETURN | ES_AUTOVSCROLL;
        struct Place {
            int x, y;
        };
        constexpr Place kBoxes[5] = {{10, 20}, {170, 20}, {330, 20}, {10, 140}, {170, 140}};
        DialogTemplate d{324, 611, 362, nullptr, {}, WS_CHILD | DS_CONTROL};
        for (int k = 0; k < 5; ++k) {
            const KeyRowIds& r = kKeyRows[k];
            const Place& b = kBoxes[k];
            d.controls.push_back(
                {r.group, ControlKind::GroupBox, b.x, b.y, 140, 100, kGroup, "加密数据", nullptr});
            d.controls.push_back(
                {r.modeLabel, ControlKind::Static, b.x + 4, b.y + 19, 42, 16, kLabel, "秘钥类型", nullptr});
            d.controls.push_back(
                {r.mode, ControlKind::ComboBox, b.x + 50, b.y + 20, 76, 13, kCombo, nullptr, nullptr});
            d.controls.push_back(
                {r.keyLabel, ControlKind::Static, b.x + 4, b.y + 40, 42, 16, kLabel, "秘钥", nullptr});
            d.controls.push_back(
                {r.key, ControlKind::Edit, b.x + 50, b.y + 40, 76, 48, kKey, nullptr, nullptr});
        }
        return d;
    }();
    return t;
}

} // namespace res
