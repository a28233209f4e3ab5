// Geometry on the grid's window, the two scroll bars, scrolling a cell into view, the mouse wheel,
// the size and capture handlers, and the cursor over the grid.
#include "controls/GridCtrl.h"
#include "controls/GridDropTarget.h"
#include "controls/TitleTip.h"

#include "controls/GridGeometry.h"
#include "controls/GridWidget.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <limits>

using namespace plat;
using namespace grid;

// ---- geometry ---------------------------------------------------------------------------------------

grid::GridLayout CGridCtrl::Layout() const {
    // Builds a fresh snapshot from the table, both bar positions, the client size and the cached
    // top-left cell. Every geometry query below goes through it, so each answer reflects the
    // scroll state at the moment of the call.
    CRect client;
    GetClientRect(&client);
    return GridLayout{m_table,        GetScrollPos32(SB_HORZ), GetScrollPos32(SB_VERT),
                      client.Width(), client.Height(),         GetTopleftNonFixedCell()};
}

CCellID CGridCtrl::GetTopleftNonFixedCell(bool bForceRecalculation) const {
    // A negative row or column marks the cached cell as stale. Otherwise the stored cell is
    // returned as is, which is why the code that moves the bars calls ResetTopLeft around each
    // move.
    if (bForceRecalculation || m_idTopLeftCell.row < 0 || m_idTopLeftCell.col < 0)
        m_idTopLeftCell = TopLeftNonFixedCell(m_table, GetScrollPos32(SB_HORZ), GetScrollPos32(SB_VERT));
    return m_idTopLeftCell;
}

bool CGridCtrl::GetCellOrigin(int nRow, int nCol, CPoint* p) const {
    return CellOrigin(Layout(), nRow, nCol, p);
}

bool CGridCtrl::GetCellRect(int nRow, int nCol, CRect* pRect) const {
    return CellRect(Layout(), nRow, nCol, pRect);
}

