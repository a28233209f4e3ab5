// The keyboard: navigation (arrows, Tab, Page, Home, End, with Shift extending the selection from its
// start), the edit shortcuts, and typed characters that start an edit. A grid without a focus cell
// starts at its first cell on the first key that moves or edits.
#include "controls/GridCtrl.h"

#include "controls/GridWidget.h"

#include <QGuiApplication>

using namespace plat;
using namespace grid;

namespace {
constexpr UINT VK_F2 = VK_F1 + 1;

// The keys that step the focus cell to a neighbour or by a page.
bool IsStepKey(UINT nChar) {
    switch (nChar) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    default:
        return false;
    }
}
} // namespace

bool CGridCtrl::IsShiftPressed() const {
    const Qt::KeyboardModifiers mods = m_inKeyEvent ? m_keyModifiers : QGuiApplication::keyboardModifiers();
    return mods & Qt::ShiftModifier;
}

bool CGridCtrl::IsCtrlPressed() const {
    const Qt::KeyboardModifiers mods = m_inKeyEvent ? m_keyModifiers : QGuiApplication::keyboardModifiers();
    return mods & Qt::ControlModifier;
}

bool CGridCtrl::StartAtFirstCell() {
    if (IsValid(m_idCurrentCell))
        return true;
    const CCellID first = FirstShownNonFixedCell(m_table);
    if (!IsValid(first))
        return false;
    MoveFocusByKey(first, 0, false, false, false);
    // The owner, told of the move, may have changed the grid.
    return IsValid(m_idCurrentCell);
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!IsValid(m_idCurrentCell)) {
        // Tabbed into, the grid has no focus cell: the first key that moves or edits starts at the
        // first cell. A step lands there; Home, End and F2 go on from there. Such a key is the grid's
        // even where it finds no cell, so nothing behind the grid (a scroll area) acts on it. Other
        // keys, Tab among them, pass on as they always do without a focus cell.
        if (!IsStepKey(nChar) && nChar != VK_HOME && nChar != VK_END && nChar != VK_F2) {
            DefaultKey();
            return;
        }
        if (!StartAtFirstCell() || IsStepKey(nChar))
            return;
    }
    CCellID next = m_idCurrentCell;
    bool bChangeLine = false;
    const bool ctrl = IsCtrlPressed();
    const bool shift = IsShiftPressed();
    const int rows = GetRowCount(), cols = GetColumnCount();
    const int fixedRows = GetFixedRowCount(), fixedCols = GetFixedColumnCount();

    // The edit shortcuts act, then the key goes on to the default handling.
    if (ctrl) {
        switch (nChar) {
        case 'A':
            OnEditSelectAll();
            break;
        case 'C':
        case VK_INSERT:
            OnEditCopy();
            break;
        case 'X':
            OnEditCut();
            break;
        case 'V':
            OnEditPaste();
            break;
        case VK_ADD:
            AutoSizeColumns();
            Invalidate();
            break;
        default:
            break;
        }
    } else if (shift && nChar == VK_INSERT) {
        OnEditPaste();
    }
    if (!IsValid(m_idCurrentCell)) { // a shortcut's notification may have changed the grid
        DefaultKey();
        return;
    }

    switch (nChar) {
    case VK_DELETE:
        CutSelectedText();
        break;
    case VK_DOWN:
        for (int row = next.row + 1; row < rows; ++row)
            if (GetRowHeight(row) > 0) {
                next.row = row;
                break;
            }
        break;
    case VK_UP:
        for (int row = next.row - 1; row >= fixedRows; --row)
            if (GetRowHeight(row) > 0) {
                next.row = row;
                break;
            }
        break;
    case VK_RIGHT:
    case VK_TAB:
        if (nChar == VK_TAB && shift) {
            // Shift+Tab: left, and from the first column up to the end of the row above.
            const int oldCol = next.col;
            --next.col;
            bool foundRow = false;
            if (next.col == fixedCols - 1 && next.row > fixedRows) {
                for (int row = next.row - 1; row >= fixedRows; --row)
                    if (GetRowHeight(row) > 0) {
                        next.row = row;
                        next.col = cols - 1;
                        bChangeLine = foundRow = true;
                        break;
                    }
            }
            if (!foundRow)
                DefaultKey();
            while (next.col >= fixedCols && GetColumnWidth(next.col) <= 0)
                --next.col;
            if (next.col < fixedCols)
                next.col = oldCol;
            break;
        }
        if (nChar == VK_TAB && m_bTabLeavesGrid) {
            if (grid::GridWidget* w = m_widget.data())
                w->focusNextControl();
            return;
        }
        {
            const int oldCol = next.col;
            ++next.col;
            bool foundRow = false;
            if (nChar == VK_TAB) {
                if (next.col == cols && next.row < rows - 1) {
                    for (int row = next.row + 1; row < rows; ++row)
                        if (GetRowHeight(row) > 0) {
                            next.row = row;
                            next.col = fixedCols;
                            bChangeLine = foundRow = true;
                            break;
                        }
                }
                if (!foundRow)
                    DefaultKey();
            }
            while (next.col < cols && GetColumnWidth(next.col) <= 0)
                ++next.col;
            if (next.col >= cols)
                next.col = oldCol;
        }
        break;
    case VK_LEFT: {
        const int oldCol = next.col;
        --next.col;
        while (next.col >= fixedCols && GetColumnWidth(next.col) <= 0)
            --next.col;
        if (next.col < fixedCols)
            next.col = oldCol;
        break;
    }
    case VK_NEXT: {
        const CCellID before = GetTopleftNonFixedCell();
        OnVScroll(SB_PAGEDOWN, 0, nullptr);
        const CCellID after = GetTopleftNonFixedCell();
        const int moved = after.row - before.row;
        next.row = moved != 0 ? std::min(next.row + moved, rows - 1) : rows - 1;
        break;
    }
    case VK_PRIOR: {
        const CCellID before = GetTopleftNonFixedCell();
        OnVScroll(SB_PAGEUP, 0, nullptr);
        const CCellID after = GetTopleftNonFixedCell();
        const int moved = before.row - after.row;
        next.row = moved != 0 ? std::max(next.row - moved, fixedRows) : fixedRows;
        break;
    }
    case VK_HOME:
        if (ctrl) {
            OnVScroll(SB_TOP, 0, nullptr);
            OnHScroll(SB_TOP, 0, nullptr);
            next = CCellID(fixedRows, fixedCols);
        } else {
            OnHScroll(SB_TOP, 0, nullptr);
            next.col = fixedCols;
        }
        while (next.col < cols - 1 && GetColumnWidth(next.col) <= 0)
            ++next.col;
        while (next.row < rows - 1 && GetRowHeight(next.row) <= 0)
            ++next.row;
        break;
    case VK_END:
        if (ctrl) {
            OnVScroll(SB_BOTTOM, 0, nullptr);
            OnHScroll(SB_BOTTOM, 0, nullptr);
            next = CCellID(rows - 1, cols - 1);
        } else {
            OnHScroll(SB_BOTTOM, 0, nullptr);
            next.col = cols - 1;
        }
        while (next.col > fixedCols && GetColumnWidth(next.col) <= 0)
            --next.col;
        while (next.row > fixedRows && GetRowHeight(next.row) <= 0)
            --next.row;
        break;
    case VK_F2:
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), 1);
        break;
    default:
        DefaultKey();
        break;
    }

    if (next == m_idCurrentCell || !IsValid(next))
        return;
    MoveFocusByKey(next, nChar, shift, ctrl, bChangeLine);
}

