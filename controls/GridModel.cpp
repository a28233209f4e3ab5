// The grid's table: row and column counts (ordinary and fixed), cells, item accessors, sizes and
// automatic sizing, the modified marking and sorting.
#include "controls/GridCtrl.h"

#include "controls/GridWidget.h"
#include "platform/CRuntime.h"

#include <algorithm>
#include <string_view>

using namespace plat;
using namespace grid;

// ---- cells ------------------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol) {
    // Without a cell factory no cell is made, and the caller gets nullptr in place of a cell.
    if (!m_cellFactory)
        return nullptr;
    std::unique_ptr<CGridCellBase> cell = m_cellFactory();
    // A factory may also return no cell; that null is passed on unchanged.
    if (!cell)
        return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    // A cell inside the fixed columns or rows gets kCellFixed plus the bit for that side. A corner
    // cell gets both side bits: with one fixed row and one fixed column, cell (0,0) ends up with
    // kCellFixed, kCellFixedCol and kCellFixedRow.
    if (nCol < GetFixedColumnCount())
        cell->SetState(cell->GetState() | kCellFixed | kCellFixedCol);
    if (nRow < GetFixedRowCount())
        cell->SetState(cell->GetState() | kCellFixed | kCellFixedRow);
    // A new cell starts with its default cell's format when it has one.
    if (const CGridCellBase* def = cell->GetDefaultCell())
        cell->SetFormat(def->GetFormat());
    // Ownership passes to the caller as a raw pointer; Maker wraps it back into a unique_ptr for
    // the table.
    return cell.release();
}

// Clearing the state first lets SetItemState drop the cell from m_SelectedCellMap while selection
// is enabled. The explicit erases also cover a grid with selection disabled, where SetItemState
// leaves the maps alone, and they cover the previous-selection map.
void CGridCtrl::DestroyCell(int nRow, int nCol) {
    // The cell leaves the selection; the table deletes it.
    SetItemState(nRow, nCol, 0);
    m_SelectedCellMap.erase(CCellID(nRow, nCol));
    m_PrevSelectedCellMap.erase(CCellID(nRow, nCol));
}

namespace {
// Makes and drops the table's cells through the grid's virtual operations.
GridTable::MakeCell Maker(CGridCtrl* grid) {
    // A null from CreateCell becomes an empty unique_ptr, so the table sees the same "no cell"
    // result.
    return [grid](int row, int col) { return std::unique_ptr<CGridCellBase>(grid->CreateCell(row, col)); };
}
} // namespace

// ---- counts -----------------------------------------------------------------------------------------

bool CGridCtrl::SetRowCount(int nRows) {
    // Shrinking below the fixed row count lowers the fixed count first, so the fixed count never
    // exceeds the row count. For example, with 2 fixed rows, SetRowCount(1) leaves 1 fixed row.
    // New rows take the default cell's height.
    return ChangeCount(nRows, GetRowCount(), &CCellID::row, [&](const GridTable::DropCell& drop) {
        if (nRows < GetFixedRowCount())
            m_table.SetFixedRowCount(nRows);
        m_table.SetRowCount(nRows, m_cellDefault.GetHeight(), Maker(this), drop);
    });
}

bool CGridCtrl::SetColumnCount(int nCols) {
    return ChangeCount(nCols, GetColumnCount(), &CCellID::col, [&](const GridTable::DropCell& drop) {
        if (nCols < GetFixedColumnCount())
            m_table.SetFixedColumnCount(nCols);
        // New columns take their width from m_cellFixedColDef.
        m_table.SetColumnCount(nCols, m_cellFixedColDef.GetWidth(), Maker(this), drop);
    });
}

