// CGridCtrl: the program's own spreadsheet-like table control.
//
// A grid is a table of cells (controls/GridCell.h) with leading fixed (header) rows and columns that
// never scroll, a height per row and a width per column, one focus cell, a selection, keyboard
// navigation and scrolling. It tells its owner what happens through WM_NOTIFY-style notifications
// (GridNotify, codes in controls/GridDefs.h), sent synchronously so that the owner's answer counts; the
// owner is the window given to SetOwner, else the dialog that contains the grid.
//
// The wrapper keeps the whole state (cells, sizes, focus, selection); its widget is a
// QAbstractScrollArea that paints and forwards input (controls/GridWidget.h). A grid therefore works
// without a window as a table: counts, texts, states, focus, selection, sorting. Only painting,
// scrolling and notifications need the window, which comes from a dialog template (class
// "MFCGridCtrl", bound with DDX_Control) or from Create.
//
// Split by subject over several sources: GridCtrl.cpp (structure, notifications, window), GridModel.cpp
// (rows, columns, sizes, texts, sorting), GridSelection.cpp (focus and selection), GridPaint.cpp
// (drawing), GridScroll.cpp (geometry, scroll bars, wheel, cursor), GridKeys.cpp (keyboard). The storage
// is GridTable, the pure geometry GridGeometry.
//
// Rows and columns count from 0 and include the fixed ones. Every operation takes out-of-range or
// negative rows and columns and returns its empty result (null, -1, 0, "", false) without changing
// anything. Texts are ANSI (GBK) bytes. Everything runs on the UI thread.
#pragma once

#include "controls/GridCell.h"
#include "controls/GridCellRange.h"
#include "controls/GridDefs.h"
#include "controls/GridGeometry.h"
#include "controls/GridTable.h"
#include "platform/Wnd.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class CGridDropTarget;
class CTitleTip;
class QMimeData;
class QPainter;
class QRect;

namespace grid {
class GridWidget;
}

class CGridCtrl : public plat::CWnd {
public:
    using UINT = plat::UINT;
    using DWORD = plat::DWORD;
    using LPARAM = plat::LPARAM;
    using LRESULT = plat::LRESULT;
    using COLORREF = plat::COLORREF;
    using CPoint = plat::CPoint;
    using CRect = plat::CRect;
    using CSize = plat::CSize;

    // The compare function of sorting: negative, zero or positive for (first cell, second cell, the
    // caller's data word). Either cell may be null.
    using CompareFunc = int (*)(const CGridCellBase* cell1, const CGridCellBase* cell2, LPARAM lParamSort);

    // The states of the mouse machine. Keyboard moves pass through the selecting modes; the hover
    // handler sets the two "over a border" modes that choose the resize cursors.
    enum MouseMode : int {
        MouseNothing = 0,
        MouseSelectAll = 1,
        MouseSelectCol = 2,
        MouseSelectRow = 3,
        MouseSelectCells = 4,
        MouseOverRowDivide = 6,
        MouseSizingRow = 7,
        MouseOverColDivide = 8,
        MouseSizingCol = 9,
        MousePrepareEdit = 10,
        MousePrepareDrag = 11,
        MouseDragging = 12,
    };

    // Grid-line modes.
    enum : int { GVL_NONE = 0, GVL_HORZ = 1, GVL_VERT = 2, GVL_BOTH = 3 };
    // Scroll bars (SetScrollPos32, GetScrollPos32) and the bits of the scroll-bar state.
    enum : int { SB_HORZ = 0, SB_VERT = 1 };
    enum : UINT { kHorzBarShown = 0x1, kVertBarShown = 0x2 };
    // Auto-size style bits: measure the fixed rows, measure the data rows.
    enum : UINT { GVS_HEADER = 0x1, GVS_DATA = 0x2, GVS_BOTH = 0x3 };
    // The timer that scrolls while a mouse selection is dragged out of the cells.
    static constexpr plat::UINT_PTR kSelectionTimerId = 0x201;
    // Mouse flag bits (the framework's MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL) and the
    // left-button "key" that starts an edit by the mouse.
    enum : UINT { kMouseLeft = 0x1, kMouseRight = 0x2, kMouseShift = 0x4, kMouseCtrl = 0x8 };
    static constexpr UINT kLButtonKey = 1;
    // The in-place editor's control id.
    static constexpr UINT kInPlaceEditId = 8;

