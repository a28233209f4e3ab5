// The focus cell and the selection: moving the focus, selecting by range, row, column or the whole
// grid, switching selection on and off, redrawing one cell, and changing a cell's text the way the
// user's edits do.
#include "controls/GridCtrl.h"

#include "controls/GridWidget.h"

#include <algorithm>
#include <vector>

using namespace plat;
using namespace grid;

// True only for a cell inside the whole grid, fixed rows and columns included; -1 and any index
// equal to a count fail.
bool CGridCtrl::IsValid(int nRow, int nCol) const {
    return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < GetColumnCount();
}

// Only the upper ends are compared with the counts here; the lower ends and their order are left
// to the range's own IsValid.
bool CGridCtrl::IsValid(const CCellRange& range) const {
    return range.IsValid() && range.GetMaxRow() < GetRowCount() && range.GetMaxCol() < GetColumnCount();
}

// SetSelectedRange returns at once while selection is off. So the first reset clears the old
// selection under the old setting, and the second runs under the new one; the focus and the
// snapshot are cleared either way.
void CGridCtrl::EnableSelection(bool bEnable) {
    ResetSelectedRange();
    m_bEnableSelection = bEnable;
    ResetSelectedRange();
}

// Clearing the Ctrl snapshot first keeps it out of the new selection, since SetSelectedRange
// restores it only for bounds of 0 or more. The all -1 range then deselects and repaints every
// selected cell, and the focus is cleared last.
void CGridCtrl::ResetSelectedRange() {
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    SetFocusCell(-1, -1);
}

// Returns the cell that had the focus before, or the unchanged focus cell when the request is out
// of range or lands where the focus already is.
CCellID CGridCtrl::SetFocusCell(int nRow, int nCol) {
    // -1 is "no cell"; anything else outside the grid changes nothing.
    if (nRow < -1 || nCol < -1 || nRow >= GetRowCount() || nCol >= GetColumnCount())
        return m_idCurrentCell;
    // One -1 clears both coordinates: (-1, 5) asks for no focus at all.
    if (nRow == -1 || nCol == -1)
        nRow = nCol = -1;
    if (CCellID(nRow, nCol) == m_idCurrentCell)
        return m_idCurrentCell;
    // The focus never lands in the fixed area.
    if (nRow != -1 && nRow < GetFixedRowCount())
        nRow = GetFixedRowCount();
    if (nCol != -1 && nCol < GetFixedColumnCount())
        nCol = GetFixedColumnCount();
    CCellID cell(nRow, nCol);
    // Clamping out of the fixed area can step past the grid: with 3 rows, all fixed, row 0 becomes
    // 3, so the focus is cleared instead.
    if (!IsValid(cell))
        cell = CCellID();
    // Checked again after clamping: with one fixed row and the focus at (1, 3), asking for (0, 3)
    // ends here and nothing is repainted.
    if (cell == m_idCurrentCell)
        return m_idCurrentCell;

    // The new focus is stored before any repaint, so drawing already sees it.
    const CCellID prev = m_idCurrentCell;
    m_idCurrentCell = cell;
    if (IsValid(prev)) {
        SetItemState(prev.row, prev.col, GetItemState(prev.row, prev.col) & ~kCellFocused);
        RedrawCell(prev);
        // With focus tracking on, the fixed cells heading the old column and row are repainted
        // too, but only along the axis that changed.
        if (m_bTrackFocusCell) {
            if (prev.col != cell.col)
                for (int row = 0; row < GetFixedRowCount(); ++row)
                    RedrawCell(row, prev.col);
            if (prev.row != cell.row)
                for (int col = 0; col < GetFixedColumnCount(); ++col)
                    RedrawCell(prev.row, col);
        }
    }
    if (IsValid(cell)) {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | kCellFocused);
        RedrawCell(cell);
        if (m_bTrackFocusCell) {
            if (prev.col != cell.col)
                for (int row = 0; row < GetFixedRowCount(); ++row)
                    RedrawCell(row, cell.col);
            if (prev.row != cell.row)
                for (int col = 0; col < GetFixedColumnCount(); ++col)
                    RedrawCell(cell.row, col);
        }
        // Accessibility is told only when a real cell has the focus.
        NotifyAccessibleFocus();
    }
    return prev;
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, bool bForceRepaint, bool bSelectCells) {
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(),
                     bForceRepaint, bSelectCells);
}

