#include "res/dialogs/SettingsDialogs.h"

namespace res {

using namespace plat;

// The radio information page: six read-only fields filled by the radio's replies, and a Read button
// the template hides (no code ever shows it).
const DialogTemplate& MachineInfoTemplate() {
    using namespace dlg327;
    // Only the band label is right-aligned; the other five start at the left of their column.
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE;
    constexpr DWORD kRightLabel = WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE;
    constexpr DWORD kField = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_READONLY;
    static const DialogTemplate t{
        IDD_DLG_MACHINE_INFO,
        520,
        360,
        nullptr,
        {
            {IDC_GROUP_INFO, ControlKind::GroupBox, 20, 30, 300, 140, WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
             nullptr, nullptr},
            {IDC_STATIC_FREQ_BAND, ControlKind::Static, 30, 46, 72, 16, kRightLabel, "写频时间", nullptr},
            {IDC_EDIT_FREQ_BAND, ControlKind::Edit, 110, 48, 80, 12, kField | ES_AUTOHSCROLL, nullptr,
             nullptr},
            {IDC_STATIC_SERIAL_NUMBER, ControlKind::Static, 30, 66, 72, 16, kLabel, "SN号", nullptr},
            {IDC_EDIT_SERIAL_NUMBER, ControlKind::Edit, 110, 68, 80, 12, kField, nullptr, nullptr},
            {IDC_STATIC_HARDWARE_VERSION, ControlKind::Static, 30, 86, 72, 16, kLabel, "硬件版本", nullptr},
            {IDC_EDIT_HARDWARE_VERSION, ControlKind::Edit, 110, 88, 80, 12, kField, nullptr, nullptr},
            {IDC_STATIC_SOFTWARE_VERSION, ControlKind::Static, 30, 106, 72, 16, kLabel, "软件版本", nullptr},
            {IDC_EDIT_SOFTWARE_VERSION, ControlKind::Edit, 110, 108, 80, 12, kField, nullptr, nullptr},
            {IDC_STATIC_FEATURES, ControlKind::Static, 30, 126, 72, 16, kLabel, "功能", nullptr},
            {IDC_EDIT_FEATURES, ControlKind::Edit, 110, 128, 80, 12, kField, nullptr, nullptr},
            {IDC_STATIC_LANGUAGES, ControlKind::Static, 30, 147, 72, 16, kLabel, "支持语言", nullptr},
            {IDC_EDIT_LANGUAGES, ControlKind::Edit, 110, 149, 80, 12, kField, nullptr, nullptr},
            {IDC_BTN_READ, ControlKind::Button, 224, 75, 80, 20, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON,
             "读取", nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
