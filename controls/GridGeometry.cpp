/*
 * Computes the grid's pixel geometry from a GridTable's counts and sizes and a GridLayout holding
 * the scroll position and client size. MakeLayout computes the layout's top-left cell once,
 * through TopLeftNonFixedCell. Every later query (cell origins, hit tests, visible ranges, resize
 * areas) then measures non-fixed cells from that cell, not from the scroll pixels. A layout
 * therefore goes stale when the scroll position, the client area or the sizes before the top-left
 * cell change. Sums run in long and are clamped to int only when handed out, and the scroll-bar
 * and line-step functions work straight from sizes.
 */
#include "controls/GridGeometry.h"

#include <algorithm>
#include <limits>

namespace grid {

namespace {

// The limit is half the int range, so adding two clamped values, such as an origin and a right
// edge, still fits in an int.
int ClampToInt(long v) {
    return static_cast<int>(
        std::clamp<long>(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

bool InTable(const GridTable& t, int row, int col) {
    return row >= 0 && row < t.RowCount() && col >= 0 && col < t.ColumnCount();
}

// x of a column's left edge, or false for a non-fixed column scrolled off to the left.
bool ColumnLeft(const GridLayout& g, int col, long* x) {
    // Fixed columns add up from column 0. Non-fixed ones start after the whole fixed width and add
    // up from the top-left column. For example, with one fixed column 50 wide, top-left column 3
    // and columns 3 and 4 being 30 and 40 wide, column 5 starts at x 120.
    const GridTable& t = g.table;
    long sum = 0;
    if (col < t.FixedColumnCount()) {
        for (int i = 0; i < col; ++i)
            sum += t.ColumnWidth(i);
    } else {
        if (col < g.topLeft.col)
            return false;
        sum = t.FixedColumnWidth();
        for (int i = g.topLeft.col; i < col; ++i)
            sum += t.ColumnWidth(i);
    }
    *x = sum;
    return true;
}

bool RowTop(const GridLayout& g, int row, long* y) {
    const GridTable& t = g.table;
    long sum = 0;
    if (row < t.FixedRowCount()) {
        for (int i = 0; i < row; ++i)
            sum += t.RowHeight(i);
    } else {
        if (row < g.topLeft.row)
            return false;
        sum = t.FixedRowHeight();
        for (int i = g.topLeft.row; i < row; ++i)
            sum += t.RowHeight(i);
    }
    *y = sum;
    return true;
}

// The index under coordinate v along one axis; -1 where nothing lies.
template <class Size>
int IndexAt(long v, int fixedCount, long fixedSize, int first, int count, bool allowFixed, Size size) {
    // The fixed band is searched first. For example, with one fixed row 20 high, first row 4 and
    // rows 25 high, v 50 passes the edge at 45 and gives row 5 at edge 70. A coordinate past the
    // last line gives -1.
    if (v < 0)
        return -1;
    if (v < fixedSize) {
        if (!allowFixed)
            return -1;
        long edge = 0;
        for (int i = 0; i < fixedCount; ++i) {
            edge += size(i);
            if (edge > v)
                return i;
        }
        return -1;
    }
    long edge = fixedSize;
    // The search starts at the first index in view but never inside the fixed ones, even for a
    // top-left cell left at -1.
    for (int i = std::max(first, fixedCount); i < count; ++i) {
        edge += size(i);
        if (edge > v)
            return i;
    }
    return -1;
}

} // namespace

CCellID TopLeftNonFixedCell(const GridTable& t, int scrollX, int scrollY) {
    CCellID cell(t.FixedRowCount(), t.FixedColumnCount());
    long right = 0;
    // A line is skipped while its start lies before the scroll position. With non-fixed widths 30
    // and 40, scrollX 10 skips the first column; scrollX 30 stops at the second, whose start is
    // not passed.
    while (right < scrollX && cell.col < t.ColumnCount() - 1)
        right += t.ColumnWidth(cell.col++);
    long bottom = 0;
    while (bottom < scrollY && cell.row < t.RowCount() - 1)
        bottom += t.RowHeight(cell.row++);
    return cell;
}

CCellID FirstShownNonFixedCell(const GridTable& t) {
    CCellID cell(t.FixedRowCount(), t.FixedColumnCount());
    // Lines of size 0 or less are hidden, so the search steps over them.
    while (cell.row < t.RowCount() && t.RowHeight(cell.row) <= 0)
        ++cell.row;
    while (cell.col < t.ColumnCount() && t.ColumnWidth(cell.col) <= 0)
        ++cell.col;
    if (cell.row >= t.RowCount() || cell.col >= t.ColumnCount())
        return {};
    return cell;
}

GridLayout MakeLayout(const GridTable& table, int scrollX, int scrollY, int clientWidth, int clientHeight) {
    GridLayout g{table, scrollX, scrollY, clientWidth, clientHeight, {}};
    g.topLeft = TopLeftNonFixedCell(table, scrollX, scrollY);
    return g;
}

bool CellOrigin(const GridLayout& g, int row, int col, plat::CPoint* p) {
    if (!InTable(g.table, row, col))
        return false;
    long x = 0, y = 0;
    // A non-fixed cell above or left of the top-left cell has no origin, so it counts as out of
    // view.
    if (!ColumnLeft(g, col, &x) || !RowTop(g, row, &y))
        return false;
    if (p)
        *p = plat::CPoint(ClampToInt(x), ClampToInt(y));
    return true;
}

bool CellRect(const GridLayout& g, int row, int col, plat::CRect* r) {
    plat::CPoint p;
    if (!CellOrigin(g, row, col, &p))
        return false;
    if (r)
        *r = plat::CRect(p.x, p.y, p.x + g.table.ColumnWidth(col) - 1, p.y + g.table.RowHeight(row) - 1);
    return true;
}

CCellID CellFromPoint(const GridLayout& g, plat::CPoint p, bool allowFixed) {
    const GridTable& t = g.table;
    // Non-fixed hit tests measure from the top-left cell, so a layout whose top-left cell lies
    // outside the table has nothing to hit.
    if (!allowFixed && !InTable(t, g.topLeft.row, g.topLeft.col))
        return {};
    CCellID cell;
    // The two axes are looked up on their own, so one of them can be -1 while the other is valid.
    cell.col = IndexAt(p.x, t.FixedColumnCount(), t.FixedColumnWidth(), g.topLeft.col, t.ColumnCount(),
                       allowFixed, [&](int i) { return t.ColumnWidth(i); });
    cell.row = IndexAt(p.y, t.FixedRowCount(), t.FixedRowHeight(), g.topLeft.row, t.RowCount(), allowFixed,
                       [&](int i) { return t.RowHeight(i); });
    return cell;
}

CCellRange VisibleNonFixedRange(const GridLayout& g, plat::CRect* r) {
    const GridTable& t = g.table;
    long bottom = t.FixedRowHeight();
    int row = std::max(g.topLeft.row, 0);
    // The loop stops at the first row whose bottom reaches the client height, keeping that partly
    // visible row. With client height 100, fixed height 20, 30-pixel rows and top-left row 2,
    // bottoms run 50, 80, 110, giving rows 2 to 4.
    for (; row < t.RowCount(); ++row) {
        bottom += t.RowHeight(row);
        if (bottom >= g.clientHeight)
            break;
    }
    long right = t.FixedColumnWidth();
    int col = std::max(g.topLeft.col, 0);
    for (; col < t.ColumnCount(); ++col) {
        right += t.ColumnWidth(col);
        if (right >= g.clientWidth)
            break;
    }
    if (r)
        *r = plat::CRect(0, 0, ClampToInt(right), ClampToInt(bottom));
    // When the loops run off the table, the index equals the count and is pulled back to the last
    // line.
    return {g.topLeft.row, g.topLeft.col, std::min(row, t.RowCount() - 1),
            std::min(col, t.ColumnCount() - 1)};
}

CCellRange UnobstructedNonFixedRange(const GridLayout& g) {
    const CCellRange visible = VisibleNonFixedRange(g);
    const GridTable& t = g.table;
    long right = 0;
    int col = 0;
    // Columns are counted from column 0, fixed ones included, and the scroll position is ignored.
    for (; col < t.ColumnCount(); ++col) {
        right += t.ColumnWidth(col);
        if (right >= g.clientWidth)
            break;
    }
    return {visible.GetMinRow(), 0, visible.GetMaxRow(), std::min(col, t.ColumnCount() - 1)};
}

bool CellVisible(const GridLayout& g, int row, int col) {
    plat::CPoint p;
    if (!CellOrigin(g, row, col, &p))
        return false;
    return p.x < g.clientWidth && p.y < g.clientHeight;
}

bool OverColumnResizeArea(const GridLayout& g, plat::CPoint p, int capture) {
    if (p.y < 0 || p.y >= g.table.FixedRowHeight())
        return false;
    const CCellID cell = CellFromPoint(g, p, true);
    plat::CPoint origin;
    // A point past the last column gives column -1, which has no origin, so it is not over a
    // resize area.
    if (!CellOrigin(g, cell.row, cell.col, &origin))
        return false;
    const int width = g.table.ColumnWidth(cell.col);
    // For example, with capture 3 and a column from x 100, 50 wide, x 101 is over its left border
    // and x 148 is over its right one.
    return (p.x - origin.x < capture && cell.col != 0) || (origin.x + width - p.x < capture);
}

bool OverRowResizeArea(const GridLayout& g, plat::CPoint p, int capture) {
    if (p.x < 0 || p.x >= g.table.FixedColumnWidth())
        return false;
    const CCellID cell = CellFromPoint(g, p, true);
    plat::CPoint origin;
    if (!CellOrigin(g, cell.row, cell.col, &origin))
        return false;
    const int height = g.table.RowHeight(cell.row);
    return (p.y - origin.y < capture && cell.row != 0) || (origin.y + height - p.y < capture);
}

int LineStepPosition(const GridTable& t, bool rows, int pos, int lastPos, bool forward) {
    const int first = rows ? t.FixedRowCount() : t.FixedColumnCount();
    const int count = rows ? t.RowCount() : t.ColumnCount();
    auto size = [&](int i) { return rows ? t.RowHeight(i) : t.ColumnWidth(i); };
    long start = 0;
    if (forward) {
        if (pos >= lastPos)
            return pos;
        // `start` is the position where line i begins, with negative sizes counted as 0. The first
        // sized line that starts at or after `pos` is in view, and the step ends at its end. For
        // example, with sizes 30 and 40, pos 10 steps to 70, capped at lastPos.
        for (int i = first; i < count; start += std::max(size(i), 0), ++i)
            if (size(i) > 0 && start >= pos)
                return ClampToInt(std::min<long>(start + size(i), lastPos));
        return lastPos;
    }
    if (pos <= 0)
        return pos;
    long back = 0;
    // Each sized line that starts before `pos` replaces `back`, so the last one wins. With sizes
    // 30 and 40, pos 70 steps back to 30 and pos 30 steps back to 0.
    for (int i = first; i < count && start < pos; start += std::max(size(i), 0), ++i)
        if (size(i) > 0)
            back = start;
    return ClampToInt(back);
}

ScrollBarLayout LayOutScrollBars(int width, int height, int fixedWidth, int fixedHeight, long virtualWidth,
                                 long virtualHeight, int vertBarWidth, int horzBarHeight) {
    ScrollBarLayout bars;
    // With no room beyond the fixed area, neither bar is shown.
    if (width - fixedWidth <= 0 || height - fixedHeight <= 0)
        return bars;
    const long scrollHeight = virtualHeight - fixedHeight;
    const long scrollWidth = virtualWidth - fixedWidth;
    long usableWidth = width - fixedWidth;
    if (scrollHeight > height - fixedHeight)
        usableWidth -= vertBarWidth;
    long usableHeight = height - fixedHeight;
    if (scrollWidth > usableWidth)
        usableHeight -= horzBarHeight;
    if (usableHeight < scrollHeight) {
        bars.vertShown = true;
        bars.vertRange = ClampToInt(scrollHeight - 1);
        // When only one pixel scrolls, the range is 0 and the page is kept at 0 as well.
        bars.vertPage = bars.vertRange ? ClampToInt(std::max(usableHeight, 0L)) : 0;
    }
    if (usableWidth < scrollWidth) {
        bars.horzShown = true;
        bars.horzRange = ClampToInt(scrollWidth - 1);
        bars.horzPage = bars.horzRange ? ClampToInt(std::max(usableWidth, 0L)) : 0;
    }
    return bars;
}

} // namespace grid