// With bSelectCells false, only the range's cells are deselected and the rest of the selection
// stays; with true, the whole selection is replaced.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint,
                                 bool bSelectCells) {
    if (!m_bEnableSelection)
        return;

    CCellRange visible, visibleFixed;
    if (m_widget) {
        visible = GetVisibleNonFixedCellRange();
        visibleFixed = GetUnobstructedNonFixedCellRange();
    }
    // Repaints only cells in the visible or unobstructed non-fixed range; bForceRepaint picks
    // RedrawCell, otherwise the cell rectangle is only invalidated.
    auto redraw = [&](const CCellID& id) {
        if (!((visible.IsValid() && visible.InRange(id)) ||
              (visibleFixed.IsValid() && visibleFixed.InRange(id))))
            return;
        if (bForceRepaint)
            RedrawCell(id);
        else
            InvalidateCellRect(id);
    };

    // Clipped to the non-fixed area (columns stay when fixed columns may be selected).
    const int fixedRows = GetFixedRowCount(), fixedCols = GetFixedColumnCount();
    // Only a value inside the fixed area moves to the first non-fixed index, and -1 stays -1. With
    // 2 fixed rows, rows 0..5 become 2..5.
    auto clip = [](int v, int fixed) { return v >= 0 && v < fixed ? fixed : v; };
    nMinRow = clip(nMinRow, fixedRows);
    nMaxRow = clip(nMaxRow, fixedRows);
    if (!m_bSelectFixedColumns) {
        nMinCol = clip(nMinCol, fixedCols);
        nMaxCol = clip(nMaxCol, fixedCols);
    }
    const CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);

    if (bSelectCells) {
        // Everything selected now is deselected; what stays outside the new range is repainted.
        const std::vector<CCellID> selected(m_SelectedCellMap.begin(), m_SelectedCellMap.end());
        // The loop walks a copy because it erases from the map, and entries outside the grid are
        // only dropped. A cell the new range also covers is not repainted here; the loop below
        // selects it again and repaints it once.
        for (const CCellID& id : selected) {
            if (!IsValid(id)) {
                m_SelectedCellMap.erase(id);
                continue;
            }
            SetItemState(id.row, id.col, GetItemState(id.row, id.col) & ~kCellSelected);
            m_SelectedCellMap.erase(id);
            if (!range.InRange(id))
                redraw(id);
        }
        // A Ctrl selection keeps what was selected when it started.
        if (!(m_bListMode && m_bSingleRowSelection) && nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 &&
            nMaxCol >= 0) {
            // The snapshot is restored only for a range with every bound 0 or more, and never in
            // single-row list mode.
            for (const CCellID& id : m_PrevSelectedCellMap) {
                if (!IsValid(id))
                    continue;
                SetItemState(id.row, id.col, GetItemState(id.row, id.col) | kCellSelected);
                redraw(id);
            }
        }
    }

    // Cells already in the wanted state are skipped, so only real changes are repainted.
    if (IsValid(range)) {
        for (int row = nMinRow; row <= nMaxRow; ++row)
            for (int col = nMinCol; col <= nMaxCol; ++col) {
                const UINT state = GetItemState(row, col);
                if (static_cast<bool>(state & kCellSelected) == bSelectCells)
                    continue;
                SetItemState(row, col, bSelectCells ? state | kCellSelected : state & ~kCellSelected);
                redraw(CCellID(row, col));
            }
    }
}

void CGridCtrl::SelectAllCells() {
    if (!m_bEnableSelection)
        return;
    SetSelectedRange(GetFixedRowCount(), GetFixedColumnCount(), GetRowCount() - 1, GetColumnCount() - 1);
}

// Anchored at m_SelectionStartCell: anchor in column 5 and current cell in column 2 select columns
// 2..5, from the first non-fixed row to the last.
void CGridCtrl::SelectColumns(CCellID currentCell, bool bForceRedraw, bool bSelectCells) {
    if (!m_bEnableSelection || currentCell.col < GetFixedColumnCount() || !IsValid(currentCell))
        return;
    if (m_bSingleColSelection)
        SetSelectedRange(GetFixedRowCount(), currentCell.col, GetRowCount() - 1, currentCell.col,
                         bForceRedraw, bSelectCells);
    else
        SetSelectedRange(GetFixedRowCount(), std::min(m_SelectionStartCell.col, currentCell.col),
                         GetRowCount() - 1, std::max(m_SelectionStartCell.col, currentCell.col), bForceRedraw,
                         bSelectCells);
}

// Single-row list mode selects only the current row; otherwise every row between anchor and
// current cell. Rows start at column 0 when fixed columns may be selected.
void CGridCtrl::SelectRows(CCellID currentCell, bool bForceRedraw, bool bSelectCells) {
    if (!m_bEnableSelection || currentCell.row < GetFixedRowCount() || !IsValid(currentCell))
        return;
    const int firstCol = m_bSelectFixedColumns ? 0 : GetFixedColumnCount();
    if (m_bListMode && m_bSingleRowSelection)
        SetSelectedRange(currentCell.row, firstCol, currentCell.row, GetColumnCount() - 1, bForceRedraw,
                         bSelectCells);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, currentCell.row), firstCol,
                         std::max(m_SelectionStartCell.row, currentCell.row), GetColumnCount() - 1,
                         bForceRedraw, bSelectCells);
}