// ChangeCount is shared by the row and column setters; focusAxis picks which coordinate of the
// focus cell is tested against the new count. A negative count is refused. An unchanged count
// returns true with no side effects.
bool CGridCtrl::ChangeCount(int count, int now, int CCellID::*focusAxis,
                            const std::function<void(const GridTable::DropCell&)>& resize) {
    if (count < 0)
        return false;
    if (count == now)
        return true;
    // An edit in progress ends before the cells it may sit in go.
    if (count < now)
        EndEditing();
    ResetTopLeft();
    // A focus cell past the new count is dropped. For example, with the focus on row 7 and the
    // count set to 5, there is no focus cell afterwards.
    if (m_idCurrentCell.*focusAxis >= count)
        m_idCurrentCell = CCellID();
    // The table reports a dropped cell by its stored column. DestroyCell works in displayed
    // coordinates, so the column goes through DisplayColumn first.
    resize([this](int row, int storedCol) { DestroyCell(row, m_table.DisplayColumn(storedCol)); });
    // Negative coordinates mark the whole grid as modified and clear the sort column.
    SetModified(-1, -1);
    TableShapeChanged();
    return true;
}

bool CGridCtrl::SetFixedRowCount(int nFixedRows) {
    if (nFixedRows < 0)
        return false;
    if (nFixedRows == GetFixedRowCount())
        return true;
    ResetSelectedRange();
    ResetTopLeft();
    // Growing the fixed rows past the row count adds rows first. If that fails, false is returned
    // with the selection and top-left already reset.
    if (nFixedRows > GetRowCount() && !SetRowCount(nFixedRows))
        return false;
    // A focus cell that would fall inside the fixed rows is dropped.
    if (m_idCurrentCell.row < nFixedRows)
        m_idCurrentCell = CCellID();
    const int old = GetFixedRowCount();
    // The band is the rows between the old and new counts, across all columns. Going from 1 to 3
    // fixed rows, rows 1 and 2 join; going from 3 to 1, rows 1 and 2 leave.
    MarkFixed(CCellRange(std::min(old, nFixedRows), 0, std::max(old, nFixedRows) - 1, GetColumnCount() - 1),
              kCellFixedRow, nFixedRows > old);
    // The count changes only after marking. MarkFixed reads the other side's fixed count, which
    // this call does not touch.
    m_table.SetFixedRowCount(nFixedRows);
    TableShapeChanged();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int nFixedCols) {
    if (nFixedCols < 0)
        return false;
    if (nFixedCols == GetFixedColumnCount())
        return true;
    // The selection and the focus cell go first, as for the fixed rows: the focus cell loses its mark
    // before it can become a fixed cell.
    ResetSelectedRange();
    ResetTopLeft();
    if (nFixedCols > GetColumnCount() && !SetColumnCount(nFixedCols))
        return false;
    if (m_idCurrentCell.col < nFixedCols)
        m_idCurrentCell = CCellID();
    const int old = GetFixedColumnCount();
    // Same band logic on columns: the columns between the old and new fixed counts, across all
    // rows.
    MarkFixed(CCellRange(0, std::min(old, nFixedCols), GetRowCount() - 1, std::max(old, nFixedCols) - 1),
              kCellFixedCol, nFixedCols > old);
    m_table.SetFixedColumnCount(nFixedCols);
    TableShapeChanged();
    return true;
}

// Joining adds kCellFixed and the side bit. A leaving cell that is still fixed the other way loses
// only the side bit and keeps its colours; any other leaving cell loses both bits. Colours reset
// to CLR_DEFAULT only on a full join or leave. Example: with 1 fixed column and fixed rows going
// from 3 to 1, cell (2,0) loses only kCellFixedRow, while cell (2,4) loses both bits and its
// colours.
void CGridCtrl::MarkFixed(const CCellRange& band, UINT side, bool join) {
    for (int row = band.GetMinRow(); row <= band.GetMaxRow(); ++row)
        for (int col = band.GetMinCol(); col <= band.GetMaxCol(); ++col) {
            const UINT state = GetItemState(row, col);
            const bool fixedTheOtherWay =
                side == kCellFixedRow ? col < GetFixedColumnCount() : row < GetFixedRowCount();
            if (!join && fixedTheOtherWay) {
                SetItemState(row, col, state & ~side);
                continue;
            }
            SetItemState(row, col, join ? state | kCellFixed | side : state & ~(kCellFixed | side));
            SetItemBkColour(row, col, CLR_DEFAULT);
            SetItemFgColour(row, col, CLR_DEFAULT);
        }
}

