// The grid's geometry as plain functions of sizes, scroll position and client size: no window.
//
// The table used throughout: one fixed row and column, a hidden row 1 and a hidden column 2.
//   rows    0: 20  1: 0  2: 30  3: 25  4: 25  5: 40     y: 0-19, (20), 20-49, 50-74, 75-99, 100-139
//   columns 0: 40  1: 50 2: 0   3: 60  4: 60  5: 70     x: 0-39, 40-89, (90), 90-149, 150-209, 210-279
#include "controls/GridGeometry.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace grid;
using plat::CPoint;
using plat::CRect;

namespace plat {
inline void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}
} // namespace plat
inline void PrintTo(const CCellID& c, std::ostream* os) {
    *os << "(" << c.row << "," << c.col << ")";
}
inline void PrintTo(const CCellRange& r, std::ostream* os) {
    *os << "(" << r.GetMinRow() << "," << r.GetMinCol() << ")-(" << r.GetMaxRow() << "," << r.GetMaxCol()
        << ")";
}

namespace {

const GridTable& Table() {
    static const GridTable table = [] {
        GridTable t;
        t.SetColumnCount(6, 0, nullptr, nullptr);
        t.SetRowCount(6, 0, nullptr, nullptr);
        const int heights[] = {20, 0, 30, 25, 25, 40};
        const int widths[] = {40, 50, 0, 60, 60, 70};
        for (int i = 0; i < 6; ++i) {
            t.SetRowHeight(i, heights[i]);
            t.SetColumnWidth(i, widths[i]);
        }
        t.SetFixedRowCount(1);
        t.SetFixedColumnCount(1);
        return t;
    }();
    return table;
}

} // namespace