    // Constructs the grid without a window: four default cells, system colours, every count 0.
    CGridCtrl();
    ~CGridCtrl() override;
    CGridCtrl(const CGridCtrl&) = delete;
    CGridCtrl& operator=(const CGridCtrl&) = delete;

    // ---- window -------------------------------------------------------------------------------------
    // Makes templates' controls of class "MFCGridCtrl" grid widgets and makes grids readable by
    // assistive technology. Runs once; the constructor calls it.
    static bool RegisterWindowClass();
    // Creates the grid's own widget as a child of `pParentWnd` (a dialog, a page or any widget), with
    // control id `nID`, at `rect` (pixels, right and bottom exclusive). False when it has a window.
    bool Create(const CRect& rect, plat::CWnd* pParentWnd, UINT nID,
                DWORD dwStyle = plat::WS_CHILD | plat::WS_TABSTOP | plat::WS_VISIBLE);
    bool Create(const CRect& rect, QWidget* pParent, UINT nID,
                DWORD dwStyle = plat::WS_CHILD | plat::WS_TABSTOP | plat::WS_VISIBLE);
    // Runs when DDX_Control binds the grid to its template control: connects the widget, Initialise.
    void PreSubclassWindow() override;
    // One-time window set-up: the sunken client edge.
    bool Initialise();
    // Gives the four default cells this grid and the system colours.
    void SetupDefaultCells();

    // Notifications go to `owner` (the framework's SetOwner); null returns them to the dialog that
    // contains the grid. GetOwner: the owner set while its window exists, else the parent.
    void SetOwner(plat::CWnd* owner);
    plat::CWnd* GetOwner() const;

    // ---- cells ---------------------------------------------------------------------------------------
    // The cell at a position (the column through the column order); null outside the grid.
    CGridCellBase* GetCell(int nRow, int nCol) const;
    // Neither flag: the normal default cell; column only: fixed column; row only: fixed row; both:
    // fixed row and column.
    CGridCellBase* GetDefaultCell(bool bFixedRow, bool bFixedCol) const;
    CGridDefaultCell* GetDefaultCellObject(bool bFixedRow, bool bFixedCol);

