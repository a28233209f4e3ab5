// Painting checked at the pixels that show each rule: the background, the grid lines, the headers'
// raised and sunken looks, the focus frame, the selection and cell colours, and that only what is
// exposed is drawn.
//
// The grid: 5 rows x 4 columns, one fixed row and column, rows 20 and columns 50 pixels:
//   columns x: 0-49 | 50-99 | 100-149 | 150-199      rows y: 0-19 | 20-39 | 40-59 | 60-79 | 80-99
// Each cell's text sits at its left, so the right part of a cell shows its background.
#include "grid_fixture.h"

using namespace gridtest;
using namespace grid;

namespace {

QColor Sys(int index) {
    return ToQColor(SysColor(index));
}

// A cell that counts how often it is drawn.
class CountingCell : public CGridCell {
public:
    static inline int draws = 0;
    bool Draw(QPainter* pDC, int nRow, int nCol, CRect rect, bool bEraseBkgnd) override {
        ++draws;
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    }
};

class GridPaint : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Fill(5, 4, 1, 1, 20, 50);
    }
    QColor At(int x, int y) {
        const QImage image = Shot();
        return image.pixelColor(x, y);
    }
};

const QColor kLine(0xC0, 0xC0, 0xC0);

} // namespace

TEST_F(GridTest, AnEmptyGridPaintsOnlyItsBackground) {
    const QImage image = Shot();
    ASSERT_FALSE(image.isNull());
    const QColor bk = Qc(grid().GetGridBkColor());
    for (int y = 0; y < image.height(); y += 9)
        for (int x = 0; x < image.width(); x += 9)
            ASSERT_EQ(image.pixelColor(x, y), bk) << x << "," << y;
}

TEST_F(GridPaint, GridLinesRunOnTheLastPixelOfEachDataCellInTheLineColour) {
    const QImage image = Shot();
    const QColor white = Sys(COLOR_WINDOW);
    EXPECT_EQ(image.pixelColor(99, 30), kLine);  // column 1's right pixel
    EXPECT_EQ(image.pixelColor(98, 30), white);  // the pixel before it is the cell's
    EXPECT_EQ(image.pixelColor(199, 85), kLine); // the last column's
    EXPECT_EQ(image.pixelColor(75, 39), kLine);  // row 1's bottom pixel
    EXPECT_EQ(image.pixelColor(75, 38), white);
    EXPECT_EQ(image.pixelColor(75, 99), kLine); // the last row's
    // Past the cells: the grid's background, right and below.
    EXPECT_EQ(image.pixelColor(200, 30), Qc(grid().GetGridBkColor()));
    EXPECT_EQ(image.pixelColor(75, 100), Qc(grid().GetGridBkColor()));
    // Headers have no grid lines of their own.
    EXPECT_NE(image.pixelColor(99, 10), kLine);

    grid().SetGridLineColor(RGB(0, 128, 0));
    EXPECT_EQ(At(99, 30), QColor(0, 128, 0));

    grid().SetGridLines(CGridCtrl::GVL_HORZ);
    EXPECT_EQ(At(99, 30), white);
    EXPECT_EQ(At(75, 39), QColor(0, 128, 0));
    grid().SetGridLines(CGridCtrl::GVL_VERT);
    EXPECT_EQ(At(99, 30), QColor(0, 128, 0));
    EXPECT_EQ(At(75, 39), white);
}

TEST_F(GridPaint, HeadersLookRaisedAndSunkenInTheFocusCellsRowAndColumn) {
    QImage image = Shot();
    const QColor light = Sys(COLOR_3DHIGHLIGHT), dark = Sys(COLOR_3DDKSHADOW);
    ASSERT_NE(light, dark);
    // Column 2's header (100,0)-(149,19): light top and left, dark right and bottom.
    EXPECT_EQ(image.pixelColor(120, 0), light);
    EXPECT_EQ(image.pixelColor(100, 10), light);
    EXPECT_EQ(image.pixelColor(149, 10), dark);
    EXPECT_EQ(image.pixelColor(120, 19), dark);

    grid().SetFocusCell(2, 2);
    image = Shot();
    EXPECT_EQ(image.pixelColor(120, 0), dark); // the focus column's header is sunken
    EXPECT_EQ(image.pixelColor(100, 10), dark);
    EXPECT_EQ(image.pixelColor(20, 40), dark);  // and the focus row's
    EXPECT_EQ(image.pixelColor(170, 0), light); // the others stay raised

    grid().SetTrackFocusCell(false);
    EXPECT_EQ(At(120, 0), light);

    // Without grid lines headers are flat.
    grid().SetGridLines(CGridCtrl::GVL_NONE);
    image = Shot();
    EXPECT_EQ(image.pixelColor(120, 0), Sys(COLOR_3DFACE));
    EXPECT_EQ(image.pixelColor(149, 10), Sys(COLOR_3DFACE));
}

TEST_F(GridPaint, TheFocusCellIsFramedInsideItsGridLines) {
    grid().SetFocusCell(2, 2); // (100,40)-(149,59)
    const QImage image = Shot();
    const QColor text = Sys(COLOR_WINDOWTEXT);
    EXPECT_EQ(image.pixelColor(110, 40), text);
    EXPECT_EQ(image.pixelColor(100, 50), text);
    EXPECT_EQ(image.pixelColor(148, 50), text);
    EXPECT_EQ(image.pixelColor(110, 58), text);
    EXPECT_EQ(image.pixelColor(140, 50), Sys(COLOR_WINDOW));
    EXPECT_EQ(image.pixelColor(149, 50), kLine);
    EXPECT_EQ(image.pixelColor(110, 59), kLine);

    grid().SetFrameFocusCell(false);
    EXPECT_EQ(At(110, 40), Sys(COLOR_WINDOW));
}

