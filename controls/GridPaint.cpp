// Painting: the background areas, then the cells in four passes (header corner, fixed columns, fixed
// rows, the other cells), then the grid lines. Only rows and columns that meet the area being
// repainted are drawn; Qt's backing store is the off-screen picture.
#include "controls/GridCtrl.h"

#include <QPainter>

using namespace plat;
using namespace grid;

namespace {

// The framework fills [left, right) x [top, bottom).
void FillGdi(QPainter* p, const CRect& r, COLORREF clr) {
    if (r.right > r.left && r.bottom > r.top)
        p->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), ToQColor(clr));
}

CRect ToGdi(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

bool CGridCtrl::EraseBkgnd(QPainter* pDC, const QRect& clip) {
    if (!pDC || clip.isEmpty())
        return false;
    const CRect K = ToGdi(clip);
    const int F = GetFixedColumnWidth(), H = GetFixedRowHeight();
    CRect V;
    GetVisibleNonFixedCellRange(&V);

    if (K.left < F && K.top < H)
        FillGdi(pDC, CRect(K.left, K.top, F, H), m_cellFixedRowColDef.GetBackClr());
    if (K.left < F && K.top < V.bottom)
        FillGdi(pDC, CRect(K.left, K.top, F, V.bottom), m_cellFixedColDef.GetBackClr());
    if (K.top < H && K.right > F && K.left < V.right)
        FillGdi(pDC, CRect(F - 1, K.top, V.right, H), m_cellFixedRowDef.GetBackClr());
    const CRect cells(std::max({V.left, K.left, F}), std::max({V.top, K.top, H}), std::min(V.right, K.right),
                      std::min(V.bottom, K.bottom));
    if (!cells.IsRectEmpty())
        FillGdi(pDC, cells, m_cellDefault.GetBackClr());
    if (V.right < K.right)
        FillGdi(pDC, CRect(V.right, K.top, K.right, K.bottom), m_crGridBkColour);
    if (V.bottom < K.bottom && K.left < V.right)
        FillGdi(pDC, CRect(K.left, V.bottom, V.right, K.bottom), m_crGridBkColour);
    return true;
}

void CGridCtrl::OnDraw(QPainter* pDC, const QRect& clip) {
    if (!m_bAllowDraw || !pDC || clip.isEmpty())
        return;
    EraseBkgnd(pDC, clip);

    const CRect K = ToGdi(clip);
    const int fixedRowHeight = GetFixedRowHeight(), fixedColWidth = GetFixedColumnWidth();
    CRect visRect;
    const CCellRange visible = GetVisibleNonFixedCellRange(&visRect);
    const int minRow = visible.GetMinRow(), maxRow = visible.GetMaxRow();
    const int minCol = visible.GetMinCol(), maxCol = visible.GetMaxCol();
    const int fixedRows = GetFixedRowCount(), fixedCols = GetFixedColumnCount();

    auto draw = [&](int row, int col, const CRect& rect) {
        if (CGridCellBase* cell = GetCell(row, col)) {
            cell->SetCoords(row, col);
            cell->Draw(pDC, row, col, rect, false);
        }
    };
    // One pass over rows [r0, r1] starting at y0 and columns [c0, c1] starting at x0; rectangles run
    // from the end of the previous one plus 1 to start + size - 1. Hidden rows and columns are skipped;
    // with `clipped`, rows and columns outside the clip box are skipped and those past it end the loop.
    auto pass = [&](int r0, int r1, int y0, int c0, int c1, int x0, bool clipped) {
        CRect rect;
        rect.bottom = y0 - 1;
        for (int row = r0; row <= r1; ++row) {
            const int height = GetRowHeight(row);
            if (height <= 0)
                continue;
            rect.top = rect.bottom + 1;
            rect.bottom = rect.top + height - 1;
            if (clipped && rect.top >= K.bottom)
                break;
            if (clipped && rect.bottom < K.top)
                continue;
            rect.right = x0 - 1;
            for (int col = c0; col <= c1; ++col) {
                const int width = GetColumnWidth(col);
                if (width <= 0)
                    continue;
                rect.left = rect.right + 1;
                rect.right = rect.left + width - 1;
                if (clipped && rect.left >= K.right)
                    break;
                if (clipped && rect.right < K.left)
                    continue;
                draw(row, col, rect);
            }
        }
    };
    pass(0, fixedRows - 1, 0, 0, fixedCols - 1, 0, false);
    pass(minRow, maxRow, fixedRowHeight, 0, fixedCols - 1, 0, true);
    pass(0, fixedRows - 1, 0, minCol, maxCol, fixedColWidth, true);
    pass(minRow, maxRow, fixedRowHeight, minCol, maxCol, fixedColWidth, true);

    // Grid lines on the last pixel column and row of every visible non-fixed cell; header cells have
    // their 3D look instead.
    const QColor lineColour = ToQColor(m_crGridLineColour);
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT) {
        int x = fixedColWidth;
        for (int col = minCol; col <= maxCol; ++col) {
            if (GetColumnWidth(col) <= 0)
                continue;
            x += GetColumnWidth(col);
            if (visRect.bottom > fixedRowHeight)
                pDC->fillRect(QRect(x - 1, fixedRowHeight, 1, visRect.bottom - fixedRowHeight), lineColour);
        }
    }
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ) {
        int y = fixedRowHeight;
        for (int row = minRow; row <= maxRow; ++row) {
            if (GetRowHeight(row) <= 0)
                continue;
            y += GetRowHeight(row);
            if (visRect.right > fixedColWidth)
                pDC->fillRect(QRect(fixedColWidth, y - 1, visRect.right - fixedColWidth, 1), lineColour);
        }
    }
}

void CGridCtrl::SetGridLines(int nWhichLines) {
    m_nGridLines = nWhichLines;
    Invalidate();
}
