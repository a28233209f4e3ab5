// The grid's mouse machine: the button handlers, the clicks on fixed cells and the sizing of rows and
// columns by their borders. The hover part of the move handler lives with the cursor (GridScroll.cpp).
#include "controls/GridCtrl.h"

#include "controls/GridWidget.h"

#include <algorithm>

using namespace plat;
using namespace grid;

namespace {

// Both the right and bottom edges count as inside the rectangle.
bool PointInRect(const CRect& r, CPoint p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

} // namespace

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    // A press takes the keyboard focus for the grid first.
    if (m_widget && !m_widget->hasFocus())
        m_widget->setFocus(Qt::MouseFocusReason);
    const bool shift = nFlags & kMouseShift;
    const bool ctrl = nFlags & kMouseCtrl;

    m_LeftClickDownPoint = point;
    m_CurCol = -1;
    m_bLMouseButtonDown = true;
    m_LeftClickDownCell = GetCellFromPt(point);
    // A press outside every cell only records the point and the button state.
    if (!IsValid(m_LeftClickDownCell))
        return;
    m_nDragRow = m_LeftClickDownCell.row;

    // Shift keeps the current selection start, or starts from the focus cell when there is none.
    if (!shift)
        m_SelectionStartCell = m_LeftClickDownCell;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;

    // EndEditing runs before the selection changes, so the edit is committed against the old focus
    // cell.
    EndEditing();
    // The cell may have gone while the edit ended (its owner changed the counts).
    if (!IsValid(m_LeftClickDownCell)) {
        m_bLMouseButtonDown = false;
        return;
    }

    bool onText = false;
    CPoint origin;
    if (GetCellOrigin(m_LeftClickDownCell, &origin)) {
        CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col);
        CRect rect;
        if (cell && GetCellRect(m_LeftClickDownCell, &rect)) {
            cell->OnClickDown(CPoint(point.x - origin.x, point.y - origin.y));
            CRect text = rect;
            if (cell->GetTextRect(&text))
                onText = PointInRect(text, point);
        }
    }

    // A press on the focus cell's text, without Ctrl, in an editable cell only prepares the edit;
    // the release opens it.
    if (m_LeftClickDownCell == m_idCurrentCell && !ctrl && onText && IsCellEditable(m_LeftClickDownCell)) {
        m_MouseMode = MousePrepareEdit;
        return;
    }

    if (!IsCellSelected(m_LeftClickDownCell)) {
        // The focus does not move while the pointer is over a border. A press on a fixed cell
        // clears the focus.
        if (m_MouseMode != MouseOverColDivide && m_MouseMode != MouseOverRowDivide) {
            const bool fixed = m_LeftClickDownCell.row < GetFixedRowCount() ||
                               m_LeftClickDownCell.col < GetFixedColumnCount();
            SetFocusCell(fixed ? CCellID(-1, -1) : m_LeftClickDownCell);
        }
    } else {
        SetFocusCell(m_LeftClickDownCell);
        if (ctrl) {
            // Ctrl on a selected cell deselects the range from the selection start to it.
            if (m_bListMode)
                SelectRows(m_LeftClickDownCell, true, false);
            else
                SelectCells(m_LeftClickDownCell, true, false);
            return;
        }
        // A press on a selected cell may start a drag; if the button comes up first, it counts as
        // a click.
        if (m_bAllowDragAndDrop)
            m_MouseMode = MousePrepareDrag;
    }

    if (m_MouseMode == MouseNothing) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            SetGridCursor(Qt::SizeHorCursor);
            m_MouseMode = MouseOverColDivide;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            SetGridCursor(Qt::SizeVerCursor);
            m_MouseMode = MouseOverRowDivide;
        }
    }

    if (m_MouseMode == MouseOverColDivide) {
        m_MouseMode = MouseSizingCol;
        // The sized column is normally the one pressed. The last column is sized instead when it
        // is narrower than the capture range and the press is near the visible right edge. A press
        // within the capture range of a column's left edge sizes the column before it. With a
        // range of 5 and column 3 starting at x=200, a press at 202 sizes column 2.
        int col = m_LeftClickDownCell.col;
        const int last = GetColumnCount() - 1;
        CRect visible;
        GetVisibleNonFixedCellRange(&visible);
        if (GetColumnWidth(last) < m_nResizeCaptureRange &&
            std::abs(point.x - visible.right) < m_nResizeCaptureRange)
            col = last;
        CPoint start;
        if (GetCellOrigin(0, col, &start) && point.x - start.x < m_nResizeCaptureRange &&
            !(col == last && GetColumnWidth(last) < m_nResizeCaptureRange) && col > 0)
            --col;
        // Hidden columns are skipped unless unhiding by dragging is allowed.
        if (!m_bHiddenColUnhide)
            while (col > 0 && GetColumnWidth(col) <= 0)
                --col;
        m_nSizedIndex = col;
        m_nSizingLine = point.x;
        Invalidate();
    } else if (m_MouseMode == MouseOverRowDivide) {
        m_MouseMode = MouseSizingRow;
        // Same choice as for columns, on rows and the bottom edge.
        int row = m_LeftClickDownCell.row;
        const int last = GetRowCount() - 1;
        CRect visible;
        GetVisibleNonFixedCellRange(&visible);
        if (GetRowHeight(last) < m_nResizeCaptureRange &&
            std::abs(point.y - visible.bottom) < m_nResizeCaptureRange)
            row = last;
        CPoint start;
        if (GetCellOrigin(row, 0, &start) && point.y - start.y < m_nResizeCaptureRange &&
            !(row == last && GetRowHeight(last) < m_nResizeCaptureRange) && row > 0)
            --row;
        if (!m_bHiddenRowUnhide)
            while (row > 0 && GetRowHeight(row) <= 0)
                --row;
        m_nSizedIndex = row;
        m_nSizingLine = point.y;
        Invalidate();
    } else if (m_MouseMode != MousePrepareDrag) {
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, kGridSelChanging);
        // With Ctrl, the existing selection is kept as the base that the new range adds to;
        // otherwise it is dropped.
        if (ctrl)
            m_PrevSelectedCellMap = m_SelectedCellMap;
        else
            m_PrevSelectedCellMap.clear();
        if (m_LeftClickDownCell.row < GetFixedRowCount()) {
            OnFixedRowClick(m_LeftClickDownCell);
        } else if (m_LeftClickDownCell.col < GetFixedColumnCount()) {
            OnFixedColumnClick(m_LeftClickDownCell);
        } else {
            // A press on an ordinary cell starts a selection, with a timer that the release stops.
            m_MouseMode = m_bListMode ? MouseSelectRow : MouseSelectCells;
            OnSelecting(m_LeftClickDownCell);
            if (m_widget)
                m_nTimerID = SetTimer(kSelectionTimerId, static_cast<UINT>(m_nTimerInterval));
        }
    }
    // The release uses this point to place the click inside the focus cell.
    m_LastMousePoint = point;
}