TEST_F(GridPaint, SelectedCellsShowTheHighlightOverTheirOwnColours) {
    grid().SetItemBkColour(3, 2, RGB(255, 0, 0));
    grid().SetItemBkColour(4, 1, RGB(255, 0, 0));
    grid().SetSelectedRange(3, 1, 3, 2);
    QImage image = Shot();
    EXPECT_EQ(image.pixelColor(90, 70), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(image.pixelColor(140, 70), Sys(COLOR_HIGHLIGHT)); // its own red does not show
    EXPECT_EQ(image.pixelColor(99, 70), kLine);
    EXPECT_EQ(image.pixelColor(90, 90), QColor(255, 0, 0)); // an unselected cell shows its own colour

    // Focused and selected: highlight inside a frame in the highlight's text colour.
    grid().SetFocusCell(3, 1);
    grid().SetSelectedRange(3, 1, 3, 2);
    image = Shot();
    EXPECT_EQ(image.pixelColor(90, 70), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(image.pixelColor(60, 60), Sys(COLOR_HIGHLIGHTTEXT));

    // The normal default cell restyles every cell that keeps the default colour.
    grid().SetSelectedRange(-1, -1, -1, -1);
    grid().GetDefaultCell(false, false)->SetBackClr(RGB(0, 255, 255));
    image = Shot();
    EXPECT_EQ(image.pixelColor(90, 30), QColor(0, 255, 255));
    EXPECT_EQ(image.pixelColor(90, 90), QColor(255, 0, 0));
}

TEST_F(GridTest, OnlyTheRowsAndColumnsInViewAreDrawn) {
    grid().SetCellFactory([] { return std::make_unique<CountingCell>(); });
    Fill(512, 20, 1, 1, 20, 50);
    grid().EnsureVisible(256, 10);
    CountingCell::draws = 0;
    ASSERT_FALSE(Shot().isNull());
    CRect client;
    grid().GetClientRect(&client);
    const int rowsInView = client.Height() / 20 + 2, colsInView = client.Width() / 50 + 2;
    EXPECT_GT(CountingCell::draws, 0);
    EXPECT_LE(CountingCell::draws, rowsInView * colsInView);

    // Repainting one cell draws that cell and the corner header (drawn whatever the area), nothing
    // else, once the updates still pending have been painted.
    viewport()->repaint();
    CRect cell;
    ASSERT_TRUE(grid().GetCellRect(grid().GetTopleftNonFixedCell().row + 2,
                                   grid().GetTopleftNonFixedCell().col + 2, &cell));
    CountingCell::draws = 0;
    viewport()->repaint(QRect(cell.left, cell.top, cell.right - cell.left + 1, cell.bottom - cell.top + 1));
    EXPECT_GE(CountingCell::draws, 1);
    EXPECT_LE(CountingCell::draws, 2);
}

TEST_F(GridTest, NothingIsDrawnWhileDrawingIsOff) {
    grid().SetCellFactory([] { return std::make_unique<CountingCell>(); });
    Fill(10, 5, 1, 1);
    grid().SetRedraw(false);
    CountingCell::draws = 0;
    viewport()->repaint();
    EXPECT_EQ(CountingCell::draws, 0);
    grid().SetRedraw(true);
    viewport()->repaint();
    EXPECT_GT(CountingCell::draws, 0);
}

namespace {

class GridStrip : public GridTest, public ::testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<FramedContentsStyle> style;
};

} // namespace

// The message page's drafts end before the vertical bar. Everything between the end of the draft
// column and the bar is the grid's background, as past the last cell anywhere: in the default style,
// where the cells' area reaches the bar, and in a style that frames only the cells, where a gap
// lies between the frame and the bar. Only the frame's own line keeps its colour.
TEST_P(GridStrip, BetweenTheLastColumnAndTheVerticalBarLiesTheGridsBackground) {
    if (GetParam()) {
        style = std::make_unique<FramedContentsStyle>();
        UseStyle(style.get());
    }
    FillLikeDrafts();
    QScrollBar* bar = widget()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QImage image = widget()->grab().toImage();
    const QRect cells = viewport()->geometry();
    const QRect frame = widget()->frameRect();
    const int stripLeft = std::min(cells.left() + 50 + 520, cells.right() + 1);
    const int stripRight = bar->mapTo(widget(), QPoint(0, 0)).x() - 1;
    ASSERT_GT(stripRight, stripLeft);
    EXPECT_EQ(image.pixelColor(cells.left() + 300, cells.top() + 40), Qc(RGB(255, 255, 255)));
    const QColor bk = Qc(grid().GetGridBkColor());
    for (int y = 0; y <= frame.bottom(); ++y) {
        for (int x = stripLeft; x <= stripRight; ++x) {
            // The frame's line keeps its own colour.
            if (frame.contains(x, y) && !cells.contains(x, y))
                continue;
            ASSERT_EQ(image.pixelColor(x, y), bk) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, GridStrip, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FramedContents" : "Default");
                         });