void CGridCtrl::TableShapeChanged() {
    ResetScrollBars();
    NotifyAccessibleModelChange();
    Invalidate();
}

// Each cell the table drops goes through DestroyCell, as when counts shrink. The focus cell and
// top-left are then reset, and the call always returns true.
bool CGridCtrl::DeleteAllItems() {
    EndEditing();
    ResetSelectedRange();
    m_table.Clear([this](int row, int storedCol) { DestroyCell(row, m_table.DisplayColumn(storedCol)); });
    m_SelectedCellMap.clear();
    m_idCurrentCell = CCellID();
    ResetTopLeft();
    ResetScrollBars();
    SetModified(-1, -1);
    NotifyAccessibleModelChange();
    Invalidate();
    return true;
}

// ---- item accessors ---------------------------------------------------------------------------------

bool CGridCtrl::SetItemText(int nRow, int nCol, const char* str) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetText(str);
    // Marking the cell also clears the sort mark when this is the sort column.
    SetModified(nRow, nCol);
    return true;
}

std::string CGridCtrl::GetItemText(int nRow, int nCol) const {
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? std::string(cell->GetText()) : std::string();
}

bool CGridCtrl::SetItemState(int nRow, int nCol, UINT state) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    // The selected-cell map tracks the selected bit only while selection is enabled. A cell
    // gaining the bit is inserted and one losing it is erased. An unchanged bit leaves the map
    // alone.
    if (m_bEnableSelection) {
        const bool was = cell->GetState() & kCellSelected;
        const bool now = state & kCellSelected;
        if (was && !now)
            m_SelectedCellMap.erase(CCellID(nRow, nCol));
        else if (!was && now)
            m_SelectedCellMap.insert(CCellID(nRow, nCol));
    }
    cell->SetState(state);
    return true;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const {
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetState() : 0;
}

bool CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetData(lParam);
    SetModified(nRow, nCol);
    return true;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const {
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetData() : 0;
}

bool CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetFormat(nFormat);
    return true;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const {
    const CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetFormat() : 0;
}

bool CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetBackClr(cr);
    return true;
}

bool CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr) {
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetTextClr(cr);
    return true;
}

// Negative coordinates pass this test, so SetModified(-1,-1) reaches the whole-grid branch.
void CGridCtrl::SetModified(int nRow, int nCol) {
    // A cell past the counts is no cell: nothing changes. Negative coordinates mean the whole grid.
    if (nRow >= GetRowCount() || nCol >= GetColumnCount())
        return;
    // A whole-grid change, or one in the sort column, ends the sort and repaints the old sort
    // header.
    if (nCol < 0 || nCol == m_nSortColumn) {
        if (m_nSortColumn >= 0)
            InvalidateCellRect(0, m_nSortColumn);
        m_nSortColumn = -1;
    }
    // Only a real cell gets kCellModified. For example, SetModified(-1, 2) with sort column 2
    // clears the sort and sets the flag but marks no cell.
    if (nRow >= 0 && nCol >= 0)
        SetItemState(nRow, nCol, GetItemState(nRow, nCol) | kCellModified);
    m_bModified = true;
}

bool CGridCtrl::IsCellEditable(const CCellID& cell) const {
    return IsValid(cell) && m_bEditable && !(GetItemState(cell.row, cell.col) & kCellReadOnly);
}

bool CGridCtrl::IsCellSelected(const CCellID& cell) const {
    return m_bEnableSelection && IsValid(cell) && (GetItemState(cell.row, cell.col) & kCellSelected);
}

bool CGridCtrl::IsCellFixed(int nRow, int nCol) const {
    return IsValid(nRow, nCol) && (nRow < GetFixedRowCount() || nCol < GetFixedColumnCount());
}