void CGridCtrl::OnFixedRowClick(CCellID& cell) {
    if (!IsValid(cell))
        return;
    if (m_bSortOnClick) {
        // Clicking the sorted column's header reverses its order. Any other column sorts
        // ascending.
        const bool ascending = cell.col == m_nSortColumn ? !m_bAscending : true;
        SortItems(cell.col, ascending);
        Invalidate();
    }
    if (m_bFixedRowSelection) {
        // The corner cell selects everything; other header cells select their column.
        m_MouseMode = cell.col < GetFixedColumnCount() ? MouseSelectAll : MouseSelectCol;
        OnSelecting(cell);
    }
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell) {
    if (!IsValid(cell))
        return;
    if (m_bFixedColumnSelection) {
        m_MouseMode = cell.row < GetFixedRowCount() ? MouseSelectAll : MouseSelectRow;
        OnSelecting(cell);
    }
}

void CGridCtrl::OnLButtonUp(UINT, CPoint point) {
    m_bLMouseButtonDown = false;
    if (m_nTimerID) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    // The pressed cell is copied before the mode and state below are reset.
    const CCellID down = m_LeftClickDownCell;
    auto tellFocusCell = [this] {
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col)) {
            CPoint origin;
            if (GetCellOrigin(m_idCurrentCell, &origin))
                cell->OnClick(CPoint(m_LastMousePoint.x - origin.x, m_LastMousePoint.y - origin.y));
        }
    };

    switch (m_MouseMode) {
    case MousePrepareEdit:
        m_MouseMode = MouseNothing;
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, point, kLButtonKey);
        break;
    case MousePrepareDrag:
        // A drag that never started is a plain click: the selection collapses to the focus cell.
        tellFocusCell();
        SendMessageToParent(down.row, down.col, kGridClick);
        SendMessageToParent(down.row, down.col, kGridSelChanging);
        ResetSelectedRange();
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, kGridSelChanged);
        break;
    case MouseSizingCol: {
        m_nSizingLine = -1;
        CPoint start;
        // A release at the press point, or reported at (0,0), sizes nothing.
        if (IsValid(0, m_nSizedIndex) && GetCellOrigin(0, m_nSizedIndex, &start) &&
            point != m_LeftClickDownPoint && (point.x != 0 || point.y != 0)) {
            // The new width runs from the column's left edge to the release point: a column
            // starting at x=100 released at 160 gets 60. The minimum is 0 when hiding is allowed,
            // else 1.
            SetColumnWidth(m_nSizedIndex, std::max(point.x - start.x, m_bAllowColHide ? 0 : 1));
            ResetScrollBars();
        }
        Invalidate();
        break;
    }
    case MouseSizingRow: {
        m_nSizingLine = -1;
        CPoint start;
        if (IsValid(m_nSizedIndex, 0) && GetCellOrigin(m_nSizedIndex, 0, &start) &&
            point != m_LeftClickDownPoint && (point.x != 0 || point.y != 0)) {
            SetRowHeight(m_nSizedIndex, std::max(point.y - start.y, m_bAllowRowHide ? 0 : 1));
            ResetScrollBars();
        }
        Invalidate();
        break;
    }
    default:
        // The end of a selection: the parent hears of the change, then of the click.
        if (IsValid(down)) {
            SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, kGridSelChanged);
            tellFocusCell();
            SendMessageToParent(down.row, down.col, kGridClick);
        }
        break;
    }
    m_MouseMode = MouseNothing;
    m_nSizedIndex = -1;
    SetGridCursor(Qt::ArrowCursor);
    // Releasing the mouse is followed by a move where it is, as the framework's release of the
    // capture causes: over a border the grid is ready to size (and a double click auto-sizes) again.
    OnMouseMove(0, point);
    // Wherever the button goes up, a press on a cell tells the dialog (code 0, the grid's id).
    if (IsValid(down) && m_widget)
        PostCommandToParent(m_widget, 0);
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point) {
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return;
    // A double click on a border auto-sizes the column left of it, skipping hidden columns.
    if (m_MouseMode == MouseOverColDivide) {
        int col = cell.col;
        CPoint start;
        if (GetCellOrigin(0, col, &start) && point.x - start.x < m_nResizeCaptureRange && col > 0)
            --col;
        while (col > 0 && GetColumnWidth(col) <= 0)
            --col;
        AutoSizeColumn(col, m_nAutoSizeColumnStyle, true);
        Invalidate();
    } else if (m_MouseMode == MouseOverRowDivide) {
        int row = cell.row;
        CPoint start;
        if (GetCellOrigin(row, 0, &start) && point.y - start.y < m_nResizeCaptureRange && row > 0)
            --row;
        while (row > 0 && GetRowHeight(row) <= 0)
            --row;
        AutoSizeRow(row, true);
        Invalidate();
    } else if (m_MouseMode == MouseNothing) {
        CGridCellBase* c = GetCell(cell.row, cell.col);
        CRect rect;
        if (c && !IsCellFixed(cell.row, cell.col) && GetCellRect(cell, &rect)) {
            CRect text = rect;
            // The edit opens only from the text of a non-fixed cell.
            if (c->GetTextRect(&text) && PointInRect(text, point))
                OnEditCell(cell.row, cell.col, point, kLButtonKey);
        }
        // The cell is looked up again, as the edit may have changed the grid.
        if (CGridCellBase* still = GetCell(cell.row, cell.col)) {
            CPoint origin;
            if (GetCellOrigin(cell, &origin))
                still->OnDblClick(CPoint(point.x - origin.x, point.y - origin.y));
        }
        SendMessageToParent(cell.row, cell.col, kGridDblClick);
    }
}

