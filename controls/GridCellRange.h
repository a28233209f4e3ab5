// The grid's two small value types: a cell id (row, column) and a range of cells.
//
// Both count rows and columns from 0 with the fixed ones included. (-1, -1) means "no cell". Whether
// an id lies inside a particular grid is the grid's question (CGridCtrl::IsValid); these types only
// know their own numbers.
#pragma once

#include <algorithm>
#include <compare>

class CCellID {
public:
    int row = -1;
    int col = -1;

    constexpr CCellID() = default;
    constexpr CCellID(int nRow, int nCol) : row(nRow), col(nCol) {}

    // Both coordinates 0 or more.
    constexpr bool IsValid() const { return row >= 0 && col >= 0; }

    friend constexpr bool operator==(const CCellID&, const CCellID&) = default;
    // Row first, then column: the order the selected-cell map keeps.
    friend constexpr auto operator<=>(const CCellID&, const CCellID&) = default;
};

// Inclusive bounds: a cell is in range when min row <= row <= max row and min column <= column <=
// max column. A range is valid when all four bounds are 0 or more and min <= max both ways.
class CCellRange {
public:
    constexpr CCellRange() = default;
    constexpr CCellRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
        : m_nMinRow(nMinRow), m_nMinCol(nMinCol), m_nMaxRow(nMaxRow), m_nMaxCol(nMaxCol) {}

    constexpr int GetMinRow() const { return m_nMinRow; }
    constexpr int GetMinCol() const { return m_nMinCol; }
    constexpr int GetMaxRow() const { return m_nMaxRow; }
    constexpr int GetMaxCol() const { return m_nMaxCol; }
    constexpr void SetMinRow(int n) { m_nMinRow = n; }
    constexpr void SetMinCol(int n) { m_nMinCol = n; }
    constexpr void SetMaxRow(int n) { m_nMaxRow = n; }
    constexpr void SetMaxCol(int n) { m_nMaxCol = n; }

    constexpr bool IsValid() const {
        return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= 0 && m_nMaxCol >= 0 &&
               m_nMinRow <= m_nMaxRow && m_nMinCol <= m_nMaxCol;
    }
    constexpr bool InRange(int row, int col) const {
        return m_nMinRow <= row && row <= m_nMaxRow && m_nMinCol <= col && col <= m_nMaxCol;
    }
    constexpr bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
    constexpr CCellID GetTopLeft() const { return {m_nMinRow, m_nMinCol}; }

    friend constexpr bool operator==(const CCellRange&, const CCellRange&) = default;

private:
    int m_nMinRow = -1;
    int m_nMinCol = -1;
    int m_nMaxRow = -1;
    int m_nMaxCol = -1;
};