// ---- sizes ------------------------------------------------------------------------------------------

int CGridCtrl::GetRowHeight(int nRow) const {
    return m_table.RowHeight(nRow);
}

int CGridCtrl::GetColumnWidth(int nCol) const {
    return m_table.ColumnWidth(nCol);
}

bool CGridCtrl::SetRowHeight(int nRow, int height) {
    // A size the table refuses returns false with no reset or repaint.
    if (!m_table.SetRowHeight(nRow, height))
        return false;
    ResetTopLeft();
    ResetScrollBars();
    Invalidate();
    return true;
}

bool CGridCtrl::SetColumnWidth(int nCol, int width) {
    if (!m_table.SetColumnWidth(nCol, width))
        return false;
    ResetTopLeft();
    ResetScrollBars();
    Invalidate();
    return true;
}

int CGridCtrl::GetFixedRowHeight() const {
    return m_table.FixedRowHeight();
}

int CGridCtrl::GetFixedColumnWidth() const {
    return m_table.FixedColumnWidth();
}

long CGridCtrl::GetVirtualHeight() const {
    return m_table.VirtualHeight();
}

long CGridCtrl::GetVirtualWidth() const {
    return m_table.VirtualWidth();
}

// Returns the inclusive row range to measure; style 0 means m_nAutoSizeColumnStyle. GVS_HEADER
// starts at row 0, otherwise at the first non-fixed row. GVS_DATA ends at the last row, otherwise
// at the last fixed row. With 2 fixed rows of 10: header only gives 0..1, data only gives 2..9,
// and neither gives the empty range 2..1.
std::pair<int, int> CGridCtrl::AutoSizeRows(UINT nAutoSizeStyle) const {
    const UINT style = nAutoSizeStyle ? nAutoSizeStyle : m_nAutoSizeColumnStyle;
    const int first = (style & GVS_HEADER) ? 0 : GetFixedRowCount();
    const int last = (style & GVS_DATA) ? GetRowCount() - 1 : GetFixedRowCount() - 1;
    return {first, last};
}

bool CGridCtrl::AutoSizeColumn(int nCol, UINT nAutoSizeStyle, bool bResetScroll) {
    // A hidden column is not sized and returns false.
    if (GetColumnWidth(nCol) <= 0)
        return false;
    const auto [first, last] = AutoSizeRows(nAutoSizeStyle);
    int width = 0;
    for (int row = first; row <= last; ++row)
        if (CGridCellBase* cell = GetCell(row, nCol))
            width = std::max(width, static_cast<int>(cell->GetCellExtent().cx));
    // The width is the widest cell extent in the range. It becomes 0 when no row in the range has
    // a cell.
    m_table.SetColumnWidth(nCol, width);
    ResetTopLeft();
    if (bResetScroll)
        ResetScrollBars();
    Invalidate();
    return true;
}

bool CGridCtrl::AutoSizeRow(int nRow, bool bResetScroll) {
    if (GetRowHeight(nRow) <= 0)
        return false;
    int height = 0;
    // Every column is measured, hidden ones included.
    for (int col = 0; col < GetColumnCount(); ++col)
        if (CGridCellBase* cell = GetCell(nRow, col))
            height = std::max(height, static_cast<int>(cell->GetCellExtent().cy));
    m_table.SetRowHeight(nRow, height);
    ResetTopLeft();
    if (bResetScroll)
        ResetScrollBars();
    Invalidate();
    return true;
}

void CGridCtrl::AutoSizeColumns(UINT nAutoSizeStyle) {
    for (int col = 0; col < GetColumnCount(); ++col)
        if (GetColumnWidth(col) > 0)
            AutoSizeColumn(col, nAutoSizeStyle, false);
    // The scroll bars are reset once, after all columns, rather than per column.
    ResetScrollBars();
}

