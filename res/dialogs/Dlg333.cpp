/*
 * Builds, on first call, the button page: ten label and combo pairs in two columns, with short
 * presses on the left and long presses on the right. These are followed by the long-press time
 * edit and its up-down control. The template is a function-local static shared by all calls.
 */
#include "res/dialogs/LogKeyDialogs.h"

namespace res {

using namespace plat;
using namespace dlg333;

// The button page: short and long press of the five keys, two columns of combos, and the long-press
// duration with its spin.
const DialogTemplate& ButtonTemplate() {
    static const DialogTemplate t = [] {
        constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
        constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        constexpr const char* kCaptions[10] = {" TK 短按键", " TK 长按键", "SK1 短按键", "SK1 长按键",
                                               "SK2 短按键", "SK2 长按键", " P1 短按键", " P1 长按键",
                                               " P2 短按键", " P2 长按键"};
        DialogTemplate d{333, 597, 352, nullptr, {}, WS_CHILD | DS_CONTROL};
        for (int i = 0; i < 10; ++i) {
            // Even i is a short press and odd i a long press, and each pair shares a row. For
            // example, i = 3 (SK1 long) gets y 33, with its label at 210 and its combo at 280. The
            // left combos end at 202, before the right-hand labels begin.
            const bool longPress = i % 2 == 1;
            const int y = 13 + 20 * (i / 2);
            const int labelX = longPress ? 210 : 20;
            const int comboX = longPress ? 280 : 90;
            // kCaptions and kKeyCombos are indexed together, so their orders must stay matched.
            d.controls.push_back({kKeyCombos[i].label, ControlKind::Static, labelX, y + 2, 66, 10, kLabel,
                                  kCaptions[i], nullptr});
            d.controls.push_back(
                {kKeyCombos[i].combo, ControlKind::ComboBox, comboX, y, 112, 13, kCombo, nullptr, nullptr});
        }
        // Two lines high: the English caption wraps.
        d.controls.push_back(
            {IDC_LABEL_LONG_PRESS, ControlKind::Static, 224, 141, 84, 20, kLabel, "长按键时间(秒)", nullptr});
        d.controls.push_back({IDC_EDIT_LONG_PRESS, ControlKind::Edit, 310, 141, 28, 16,
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, nullptr,
                              nullptr});
        // UDS_AUTOBUDDY binds the spin to the edit pushed just before it. UDS_SETBUDDYINT makes
        // the spin write its position into that edit as text.
        d.controls.push_back(
            {IDC_SPIN_LONG_PRESS, ControlKind::Spin, 338, 140, 18, 18,
             WS_CHILD | WS_VISIBLE | UDS_WRAP | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS, nullptr,
             nullptr});
        return d;
    }();
    return t;
}

} // namespace res
