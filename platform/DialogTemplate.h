// Dialog templates: the data a dialog or page is built from, in dialog units.
//
// Templates are plain tables (res/ holds the program's). Positions and sizes are in dialog units
// with the fixed base units 6 x 13 px: x px = dlu * 6 / 4, y px = dlu * 13 / 8 (integer division,
// as the framework's MapDialogRect rounds down for positive values). Geometry is absolute; nothing
// is laid out by Qt.
//
// Styles use the framework's names and values (platform/WinDef.h). In particular a control is shown
// only when its style carries WS_VISIBLE, and starts disabled when it carries WS_DISABLED.
//
// Captions are UTF-8 source text; the layer converts them for display. The static text that comes
// right before an edit, combo box, list, tree, spin or custom control in `controls` is that control's
// label: its caption becomes the control's accessible name (and follows the label's later texts).
#pragma once

#include "platform/WinDef.h"

#include <cstdint>
#include <vector>

namespace plat {

enum class ControlKind {
    Static,      // QLabel; SS_LEFT/SS_CENTER/SS_RIGHT, word-wrapped like the framework's statics
    GroupBox,    // QGroupBox frame; transparent to the mouse, never a parent of other controls
    Edit,        // single-line edit; multi-line with ES_MULTILINE (see CEdit)
    Button,      // push button; BS_DEFPUSHBUTTON only matters in dialogs without the key filter
    CheckBox,    // two-state (BS_AUTOCHECKBOX) or three-state (BS_3STATE / BS_AUTO3STATE)
    RadioButton, // auto radio buttons; a group runs from a WS_GROUP button to the next WS_GROUP control
    ComboBox,    // drop-down list (CBS_DROPDOWNLIST); the height is the closed height of the style
    ListView,    // report view (LVS_REPORT)
    TreeView,
    RichEdit, // multi-line rich text (the help bar)
    Progress,
    Spin,   // up-down arrows; UDS_AUTOBUDDY takes the control just before it as buddy
    Custom, // a named class (className), e.g. "MFCGridCtrl": see RegisterControlClass
};

struct ControlTemplate {
    int id = 0; // may repeat across dialogs; -1 (IDC_STATIC) for labels nobody looks up
    ControlKind kind = ControlKind::Static;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::uint32_t style = 0;
    const char* caption = nullptr;   // UTF-8; null = empty
    const char* className = nullptr; // ControlKind::Custom only
};

struct DialogTemplate {
    int id = 0;
    int cx = 0, cy = 0;            // dialog units (client area)
    const char* caption = nullptr; // UTF-8 window title of a modal dialog
    std::vector<ControlTemplate> controls;
    std::uint32_t style = 0; // informative (DS_MODALFRAME, WS_CAPTION, ...); no behaviour depends on it
};

inline constexpr int IDC_STATIC = -1;

// Dialog units to pixels with the fixed base units.
constexpr int DluToPixelsX(int dlu) {
    return dlu * 6 / 4;
}
constexpr int DluToPixelsY(int dlu) {
    return dlu * 13 / 8;
}
// The framework's MapDialogRect: left/right from x and x+cx, top/bottom from y and y+cy.
constexpr CRect MapDialogRect(int x, int y, int cx, int cy) {
    return {DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(x + cx), DluToPixelsY(y + cy)};
}

} // namespace plat
