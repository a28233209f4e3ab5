// The grid's geometry as plain functions of the sizes, the scroll position and the client area:
// where a cell lies, which cell lies under a point, which cells are in view, how the scroll bars are
// laid out and where the resize areas are. No window is involved, so all of it is tested on tables.
//
// Client pixels: the fixed rows and columns stay at the top and left; the non-fixed cells scroll
// beneath them. A scroll position counts the pixels of non-fixed rows (columns) scrolled off. The
// first non-fixed row and column in view (the top-left cell) are those whose start the scroll
// position has not passed, so the view always starts at a whole row and column.
#pragma once

#include "controls/GridCellRange.h"
#include "controls/GridTable.h"
#include "platform/WinDef.h"

namespace grid {

struct GridLayout {
    const GridTable& table;
    int scrollX = 0; // pixels of non-fixed columns scrolled off to the left
    int scrollY = 0; // pixels of non-fixed rows scrolled off the top
    int clientWidth = 0;
    int clientHeight = 0;
    CCellID topLeft; // the top-left non-fixed cell, from TopLeftNonFixedCell
};

// Builds a layout and its top-left cell.
GridLayout MakeLayout(const GridTable& table, int scrollX, int scrollY, int clientWidth, int clientHeight);

// The first non-fixed column whose start the horizontal position has not passed (never past the last
// column), and the same for rows. With no non-fixed rows (columns) the row (column) is the fixed
// count, which lies outside the table.
CCellID TopLeftNonFixedCell(const GridTable& table, int scrollX, int scrollY);

// The first non-fixed cell that has a size: the first non-fixed row higher than 0 and the first
// non-fixed column wider than 0, whatever the scroll position; (-1, -1) when there is no such row or
// no such column.
CCellID FirstShownNonFixedCell(const GridTable& table);

// Top-left pixel of a cell; false outside the table or for a non-fixed cell scrolled off above or to
// the left.
bool CellOrigin(const GridLayout& g, int row, int col, plat::CPoint* p);
// (x, y, x + width - 1, y + height - 1): right and bottom are the cell's last pixel.
bool CellRect(const GridLayout& g, int row, int col, plat::CRect* r);
// The cell under a client point; -1 for a coordinate where no cell lies. Without allowFixed, points
// over the fixed rows (columns) give -1, and an invalid top-left cell gives (-1,-1) at once.
CCellID CellFromPoint(const GridLayout& g, plat::CPoint p, bool allowFixed);
// The non-fixed cells at least partly in view; `r` gets (0, 0, right, bottom) where right and bottom
// are the exclusive edges of the last visible column and row.
CCellRange VisibleNonFixedRange(const GridLayout& g, plat::CRect* r = nullptr);
// Rows as the visible range; columns from 0 to the first whose right edge reaches the client's right.
CCellRange UnobstructedNonFixedRange(const GridLayout& g);
// A non-fixed cell scrolled off, or one starting at or past the client's right or bottom edge, is not
// visible; every other cell of the table is.
bool CellVisible(const GridLayout& g, int row, int col);

// Within `capture` pixels of a header cell's left or right border (not the left border of column 0),
// with the point over the fixed rows.
bool OverColumnResizeArea(const GridLayout& g, plat::CPoint p, int capture);
// Within `capture` pixels of a header cell's top or bottom border (not the top of row 0), with the
// point over the fixed columns.
bool OverRowResizeArea(const GridLayout& g, plat::CPoint p, int capture);

// Where one arrow step of a scroll bar moves the position `pos` along the non-fixed columns (or,
// with `rows`, the non-fixed rows); `lastPos` is the bar's last position. The view shows whole lines
// from the first one whose start the position has not passed, so a step moves it by one line: forward
// to the end of the first line in view (`lastPos` when no line starts at or after `pos`, never past
// it), back to the start of the last line starting before `pos`. Lines of size 0 are stepped over.
// Back from any position above 0 always moves, and reaches 0 in the end; a step back undoes a step
// forward from a line's start or from the last position.
int LineStepPosition(const GridTable& table, bool rows, int pos, int lastPos, bool forward);

// Scroll bars for a client area of `width` x `height` pixels measured without bars. A bar is shown
// when the room it has (less the other bar where that one is needed) is smaller than what scrolls;
// its range is then what scrolls less one and its page the room; a hidden bar has range and page 0.
struct ScrollBarLayout {
    bool horzShown = false;
    bool vertShown = false;
    int horzRange = 0, horzPage = 0;
    int vertRange = 0, vertPage = 0;
};
ScrollBarLayout LayOutScrollBars(int width, int height, int fixedWidth, int fixedHeight, long virtualWidth,
                                 long virtualHeight, int vertBarWidth, int horzBarHeight);

} // namespace grid