    // Sends GridNotify `nMessage` with the row and column to the owner, or the containing dialog
    // without one. 0, and nothing sent, when the grid has no window. Callers read a negative answer
    // as a refusal.
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage) const;

    // ---- rows, columns and cell text (GridModel.cpp) ---------------------------------------------------
    int GetRowCount() const { return m_table.RowCount(); }
    int GetColumnCount() const { return m_table.ColumnCount(); }
    int GetFixedRowCount() const { return m_table.FixedRowCount(); }
    int GetFixedColumnCount() const { return m_table.FixedColumnCount(); }
    // A count below the fixed count lowers it; a focus cell in the rows or columns removed is
    // dropped. Negative counts are refused (false). Setting the current count changes nothing.
    bool SetRowCount(int nRows = 10);
    bool SetColumnCount(int nCols = 10);
    // Grows the row (column) count when needed; resets the selection; newly fixed cells get the fixed
    // bits and default colours, cells that stop being fixed lose them. False for a negative count.
    bool SetFixedRowCount(int nFixedRows = 1);
    bool SetFixedColumnCount(int nFixedCols = 1);
    bool DeleteAllItems();

    // Creates one cell for a position: fixed bits and the default cell's format. Null when the grid
    // has no cell class.
    virtual CGridCellBase* CreateCell(int nRow, int nCol);
    // Clears the cell's state (so it leaves the selection) and deletes it.
    virtual void DestroyCell(int nRow, int nCol);

    bool SetItemText(int nRow, int nCol, const char* str);
    std::string GetItemText(int nRow, int nCol) const; // "" outside the grid
    bool SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const; // 0 outside the grid
    bool SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;
    bool SetItemFormat(int nRow, int nCol, UINT nFormat);
    UINT GetItemFormat(int nRow, int nCol) const;
    bool SetItemBkColour(int nRow, int nCol, COLORREF cr = grid::CLR_DEFAULT);
    bool SetItemFgColour(int nRow, int nCol, COLORREF cr = grid::CLR_DEFAULT);
    // Marks the cell modified, or with a negative row or column only the grid; a negative column or
    // the sort column clears the sort column.
    void SetModified(int nRow = -1, int nCol = -1);
    bool GetModified() const { return m_bModified; }

    int GetRowHeight(int nRow) const;   // -1 outside the grid
    int GetColumnWidth(int nCol) const; // -1 outside the grid; through the column order
    bool SetRowHeight(int nRow, int height);
    bool SetColumnWidth(int nCol, int width);
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    long GetVirtualHeight() const;
    long GetVirtualWidth() const;

    // Sizing to the cells' extents. Rows and columns of size 0 stay hidden.
    bool AutoSizeColumn(int nCol, UINT nAutoSizeStyle = 0, bool bResetScroll = true);
    bool AutoSizeRow(int nRow, bool bResetScroll = true);
    void AutoSizeColumns(UINT nAutoSizeStyle = 0);
    void AutoSize(UINT nAutoSizeStyle = 0);
    UINT GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void SetAutoSizeStyle(UINT nStyle) { m_nAutoSizeColumnStyle = nStyle; }

    bool IsCellEditable(const CCellID& cell) const;
    bool IsCellEditable(int nRow, int nCol) const { return IsCellEditable(CCellID(nRow, nCol)); }
    bool IsCellSelected(const CCellID& cell) const;
    bool IsCellSelected(int nRow, int nCol) const { return IsCellSelected(CCellID(nRow, nCol)); }
    bool IsCellFixed(int nRow, int nCol) const;

    // Sorts the non-fixed rows by column `nCol`: stable (rows that compare equal keep their order),
    // with the grid's compare function or the text compare. False for a column outside the grid.
    bool SortItems(int nCol, bool bAscending, LPARAM data = 0);
    bool SortItemsWith(CompareFunc pfnCompare, int nCol, bool bAscending, LPARAM data = 0);
    void SetCompareFunction(CompareFunc pfnCompare) { m_pfnCompare = pfnCompare; }
    CompareFunc GetCompareFunction() const { return m_pfnCompare; }
    int GetSortColumn() const { return m_nSortColumn; }
    bool GetSortAscending() const { return m_bAscending; }
    // Byte order of the ANSI texts; 0 when a cell is missing.
    static int CompareItemText(const CGridCellBase* cell1, const CGridCellBase* cell2, LPARAM lParamSort);
    // The texts read as decimal numbers (leading blanks and a sign accepted, a text without digits
    // is 0, too large saturates); -1, 0 or 1; 0 when a cell is missing.
    static int CompareItemNumber(const CGridCellBase* cell1, const CGridCellBase* cell2, LPARAM lParamSort);

    // ---- focus and selection (GridSelection.cpp) --------------------------------------------------------
    // Clears the selection and the focus cell, sets the flag, clears again.
    void EnableSelection(bool bEnable = true);
    bool IsSelectable() const { return m_bEnableSelection; }
    // Empties the previous selection, selects nothing, focus to (-1,-1).
    void ResetSelectedRange();
    bool IsValid(int nRow, int nCol) const;
    bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    bool IsValid(const CCellRange& range) const;
    // Moves the focus; a row or column in the fixed area moves to the first non-fixed one. Returns the
    // previous focus cell.
    CCellID SetFocusCell(int nRow, int nCol);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    // Makes the range the selection (bSelectCells), or deselects the range from it (!bSelectCells). A
    // range reaching into the fixed rows or columns is clipped to the non-fixed area.
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint = false,
                          bool bSelectCells = true);
    void SetSelectedRange(const CCellRange& range, bool bForceRepaint = false, bool bSelectCells = true);
    void SelectAllCells();
    void SelectColumns(CCellID currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectRows(CCellID currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    void SelectCells(CCellID currentCell, bool bForceRedraw = false, bool bSelectCells = true);
    // Extends the selection to `currentCell` by the mouse mode.
    void OnSelecting(const CCellID& currentCell);
    int GetSelectedCount() const { return static_cast<int>(m_SelectedCellMap.size()); }
    // The selected cells, row by row.
    const std::set<CCellID>& GetSelectedCells() const { return m_SelectedCellMap; }
    CCellID GetSelectionStartCell() const { return m_SelectionStartCell; }
    // Redraws one cell now; false when drawing is off or the cell is not in view.
    bool RedrawCell(int nRow, int nCol);
    bool RedrawCell(const CCellID& cell) { return RedrawCell(cell.row, cell.col); }
    bool RedrawRow(int row);
    bool RedrawColumn(int col);
    // Changes a cell's text as the user would: -105 first (a negative answer refuses), the text, the
    // modified mark, validation and -106 (a refusal or a negative answer puts the old text back).
    void ValidateAndModifyCellContents(int nRow, int nCol, const char* strText);

    // ---- geometry and scrolling (GridScroll.cpp) --------------------------------------------------------
    CCellID GetTopleftNonFixedCell(bool bForceRecalculation = false) const;
    // The client pixel of the cell's top-left corner; false outside the grid or for a non-fixed cell
    // scrolled off above or to the left.
    bool GetCellOrigin(int nRow, int nCol, CPoint* p) const;
    bool GetCellOrigin(const CCellID& cell, CPoint* p) const { return GetCellOrigin(cell.row, cell.col, p); }
    // (x, y, x + width - 1, y + height - 1) in client pixels; false when GetCellOrigin is.
    bool GetCellRect(int nRow, int nCol, CRect* pRect) const;
    bool GetCellRect(const CCellID& cell, CRect* pRect) const {
        return GetCellRect(cell.row, cell.col, pRect);
    }
    // The cell under a client point; a coordinate where no cell lies is -1.
    CCellID GetCellFromPt(CPoint point, bool bAllowFixedCellCheck = true) const;
    // The non-fixed cells at least partly in view; `pRect` gets (0, 0, right edge of the last visible
    // column, bottom edge of the last visible row), edges exclusive.
    CCellRange GetVisibleNonFixedCellRange(CRect* pRect = nullptr, bool bForceRecalculation = false) const;
    CCellRange GetUnobstructedNonFixedCellRange(bool bForceRecalculation = false) const;
    // The smallest range holding every selected cell; (row count, column count, -1, -1) when none.
    CCellRange GetSelectedCellRange() const;
    void SetScrollPos32(int nBar, int nPos, bool bRedraw = true);
    int GetScrollPos32(int nBar, bool bGetTrackPos = false) const;
    // Shows or hides the bars and sets their ranges and pages from the sizes and the client area.
    void ResetScrollBars();
    UINT GetScrollBarState() const { return m_nBarState; }
    int GetHScrollRange() const { return m_nHScrollMax; }
    int GetVScrollRange() const { return m_nVScrollMax; }
    // Scrolls by lines until the cell is in view.
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const CCellID& cell) { EnsureVisible(cell.row, cell.col); }
    bool IsCellVisible(int nRow, int nCol) const;
    bool IsCellVisible(const CCellID& cell) const { return IsCellVisible(cell.row, cell.col); }
    bool InvalidateCellRect(int nRow, int nCol);
    bool InvalidateCellRect(const CCellID& cell) { return InvalidateCellRect(cell.row, cell.col); }
    bool MouseOverRowResizeArea(CPoint point) const;
    bool MouseOverColumnResizeArea(CPoint point) const;
    // Client rectangle of the grid's window; empty without one.
    void GetClientRect(CRect* r) const;
    UINT GetWheelLines() const { return m_nRowsPerWheelNotch; }

    // ---- look and behaviour ------------------------------------------------------------------------------
    void SetGridLines(int nWhichLines = GVL_BOTH);
    int GetGridLines() const { return m_nGridLines; }
    void SetGridLineColor(COLORREF clr) { m_crGridLineColour = clr; }
    COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    void SetGridBkColor(COLORREF clr) { m_crGridBkColour = clr; }
    COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    void SetEditable(bool bEditable = true) { m_bEditable = bEditable; }
    bool IsEditable() const { return m_bEditable; }
    void EnableDragAndDrop(bool bAllow = true) { m_bAllowDragAndDrop = bAllow; }
    bool GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void SetListMode(bool bEnableListMode = true) { m_bListMode = bEnableListMode; }
    bool GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(bool bSing = true) { m_bSingleRowSelection = bSing; }
    bool GetSingleRowSelection() const { return m_bSingleRowSelection; }
    void SetSingleColSelection(bool bSing = true) { m_bSingleColSelection = bSing; }
    bool GetSingleColSelection() const { return m_bSingleColSelection; }
    void SetFixedRowSelection(bool bSelect = true) { m_bFixedRowSelection = bSelect; }
    bool GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(bool bSelect = true) { m_bFixedColumnSelection = bSelect; }
    bool GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetHandleTabKey(bool bHandleTab = true) { m_bHandleTabKey = bHandleTab; }
    bool GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetTabLeavesGrid(bool bLeaves = true) { m_bTabLeavesGrid = bLeaves; }
    bool GetTabLeavesGrid() const { return m_bTabLeavesGrid; }
    void SetTrackFocusCell(bool bTrack = true) { m_bTrackFocusCell = bTrack; }
    bool GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(bool bFrame = true) { m_bFrameFocus = bFrame; }
    bool GetFrameFocusCell() const { return m_bFrameFocus; }
    void SetSelectFixedColumns(bool bSelect = true) { m_bSelectFixedColumns = bSelect; }
    bool GetSelectFixedColumns() const { return m_bSelectFixedColumns; }
    void EnableTitleTips(bool bEnable = true) { m_bTitleTips = bEnable; }
    // The title tip window (created at the first tip), null before.
    CTitleTip* GetTitleTip() const { return m_TitleTip.get(); }
    // Hides the title tip, when there is one.
    void HideTitleTip();
    bool GetTitleTips() const { return m_bTitleTips; }
    void SetColumnResize(bool bResize = true) { m_bAllowColumnResize = bResize; }
    bool GetColumnResize() const { return m_bAllowColumnResize; }
    void SetRowResize(bool bResize = true) { m_bAllowRowResize = bResize; }
    bool GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnMayShrinkToZero(bool b = true) { m_bAllowColHide = b; }
    bool GetColumnMayShrinkToZero() const { return m_bAllowColHide; }
    void SetRowMayShrinkToZero(bool b = true) { m_bAllowRowHide = b; }
    bool GetRowMayShrinkToZero() const { return m_bAllowRowHide; }
    void SetHeaderSort(bool bSortOnClick = true) { m_bSortOnClick = bSortOnClick; }
    bool GetHeaderSort() const { return m_bSortOnClick; }
    void SetDoubleBuffering(bool bBuffer = true) { m_bDoubleBuffer = bBuffer; }
    bool GetDoubleBuffering() const { return m_bDoubleBuffer; }
    // While drawing is off nothing is painted, redrawn or laid out; turning it on lays out the scroll
    // bars and repaints.
    void SetRedraw(bool bAllowDraw, bool bResetScrollBars = false);
    bool IsDrawingAllowed() const { return m_bAllowDraw; }
    int GetMouseMode() const { return m_MouseMode; }
    CCellID GetSelectionStart() const { return m_SelectionStartCell; }
    // WM_GETFONT: the font of the normal default cell.
    const QFont* OnGetFont() const;
    // WM_SETFONT (the widget's font changed): the four default cells take `font`; then a repaint.
    void OnSetFont(const QFont& font, bool bRedraw = true);

    // ---- drawing (GridPaint.cpp) -----------------------------------------------------------------------
    // Paints the grid into `pDC`, restricted to the clip box `clip` (client pixels).
    virtual void OnDraw(QPainter* pDC, const QRect& clip);
    // Fills the areas around and under the cells with the default cells' and the grid's colours.
    bool EraseBkgnd(QPainter* pDC, const QRect& clip);
    void Invalidate(bool bErase = true);
    // System colours changed: default cells that follow a system colour take its new value.
    void OnSysColorChange();

    // ---- window messages ----------------------------------------------------------------------------
    void OnSize(int cx, int cy) override;
    UINT OnGetDlgCode() const;
    // The mouse capture went to another window: the selection timer stops, a drag ends.
    void OnCaptureChanged(QWidget* pWnd);
    void OnTimer(plat::UINT_PTR nIDEvent) override;
    // nChar: a virtual key (platform/WinDef.h VK_*, letters and digits as their capital ASCII code).
    // Without a focus cell, an arrow or page key puts the focus on the first cell shown (the first
    // non-fixed row and column with a size) and Home, End and F2 act from there; such a key is the
    // grid's even when there is no such cell. Other keys, Tab among them, pass on then.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // nChar: the typed character, ASCII, or for a non-ASCII character its GBK bytes (lead byte high).
    // A character that starts an edit starts it at the first cell shown when there is no focus cell.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnImeChar(UINT nChar, UINT nRepCnt);
    // The arrows' codes (SB_LINEUP, SB_LINEDOWN) move the view by one shown column or row, and a step
    // one way is undone by a step the other way (LineStepPosition in GridGeometry.h).
    void OnHScroll(UINT nSBCode, UINT nPos, plat::CWnd* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, plat::CWnd* pScrollBar) override;
    // zDelta: 120 per notch, positive away from the user.
    bool OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // The hover part of the mouse handling: over a header border the mode and the cursor say so.
    void OnMouseMove(UINT nFlags, CPoint point);
    // The button handlers of the mouse machine (GridMouse.cpp). nFlags: the framework's MK_* bits of
    // the buttons and keys held (kMouseShift, kMouseCtrl); point: client pixels of the event.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    // A click on a fixed-row (fixed-column) cell: sorting or selecting its column (row).
    virtual void OnFixedRowClick(CCellID& cell);
    virtual void OnFixedColumnClick(CCellID& cell);
    // ---- drag and drop (GridDrop.cpp) ------------------------------------------------------------------
    // Drop effects, as the framework's: none, copy, move.
    enum : UINT { kDropNone = 0, kDropCopy = 1, kDropMove = 2 };
    // Starts dragging the selection's text: -109 for its top-left cell, then the drag; a move empties
    // the selection afterwards (CutSelectedText).
    virtual void OnBeginDrag();
    // A drag over the grid (`point` in client pixels, `ctrl` held or not). The answers are the drop
    // effect: copy with Ctrl, else move; none where the grid cannot take the data. The cell under
    // the drag carries the drop highlight.
    virtual UINT OnDragEnter(const QMimeData* data, bool ctrl, CPoint point);
    virtual UINT OnDragOver(const QMimeData* data, bool ctrl, CPoint point);
    virtual void OnDragLeave();
    // A drop: text is pasted at the highlighted cell (row drag mode off). A grid has no row order of
    // its own, so a drop of rows (row drag mode on) is refused and changes nothing.
    virtual bool OnDrop(const QMimeData* data, UINT dropEffect, CPoint point);
    // Row drag mode (on by default): a drop moves the dragged row instead of pasting text.
    void SetDragRowMode(bool b = true) { m_bDragRowMode = b; }
    bool GetDragRowMode() const { return m_bDragRowMode; }
    CCellID GetLastDragOverCell() const { return m_LastDragOverCell; }
    // Runs the drag itself and answers the effect that the drop target chose. The default runs
    // Qt's drag; tests put a function of their own.
    using DragRunner = std::function<UINT(CGridCtrl& grid, QMimeData* data)>;
    static void SetDragRunner(DragRunner runner);
    // The client x (column sizing) or y (row sizing) of the sizing line, -1 when none is shown.
    int GetSizingLine() const { return m_nSizingLine; }
    bool IsLButtonDown() const { return m_bLMouseButtonDown; }
    // The mouse is no longer the grid's (capture or focus lost): a sizing ends without a change.
    void CancelMouseMode();
    // Sets the cursor for the mode or for the cell under `point` (client pixels).
    bool OnSetCursor(CPoint point);
    // The cursor the grid shows now (what OnSetCursor set last).
    Qt::CursorShape GetCursorShape() const { return m_cursor; }
    void SetGridCursor(Qt::CursorShape shape);
    // The in-place editor of (nRow, nCol) ended with `text` after key `lastKey` (0 when none).
    void OnEndInPlaceEdit(int nRow, int nCol, const std::string& text, UINT lastKey);

    // ---- editing and clipboard -----------------------------------------------------------------------
    // Starts editing a cell (F2, a typed character, the mouse): checks, -105, then the cell's Edit.
    virtual void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar);
    // Takes an edited text: a changed text is stored, validated and announced with -106.
    virtual void OnEndEditCell(int nRow, int nCol, const std::string& str);
    virtual bool ValidateEdit(int nRow, int nCol, const char* str);
    // Asks the focus cell to end its edit.
    virtual void EndEditing();
    // Ends an open in-place edit without taking its text: the cell keeps what it held.
    void CancelEditing();
    // The most ANSI bytes the grid's own editor, paste and drop put into a cell of column `nCol`
    // (whole characters; 0, the default, is no limit). Text set from code is never cut.
    void SetColumnTextLimit(int nCol, int nBytes);
    int GetColumnTextLimit(int nCol) const;
    // `text` cut to the limit of column `nCol`, in whole characters.
    std::string FitColumnText(int nCol, const std::string& text) const;
    // Stores "" in every selected cell through ValidateAndModifyCellContents (editable grid only).
    virtual void CutSelectedText();
    // The clipboard text of the selection (GridClipboard.cpp): row by row, a tab between the columns
    // of the selected range, CR LF between rows; an unselected cell in the range gives an empty field,
    // a column of width 0 neither text nor tab, a row of height 0 neither texts nor line end. Where
    // selection is switched off, the focus cell's text stands for the selection. Null when nothing
    // valid is selected (or there is no focus cell).
    virtual QMimeData* CopyTextFromGrid() const;
    // The same text as ANSI; false when nothing valid is selected.
    bool SelectionText(std::string* text) const;
    // Pastes the text of `data` from (nRow, nCol): lines split at LF, cells at tabs, each piece
    // trimmed, cut to its column's limit and stored through ValidateAndModifyCellContents; rows and
    // columns of size 0 are skipped and pieces outside the grid dropped. With bSelectPasted the
    // cells written become the selection, else the selection is reset. False when nothing could go
    // in (target outside the grid or read-only, grid not editable, no text).
    virtual bool PasteTextToGrid(int nRow, int nCol, const QMimeData* data, bool bSelectPasted = true);
    // The edit commands: the selection to the clipboard; to the clipboard and emptied; the clipboard
    // from the top-left selected cell (or the focus cell, or the first cell in view), into the cell's
    // open editor when it has one. Where selection is switched off, Copy and Cut take the focus cell
    // (Cut empties it through ValidateAndModifyCellContents).
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    // Whether each command can run now (the framework's command enabling): Copy and Cut with a
    // selection, or where selection is switched off with a focus cell (an editable one for Cut).
    bool OnUpdateEditCopy() const;
    bool OnUpdateEditCut() const;
    bool OnUpdateEditPaste() const;
    bool OnUpdateEditSelectAll() const { return m_bEnableSelection; }
    // -100 for the click-down cell, select all non-fixed cells, -101 for the focus cell.
    virtual void OnEditSelectAll();

    // The widget's scroll-bar and key plumbing (GridWidget).
    void BeginKeyEvent(Qt::KeyboardModifiers modifiers) {
        m_keyModifiers = modifiers;
        m_inKeyEvent = true;
        m_bDefaultKey = false;
    }
    bool EndKeyEvent() {
        m_inKeyEvent = false;
        return !m_bDefaultKey;
    }
    grid::GridWidget* GridWidget() const;
    // Called by the widget before it goes.
    void WidgetDestroyed();