void CGridCtrl::MoveFocusByKey(const CCellID& next, UINT nChar, bool shift, bool ctrl, bool bChangeLine) {
    bool bHorzScrollAction = false;
    bool bVertScrollAction = false;
    // The selection follows (from its start with Shift, Tab always restarting it), then the focus, then
    // the view.
    if (m_MouseMode == MouseNothing) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MouseSelectRow : MouseSelectCells;
        if (!shift || nChar == VK_TAB)
            m_SelectionStartCell = next;
        SendMessageToParent(next.row, next.col, kGridSelChanging);
        OnSelecting(next);
        SendMessageToParent(next.row, next.col, kGridSelChanged);
        m_MouseMode = MouseNothing;
    }
    SetFocusCell(next);

    if (!IsCellVisible(next)) {
        switch (nChar) {
        case VK_RIGHT:
            OnHScroll(SB_LINEDOWN, 0, nullptr);
            bHorzScrollAction = true;
            break;
        case VK_LEFT:
            OnHScroll(SB_LINEUP, 0, nullptr);
            bHorzScrollAction = true;
            break;
        case VK_DOWN:
            OnVScroll(SB_LINEDOWN, 0, nullptr);
            bVertScrollAction = true;
            break;
        case VK_UP:
            OnVScroll(SB_LINEUP, 0, nullptr);
            bVertScrollAction = true;
            break;
        case VK_TAB:
            if (shift) {
                if (bChangeLine) {
                    OnVScroll(SB_LINEUP, 0, nullptr);
                    bVertScrollAction = true;
                    SetScrollPos32(SB_HORZ, m_nHScrollMax);
                } else {
                    OnHScroll(SB_LINEUP, 0, nullptr);
                    bHorzScrollAction = true;
                }
            } else {
                if (bChangeLine) {
                    OnVScroll(SB_LINEDOWN, 0, nullptr);
                    bVertScrollAction = true;
                    SetScrollPos32(SB_HORZ, 0);
                } else {
                    OnHScroll(SB_LINEDOWN, 0, nullptr);
                    bHorzScrollAction = true;
                }
            }
            break;
        default:
            break;
        }
        EnsureVisible(next);
        Invalidate();
    }
    EnsureVisible(next);

    if (nChar == VK_HOME || nChar == VK_END || bHorzScrollAction)
        OnHScroll(SB_ENDSCROLL, 0, nullptr);
    if (((nChar == VK_HOME || nChar == VK_END) && ctrl) || bVertScrollAction)
        OnVScroll(SB_ENDSCROLL, 0, nullptr);
}

void CGridCtrl::OnChar(UINT nChar, UINT, UINT) {
    if (!IsCtrlPressed() && m_MouseMode == MouseNothing && nChar != VK_ESCAPE &&
        !(m_bHandleTabKey && nChar == VK_TAB) && StartAtFirstCell()) {
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
        return;
    }
    DefaultKey();
}

LRESULT CGridCtrl::OnImeChar(UINT nChar, UINT) {
    if (!IsCtrlPressed() && m_MouseMode == MouseNothing && nChar != VK_ESCAPE && StartAtFirstCell())
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
    return 0;
}
