/*
 * Holds the grid's cells, row heights and column widths in parallel vectors and keeps them in step
 * as counts change, with a stable sort helper for rows. Cells and widths are held by stored column
 * while callers pass display columns, which StoredColumn maps through m_colOrder; heights stay
 * with their rows. Count changes create and destroy cells through the caller's make and drop
 * callbacks, cut the fixed counts to the new counts and reset the column order. StableRowOrder
 * computes an order that ReorderRows applies.
 */
#include "controls/GridTable.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace grid {

void GridTable::SetFixedRowCount(int n) {
    // A negative count becomes 0 and one above the rows becomes the row count; with no rows the
    // result is 0.
    m_fixedRows = std::clamp(n, 0, RowCount());
}

void GridTable::SetFixedColumnCount(int n) {
    m_fixedCols = std::clamp(n, 0, ColumnCount());
}

// m_colOrder has one entry per column, since SetColumnCount resizes it with the widths and Clear
// empties both, so any display column in range can be looked up.
int GridTable::StoredColumn(int col) const {
    if (col < 0 || col >= ColumnCount())
        return -1;
    return m_colOrder[static_cast<size_t>(col)];
}

int GridTable::DisplayColumn(int storedCol) const {
    if (storedCol < 0 || storedCol >= ColumnCount())
        return -1;
    // The same slot is tried first; otherwise a linear search. With order {0, 2, 1}, stored column
    // 2 is at display position 1.
    if (m_colOrder[static_cast<size_t>(storedCol)] == storedCol)
        return storedCol;
    const auto it = std::find(m_colOrder.begin(), m_colOrder.end(), storedCol);
    return it == m_colOrder.end() ? -1 : static_cast<int>(it - m_colOrder.begin());
}

CGridCellBase* GridTable::StoredCell(int row, int storedCol) const {
    if (row < 0 || row >= RowCount() || storedCol < 0 || storedCol >= ColumnCount())
        return nullptr;
    const auto& cells = m_rows[static_cast<size_t>(row)];
    // Also null for a position whose cell was made as null.
    return static_cast<size_t>(storedCol) < cells.size() ? cells[static_cast<size_t>(storedCol)].get()
                                                         : nullptr;
}

CGridCellBase* GridTable::Cell(int row, int col) const {
    return StoredCell(row, StoredColumn(col));
}

int GridTable::RowHeight(int row) const {
    if (row < 0 || row >= RowCount())
        return -1;
    return m_heights[static_cast<size_t>(row)];
}

int GridTable::ColumnWidth(int col) const {
    const int stored = StoredColumn(col);
    // Widths are held by stored column, so a width follows its column when the order changes.
    return stored < 0 ? -1 : m_widths[static_cast<size_t>(stored)];
}

bool GridTable::SetRowHeight(int row, int height) {
    // Negative sizes and out-of-range indices are refused with false; 0 is allowed.
    if (row < 0 || row >= RowCount() || height < 0)
        return false;
    m_heights[static_cast<size_t>(row)] = height;
    return true;
}

bool GridTable::SetColumnWidth(int col, int width) {
    const int stored = StoredColumn(col);
    if (stored < 0 || width < 0)
        return false;
    m_widths[static_cast<size_t>(stored)] = width;
    return true;
}

int GridTable::FixedRowHeight() const {
    long sum = 0;
    for (int i = 0; i < m_fixedRows; ++i)
        sum += m_heights[static_cast<size_t>(i)];
    return static_cast<int>(std::min<long>(sum, std::numeric_limits<int>::max()));
}

int GridTable::FixedColumnWidth() const {
    long sum = 0;
    // ColumnWidth goes through the column order, so this adds the widths of the first m_fixedCols
    // display columns, whatever stored columns they map to.
    for (int i = 0; i < m_fixedCols; ++i)
        sum += ColumnWidth(i);
    return static_cast<int>(std::min<long>(sum, std::numeric_limits<int>::max()));
}

long GridTable::VirtualHeight() const {
    return std::accumulate(m_heights.begin(), m_heights.end(), 0L);
}

long GridTable::VirtualWidth() const {
    return std::accumulate(m_widths.begin(), m_widths.end(), 0L);
}

void GridTable::SetRowCount(int count, int height, const MakeCell& make, const DropCell& drop) {
    // Shrinking runs from the last row back; drop sees only non-null cells, and the unique_ptrs
    // delete the cells as the row is popped.
    count = std::max(count, 0);
    // Rows that go: every cell is told, then the row is deleted.
    while (RowCount() > count) {
        const int row = RowCount() - 1;
        auto& cells = m_rows.back();
        for (int col = 0; col < static_cast<int>(cells.size()); ++col)
            if (cells[static_cast<size_t>(col)] && drop)
                drop(row, col);
        m_rows.pop_back();
        m_heights.pop_back();
    }
    // Fixed rows are cut to the new count: 4 fixed rows and a count of 2 leave 2.
    m_fixedRows = std::min(m_fixedRows, count);
    m_rows.reserve(static_cast<size_t>(count));
    m_heights.reserve(static_cast<size_t>(count));
    while (RowCount() < count) {
        const int row = RowCount();
        // A negative height becomes 0. Growing 3 rows to 5 with 2 columns calls make for (3, 0),
        // (3, 1), (4, 0), (4, 1); without make the cells stay null.
        m_heights.push_back(std::max(height, 0));
        m_rows.emplace_back(static_cast<size_t>(ColumnCount()));
        for (int col = 0; col < ColumnCount(); ++col)
            m_rows.back()[static_cast<size_t>(col)] = make ? make(row, col) : nullptr;
    }
}