protected:
    // Runs the framework's default handling of the key being processed: the widget lets it pass on.
    void DefaultKey() { m_bDefaultKey = true; }
    bool IsShiftPressed() const;
    bool IsCtrlPressed() const;
    // Replaces what the grid creates its cells from (CGridCell unless changed); an empty factory
    // creates no cells.
    void SetCellFactory(std::function<std::unique_ptr<CGridCellBase>()> factory) {
        m_cellFactory = std::move(factory);
    }
    // Invalidates a client rectangle (right and bottom exclusive): every repaint the grid asks for
    // passes here.
    virtual void InvalidateRect(const CRect& rect);
    // Tells assistive technology that rows, columns or texts changed.
    void NotifyAccessibleModelChange();
    void NotifyAccessibleFocus();

private:
    friend class grid::GridWidget;
    void AttachWidget(grid::GridWidget* w);
    // Without a focus cell, the first cell shown takes the focus as a key move gives it (the owner
    // told); true when there is a focus cell afterwards.
    bool StartAtFirstCell();
    // The cells Copy and Cut take: the selected range, or where selection is switched off the focus
    // cell (invalid without one).
    CCellRange ClipboardRange() const;
    // A key move of the focus cell to `next` (in the grid): the selection follows by the mouse mode,
    // from its start with `shift` (Tab always restarting it), then the focus cell, then the view,
    // scrolled the way key `nChar` goes (0: just far enough); `bChangeLine` when Tab wrapped to
    // another row.
    void MoveFocusByKey(const CCellID& next, UINT nChar, bool shift, bool ctrl, bool bChangeLine);
    void ResetTopLeft() const { m_idTopLeftCell = CCellID(-1, -1); }
    grid::GridLayout Layout() const;
    bool SortRange(CompareFunc pfnCompare, int nCol, bool bAscending, LPARAM data);
    // The one path of SetRowCount and SetColumnCount: `count` rows or columns where there are `now`;
    // `focusAxis` is the focus cell's coordinate along them, and `resize` changes the table, dropping
    // cells through the callback it is given.
    bool ChangeCount(int count, int now, int CCellID::*focusAxis,
                     const std::function<void(const grid::GridTable::DropCell&)>& resize);
    // The cells of `band` join the fixed rows or columns (`side` kCellFixedRow or kCellFixedCol) or
    // leave them. A cell that joins the fixed area, or leaves it altogether, takes the default colours;
    // one still fixed the other way keeps its colours and its kCellFixed.
    void MarkFixed(const CCellRange& band, UINT side, bool join);
    // The scroll bars, assistive technology and the window follow a change of rows or columns.
    void TableShapeChanged();
    // The first and last row automatic sizing measures with a style (0: the grid's own): the fixed rows
    // with GVS_HEADER, the others with GVS_DATA; first > last when none.
    std::pair<int, int> AutoSizeRows(UINT nAutoSizeStyle) const;
    int ScrollBarExtent(bool vertical) const;
    // The last position a bar can take (what scrolls less the page); 0 without a window.
    int ScrollLimit(int nBar) const;

    grid::GridTable m_table;
    QPointer<grid::GridWidget> m_widget;
    QPointer<QWidget> m_ownerWidget;
    plat::CWnd* m_pOwner = nullptr;
    plat::CWnd* OwnerSet() const { return m_pOwner && m_ownerWidget ? m_pOwner : nullptr; }

    // Colours.
    COLORREF m_crWindowText = 0, m_crWindowColour = 0, m_cr3DFace = 0, m_crShadow = 0;
    COLORREF m_crGridBkColour = 0;
    COLORREF m_crGridLineColour = 0xC0C0C0;
    COLORREF m_crTTipBackClr = grid::CLR_DEFAULT, m_crTTipTextClr = grid::CLR_DEFAULT;

    // Behaviour flags, with their defaults.
    int m_nGridLines = GVL_BOTH;
    bool m_bEditable = true;
    bool m_bModified = false;
    bool m_bAllowDragAndDrop = false;
    bool m_bListMode = false;
    bool m_bSingleRowSelection = false;
    bool m_bSingleColSelection = false;
    bool m_bAllowDraw = true;
    bool m_bEnableSelection = true;
    bool m_bFixedColumnSelection = true;
    bool m_bFixedRowSelection = true;
    bool m_bSortOnClick = false;
    bool m_bHandleTabKey = true;
    bool m_bDoubleBuffer = true;
    bool m_bTitleTips = true;
    UINT m_nBarState = 0;
    bool m_bHiddenColUnhide = true, m_bHiddenRowUnhide = true;
    bool m_bAllowColHide = true, m_bAllowRowHide = true;
    bool m_bTrackFocusCell = true;
    bool m_bFrameFocus = true;
    UINT m_nAutoSizeColumnStyle = GVS_BOTH;
    int m_nVScrollMax = 0, m_nHScrollMax = 0;

    // The four default cells: normal, fixed column, fixed row, fixed row and column.
    CGridDefaultCell m_cellDefault, m_cellFixedColDef, m_cellFixedRowDef, m_cellFixedRowColDef;
    std::function<std::unique_ptr<CGridCellBase>()> m_cellFactory;

    // Mouse and focus.
    int m_MouseMode = MouseNothing;
    bool m_bLMouseButtonDown = false;
    CPoint m_LeftClickDownPoint, m_LastMousePoint;
    CCellID m_LeftClickDownCell, m_SelectionStartCell, m_idCurrentCell;
    mutable CCellID m_idTopLeftCell;
    plat::UINT_PTR m_nTimerID = 0;
    int m_nTimerInterval = 25;
    int m_nResizeCaptureRange = 3;
    bool m_bAllowRowResize = true, m_bAllowColumnResize = true;
    UINT m_nRowsPerWheelNotch = 3;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    int m_nSizingLine = -1; // the line drawn while a row or column is sized
    int m_nSizedIndex = -1; // the row or column being sized
    int m_CurCol = -1;      // the column being dragged; -1 none
    int m_nDragRow = -1;    // the row of the last left button down
    CCellID m_LastDragOverCell{-1, -1};
    bool m_bDragRowMode = true;
    std::unique_ptr<CGridDropTarget> m_dropTarget;
    std::unique_ptr<CTitleTip> m_TitleTip;

    // Selection: the selected cells, and the selection a Ctrl+mouse selection started from.
    std::set<CCellID> m_SelectedCellMap, m_PrevSelectedCellMap;

    // Sorting.
    bool m_bAscending = true;
    int m_nSortColumn = -1;
    CompareFunc m_pfnCompare = nullptr;
    LPARAM m_sortParam = 0;

    // Column text limits (SetColumnTextLimit).
    std::map<int, int> m_columnTextLimits;

    bool m_bTabLeavesGrid = false;
    bool m_bSelectFixedColumns = false;

    // The key event being handled.
    Qt::KeyboardModifiers m_keyModifiers;
    bool m_inKeyEvent = false;
    bool m_bDefaultKey = false;
};