void CGridCtrl::SelectCells(CCellID currentCell, bool bForceRedraw, bool bSelectCells) {
    if (!m_bEnableSelection || currentCell.row < GetFixedRowCount() ||
        currentCell.col < GetFixedColumnCount() || !IsValid(currentCell))
        return;
    SetSelectedRange(std::min(m_SelectionStartCell.row, currentCell.row),
                     std::min(m_SelectionStartCell.col, currentCell.col),
                     std::max(m_SelectionStartCell.row, currentCell.row),
                     std::max(m_SelectionStartCell.col, currentCell.col), bForceRedraw, bSelectCells);
}

// Modes other than these four do nothing, and each path asks only for invalidation, not an
// immediate repaint.
void CGridCtrl::OnSelecting(const CCellID& currentCell) {
    if (!m_bEnableSelection)
        return;
    switch (m_MouseMode) {
    case MouseSelectAll:
        SelectAllCells();
        break;
    case MouseSelectCol:
        SelectColumns(currentCell, false);
        break;
    case MouseSelectRow:
        SelectRows(currentCell, false);
        break;
    case MouseSelectCells:
        SelectCells(currentCell, false);
        break;
    default:
        break;
    }
}

CCellRange CGridCtrl::GetSelectedCellRange() const {
    // Starts inverted (minimum at the counts, maximum at -1) so the first cell sets all four
    // bounds; an empty selection returns it as is. Cells (2, 3) and (5, 1) give (2, 1)-(5, 3).
    CCellRange range(GetRowCount(), GetColumnCount(), -1, -1);
    for (const CCellID& id : m_SelectedCellMap) {
        if (!IsValid(id))
            continue;
        range.SetMinRow(std::min(range.GetMinRow(), id.row));
        range.SetMinCol(std::min(range.GetMinCol(), id.col));
        range.SetMaxRow(std::max(range.GetMaxRow(), id.row));
        range.SetMaxCol(std::max(range.GetMaxCol(), id.col));
    }
    return range;
}

bool CGridCtrl::RedrawCell(int nRow, int nCol) {
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol))
        return false;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return false;
    // Qt paints only in paint events: the cell and the grid lines round it (its last pixel row and
    // column) are repainted at the next one.
    InvalidateRect(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
    // The rectangle is already invalidated here; only an existing cell with an empty rectangle
    // reports false.
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return !cell || (rect.Width() > 0 && rect.Height() > 0);
}

bool CGridCtrl::RedrawRow(int row) {
    bool ok = true;
    for (int col = 0; col < GetColumnCount(); ++col)
        ok = RedrawCell(row, col) && ok;
    return ok;
}

bool CGridCtrl::RedrawColumn(int col) {
    bool ok = true;
    for (int row = 0; row < GetRowCount(); ++row)
        ok = RedrawCell(row, col) && ok;
    return ok;
}

// The cell must be editable and the parent may refuse with a negative answer; null text counts as
// empty, and identical text changes nothing.
void CGridCtrl::ValidateAndModifyCellContents(int nRow, int nCol, const char* strText) {
    if (!IsCellEditable(nRow, nCol))
        return;
    if (SendMessageToParent(nRow, nCol, kGridBeginLabelEdit) < 0)
        return;
    const std::string text = strText ? strText : "";
    const std::string old = GetItemText(nRow, nCol);
    if (old == text)
        return;
    // The new text is set before validation so ValidateEdit and the parent see it; a refusal by
    // either puts the old text back and marks nothing modified.
    SetItemText(nRow, nCol, text.c_str());
    if (ValidateEdit(nRow, nCol, text.c_str()) && SendMessageToParent(nRow, nCol, kGridEndLabelEdit) >= 0) {
        SetModified(nRow, nCol);
        RedrawCell(nRow, nCol);
    } else {
        SetItemText(nRow, nCol, old.c_str());
    }
}

// Empties each selected cell through the edit path, so a cell that is not editable, or whose edit
// is refused, keeps its text.
void CGridCtrl::CutSelectedText() {
    if (!m_bEditable)
        return;
    const std::vector<CCellID> selected(m_SelectedCellMap.begin(), m_SelectedCellMap.end());
    for (const CCellID& id : selected)
        ValidateAndModifyCellContents(id.row, id.col, "");
}

void CGridCtrl::OnEditSelectAll() {
    // The changing notice names the cell where the left button last went down, the changed notice
    // the focus cell.
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, kGridSelChanging);
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, kGridSelChanged);
}