void GridTable::SetColumnCount(int count, int width, const MakeCell& make, const DropCell& drop) {
    count = std::max(count, 0);
    const int old = ColumnCount();
    if (count < old) {
        for (int row = 0; row < RowCount(); ++row) {
            auto& cells = m_rows[static_cast<size_t>(row)];
            for (int col = count; col < old; ++col)
                if (cells[static_cast<size_t>(col)] && drop)
                    drop(row, col);
            cells.resize(static_cast<size_t>(count));
        }
        m_widths.resize(static_cast<size_t>(count));
    } else if (count > old) {
        // Widths grow first, with the width clamped at 0; each row then gets make's cells for the
        // new stored columns.
        m_widths.resize(static_cast<size_t>(count), std::max(width, 0));
        for (int row = 0; row < RowCount(); ++row) {
            auto& cells = m_rows[static_cast<size_t>(row)];
            cells.resize(static_cast<size_t>(count));
            for (int col = old; col < count; ++col)
                cells[static_cast<size_t>(col)] = make ? make(row, col) : nullptr;
        }
    }
    m_fixedCols = std::min(m_fixedCols, count);
    // Runs even when the count is unchanged, so any call resets the column order to the identity.
    m_colOrder.resize(static_cast<size_t>(count));
    std::iota(m_colOrder.begin(), m_colOrder.end(), 0);
}

void GridTable::Clear(const DropCell& drop) {
    for (int row = 0; row < RowCount(); ++row) {
        auto& cells = m_rows[static_cast<size_t>(row)];
        for (int col = 0; col < static_cast<int>(cells.size()); ++col)
            if (cells[static_cast<size_t>(col)] && drop)
                drop(row, col);
    }
    // drop has been told of each non-null cell; clearing the rows deletes them.
    m_rows.clear();
    m_heights.clear();
    m_widths.clear();
    m_colOrder.clear();
    m_fixedRows = m_fixedCols = 0;
}

void GridTable::ReorderRows(int first, const std::vector<int>& order) {
    const int count = static_cast<int>(order.size());
    // The range and every entry are checked before anything moves, so an out-of-range order leaves
    // the table as it was.
    if (first < 0 || first + count > RowCount())
        return;
    std::vector<std::vector<CellPtr>> rows(static_cast<size_t>(count));
    std::vector<int> heights(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int from = order[static_cast<size_t>(i)];
        if (from < first || from >= first + count)
            return; // not a permutation of the range: leave the table as it is
    }
    // Rows move out to temporaries first, since writing in place would overwrite rows not yet
    // read. With first 2 and order {3, 2}, rows 2 and 3 swap.
    for (int i = 0; i < count; ++i) {
        const auto from = static_cast<size_t>(order[static_cast<size_t>(i)]);
        rows[static_cast<size_t>(i)] = std::move(m_rows[from]);
        heights[static_cast<size_t>(i)] = m_heights[from];
    }
    for (int i = 0; i < count; ++i) {
        m_rows[static_cast<size_t>(first + i)] = std::move(rows[static_cast<size_t>(i)]);
        m_heights[static_cast<size_t>(first + i)] = heights[static_cast<size_t>(i)];
    }
}

std::vector<int> StableRowOrder(int first, int count, const std::function<bool(int, int)>& before) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    // Starts as first, first + 1, and so on; a negative count gives an empty order.
    std::iota(order.begin(), order.end(), first);
    std::vector<int> merged(order.size());
    const size_t n = order.size();
    // Runs of width 1, 2, 4, ... merged pairwise; taking from the left run unless the right one's row
    // comes strictly before keeps equal rows in their order.
    for (size_t width = 1; width < n; width *= 2) {
        // With first 10, count 3 and before(a, b) as a > b, the passes give {11, 10, 12}, then
        // {12, 11, 10}.
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            // mid and hi are capped at n, so the last run may be short or empty.
            const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            size_t a = lo, b = mid, out = lo;
            while (a < mid && b < hi)
                merged[out++] = before(order[b], order[a]) ? order[b++] : order[a++];
            while (a < mid)
                merged[out++] = order[a++];
            while (b < hi)
                merged[out++] = order[b++];
        }
        // Each pass writes every index of merged, so after the swap order holds the pass's result
        // and the old contents are overwritten next pass.
        order.swap(merged);
    }
    return order;
}

} // namespace grid