void CGridCtrl::AutoSize(UINT nAutoSizeStyle) {
    // Measuring needs the window, as it needs its device context on the framework.
    if (!m_widget)
        return;
    // Rows in the range are first cut to height 1, so they regrow only to their tallest shown
    // cell. Hidden rows stay hidden, and rows outside the range keep their heights.
    const auto [first, last] = AutoSizeRows(nAutoSizeStyle);
    for (int row = first; row <= last; ++row)
        if (GetRowHeight(row) > 0)
            m_table.SetRowHeight(row, 1);
    for (int col = 0; col < GetColumnCount(); ++col) {
        if (GetColumnWidth(col) <= 0)
            continue;
        int width = 0;
        for (int row = first; row <= last; ++row) {
            if (GetRowHeight(row) <= 0)
                continue;
            CGridCellBase* cell = GetCell(row, col);
            if (!cell)
                continue;
            const CSize size = cell->GetCellExtent();
            width = std::max(width, static_cast<int>(size.cx));
            // Heights only grow here, so each row ends at the tallest extent over all shown
            // columns.
            if (size.cy > GetRowHeight(row))
                m_table.SetRowHeight(row, size.cy);
        }
        m_table.SetColumnWidth(col, width);
    }
    ResetTopLeft();
    ResetScrollBars();
    Invalidate();
}

// ---- sorting ----------------------------------------------------------------------------------------

int CGridCtrl::CompareItemText(const CGridCellBase* cell1, const CGridCellBase* cell2, LPARAM) {
    // A missing cell on either side compares equal.
    if (!cell1 || !cell2)
        return 0;
    // Byte order: for GBK text the same order as comparing whole characters.
    const int r = std::string_view(cell1->GetText()).compare(cell2->GetText());
    // The result is clamped to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CGridCtrl::CompareItemNumber(const CGridCellBase* cell1, const CGridCellBase* cell2, LPARAM) {
    if (!cell1 || !cell2)
        return 0;
    // The texts are compared as parsed integers with less-than, which avoids the overflow a
    // subtraction could hit.
    const long a = AtoL(cell1->GetText());
    const long b = AtoL(cell2->GetText());
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool CGridCtrl::SortItems(int nCol, bool bAscending, LPARAM data) {
    // The grid's own compare function is used when set, else the text order.
    return SortItemsWith(m_pfnCompare ? m_pfnCompare : &CGridCtrl::CompareItemText, nCol, bAscending, data);
}

bool CGridCtrl::SortItemsWith(CompareFunc pfnCompare, int nCol, bool bAscending, LPARAM data) {
    // An absent comparer or an out-of-range column is refused with nothing changed.
    if (!pfnCompare || nCol < 0 || nCol >= GetColumnCount())
        return false;
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = nCol;
    InvalidateCellRect(0, nCol);
    m_bAscending = bAscending;
    m_sortParam = data;
    // Selection and focus are reset before the rows move, as they refer to positions that sorting
    // changes.
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    const bool sorted = SortRange(pfnCompare, nCol, bAscending, data);
    Invalidate();
    return sorted;
}

bool CGridCtrl::SortRange(CompareFunc pfnCompare, int nCol, bool bAscending, LPARAM data) {
    // Only the non-fixed rows are sorted; fewer than two of them is already sorted.
    const int first = GetFixedRowCount();
    const int count = GetRowCount() - first;
    if (count < 2)
        return true;
    const std::vector<int> order = StableRowOrder(first, count, [&](int rowA, int rowB) {
        const int r = pfnCompare(GetCell(rowA, nCol), GetCell(rowB, nCol), data);
        // Descending swaps the test to r > 0, so rows that compare equal never count as out of
        // order in either direction.
        return bAscending ? r < 0 : r > 0;
    });
    m_table.ReorderRows(first, order);
    // Cells keep their own coordinates, so every cell is told its new row after reordering.
    for (int row = first; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColumnCount(); ++col)
            if (CGridCellBase* cell = GetCell(row, col))
                cell->SetCoords(row, col);
    ResetTopLeft();
    NotifyAccessibleModelChange();
    return true;
}
