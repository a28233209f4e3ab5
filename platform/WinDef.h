// The framework's scalar types, geometry types, style flags, notification codes and notification
// payloads, with the framework's names and values, so handlers port over unchanged.
//
// Everything lives in namespace plat; pages write `using namespace plat;` in their sources.
// IDOK, IDCANCEL, IDYES, IDNO and the MB_* flags come from platform/MessageBox.h.
#pragma once

#include "platform/MessageBox.h"

#include <cstdint>
#include <string>

class QWidget;

namespace plat {

using UINT = unsigned int;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t; // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// ---- geometry (pixels) ------------------------------------------------------------------------

struct CPoint {
    int x = 0, y = 0;
    constexpr CPoint() = default;
    constexpr CPoint(int x_, int y_) : x(x_), y(y_) {}
    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0, cy = 0;
    constexpr CSize() = default;
    constexpr CSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
    friend constexpr bool operator==(const CSize&, const CSize&) = default;
};

// Right and bottom are exclusive, as in the framework: Width() == right - left.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(CPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

// ---- window styles ------------------------------------------------------------------------------
// A control built from a template is visible only when its style has WS_VISIBLE and enabled unless
// it has WS_DISABLED, exactly as in a resource script.

enum : DWORD {
    WS_OVERLAPPED = 0x00000000,
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_VSCROLL = 0x00200000,
    WS_HSCROLL = 0x00100000,
    WS_SYSMENU = 0x00080000,
    WS_GROUP = 0x00020000,
    WS_TABSTOP = 0x00010000,

    DS_SETFONT = 0x40,
    DS_MODALFRAME = 0x80,
    DS_CONTROL = 0x400,
    DS_CENTER = 0x800,

    // Static
    SS_LEFT = 0x0,
    SS_CENTER = 0x1,
    SS_RIGHT = 0x2,
    SS_SIMPLE = 0xB,
    SS_LEFTNOWORDWRAP = 0xC,
    SS_NOPREFIX = 0x80,
    SS_CENTERIMAGE = 0x200,
    SS_SUNKEN = 0x1000,

    // Edit
    ES_LEFT = 0x0,
    ES_CENTER = 0x1,
    ES_RIGHT = 0x2,
    ES_MULTILINE = 0x4,
    ES_UPPERCASE = 0x8,
    ES_LOWERCASE = 0x10,
    ES_PASSWORD = 0x20,
    ES_AUTOVSCROLL = 0x40,
    ES_AUTOHSCROLL = 0x80,
    ES_NOHIDESEL = 0x100,
    ES_READONLY = 0x800,
    ES_WANTRETURN = 0x1000,
    ES_NUMBER = 0x2000,

    // Button, check box, radio button, group box
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_TYPEMASK = 0xF,
    BS_LEFTTEXT = 0x20,
    BS_MULTILINE = 0x2000,

    // Combo box
    CBS_SIMPLE = 0x1,
    CBS_DROPDOWN = 0x2,
    CBS_DROPDOWNLIST = 0x3,
    CBS_AUTOHSCROLL = 0x40,
    CBS_SORT = 0x100,
    CBS_HASSTRINGS = 0x200,

    // List view
    LVS_ICON = 0x0,
    LVS_REPORT = 0x1,
    LVS_SINGLESEL = 0x4,
    LVS_SHOWSELALWAYS = 0x8,
    LVS_NOCOLUMNHEADER = 0x4000,
    LVS_NOSORTHEADER = 0x8000,

    // List view extended styles (SetExtendedStyle)
    LVS_EX_GRIDLINES = 0x1,
    LVS_EX_HEADERDRAGDROP = 0x10,
    LVS_EX_FULLROWSELECT = 0x20,

    // Tree view
    TVS_HASBUTTONS = 0x1,
    TVS_HASLINES = 0x2,
    TVS_LINESATROOT = 0x4,
    TVS_SHOWSELALWAYS = 0x20,
    TVS_NOTOOLTIPS = 0x80,
    TVS_INFOTIP = 0x800,
    TVS_FULLROWSELECT = 0x1000,

    // Up-down (spin)
    UDS_WRAP = 0x1,
    UDS_SETBUDDYINT = 0x2,
    UDS_ALIGNRIGHT = 0x4,
    UDS_ALIGNLEFT = 0x8,
    UDS_AUTOBUDDY = 0x10,
    UDS_ARROWKEYS = 0x20,
    UDS_HORZ = 0x40,
    UDS_NOTHOUSANDS = 0x80,

    // Progress bar
    PBS_SMOOTH = 0x1,
    PBS_VERTICAL = 0x4,
};

// ---- ShowWindow, check states, errors -----------------------------------------------------------

enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_SHOWNA = 8,
};

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };
enum : int { CB_ERR = -1, LB_ERR = -1 };

// ---- WM_COMMAND notification codes (OnCommand) --------------------------------------------------

enum : int {
    BN_CLICKED = 0, // also the code of a menu command
    BN_SETFOCUS = 6,
    BN_KILLFOCUS = 7,

    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,

    CBN_SELCHANGE = 1,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
};

// ---- WM_NOTIFY codes (OnNotify); ANSI variants where the framework has two ----------------------