TEST(GridGeometry, TheTopLeftCellIsTheFirstWhoseStartTheScrollHasNotPassed) {
    const struct {
        int x, y;
        CCellID want;
    } cases[] = {
        {0, 0, {1, 1}},   {1, 1, {3, 2}},         {50, 30, {3, 2}},
        {51, 31, {4, 4}}, {10000, 10000, {5, 5}}, {-5, -5, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TopLeftNonFixedCell(Table(), c.x, c.y), c.want) << "scroll " << c.x << "," << c.y;
    // No non-fixed rows or columns: the top-left cell lies past the table.
    GridTable headers;
    headers.SetColumnCount(2, 10, nullptr, nullptr);
    headers.SetRowCount(1, 10, nullptr, nullptr);
    headers.SetFixedRowCount(1);
    headers.SetFixedColumnCount(2);
    EXPECT_EQ(TopLeftNonFixedCell(headers, 0, 0), CCellID(1, 2));
}

TEST(GridGeometry, CellRectanglesEndOnTheirLastPixel) {
    const GridLayout view = MakeLayout(Table(), 0, 0, 200, 100);
    const struct {
        int row, col;
        bool ok;
        CRect want;
    } cases[] = {
        {0, 0, true, {0, 0, 39, 19}},
        {2, 3, true, {90, 20, 149, 49}},
        {5, 5, true, {210, 100, 279, 139}},
        {1, 1, true, {40, 20, 89, 19}},
        {3, 2, true, {90, 50, 89, 74}},
        {0, 4, true, {150, 0, 209, 19}},
        {6, 0, false, {}},
        {0, 6, false, {}},
        {-1, 0, false, {}},
    };
    for (const auto& c : cases) {
        CRect r;
        EXPECT_EQ(CellRect(view, c.row, c.col, &r), c.ok) << c.row << "," << c.col;
        if (c.ok) {
            EXPECT_EQ(r, c.want) << c.row << "," << c.col;
        }
    }
    // Scrolled to (3, 2): cells above and left of it have no rectangle; fixed cells always do.
    const GridLayout scrolled = MakeLayout(Table(), 50, 30, 200, 100);
    const struct {
        int row, col;
        bool ok;
        CRect want;
    } moved[] = {
        {2, 3, false, {}},
        {1, 1, false, {}},
        {3, 1, false, {}},
        {3, 3, true, {40, 20, 99, 44}},
        {0, 3, true, {40, 0, 99, 19}},
        {3, 0, true, {0, 20, 39, 44}},
        {0, 0, true, {0, 0, 39, 19}},
    };
    for (const auto& c : moved) {
        CRect r;
        EXPECT_EQ(CellRect(scrolled, c.row, c.col, &r), c.ok) << "scrolled " << c.row << "," << c.col;
        if (c.ok) {
            EXPECT_EQ(r, c.want) << "scrolled " << c.row << "," << c.col;
        }
    }
}

// Points on every border: the last pixel of a cell is the cell's, the next pixel the next cell's;
// hidden rows and columns are never hit.
TEST(GridGeometry, ThePointOnEachBorderBelongsToTheRightCell) {
    const GridLayout view = MakeLayout(Table(), 0, 0, 200, 100);
    const struct {
        CPoint p;
        bool allowFixed;
        CCellID want;
    } cases[] = {
        {{0, 0}, true, {0, 0}},      {{39, 19}, true, {0, 0}},    {{40, 19}, true, {0, 1}},
        {{39, 20}, true, {2, 0}},    {{89, 49}, true, {2, 1}},    {{90, 49}, true, {2, 3}},
        {{149, 50}, true, {3, 3}},   {{150, 74}, true, {3, 4}},   {{279, 139}, true, {5, 5}},
        {{280, 139}, true, {5, -1}}, {{279, 140}, true, {-1, 5}}, {{-1, 5}, true, {0, -1}},
        {{5, -1}, true, {-1, 0}},    {{10, 10}, false, {-1, -1}}, {{10, 30}, false, {2, -1}},
        {{50, 10}, false, {-1, 1}},  {{50, 30}, false, {2, 1}},   {{89, 99}, false, {4, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellFromPoint(view, c.p, c.allowFixed), c.want)
            << "point " << c.p.x << "," << c.p.y << (c.allowFixed ? " with fixed" : " without fixed");

    const GridLayout scrolled = MakeLayout(Table(), 50, 30, 200, 100);
    EXPECT_EQ(CellFromPoint(scrolled, {45, 25}, true), CCellID(3, 3));
    EXPECT_EQ(CellFromPoint(scrolled, {100, 45}, true), CCellID(4, 4));
    EXPECT_EQ(CellFromPoint(scrolled, {10, 10}, true), CCellID(0, 0));
}

TEST(GridGeometry, TheVisibleRangeIncludesTheRowAndColumnCutByTheClientEdge) {
    CRect r;
    EXPECT_EQ(VisibleNonFixedRange(MakeLayout(Table(), 0, 0, 200, 100), &r), CCellRange(1, 1, 4, 4));
    EXPECT_EQ(r, CRect(0, 0, 210, 100));
    EXPECT_EQ(VisibleNonFixedRange(MakeLayout(Table(), 0, 0, 1000, 1000), &r), CCellRange(1, 1, 5, 5));
    EXPECT_EQ(r, CRect(0, 0, 280, 140));
    EXPECT_EQ(VisibleNonFixedRange(MakeLayout(Table(), 50, 30, 200, 100), &r), CCellRange(3, 2, 5, 5));
    EXPECT_EQ(r, CRect(0, 0, 230, 110));

    const struct {
        int row, col;
        bool want;
    } cases[] = {{4, 4, true}, {5, 1, false}, {1, 5, false}, {0, 0, true}, {0, 5, false}, {6, 6, false}};
    const GridLayout view = MakeLayout(Table(), 0, 0, 200, 100);
    for (const auto& c : cases)
        EXPECT_EQ(CellVisible(view, c.row, c.col), c.want) << c.row << "," << c.col;
    EXPECT_FALSE(CellVisible(MakeLayout(Table(), 50, 30, 200, 100), 2, 2));
    // No client area: nothing is visible.
    EXPECT_FALSE(CellVisible(MakeLayout(Table(), 0, 0, 0, 0), 0, 0));
}

struct BarCase {
    const char* name;
    int width, height;
    long virtualWidth;
    ScrollBarLayout want;
};
void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.name;
}
class GridScrollBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(GridScrollBars, FollowTheRoomLeftBesideTheFixedCells) {
    const BarCase& c = GetParam();
    // Fixed 40 x 20, 140 pixels of rows in all, bars 16 pixels thick.
    const ScrollBarLayout got = LayOutScrollBars(c.width, c.height, 40, 20, c.virtualWidth, 140, 16, 16);
    EXPECT_EQ(got.horzShown, c.want.horzShown);
    EXPECT_EQ(got.vertShown, c.want.vertShown);
    EXPECT_EQ(got.horzRange, c.want.horzRange);
    EXPECT_EQ(got.horzPage, c.want.horzPage);
    EXPECT_EQ(got.vertRange, c.want.vertRange);
    EXPECT_EQ(got.vertPage, c.want.vertPage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridScrollBars,
    ::testing::Values(
        BarCase{"EverythingFits", 300, 200, 280, {}}, BarCase{"ExactlyFits", 280, 140, 280, {}},
        BarCase{"Taller", 300, 100, 280, {false, true, 0, 0, 119, 80}},
        BarCase{"Wider", 200, 200, 280, {true, false, 239, 160, 0, 0}},
        BarCase{"Both", 200, 100, 280, {true, true, 239, 144, 119, 64}},
        BarCase{"TheHorizontalBarTakesTheRoomOfTheLastRows", 300, 150, 320, {true, true, 279, 260, 119, 114}},
        BarCase{"NoRoomBesideTheFixedCells", 40, 20, 280, {}},
        BarCase{"NoRoomBelowTheFixedRows", 300, 20, 600, {}}));

TEST(GridGeometry, ResizeAreasLieOnlyAlongHeaderBorders) {
    const GridLayout view = MakeLayout(Table(), 0, 0, 200, 100);
    const struct {
        CPoint p;
        bool column, row;
    } cases[] = {
        {{42, 5}, true, false},   // the left border of column 1
        {{2, 5}, false, false},   // the left border of column 0 is no border
        {{37, 5}, false, false},  // three pixels from column 0's right border: outside the range
        {{38, 5}, true, false},   // two pixels from it
        {{60, 5}, false, false},  // the middle of a header cell
        {{42, 30}, false, false}, // below the header row
        {{5, 22}, false, true},   // the top border of row 2 (row 1 is hidden)
        {{5, 2}, false, false},   // the top border of row 0 is no border
        {{5, 18}, false, true},   // the bottom border of row 0
        {{50, 22}, false, false}, // right of the fixed column
        {{5, 500}, false, false}, // no cell
        {{-2, -2}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OverColumnResizeArea(view, c.p, 3), c.column) << "column area at " << c.p.x << "," << c.p.y;
        EXPECT_EQ(OverRowResizeArea(view, c.p, 3), c.row) << "row area at " << c.p.x << "," << c.p.y;
    }
}

// Non-fixed columns start at 0 (1), 50 (2, hidden), 50 (3), 110 (4), 170 (5) and end at 240; rows at
// 0 (1, hidden), 0 (2), 30 (3), 55 (4), 80 (5) and end at 120. The last positions are those of a room
// narrower than the last line (40 pixels of columns, 20 of rows), so the view stops inside it.
TEST(GridGeometry, AnArrowStepMovesTheViewByOneShownLine) {
    const struct {
        bool rows;
        int pos, lastPos;
        bool forward;
        int want;
    } cases[] = {
        {false, 0, 200, true, 50},     {false, 50, 200, true, 110}, // over the hidden column 2
        {false, 170, 200, true, 200},  {false, 200, 200, true, 200},
        {false, 20, 200, true, 110}, // a thumb left the view at column 3: column 4 comes next
        {false, 200, 200, false, 170}, {false, 110, 200, false, 50},
        {false, 60, 200, false, 50},   {false, 20, 200, false, 0},
        {false, 0, 200, false, 0},     {true, 0, 100, true, 30},
        {true, 80, 100, true, 100},    {true, 100, 100, false, 80},
        {true, 30, 100, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineStepPosition(Table(), c.rows, c.pos, c.lastPos, c.forward), c.want)
            << (c.rows ? "rows" : "columns") << " from " << c.pos << (c.forward ? " forward" : " back");
}

TEST(GridGeometry, ArrowStepsBackRetraceTheStepsForwardToZero) {
    // The short message page's drafts: a numbers column fixed beside one draft column wider than
    // the room, so the bar's whole travel lies inside that one column.
    GridTable drafts;
    drafts.SetColumnCount(2, 0, nullptr, nullptr);
    drafts.SetRowCount(26, 16, nullptr, nullptr);
    drafts.SetColumnWidth(0, 50);
    drafts.SetColumnWidth(1, 520);
    drafts.SetFixedColumnCount(1);
    drafts.SetFixedRowCount(1);
    const struct {
        const char* name;
        const GridTable& table;
        bool rows;
        int lastPos;
    } walks[] = {
        {"columns", Table(), false, 200},        {"rows", Table(), true, 100},
        {"columns that fit", Table(), false, 0}, {"drafts", drafts, false, 2},
        {"draft rows", drafts, true, 250},
    };
    for (const auto& w : walks) {
        SCOPED_TRACE(w.name);
        std::vector<int> forward = {0};
        for (int pos = 0;;) {
            const int next = LineStepPosition(w.table, w.rows, pos, w.lastPos, true);
            if (next == pos)
                break;
            ASSERT_GT(next, pos);
            forward.push_back(pos = next);
        }
        EXPECT_EQ(forward.back(), w.lastPos);
        std::vector<int> back = {forward.back()};
        for (int pos = forward.back(); pos > 0;) {
            pos = LineStepPosition(w.table, w.rows, pos, w.lastPos, false);
            ASSERT_LT(pos, back.back());
            back.push_back(pos);
        }
        EXPECT_EQ(back, std::vector<int>(forward.rbegin(), forward.rend()));
    }
}

TEST(GridTable, AStableOrderKeepsEqualRowsAndStaysAPermutationWhateverTheCompareSays) {
    const std::vector<int> keys = {3, 1, 3, 1, 2};
    const std::vector<int> order =
        StableRowOrder(10, 5, [&](int a, int b) { return keys[a - 10] < keys[b - 10]; });
    EXPECT_EQ(order, (std::vector<int>{11, 13, 14, 10, 12}));
    int calls = 0;
    std::vector<int> odd = StableRowOrder(0, 33, [&](int, int) { return ++calls % 3 == 0; });
    std::sort(odd.begin(), odd.end());
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(odd[i], i);
    EXPECT_TRUE(StableRowOrder(0, 0, nullptr).empty());
}
