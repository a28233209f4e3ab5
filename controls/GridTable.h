// The grid's storage: rows of cells, the row heights and column widths, the counts (fixed ones
// included) and the column order (display position to stored column; the identity whenever the
// column count changes). It knows nothing of windows, focus or selection; CGridCtrl adds those.
//
// Every lookup takes any row and column and answers null or -1 outside the table. Cells are made and
// destroyed through callbacks so the grid can set their fixed bits and take them out of its selection.
#pragma once

#include "controls/GridCell.h"
#include "controls/GridCellRange.h"

#include <functional>
#include <memory>
#include <vector>

namespace grid {

class GridTable {
public:
    using CellPtr = std::unique_ptr<CGridCellBase>;
    // Makes the cell of (row, stored column); may return null (a position without a cell).
    using MakeCell = std::function<CellPtr(int row, int col)>;
    // Told of (row, stored column) just before its cell is deleted.
    using DropCell = std::function<void(int row, int col)>;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return static_cast<int>(m_widths.size()); }
    int FixedRowCount() const { return m_fixedRows; }
    int FixedColumnCount() const { return m_fixedCols; }
    // Stored as given, clipped to 0..count.
    void SetFixedRowCount(int n);
    void SetFixedColumnCount(int n);

    // The cell at (row, display column), the column through the column order; null outside.
    CGridCellBase* Cell(int row, int col) const;
    // The cell at (row, stored column); null outside.
    CGridCellBase* StoredCell(int row, int storedCol) const;
    // The stored column of a display column and the display column of a stored one; -1 outside.
    int StoredColumn(int col) const;
    int DisplayColumn(int storedCol) const;

    int RowHeight(int row) const;   // -1 outside
    int ColumnWidth(int col) const; // -1 outside; through the column order
    bool SetRowHeight(int row, int height);
    bool SetColumnWidth(int col, int width);
    int FixedRowHeight() const;
    int FixedColumnWidth() const;
    long VirtualHeight() const;
    long VirtualWidth() const;

    // Rows from `count` on are dropped (each cell told to `drop` first, column by column); new rows
    // get `height` and a cell per column from `make`, in row order.
    void SetRowCount(int count, int height, const MakeCell& make, const DropCell& drop);
    // Columns from `count` on are dropped from every row; new columns get `width`, then their cells
    // row by row. The column order becomes the identity.
    void SetColumnCount(int count, int width, const MakeCell& make, const DropCell& drop);
    // Drops every cell, row and column; fixed counts 0.
    void Clear(const DropCell& drop);

    // Puts rows [first, first + order.size()) in the order given: order[i] is the row that ends up
    // at first + i (a permutation of that range). Heights travel with their rows.
    void ReorderRows(int first, const std::vector<int>& order);

private:
    std::vector<std::vector<CellPtr>> m_rows; // by stored column
    std::vector<int> m_heights;
    std::vector<int> m_widths; // by stored column
    std::vector<int> m_colOrder;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
};

// Order of rows [first, first + count) after a stable sort by `before`: rows that compare equal keep
// their order. A bottom-up merge (no recursion); any answer of `before` keeps it inside the range.
std::vector<int> StableRowOrder(int first, int count, const std::function<bool(int rowA, int rowB)>& before);

} // namespace grid