enum : int {
    NM_CLICK = -2,
    NM_DBLCLK = -3,
    NM_RETURN = -4,
    NM_RCLICK = -5,
    NM_SETFOCUS = -7,
    NM_KILLFOCUS = -8,

    LVN_ITEMCHANGED = -101,
    LVN_COLUMNCLICK = -108,

    HDN_BEGINTRACK = -306,

    TVN_SELCHANGED = -402,
    TVN_GETINFOTIP = -413,

    UDN_DELTAPOS = -722,
};

// ---- WM_HSCROLL / WM_VSCROLL codes (OnVScroll, OnHScroll) ---------------------------------------

enum : UINT {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// ---- list view ----------------------------------------------------------------------------------

enum : UINT {
    LVIS_FOCUSED = 0x1,
    LVIS_SELECTED = 0x2,
    LVIF_TEXT = 0x1,
    LVIF_PARAM = 0x4,
    LVIF_STATE = 0x8,
    LVNI_ALL = 0x0,
    LVNI_FOCUSED = 0x1,
    LVNI_SELECTED = 0x2,
};
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };

// ---- tree view ----------------------------------------------------------------------------------

struct TreeItemTag;
using HTREEITEM = TreeItemTag*; // opaque handle of a tree item; null = no item

// The framework's special insertion handles.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFF));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFE));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFD));

enum : UINT {
    TVE_COLLAPSE = 0x1,
    TVE_EXPAND = 0x2,
    TVE_TOGGLE = 0x3,
    TVSIL_NORMAL = 0,
    TVGN_CARET = 0x9,
    TVHT_NOWHERE = 0x1,
    TVHT_ONITEMICON = 0x2,
    TVHT_ONITEMLABEL = 0x4,
    TVHT_ONITEM = 0x46,
    TVHT_ONITEMINDENT = 0x8,
    TVHT_ONITEMBUTTON = 0x10,
    TVHT_ONITEMRIGHT = 0x20,
    TVC_UNKNOWN = 0x0,
    TVC_BYMOUSE = 0x1,
    TVC_BYKEYBOARD = 0x2,
};

// ---- image list ---------------------------------------------------------------------------------

enum : UINT { ILC_MASK = 0x1, ILC_COLOR24 = 0x18, ILC_COLOR32 = 0x20 };

// ---- rich edit character format -----------------------------------------------------------------

enum : DWORD {
    CFM_BOLD = 0x1,
    CFM_ITALIC = 0x2,
    CFM_UNDERLINE = 0x4,
    CFM_STRIKEOUT = 0x8,
    CFM_FACE = 0x20000000,
    CFM_COLOR = 0x40000000,
    CFM_SIZE = 0x80000000,
    CFE_BOLD = 0x1,
    CFE_ITALIC = 0x2,
    CFE_UNDERLINE = 0x4,
    CFE_STRIKEOUT = 0x8,
    CFE_AUTOCOLOR = 0x40000000,
};

// Only the masked parts apply. A zero size and an empty face name leave size and face as they are.
struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0; // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[32] = {};
};

// ---- virtual keys (OnKeyDown, OnKeyUp) ----------------------------------------------------------

enum : UINT {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
};

// ---- notification payloads (OnNotify's void* points at one of these; all start with NMHDR) -----

struct NMHDR {
    QWidget* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    int code = 0;
};

// LVN_ITEMCHANGED: one row's state went from uOldState to uNewState (LVIS_SELECTED | LVIS_FOCUSED).
// NM_CLICK, NM_DBLCLK, NM_RCLICK of a list: iItem is the row under the cursor or -1 (NMITEMACTIVATE).
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0; // LVIF_STATE for state changes
    CPoint ptAction;   // list client coordinates for mouse notifications
    LPARAM lParam = 0; // the row's item data
};
using NMITEMACTIVATE = NMLISTVIEW;

struct TVITEM {
    HTREEITEM hItem = nullptr;
    LPARAM lParam = 0;
};

// TVN_SELCHANGED (by the user or from code).
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = TVC_UNKNOWN;
    TVITEM itemOld;
    TVITEM itemNew;
    CPoint ptDrag;
};

// TVN_GETINFOTIP: the handler fills `text` (ANSI); an empty text shows no tip. While the handler runs,
// GetCursorPos reports the position of the help event that asked for the tip.
struct NMTVGETINFOTIP {
    NMHDR hdr;
    std::string text;
    HTREEITEM hItem = nullptr;
    LPARAM lParam = 0;
};

// HDN_BEGINTRACK of a list's header (delivered with the list's id): a non-zero result refuses the
// drag of the divider at the right of column iItem.
struct NMHEADER {
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
};

// UDN_DELTAPOS, sent before a spin moves: a non-zero result cancels the step. The handler may call
// SetPos; the step then starts from the position it set.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

// The framework's start-up steps that mean nothing on Qt; kept so start-up code reads as specified.
inline bool InitCommonControlsEx() {
    return true;
}
inline bool AfxOleInit() {
    return true;
}
inline bool AfxInitRichEdit2() {
    return true;
}
inline void AfxEnableControlContainer() {}

} // namespace plat