void CGridCtrl::OnRButtonUp(UINT, CPoint point) {
    EndEditing();
    const CCellID cell = GetCellFromPt(point);
    // A release outside the cells still tells the parent, with coordinates -1,-1.
    if (!IsValid(cell)) {
        SendMessageToParent(-1, -1, kGridRClick);
        return;
    }
    // The focus is pulled into the non-fixed area. A right click on header row 0, column 3 focuses
    // (first non-fixed row, 3).
    SetFocusCell(std::max(cell.row, GetFixedRowCount()), std::max(cell.col, GetFixedColumnCount()));
    if (CGridCellBase* c = GetCell(cell.row, cell.col)) {
        CPoint origin;
        if (GetCellOrigin(cell, &origin))
            c->OnRClick(CPoint(point.x - origin.x, point.y - origin.y));
    }
    SendMessageToParent(cell.row, cell.col, kGridRClick);
}

void CGridCtrl::CancelMouseMode() {
    if (m_nTimerID) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    // Sizing and dragging are dropped without applying a size; other modes stay as they are.
    if (m_MouseMode == MouseSizingCol || m_MouseMode == MouseSizingRow || m_MouseMode == MouseDragging) {
        m_nSizingLine = -1;
        m_nSizedIndex = -1;
        m_MouseMode = MouseNothing;
        SetGridCursor(Qt::ArrowCursor);
        Invalidate();
    }
    m_bLMouseButtonDown = false;
}
