// Constants and payloads shared by the grid control and its cells: cell state bits, the DrawText
// format flags a cell stores, the "default colour" marker, the notification codes the grid sends to
// its owner and the notification payload.
#pragma once

#include "platform/WinDef.h"

#include <QColor>

namespace grid {

using plat::COLORREF;
using plat::DWORD;

// Cell state bits (CGridCellBase::GetState).
enum : DWORD {
    kCellFocused = 0x01,
    kCellSelected = 0x02,
    kCellDropHighlighted = 0x04,
    kCellReadOnly = 0x08,
    kCellFixed = 0x10,
    kCellFixedRow = 0x20,
    kCellFixedCol = 0x40,
    kCellModified = 0x80,
};

// The framework's DrawText flags, kept as the cells' stored format word and translated to Qt's text
// flags only when a cell is drawn or measured.
enum : DWORD {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// A cell's text or back colour holding this value takes its default cell's colour; a format or a
// margin holding kUseDefault takes the default cell's.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;
inline constexpr DWORD kUseDefault = 0xFFFFFFFF;
// The format of the default cells: left, vertically centred, one line, '&' shown as itself, an
// ellipsis where the text is cut.
inline constexpr DWORD kDefaultCellFormat =
    DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// Notification codes the grid sends to its owner (CGridCtrl::SendMessageToParent). The first five
// are the list view's item-changing, item-changed, begin-label-edit, end-label-edit and begin-drag
// codes; the mouse codes are the common control's click, double click and right click.
enum : int {
    kGridSelChanging = -100,
    kGridSelChanged = -101,
    kGridBeginLabelEdit = -105,
    kGridEndLabelEdit = -106,
    kGridBeginDrag = -109,
    kGridClick = -2,
    kGridDblClick = -3,
    kGridRClick = -5,
    kGridScrolled = 0, // after every vertical scroll, row and column -1
};

// The payload of every grid notification: the header (grid widget, control id, code), then the
// cell's row and column (-1 where there is no cell).
struct GridNotify {
    plat::NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

// The framework's system colour indexes (SysColor).
enum : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_3DFACE = 15,
    COLOR_3DSHADOW = 16,
    COLOR_3DHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOBK = 24,
};
// The system colour of an index, from the application palette (window text: Text, window: Base,
// 3D face: Button, shadow: Dark, highlight: Light, dark shadow: Shadow, light: Midlight, selection:
// Highlight and HighlightedText, tooltip: ToolTipBase). Unknown indexes are black.
COLORREF SysColor(int index);
QColor ToQColor(COLORREF c);
COLORREF FromQColor(const QColor& c);

// The framework's dialog codes (CGridCtrl::OnGetDlgCode).
enum : plat::UINT {
    DLGC_WANTARROWS = 0x01,
    DLGC_WANTTAB = 0x02,
    DLGC_WANTCHARS = 0x80,
};

} // namespace grid
