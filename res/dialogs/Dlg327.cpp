#include "res/dialogs/SettingsDialogs.h"

namespace res {

using namespace plat;

// The radio information page: six read-only fields filled by the radio's replies, and a Read button
// the template hides (no code ever shows it).
const DialogTemplate& MachineInfoTemplate() {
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
            {1287, ControlKind::GroupBox, 20, 30, 300, 140, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, nullptr,
             nullptr},
            {1290, ControlKind::Static, 30, 46, 72, 16, kRightLabel, "写频时间", nullptr},
            {1293, ControlKind::Edit, 110, 48, 80, 12, kField | ES_AUTOHSCROLL, nullptr, nullptr},
            {1296, ControlKind::Static, 30, 66, 72, 16, kLabel, "SN号", nullptr},
            {1299, ControlKind::Edit, 110, 68, 80, 12, kField, nullptr, nullptr},
            {1302, ControlKind::Static, 30, 86, 72, 16, kLabel, "硬件版本", nullptr},
            {1305, ControlKind::Edit, 110, 88, 80, 12, kField, nullptr, nullptr},
            {1308, ControlKind::Static, 30, 106, 72, 16, kLabel, "软件版本", nullptr},
            {1311, ControlKind::Edit, 110, 108, 80, 12, kField, nullptr, nullptr},
            {1383, ControlKind::Static, 30, 126, 72, 16, kLabel, "功能", nullptr},
            {1312, ControlKind::Edit, 110, 128, 80, 12, kField, nullptr, nullptr},
            {1382, ControlKind::Static, 30, 147, 72, 16, kLabel, "支持语言", nullptr},
            {1313, ControlKind::Edit, 110, 149, 80, 12, kField, nullptr, nullptr},
            {1314, ControlKind::Button, 224, 75, 80, 20, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, "读取",
             nullptr},
        },
        WS_CHILD | DS_CONTROL,
    };
    return t;
}

} // namespace res