CCellID CGridCtrl::GetCellFromPt(CPoint point, bool bAllowFixedCellCheck) const {
    return CellFromPoint(Layout(), point, bAllowFixedCellCheck);
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(CRect* pRect, bool bForceRecalculation) const {
    // Forcing resets the top-left cache before the layout is built, so Layout picks up a cell
    // computed from the current scroll positions.
    if (bForceRecalculation)
        ResetTopLeft();
    return VisibleNonFixedRange(Layout(), pRect);
}

CCellRange CGridCtrl::GetUnobstructedNonFixedCellRange(bool bForceRecalculation) const {
    if (bForceRecalculation)
        ResetTopLeft();
    return UnobstructedNonFixedRange(Layout());
}

bool CGridCtrl::IsCellVisible(int nRow, int nCol) const {
    return CellVisible(Layout(), nRow, nCol);
}

bool CGridCtrl::MouseOverRowResizeArea(CPoint point) const {
    return OverRowResizeArea(Layout(), point, m_nResizeCaptureRange);
}

bool CGridCtrl::MouseOverColumnResizeArea(CPoint point) const {
    return OverColumnResizeArea(Layout(), point, m_nResizeCaptureRange);
}

bool CGridCtrl::InvalidateCellRect(int nRow, int nCol) {
    if (!m_widget || !m_bAllowDraw || !IsCellVisible(nRow, nCol))
        return false;
    CRect rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return false;
    // Cell rectangles include their last pixel, as in painting, while the update region excludes
    // its right and bottom edges. A cell 20 wide at x 10 spans 10..29 and is invalidated as [10,
    // 30).
    InvalidateRect(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
    return true;
}

void CGridCtrl::InvalidateRect(const CRect& rect) {
    // Nothing is queued while drawing is off or the rectangle is empty. The exclusive edges become
    // a Qt rectangle through width and height.
    if (m_widget && m_bAllowDraw && !rect.IsRectEmpty())
        m_widget->viewport()->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

// The flag argument is ignored; the whole viewport is repainted.
void CGridCtrl::Invalidate(bool) {
    if (m_widget && m_bAllowDraw) {
        m_widget->viewport()->update();
        // The gaps some styles leave beside the bars are painted in the grid's background colour too.
        if (const QRegion gaps = m_widget->gapsBesideBars(); !gaps.isEmpty())
            m_widget->update(gaps);
    }
}

// ---- scroll bars ------------------------------------------------------------------------------------

int CGridCtrl::GetScrollPos32(int nBar, bool bGetTrackPos) const {
    const grid::GridWidget* w = m_widget.data();
    if (!w)
        return 0;
    const bool vertical = nBar == SB_VERT;
    // With bGetTrackPos the position comes from the widget's own tracking instead of the bar's
    // value. With no widget both answers are 0.
    if (bGetTrackPos)
        return w->trackPosition(vertical);
    return (vertical ? w->verticalScrollBar() : w->horizontalScrollBar())->value();
}

void CGridCtrl::SetScrollPos32(int nBar, int nPos, bool) {
    // The third argument is ignored. The top-left cache is reset on both sides of setValue, so a
    // cell cached for the old position is used neither while the value changes nor afterwards.
    // Without a widget only the first reset happens.
    ResetTopLeft();
    grid::GridWidget* w = m_widget.data();
    if (!w)
        return;
    (nBar == SB_VERT ? w->verticalScrollBar() : w->horizontalScrollBar())->setValue(nPos);
    ResetTopLeft();
}

int CGridCtrl::ScrollLimit(int nBar) const {
    const grid::GridWidget* w = m_widget.data();
    if (!w)
        return 0;
    // This is the bar's own maximum, range - page + 1 as set by ResetScrollBars, not the full
    // range kept in m_nHScrollMax or m_nVScrollMax.
    return (nBar == SB_VERT ? w->verticalScrollBar() : w->horizontalScrollBar())->maximum();
}

int CGridCtrl::ScrollBarExtent(bool vertical) const {
    const grid::GridWidget* w = m_widget.data();
    if (!w)
        return 0;
    // What the scroll area takes from the viewport for a bar: the bar and, in styles that frame only
    // the contents, the spacing beside it.
    const QStyle* style = w->style();
    const int spacing = style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, w)
                            ? style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, w)
                            : 0;
    return vertical ? w->verticalScrollBar()->sizeHint().width() + spacing
                    : w->horizontalScrollBar()->sizeHint().height() + spacing;
}

void CGridCtrl::ResetScrollBars() {
    grid::GridWidget* w = m_widget.data();
    // Nothing is laid out while drawing is off, without a widget, or while the client area has no
    // width or height.
    if (!m_bAllowDraw || !w)
        return;
    ResetTopLeft();
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    // The area as it would be without bars.
    int width = client.Width(), height = client.Height();
    // The client area already lacks the bars now shown, so their extents are added back and the
    // layout decides afresh. A client 300 wide under a shown vertical bar 17 wide is passed as
    // 317.
    if (m_nBarState & kVertBarShown)
        width += ScrollBarExtent(true);
    if (m_nBarState & kHorzBarShown)
        height += ScrollBarExtent(false);
    const ScrollBarLayout bars =
        LayOutScrollBars(width, height, GetFixedColumnWidth(), GetFixedRowHeight(), GetVirtualWidth(),
                         GetVirtualHeight(), ScrollBarExtent(true), ScrollBarExtent(false));

    // The full ranges are kept as the limits for the page and end handlers below.
    m_nHScrollMax = bars.horzRange;
    m_nVScrollMax = bars.vertRange;
    // The framework's bar keeps its last position from range - page + 1; a hidden one scrolls nowhere.
    auto apply = [](QScrollBar* bar, bool shown, int range, int page) {
        // With range 1000 and page 300 the bar runs 0..701. A hidden bar or a page of zero pins it
        // to 0, and the page step is at least 1.
        const int max = shown && page > 0 ? std::max(0, range - page + 1) : 0;
        bar->setRange(0, max);
        bar->setPageStep(std::max(page, 1));
    };
    apply(w->horizontalScrollBar(), bars.horzShown, bars.horzRange, bars.horzPage);
    apply(w->verticalScrollBar(), bars.vertShown, bars.vertRange, bars.vertPage);

    // A bar is shown or hidden only when its state changes. The state is set first: showing a bar
    // resizes the viewport, and the size handler lays the bars out again from it.
    const UINT state = (bars.horzShown ? kHorzBarShown : 0u) | (bars.vertShown ? kVertBarShown : 0u);
    // The exclusive or keeps just the bits that differ. Going from both bars to only the vertical
    // one leaves only the horizontal bit, so only the horizontal policy is touched.
    const UINT changed = state ^ m_nBarState;
    m_nBarState = state;
    if (changed & kHorzBarShown)
        w->setHorizontalScrollBarPolicy(bars.horzShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (changed & kVertBarShown)
        w->setVerticalScrollBarPolicy(bars.vertShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Setting a smaller range can clamp the bar's value, so the cache is reset once more after the
    // new layout.
    ResetTopLeft();
}

void CGridCtrl::HideTitleTip() {
    if (m_TitleTip)
        m_TitleTip->Hide();
}

void CGridCtrl::OnHScroll(UINT nSBCode, UINT, CWnd*) {
    // Editing ends and the tip hides before any move. The position and top-left cell are taken
    // first so the thumb case can tell whether the view changed. Only the area right of the fixed
    // columns, header cells included, is repainted, since the fixed columns are drawn from x 0 and
    // never shift sideways.
    EndEditing();
    HideTitleTip();
    const int scrollPos = GetScrollPos32(SB_HORZ);
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    CRect rect;
    GetClientRect(&rect);
    const int fixedWidth = GetFixedColumnWidth();
    const CRect rightOfFixed(fixedWidth, 0, rect.right, rect.bottom);

    switch (nSBCode) {
    // The arrows move the view by one column (line left, line right), and a step left undoes a step
    // right, so the left arrow always gets back to the start.
    case SB_LINEUP:
    case SB_LINEDOWN: {
        // The step is bounded by the bar's own maximum; when it yields the current position
        // nothing moves or repaints.
        const int pos =
            LineStepPosition(m_table, false, scrollPos, ScrollLimit(SB_HORZ), nSBCode == SB_LINEDOWN);
        if (pos != scrollPos) {
            SetScrollPos32(SB_HORZ, pos);
            InvalidateRect(rightOfFixed);
        }
        break;
    }
    case SB_PAGEUP: // page left
        if (scrollPos > 0) {
            // A page is the client width less the fixed columns. With width 500, fixed 80 and
            // position 300 the step is 420, and the position stops at 0.
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - std::max(rect.Width() - fixedWidth, 0)));
            InvalidateRect(rightOfFixed);
        }
        break;
    case SB_PAGEDOWN: // page right
        if (scrollPos < m_nHScrollMax) {
            // With the same numbers from position 100 the target is 520, capped at m_nHScrollMax;
            // setValue then keeps it within the bar's own range.
            SetScrollPos32(SB_HORZ,
                           std::min(m_nHScrollMax, scrollPos + std::max(rect.Width() - fixedWidth, 0)));
            InvalidateRect(rightOfFixed);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // The tracked position is applied, and a repaint follows only when the top-left non-fixed
        // cell changed, so thumb moves within one column repaint nothing.
        SetScrollPos32(SB_HORZ, GetScrollPos32(SB_HORZ, true));
        ResetTopLeft();
        if (GetTopleftNonFixedCell() != idTopLeft)
            InvalidateRect(rightOfFixed);
        break;
    case SB_TOP: // left end
        if (scrollPos > 0) {
            SetScrollPos32(SB_HORZ, 0);
            // The jumps to either end repaint the whole grid instead of only the area beside the
            // fixed columns.
            Invalidate();
        }
        break;
    case SB_BOTTOM: // right end
        if (scrollPos < m_nHScrollMax) {
            SetScrollPos32(SB_HORZ, m_nHScrollMax);
            Invalidate();
        }
        break;
    default:
        break;
    }
}

void CGridCtrl::OnVScroll(UINT nSBCode, UINT, CWnd*) {
    EndEditing();
    HideTitleTip();
    const int scrollPos = GetScrollPos32(SB_VERT);
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    CRect rect;
    GetClientRect(&rect);
    const int fixedHeight = GetFixedRowHeight();
    const CRect belowFixed(0, fixedHeight, rect.right, rect.bottom);

    switch (nSBCode) {
    // The arrows move the view by one row, as the horizontal ones do by one column.
    case SB_LINEUP:
    case SB_LINEDOWN: {
        // The step is computed the same way over rows, bounded by the vertical bar's maximum, and
        // repaints only below the fixed rows.
        const int pos =
            LineStepPosition(m_table, true, scrollPos, ScrollLimit(SB_VERT), nSBCode == SB_LINEDOWN);
        if (pos != scrollPos) {
            SetScrollPos32(SB_VERT, pos);
            InvalidateRect(belowFixed);
        }
        break;
    }
    case SB_PAGEUP:
        if (scrollPos > 0) {
            // Pages are the client height less the fixed rows, kept between 0 and m_nVScrollMax as
            // for the horizontal bar.
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - std::max(rect.Height() - fixedHeight, 0)));
            InvalidateRect(belowFixed);
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < m_nVScrollMax) {
            SetScrollPos32(SB_VERT,
                           std::min(m_nVScrollMax, scrollPos + std::max(rect.Height() - fixedHeight, 0)));
            InvalidateRect(belowFixed);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(SB_VERT, GetScrollPos32(SB_VERT, true));
        ResetTopLeft();
        if (GetTopleftNonFixedCell() != idTopLeft)
            InvalidateRect(belowFixed);
        break;
    case SB_TOP:
        if (scrollPos > 0) {
            SetScrollPos32(SB_VERT, 0);
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < m_nVScrollMax) {
            SetScrollPos32(SB_VERT, m_nVScrollMax);
            Invalidate();
        }
        break;
    default:
        break;
    }
    // Every vertical scroll, whatever its code and whether it moved, tells the owner.
    SendMessageToParent(-1, -1, kGridScrolled);
}

void CGridCtrl::EnsureVisible(int nRow, int nCol) {
    if (!m_bAllowDraw || !IsValid(nRow, nCol))
        return;
    // The focus widget is held in a QPointer, which becomes null if that widget is destroyed while
    // scrolling. Focus is given back to it at the end if scrolling moved it.
    const QPointer<QWidget> focus = QApplication::focusWidget();

    const CCellRange visible = GetVisibleNonFixedCellRange();
    // Each column between the visible edge and the target that has a nonzero width costs one line
    // step. With visible columns 3..7 and target 10, columns 8, 9 and 10 give three steps right;
    // with target 1, columns 2 and 1 give two steps left. Rows work the same way.
    for (int col = visible.GetMaxCol() + 1; col <= nCol; ++col)
        if (GetColumnWidth(col) > 0)
            OnHScroll(SB_LINEDOWN, 0, nullptr);
    for (int col = visible.GetMinCol() - 1; col >= nCol; --col)
        if (GetColumnWidth(col) > 0)
            OnHScroll(SB_LINEUP, 0, nullptr);
    for (int row = visible.GetMaxRow() + 1; row <= nRow; ++row)
        if (GetRowHeight(row) > 0)
            OnVScroll(SB_LINEDOWN, 0, nullptr);
    for (int row = visible.GetMinRow() - 1; row >= nRow; --row)
        if (GetRowHeight(row) > 0)
            OnVScroll(SB_LINEUP, 0, nullptr);

    // A cell that still reaches past the right or bottom edge scrolls on while it can.
    CRect client, cell;
    GetClientRect(&client);
    // A target still cut off at the right scrolls on until the position no longer changes, until
    // its left edge reaches the fixed columns (a cell wider than the view), or at once if no
    // horizontal bar is shown.
    while (GetCellRect(nRow, nCol, &cell) && cell.right >= client.right &&
           cell.left > GetFixedColumnWidth() && (m_nBarState & kHorzBarShown)) {
        const int before = GetScrollPos32(SB_HORZ);
        OnHScroll(SB_LINEDOWN, 0, nullptr);
        if (GetScrollPos32(SB_HORZ) == before)
            break;
    }
    while (GetCellRect(nRow, nCol, &cell) && cell.bottom >= client.bottom && cell.top > GetFixedRowHeight() &&
           (m_nBarState & kVertBarShown)) {
        const int before = GetScrollPos32(SB_VERT);
        OnVScroll(SB_LINEDOWN, 0, nullptr);
        if (GetScrollPos32(SB_VERT) == before)
            break;
    }
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus();
}

bool CGridCtrl::OnMouseWheel(UINT, short zDelta, CPoint) {
    // Steps never exceed the number of rows, whatever the wheel or the desktop setting says.
    const long long cap = GetRowCount();
    // The largest UINT selects page scrolling, one page per notch of 120. A positive delta scrolls
    // up. Partial notches truncate, so a delta of 60 gives no page but, at 3 rows per notch, one
    // line.
    if (m_nRowsPerWheelNotch == std::numeric_limits<UINT>::max()) {
        const long long pages = std::clamp<long long>(zDelta / 120, -cap, cap);
        for (long long i = 0; i < (pages < 0 ? -pages : pages); ++i)
            OnVScroll(pages > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
    } else {
        const long long lines =
            std::clamp<long long>(static_cast<long long>(zDelta) * m_nRowsPerWheelNotch / 120, -cap, cap);
        for (long long i = 0; i < (lines < 0 ? -lines : lines); ++i)
            OnVScroll(lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
    }
    return true;
}

// ---- window messages --------------------------------------------------------------------------------

void CGridCtrl::OnSize(int, int) {
    // Laying out the bars resizes the viewport again; that inner size change does nothing.
    static bool alreadyInside = false;
    // The flag is a function-level static, so it is shared by every grid in the process. A size
    // change without a widget does nothing.
    if (alreadyInside || !m_widget)
        return;
    alreadyInside = true;
    // The first size registers the drop target.
    if (!m_dropTarget) {
        // The drop target is made and registered once, on the first size that arrives with a
        // widget.
        m_dropTarget = std::make_unique<CGridDropTarget>();
        m_dropTarget->Register(this);
    }
    // Editing ends before the bars are laid out again, and the flag is cleared only after
    // ResetScrollBars returns.
    EndEditing();
    ResetScrollBars();
    alreadyInside = false;
}

UINT CGridCtrl::OnGetDlgCode() const {
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Arrows and characters are always wanted. Tab is wanted only when the grid handles it and
    // Ctrl is up, so Ctrl+Tab is left to the dialog.
    if (m_bHandleTabKey && !IsCtrlPressed())
        code |= DLGC_WANTTAB;
    return code;
}

void CGridCtrl::OnCaptureChanged(QWidget* pWnd) {
    // Capture moving to the grid's own widget changes nothing. Losing it elsewhere stops the
    // running timer and ends a drag before the mode is cancelled.
    if (pWnd == m_widget.data())
        return;
    if (m_nTimerID) {
        KillTimer(m_nTimerID);
        m_nTimerID = 0;
    }
    if (m_MouseMode == MouseDragging)
        m_MouseMode = MouseNothing;
    // A sizing ends without a change: the line goes, the mode returns to none.
    CancelMouseMode();
}

void CGridCtrl::OnTimer(plat::UINT_PTR nIDEvent) {
    // Only the selection timer counts. Each tick steps at most once vertically and once
    // horizontally, whatever the distance beyond the edge. Both axes start from the same point, so
    // a pointer past a corner scrolls diagonally.
    if (nIDEvent != kSelectionTimerId || !m_widget)
        return;
    // The pointer is where the last mouse event saw it.
    CPoint pt = m_LastMousePoint;
    const CPoint origin = pt;
    CRect rect;
    GetClientRect(&rect);
    const int fixedHeight = GetFixedRowHeight(), fixedWidth = GetFixedColumnWidth();
    if (pt.y > rect.bottom) {
        OnKeyDown(VK_DOWN, 0, 0);
        pt.x = std::clamp(pt.x, rect.left, rect.right);
        // The point is pulled back inside the client area, one pixel past the fixed rows on the
        // top side, so the selection extends to the cell now at that edge rather than to a fixed
        // cell.
        pt.y = rect.bottom;
        OnSelecting(GetCellFromPt(pt));
    } else if (pt.y < fixedHeight) {
        OnKeyDown(VK_UP, 0, 0);
        pt.x = std::clamp(pt.x, rect.left, rect.right);
        pt.y = fixedHeight + 1;
        OnSelecting(GetCellFromPt(pt));
    }
    pt = origin;
    if (pt.x > rect.right) {
        OnKeyDown(VK_RIGHT, 0, 0);
        pt.y = std::clamp(pt.y, rect.top, rect.bottom);
        pt.x = rect.right;
        OnSelecting(GetCellFromPt(pt));
    } else if (pt.x < fixedWidth) {
        OnKeyDown(VK_LEFT, 0, 0);
        pt.y = std::clamp(pt.y, rect.top, rect.bottom);
        pt.x = fixedWidth + 1;
        OnSelecting(GetCellFromPt(pt));
    }
}

// ---- hover and cursor -------------------------------------------------------------------------------

void CGridCtrl::OnMouseMove(UINT, CPoint point) {
    CRect rect;
    GetClientRect(&rect);
    // Moves outside the client area are ignored unless a drag is running.
    if (!rect.PtInRect(point) && m_MouseMode != MouseDragging)
        return;
    if (!m_bLMouseButtonDown || m_MouseMode == MouseNothing) {
        // Column dividers are checked before row dividers, so where both meet the column resize
        // wins. The cursor changes only when the mode does.
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            if (m_MouseMode != MouseOverColDivide) {
                SetGridCursor(Qt::SizeHorCursor);
                m_MouseMode = MouseOverColDivide;
            }
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            if (m_MouseMode != MouseOverRowDivide) {
                SetGridCursor(Qt::SizeVerCursor);
                m_MouseMode = MouseOverRowDivide;
            }
        } else if (m_MouseMode != MouseNothing) {
            SetGridCursor(Qt::ArrowCursor);
            m_MouseMode = MouseNothing;
        }
        // The tip's hover rectangle is compared in screen coordinates, so the point is mapped from
        // the viewport before the test.
        if (m_TitleTip && m_TitleTip->isVisible() && m_widget &&
            !m_TitleTip->HoverRect().contains(m_widget->viewport()->mapToGlobal(QPoint(point.x, point.y))))
            m_TitleTip->Hide();
        if (m_MouseMode == MouseNothing) {
            const CCellID idCell = GetCellFromPt(point);
            if (CGridCellBase* cell = GetCell(idCell.row, idCell.col)) {
                cell->OnMouseOver();
                CRect cellRect, textRect;
                // A tip is shown only for a cell with non-empty tip text that is not being edited
                // and whose text rectangle the cell agrees to give. The tip window is made on
                // first need, with the viewport as parent.
                if (m_bTitleTips && m_widget && *cell->GetTipText() && !cell->IsEditing() &&
                    GetCellRect(idCell, &cellRect)) {
                    textRect = cellRect;
                    if (cell->GetTipTextRect(&textRect)) {
                        if (!m_TitleTip) {
                            m_TitleTip = std::make_unique<CTitleTip>();
                            m_TitleTip->Create(m_widget->viewport());
                        }
                        m_TitleTip->Show(textRect, cell->GetTipText(), &cellRect, cell->GetFontObject(),
                                         m_crTTipTextClr, m_crTTipBackClr);
                    }
                }
            }
        }
        // The last point is stored on every path but one, for the selection timer to read.
        m_LastMousePoint = point;
        return;
    }
    // Without a valid cell under the press there is nothing to select, size or drag.
    if (!IsValid(m_LeftClickDownCell)) {
        m_LastMousePoint = point;
        return;
    }
    switch (m_MouseMode) {
    case MouseSelectAll:
        break;
    case MouseSelectCol:
    case MouseSelectRow:
    case MouseSelectCells: {
        const CCellID idCurrentCell = GetCellFromPt(point);
        if (!IsValid(idCurrentCell))
            return;
        // Selection is extended only when the pointer enters another cell. The focus follows onto
        // non-fixed cells, or onto any cell when whole rows or columns are being selected.
        if (idCurrentCell != m_idCurrentCell) {
            OnSelecting(idCurrentCell);
            if ((idCurrentCell.row >= GetFixedRowCount() && idCurrentCell.col >= GetFixedColumnCount()) ||
                m_MouseMode == MouseSelectCol || m_MouseMode == MouseSelectRow)
                SetFocusCell(idCurrentCell);
        }
        break;
    }
    case MouseSizingRow:
        // The sizing line follows the pointer, and the whole grid is repainted to move it.
        m_nSizingLine = point.y;
        Invalidate();
        break;
    case MouseSizingCol:
        m_nSizingLine = point.x;
        Invalidate();
        break;
    case MousePrepareEdit:
    case MousePrepareDrag:
        // A move with the button down on the focus cell or the selection starts a drag.
        if (point != m_LeftClickDownPoint) {
            m_MouseMode = MousePrepareDrag;
            OnBeginDrag();
        }
        break;
    default:
        break;
    }
    m_LastMousePoint = point;
}

bool CGridCtrl::OnSetCursor(CPoint point) {
    // Over or sizing a divider keeps the matching resize cursor, and a drag leaves the cursor
    // alone. Elsewhere the cell under the point chooses its own cursor, with the arrow where there
    // is no cell. The event always counts as handled.
    switch (m_MouseMode) {
    case MouseOverRowDivide:
    case MouseSizingRow:
        SetGridCursor(Qt::SizeVerCursor);
        break;
    case MouseOverColDivide:
    case MouseSizingCol:
        SetGridCursor(Qt::SizeHorCursor);
        break;
    case MouseDragging:
        break;
    default: {
        const CCellID idCell = GetCellFromPt(point);
        if (CGridCellBase* cell = GetCell(idCell.row, idCell.col))
            cell->OnSetCursor();
        else
            SetGridCursor(Qt::ArrowCursor);
        break;
    }
    }
    return true;
}

void CGridCtrl::SetGridCursor(Qt::CursorShape shape) {
    // The shape is remembered even when there is no widget to show it on.
    m_cursor = shape;
    if (m_widget)
        m_widget->viewport()->setCursor(shape);
}
