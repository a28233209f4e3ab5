// The grid as a table, without a window: defaults, counts and what they do to cells, states, focus and
// selection, item accessors out of range, the modified marking, sizes and sorting.
#include "grid_fixture.h"

#include <climits>

using namespace gridtest;
using namespace grid;

namespace {

// Sets the plain counts before the fixed ones, so the fixed counts land inside a table that
// already has its rows and columns. A fixed count larger than the plain count grows the table
// instead, as the FixedRowsGrownPastTheRowCount case shows.
void MakeTable(CGridCtrl& g, int rows, int cols, int fixedRows, int fixedCols) {
    g.SetColumnCount(cols);
    g.SetRowCount(rows);
    g.SetFixedColumnCount(fixedCols);
    g.SetFixedRowCount(fixedRows);
}

} // namespace

// Checks a grid that has never been given counts or a window. Every flag, colour and mode it reads
// is the value the constructor leaves behind.
TEST(GridDefaults, ANewGridHasTheDocumentedFieldsAndDefaultCells) {
    CGridCtrl g;
    EXPECT_EQ(g.GetRowCount(), 0);
    EXPECT_EQ(g.GetColumnCount(), 0);
    EXPECT_EQ(g.GetFixedRowCount(), 0);
    EXPECT_EQ(g.GetFixedColumnCount(), 0);
    EXPECT_EQ(g.GetGridLineColor(), 0xC0C0C0u);
    EXPECT_EQ(g.GetGridLines(), CGridCtrl::GVL_BOTH);
    EXPECT_EQ(g.GetGridBkColor(), SysColor(COLOR_3DSHADOW));
    EXPECT_TRUE(g.IsEditable());
    EXPECT_FALSE(g.GetDragAndDrop());
    EXPECT_FALSE(g.GetListMode());
    EXPECT_FALSE(g.GetSingleRowSelection());
    EXPECT_FALSE(g.GetSingleColSelection());
    EXPECT_TRUE(g.IsDrawingAllowed());
    EXPECT_TRUE(g.IsSelectable());
    EXPECT_TRUE(g.GetFixedRowSelection());
    EXPECT_TRUE(g.GetFixedColumnSelection());
    EXPECT_FALSE(g.GetHeaderSort());
    EXPECT_TRUE(g.GetHandleTabKey());
    EXPECT_TRUE(g.GetDoubleBuffering());
    EXPECT_TRUE(g.GetTitleTips());
    EXPECT_EQ(g.GetScrollBarState(), 0u);
    EXPECT_TRUE(g.GetColumnMayShrinkToZero());
    EXPECT_TRUE(g.GetRowMayShrinkToZero());
    EXPECT_TRUE(g.GetRowResize());
    EXPECT_TRUE(g.GetColumnResize());
    EXPECT_TRUE(g.GetTrackFocusCell());
    EXPECT_TRUE(g.GetFrameFocusCell());
    EXPECT_EQ(g.GetAutoSizeStyle(), 3u);
    EXPECT_FALSE(g.GetTabLeavesGrid());
    EXPECT_FALSE(g.GetSelectFixedColumns());
    EXPECT_EQ(g.GetSortColumn(), -1);
    EXPECT_TRUE(g.GetSortAscending());
    EXPECT_EQ(g.GetCompareFunction(), nullptr);
    // (-1, -1) is the no-focus value that the later tests also expect after focus has been lost.
    EXPECT_EQ(g.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(g.GetMouseMode(), CGridCtrl::MouseNothing);
    // The wheel step follows the application-wide setting rather than a constant, so this
    // expectation holds on any desktop configuration.
    EXPECT_EQ(g.GetWheelLines(), static_cast<UINT>(QApplication::wheelScrollLines()));
    EXPECT_FALSE(g.GetModified());
    // No window is ever created here, so the model tests in this file run without one.
    EXPECT_EQ(g.GetSafeHwnd(), nullptr);

    // The four default cells: normal in the window colours, the fixed ones on the 3D face, all with
    // the default format, read-only, and a font of their own.
    struct Kind {
        // Says which of the four default cells to fetch, and the background that default cell must
        // have.
        bool fixedRow, fixedCol;
        COLORREF back;
    };
    // Collects the four pointers so the check after the loop can prove they are four separate
    // objects.
    CGridDefaultCell* seen[4] = {};
    int i = 0;
    for (const Kind& k :
         {Kind{false, false, SysColor(COLOR_WINDOW)}, Kind{false, true, SysColor(COLOR_3DFACE)},
          Kind{true, false, SysColor(COLOR_3DFACE)}, Kind{true, true, SysColor(COLOR_3DFACE)}}) {
        SCOPED_TRACE(testing::Message() << "fixed row " << k.fixedRow << ", fixed column " << k.fixedCol);
        // The cast must succeed for every combination. ASSERT_NE returns from the whole test, so a
        // failure here also skips the remaining kinds.
        auto* def = dynamic_cast<CGridDefaultCell*>(g.GetDefaultCell(k.fixedRow, k.fixedCol));
        ASSERT_NE(def, nullptr);
        seen[i++] = def;
        EXPECT_EQ(def->GetBackClr(), k.back);
        EXPECT_EQ(def->GetTextClr(), SysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(def->GetFormat(), 0x8824u);
        EXPECT_TRUE(def->IsReadOnly());
        // Each default cell points back at the grid that owns it.
        EXPECT_EQ(def->GetGrid(), &g);
        EXPECT_NE(def->GetFont(), nullptr);
    }
    // A set of size 4 means no two of the row/column combinations share one default-cell object,
    // so changing one default cannot leak into another.
    EXPECT_EQ(std::set<CGridDefaultCell*>(seen, seen + 4).size(), 4u);
}

// The message page's set-up: column and row counts, then one fixed column and one fixed row.
TEST(GridCounts, ThePagesSetUpGivesFixedBitsHeightsAndWidthsFromTheDefaultCells) {
    CGridCtrl g;
    ASSERT_TRUE(g.SetColumnCount(2));
    ASSERT_TRUE(g.SetRowCount(26));
    ASSERT_TRUE(g.SetFixedColumnCount(1));
    ASSERT_TRUE(g.SetFixedRowCount(1));
    auto* normal = dynamic_cast<CGridDefaultCell*>(g.GetDefaultCell(false, false));
    auto* fixedCol = dynamic_cast<CGridDefaultCell*>(g.GetDefaultCell(false, true));
    // Every row, the fixed row 0 included, starts at the normal default cell's height.
    for (int r = 0; r < 26; ++r) {
        EXPECT_EQ(g.GetRowHeight(r), normal->GetHeight()) << "row " << r;
        for (int c = 0; c < 2; ++c) {
            // The expected state is built from the position. Column 0 adds the fixed and
            // fixed-column bits, row 0 adds the fixed and fixed-row bits. So (0,0) carries all
            // three, (0,1) only fixed and fixed-row, and (5,1) none.
            UINT want = 0;
            if (c == 0)
                want |= kCellFixed | kCellFixedCol;
            if (r == 0)
                want |= kCellFixed | kCellFixedRow;
            EXPECT_EQ(g.GetItemState(r, c), want) << "cell " << r << "," << c;
            EXPECT_EQ(g.GetCell(r, c)->GetGrid(), &g);
        }
    }
    // Both columns, the non-fixed column 1 included, take their width from the fixed-column
    // default cell, not from the normal one.
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(g.GetColumnWidth(c), fixedCol->GetWidth());
    EXPECT_EQ(g.GetFixedRowHeight(), normal->GetHeight());
    // The virtual sizes are plain sums. With a default height h, the 26 rows give 26h, and the two
    // columns give twice the fixed-column width.
    EXPECT_EQ(g.GetVirtualHeight(), 26L * normal->GetHeight());
    EXPECT_EQ(g.GetVirtualWidth(), 2L * fixedCol->GetWidth());
    // Changing the counts marks the grid modified, unlike the no-op calls in the next test.
    EXPECT_TRUE(g.GetModified());
    // A new cell takes its format from its default cell.
    EXPECT_EQ(g.GetCell(5, 1)->GetFormat(), 0x8824u);
}

// Setting a count to the value it already has succeeds without marking the grid. Negative counts
// fail and leave both the counts and the modified mark as they were.
TEST(GridCounts, SettingTheCurrentCountChangesNothingAndMarksNothing) {
    CGridCtrl g;
    EXPECT_TRUE(g.SetRowCount(0));
    EXPECT_TRUE(g.SetColumnCount(0));
    EXPECT_TRUE(g.SetFixedRowCount(0));
    EXPECT_FALSE(g.GetModified());
    EXPECT_FALSE(g.SetRowCount(-1));
    EXPECT_FALSE(g.SetColumnCount(-3));
    EXPECT_FALSE(g.SetFixedRowCount(-1));
    EXPECT_FALSE(g.SetFixedColumnCount(-1));
    EXPECT_FALSE(g.GetModified());
    EXPECT_EQ(g.GetRowCount(), 0);
}

// What shrinking or growing counts does to the fixed counts, the focus cell and the selection.
struct CountCase {
    // Printed by PrintTo, so a failing parameter shows this name instead of a byte dump.
    const char* name;
    // Fixed counts applied to the 10-row, 6-column table before the change.
    int fixedRows, fixedCols;
    CCellID focus;
    // Given as (first row, first column, last row, last column), both corners inclusive.
    CCellRange selection;
    // The one call whose effects the case checks.
    std::function<void(CGridCtrl&)> change;
    int wantRows, wantCols, wantFixedRows, wantFixedCols;
    CCellID wantFocus;
    // Number of cells still carrying the selected bit after the change.
    int wantSelected;
};
// Lets gtest name each parameter by its case name.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class GridCountChange : public ::testing::TestWithParam<CountCase> {};

TEST_P(GridCountChange, KeepsFocusAndSelectionOnlyWhereCellsRemain) {
    const CountCase& c = GetParam();
    CGridCtrl g;
    MakeTable(g, 10, 6, c.fixedRows, c.fixedCols);
    // The focus is placed before the selection. Both are then checked against what survives the
    // change.
    g.SetFocusCell(c.focus);
    g.SetSelectedRange(c.selection);
    c.change(g);
    EXPECT_EQ(g.GetRowCount(), c.wantRows);
    EXPECT_EQ(g.GetColumnCount(), c.wantCols);
    EXPECT_EQ(g.GetFixedRowCount(), c.wantFixedRows);
    EXPECT_EQ(g.GetFixedColumnCount(), c.wantFixedCols);
    EXPECT_EQ(g.GetFocusCell(), c.wantFocus);
    EXPECT_EQ(g.GetSelectedCount(), c.wantSelected);
    // Whatever is still selected lies inside the grid and carries the bit.
    for (const CCellID& id : g.GetSelectedCells()) {
        EXPECT_TRUE(g.IsValid(id));
        EXPECT_TRUE(g.GetItemState(id.row, id.col) & kCellSelected);
    }
    // An empty selection is reported as an inverted range: minimum at (row count, column count),
    // maximum at (-1, -1). Such a range is never valid.
    const CCellRange range = g.GetSelectedCellRange();
    if (c.wantSelected == 0) {
        EXPECT_EQ(range, CCellRange(g.GetRowCount(), g.GetColumnCount(), -1, -1));
    } else
        EXPECT_TRUE(g.IsValid(range));
}

// Worked cases, all on 10 rows by 6 columns. In the first, rows 6..9 by columns 1..3 shrink to row
// 6 only, leaving 3 cells, and the focus on row 8 is dropped. In the second, columns 4..5 vanish
// entirely while focus (2,2) survives. Three fixed rows clamp to 2 when only 2 rows remain. Zero
// columns clamp the fixed columns to 0. Twelve fixed rows grow the table to 12 rows. Any
// fixed-count change clears the focus and the selection even when those cells still exist.
INSTANTIATE_TEST_SUITE_P(Cases, GridCountChange,
                         ::testing::Values(CountCase{"RowsShrunkUnderTheFocusAndPartOfTheSelection",
                                                     1,
                                                     1,
                                                     {8, 2},
                                                     {6, 1, 9, 3},
                                                     [](CGridCtrl& g) { g.SetRowCount(7); },
                                                     7,
                                                     6,
                                                     1,
                                                     1,
                                                     {-1, -1},
                                                     3},
                                           CountCase{"ColumnsShrunkUnderTheWholeSelection",
                                                     1,
                                                     1,
                                                     {2, 2},
                                                     {2, 4, 3, 5},
                                                     [](CGridCtrl& g) { g.SetColumnCount(4); },
                                                     10,
                                                     4,
                                                     1,
                                                     1,
                                                     {2, 2},
                                                     0},
                                           CountCase{"RowsShrunkBelowTheFixedCount",
                                                     3,
                                                     1,
                                                     {5, 1},
                                                     {4, 1, 5, 2},
                                                     [](CGridCtrl& g) { g.SetRowCount(2); },
                                                     2,
                                                     6,
                                                     2,
                                                     1,
                                                     {-1, -1},
                                                     0},
                                           CountCase{"ColumnsShrunkToNothing",
                                                     1,
                                                     2,
                                                     {3, 3},
                                                     {1, 2, 9, 5},
                                                     [](CGridCtrl& g) { g.SetColumnCount(0); },
                                                     10,
                                                     0,
                                                     1,
                                                     0,
                                                     {-1, -1},
                                                     0},
                                           CountCase{"RowsGrownKeepEverything",
                                                     1,
                                                     1,
                                                     {3, 3},
                                                     {2, 2, 3, 3},
                                                     [](CGridCtrl& g) { g.SetRowCount(20); },
                                                     20,
                                                     6,
                                                     1,
                                                     1,
                                                     {3, 3},
                                                     4},
                                           CountCase{
                                               "FixedRowsGrownPastTheRowCountAddRowsAndResetTheSelection",
                                               1,
                                               1,
                                               {3, 3},
                                               {2, 2, 3, 3},
                                               [](CGridCtrl& g) { g.SetFixedRowCount(12); },
                                               12,
                                               6,
                                               12,
                                               1,
                                               {-1, -1},
                                               0},
                                           CountCase{"FixedColumnsChangedResetTheSelection",
                                                     1,
                                                     1,
                                                     {3, 3},
                                                     {2, 2, 3, 3},
                                                     [](CGridCtrl& g) { g.SetFixedColumnCount(2); },
                                                     10,
                                                     6,
                                                     1,
                                                     2,
                                                     {-1, -1},
                                                     0},
                                           CountCase{"DeleteAllItemsEmptiesEverything",
                                                     1,
                                                     1,
                                                     {3, 3},
                                                     {2, 2, 3, 3},
                                                     [](CGridCtrl& g) { g.DeleteAllItems(); },
                                                     0,
                                                     0,
                                                     0,
                                                     0,
                                                     {-1, -1},
                                                     0}));

// A focus cell that the fixed rows or columns grow over is no longer marked focused, either way.
TEST(GridCounts, TheFocusCellTheFixedAreaGrowsOverLosesItsMark) {
    // Runs the same scenario once for fixed rows and once for fixed columns.
    for (const bool columns : {false, true}) {
        SCOPED_TRACE(columns ? "columns" : "rows");
        CGridCtrl g;
        // With one fixed row and column, cell (2,2) is a data cell. Raising either fixed count to
        // 3 covers index 2.
        MakeTable(g, 6, 6, 1, 1);
        g.SetFocusCell(2, 2);
        ASSERT_TRUE(g.GetItemState(2, 2) & kCellFocused);
        ASSERT_TRUE(columns ? g.SetFixedColumnCount(3) : g.SetFixedRowCount(3));
        EXPECT_FALSE(g.GetItemState(2, 2) & kCellFocused);
        EXPECT_FALSE(g.GetFocusCell().IsValid());
    }
}

TEST(GridCounts, GrowingFixedRowsResetsColoursShrinkingKeepsThemInFixedColumns) {
    CGridCtrl g;
    MakeTable(g, 6, 4, 1, 1);
    // Colours every cell, so the test can see which cells get reset and which keep their colours.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            g.SetItemBkColour(r, c, RGB(1, 2, 3));
            g.SetItemFgColour(r, c, RGB(4, 5, 6));
        }
    // Growing from 1 to 3 fixed rows turns rows 1 and 2 into fixed rows. Their colours return to
    // CLR_DEFAULT in every column, column 0 included. Row 3 stays a data row and keeps its colour.
    ASSERT_TRUE(g.SetFixedRowCount(3));
    for (int c = 0; c < 4; ++c) {
        for (int r : {1, 2}) {
            EXPECT_EQ(g.GetCell(r, c)->GetBackClr(), CLR_DEFAULT) << r << "," << c;
            EXPECT_EQ(g.GetCell(r, c)->GetTextClr(), CLR_DEFAULT) << r << "," << c;
            EXPECT_TRUE(g.GetItemState(r, c) & kCellFixedRow);
        }
        EXPECT_EQ(g.GetCell(3, c)->GetBackClr(), RGB(1, 2, 3));
    }
    // Cell (2,0) now lies in both a fixed row and the fixed column, so it carries all three fixed
    // bits.
    EXPECT_EQ(g.GetItemState(2, 0), UINT(kCellFixed | kCellFixedRow | kCellFixedCol));

    // Gives row 2 a second colour, so the shrink below can show which of its cells keep it.
    for (int c = 0; c < 4; ++c)
        g.SetItemBkColour(2, c, RGB(7, 8, 9));
    ASSERT_TRUE(g.SetFixedRowCount(2));
    // Row 2 is no longer fixed: its fixed-column cell keeps its colour and stays fixed (column), the
    // others lose both bits and their colours.
    EXPECT_EQ(g.GetItemState(2, 0), UINT(kCellFixed | kCellFixedCol));
    EXPECT_EQ(g.GetCell(2, 0)->GetBackClr(), RGB(7, 8, 9));
    for (int c = 1; c < 4; ++c) {
        EXPECT_EQ(g.GetItemState(2, c), 0u) << c;
        EXPECT_EQ(g.GetCell(2, c)->GetBackClr(), CLR_DEFAULT) << c;
    }
}

TEST(GridCounts, ShrinkingFixedColumnsKeepsTheFixedRowBitAndColoursOfHeaderCells) {
    CGridCtrl g;
    // Two fixed columns, so that column 1 is the one released by the shrink.
    MakeTable(g, 5, 5, 1, 2);
    for (int r = 0; r < 5; ++r)
        g.SetItemBkColour(r, 1, RGB(7, 8, 9));
    ASSERT_TRUE(g.SetFixedColumnCount(1));
    // The header cell (0,1) is still in a fixed row. It keeps the fixed and fixed-row bits and its
    // colour. Only the fixed-column bit goes.
    EXPECT_EQ(g.GetItemState(0, 1), UINT(kCellFixed | kCellFixedRow));
    EXPECT_EQ(g.GetCell(0, 1)->GetBackClr(), RGB(7, 8, 9));
    // Rows 1 to 4 of column 1 become plain data cells: no state bits and the default colour.
    for (int r = 1; r < 5; ++r) {
        EXPECT_EQ(g.GetItemState(r, 1), 0u) << r;
        EXPECT_EQ(g.GetCell(r, 1)->GetBackClr(), CLR_DEFAULT) << r;
    }
    // Column 0 stays fixed and is untouched.
    EXPECT_EQ(g.GetItemState(3, 0), UINT(kCellFixed | kCellFixedCol));
}

// Every accessor given a position outside the grid answers its empty result and changes nothing.
TEST(GridItems, PositionsOutsideTheGridGiveEmptyResultsAndChangeNothing) {
    CGridCtrl g;
    MakeTable(g, 4, 3, 1, 1);
    // A known text that must survive every out-of-range write below.
    g.SetItemText(1, 1, "kept");
    const struct {
        int row, col;
    } outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-5, -5}, {INT_MAX, 1}, {1, INT_MIN}, {4, 3}};
    for (const auto& p : outside) {
        SCOPED_TRACE(testing::Message() << "(" << p.row << "," << p.col << ")");
        EXPECT_EQ(g.GetCell(p.row, p.col), nullptr);
        EXPECT_EQ(g.GetItemText(p.row, p.col), "");
        EXPECT_EQ(g.GetItemState(p.row, p.col), 0u);
        EXPECT_EQ(g.GetItemData(p.row, p.col), 0);
        EXPECT_FALSE(g.SetItemText(p.row, p.col, "x"));
        EXPECT_FALSE(g.SetItemState(p.row, p.col, kCellSelected));
        EXPECT_FALSE(g.SetItemData(p.row, p.col, 5));
        EXPECT_FALSE(g.IsCellEditable(p.row, p.col));
        EXPECT_FALSE(g.IsCellSelected(p.row, p.col));
        EXPECT_FALSE(g.IsValid(p.row, p.col));
        EXPECT_FALSE(g.RedrawCell(p.row, p.col));
        // A negative index given to SetModified has its own meaning, tested further down, so
        // negatives are swapped for 99 to keep this an out-of-range cell. These calls return
        // nothing. The checks after the loop show they left the text, focus and selection alone.
        g.SetModified(p.row >= 0 ? p.row : 99, p.col >= 0 ? p.col : 99);
        g.ValidateAndModifyCellContents(p.row, p.col, "x");
        g.SetFocusCell(p.row == -1 ? -7 : p.row, p.col);
        g.SetSelectedRange(p.row, p.col, p.row, p.col);
    }
    // Row 4 equals the row count and is the first row out of range. The height getter answers -1
    // for every bad row.
    for (int i : {-1, 4, INT_MAX, INT_MIN}) {
        EXPECT_EQ(g.GetRowHeight(i), -1);
        EXPECT_FALSE(g.SetRowHeight(i, 5));
        EXPECT_FALSE(g.AutoSizeRow(i));
    }
    // Column 3 equals the column count. Sorting on a bad column fails and leaves the sort column
    // at -1.
    for (int i : {-1, 3, INT_MAX}) {
        EXPECT_EQ(g.GetColumnWidth(i), -1);
        EXPECT_FALSE(g.SetColumnWidth(i, 5));
        EXPECT_FALSE(g.AutoSizeColumn(i));
        EXPECT_FALSE(g.SortItems(i, true));
    }
    // A negative size is refused even for a row or column that exists.
    EXPECT_FALSE(g.SetRowHeight(1, -1));
    EXPECT_FALSE(g.SetColumnWidth(1, -2));
    EXPECT_EQ(g.GetItemText(1, 1), "kept");
    EXPECT_EQ(g.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(g.GetSelectedCount(), 0);
    EXPECT_EQ(g.GetSortColumn(), -1);
}

TEST(GridItems, TextStateAndModifiedMarks) {
    CGridCtrl g;
    MakeTable(g, 3, 3, 1, 1);
    // Setting text through the grid marks that cell modified as well as storing it.
    ASSERT_TRUE(g.SetItemText(1, 2, cp::A("短信").c_str()));
    EXPECT_EQ(g.GetItemText(1, 2), cp::A("短信"));
    EXPECT_TRUE(g.GetItemState(1, 2) & kCellModified);
    // A null text is accepted and reads back as empty.
    ASSERT_TRUE(g.SetItemText(2, 2, nullptr));
    EXPECT_EQ(g.GetItemText(2, 2), "");

    // A negative row or column marks only the grid and clears the sort column.
    CGridCtrl h;
    // A separate grid, so the modified bit left on g's cell cannot hide the check below.
    MakeTable(h, 3, 3, 1, 1);
    // Sorting sets the sort column to 2, which gives SetModified something to clear.
    ASSERT_TRUE(h.SortItems(2, true));
    h.SetModified(-1, -1);
    EXPECT_EQ(h.GetSortColumn(), -1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_FALSE(h.GetItemState(r, c) & kCellModified);
    EXPECT_TRUE(h.GetModified());
    // Marking a cell of the sort column clears it too; another column keeps it.
    ASSERT_TRUE(h.SortItems(2, true));
    // A cell in column 1 is outside the sort column, so column 2 stays the sort column.
    h.SetModified(1, 1);
    EXPECT_EQ(h.GetSortColumn(), 2);
    h.SetModified(1, 2);
    EXPECT_EQ(h.GetSortColumn(), -1);
}

TEST(GridItems, EditableAndSelectedFollowTheGridFlagsAndTheBits) {
    CGridCtrl g;
    MakeTable(g, 3, 3, 1, 1);
    EXPECT_TRUE(g.IsCellEditable(1, 1));
    // The cell's read-only bit alone makes it non-editable while the grid stays editable.
    g.SetItemState(1, 1, kCellReadOnly);
    EXPECT_FALSE(g.IsCellEditable(1, 1));
    EXPECT_TRUE(g.IsCellEditable(2, 2));
    // Turning the grid-wide flag off makes every cell non-editable, whatever its own bits.
    g.SetEditable(false);
    EXPECT_FALSE(g.IsCellEditable(2, 2));

    // Selection is read from the cell's bit. Writing the bit directly counts as selected without
    // any SetSelectedRange call.
    g.SetItemState(2, 2, kCellSelected);
    EXPECT_TRUE(g.IsCellSelected(2, 2));
    EXPECT_EQ(g.GetSelectedCount(), 1);
    // Writing 0 clears the selected bit, so SetItemState replaces the state word rather than
    // adding bits to it.
    g.SetItemState(2, 2, 0);
    EXPECT_FALSE(g.IsCellSelected(2, 2));
    EXPECT_EQ(g.GetSelectedCount(), 0);
}

// ---- sorting ------------------------------------------------------------------------------------------

namespace {
// Rows: key text in column 1, a tag in column 2 telling the rows apart.
void Rows(CGridCtrl& g, const std::vector<const char*>& keys) {
    // One header row plus one row per key, in three columns: fixed column 0, keys in column 1,
    // tags in column 2.
    MakeTable(g, static_cast<int>(keys.size()) + 1, 3, 1, 1);
    g.SetItemText(0, 1, "key");
    for (size_t i = 0; i < keys.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.SetItemText(r, 1, keys[i]);
        // The tag is the key's position in the input, so the sorted order can be traced back to
        // the original rows.
        g.SetItemText(r, 2, std::to_string(i).c_str());
        // Row r gets height 10 + r, so a row that moves shows whether its height moved with it.
        g.SetRowHeight(r, 10 + r);
    }
}
std::vector<std::string> Column(const CGridCtrl& g, int col) {
    std::vector<std::string> out;
    // Starts after the fixed rows, so only the sorted data rows are read.
    for (int r = g.GetFixedRowCount(); r < g.GetRowCount(); ++r)
        out.push_back(g.GetItemText(r, col));
    return out;
}
using Strings = std::vector<std::string>;
} // namespace

TEST(GridSort, EqualRowsKeepTheirOrderBothWays) {
    CGridCtrl g;
    Rows(g, {"b", "a", "b", "a", "c", "a"});
    ASSERT_TRUE(g.SortItems(1, true));
    // Ties keep their input order. The three "a" keys came from inputs 1, 3 and 5 and stay in that
    // order.
    EXPECT_EQ(Column(g, 1), (Strings{"a", "a", "a", "b", "b", "c"}));
    EXPECT_EQ(Column(g, 2), (Strings{"1", "3", "5", "0", "2", "4"}));
    ASSERT_TRUE(g.SortItems(1, false));
    // Descending reverses the keys but not the ties: the "a" rows are still tagged 1, 3, 5, not 5,
    // 3, 1.
    EXPECT_EQ(Column(g, 1), (Strings{"c", "b", "b", "a", "a", "a"}));
    EXPECT_EQ(Column(g, 2), (Strings{"4", "0", "2", "1", "3", "5"}));
    // Heights travel with their rows; the header row stays.
    EXPECT_EQ(g.GetRowHeight(1), 10 + 5);
    EXPECT_EQ(g.GetItemText(0, 1), "key");
    EXPECT_EQ(g.GetSortColumn(), 1);
    EXPECT_FALSE(g.GetSortAscending());
}

TEST(GridSort, NumbersSortByValueTextsByBytes) {
    CGridCtrl g;
    Rows(g, {"10", "9", " 7", "-3", "x"});
    g.SetCompareFunction(&CGridCtrl::CompareItemNumber);
    ASSERT_TRUE(g.SortItems(1, true));
    // The numeric compare reads leading blanks and a sign, and counts "x" as zero, so "x" lands
    // between -3 and 7.
    EXPECT_EQ(Column(g, 1), (Strings{"-3", "x", " 7", "9", "10"}));
    g.SetCompareFunction(nullptr);
    ASSERT_TRUE(g.SortItems(1, true));
    // The byte compare orders by the first differing byte: space before '-' before digits before
    // 'x'. So "10" comes ahead of "9".
    EXPECT_EQ(Column(g, 1), (Strings{" 7", "-3", "10", "9", "x"}));
}

TEST(GridSort, TheNumericCompareSaturatesAndMissingCellsCompareEqual) {
    CGridCell a, b;
    const struct {
        const char *left, *right;
        int want;
    } cases[] = {
        {"99999999999999999999999", "1", 1},
        {"-99999999999999999999999", "-1", -1},
        {"12abc", "12", 0},
        {"abc", "0", 0},
        {"  +5", "5", 0},
        {"99999999999999999999999", "99999999999999999999998", 0},
    };
    for (const auto& c : cases) {
        a.SetText(c.left);
        b.SetText(c.right);
        EXPECT_EQ(CGridCtrl::CompareItemNumber(&a, &b, 0), c.want) << c.left << " vs " << c.right;
    }
    // A missing cell on either side compares equal rather than failing.
    EXPECT_EQ(CGridCtrl::CompareItemNumber(nullptr, &b, 0), 0);
    EXPECT_EQ(CGridCtrl::CompareItemText(&a, nullptr, 0), 0);
    // Byte order puts Chinese (GBK lead bytes 0x81 and up) after ASCII.
    a.SetText(cp::A("中").c_str());
    b.SetText("z");
    EXPECT_GT(CGridCtrl::CompareItemText(&a, &b, 0), 0);
}

TEST(GridSort, SortingResetsFocusAndSelectionAndAnyCompareStaysInsideTheRows) {
    CGridCtrl g;
    // Seven keys, so the tags 0 to 6 must all still be present after the sort.
    Rows(g, {"3", "1", "2", "5", "4", "1", "0"});
    // Focus and selection set before sorting, so the reset that the sort performs can be seen.
    g.SetFocusCell(2, 1);
    g.SetSelectedRange(1, 1, 3, 2);
    // A compare function that answers at random sorts nothing out of the table.
    unsigned seed = 7;
    // The compare contradicts itself from call to call. The sorted tags still form the same seven
    // values, so no row is lost or duplicated.
    ASSERT_TRUE(g.SortItemsWith(
        [](const CGridCellBase*, const CGridCellBase*, LPARAM data) {
            // The LPARAM carries a pointer to the seed, so each call advances the shared state.
            auto* s = reinterpret_cast<unsigned*>(data);
            *s = *s * 1103515245u + 12345u;
            // Maps each step of the seed to -1, 0 or 1.
            return static_cast<int>((*s >> 16) % 3) - 1;
        },
        1, true, reinterpret_cast<LPARAM>(&seed)));
    EXPECT_EQ(g.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(g.GetSelectedCount(), 0);
    std::vector<std::string> tags = Column(g, 2);
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (Strings{"0", "1", "2", "3", "4", "5", "6"}));
}

TEST(GridSizes, AutoSizingOnlyWithAWindowAndNeverShowsHiddenRowsOrColumns) {
    CGridCtrl alone;
    MakeTable(alone, 3, 3, 1, 1);
    // Without a window there is nothing to measure text with, so the width must stay as it was.
    const int before = alone.GetColumnWidth(1);
    alone.AutoSize();
    EXPECT_EQ(alone.GetColumnWidth(1), before);
}

TEST_F(GridTest, AutoSizeFitsTheWidestTextAndLeavesHiddenRowsAndColumnsHidden) {
    Fill(4, 4, 1, 1, 20, 50);
    grid().SetItemText(2, 1, "a much longer text than the others");
    // A zero height or width hides the row or column. AutoSize must leave both at zero.
    grid().SetRowHeight(3, 0);
    grid().SetColumnWidth(2, 0);
    grid().AutoSize();
    EXPECT_EQ(grid().GetRowHeight(3), 0);
    EXPECT_EQ(grid().GetColumnWidth(2), 0);
    // Column 1 grows to exactly the extent of its longest text, the cell in row 2.
    const int wide = static_cast<int>(grid().GetCell(2, 1)->GetCellExtent().cx);
    EXPECT_EQ(grid().GetColumnWidth(1), wide);
    EXPECT_LT(grid().GetColumnWidth(3), wide);
    // The fixed column's cell, one pixel taller than the others, sets the row's height.
    EXPECT_EQ(grid().GetRowHeight(1), static_cast<int>(grid().GetCell(1, 0)->GetCellExtent().cy));
    // A fixed cell needs one pixel more each way than a normal one with the same text.
    grid().SetItemText(0, 3, "2,3");
    grid().SetItemText(2, 3, "2,3");
    const CSize fixedSize = grid().GetCell(0, 3)->GetCellExtent();
    const CSize normalSize = grid().GetCell(2, 3)->GetCellExtent();
    EXPECT_EQ(fixedSize.cx, normalSize.cx + 1);
    EXPECT_EQ(fixedSize.cy, normalSize.cy + 1);
    // The header style measures only the fixed rows.
    grid().SetColumnWidth(2, 50);
    // The header style measures only the fixed rows, so column 1 shrinks back to its header cell
    // and ignores the long text in row 2.
    EXPECT_TRUE(grid().AutoSizeColumn(1, CGridCtrl::GVS_HEADER));
    EXPECT_EQ(grid().GetColumnWidth(1), static_cast<int>(grid().GetCell(0, 1)->GetCellExtent().cx));
}

namespace {
// A cell that counts the requests to end its edit.
class EditingCell : public CGridCell {
public:
    // Shared by every cell the factory makes. The test resets it before counting.
    static inline int ends = 0;
    void EndEdit() override { ++ends; }
};
} // namespace

TEST(GridCounts, AnEditEndsBeforeRowsOrColumnsGoAndBeforeAScroll) {
    RecordingGrid g;
    // The factory must be set before MakeTable, so that every cell it creates is an EditingCell.
    g.SetCellFactory([] { return std::make_unique<EditingCell>(); });
    MakeTable(g, 6, 4, 1, 1);
    g.SetFocusCell(4, 2);
    EditingCell::ends = 0;
    // Growing either count leaves the edit alone.
    g.SetRowCount(8);
    g.SetColumnCount(5);
    EXPECT_EQ(EditingCell::ends, 0);
    // Any shrink ends the edit, even one that keeps the focus cell (4,2) inside the table. The
    // same holds for the column shrink to 3.
    g.SetRowCount(5);
    EXPECT_EQ(EditingCell::ends, 1);
    g.SetColumnCount(3);
    EXPECT_EQ(EditingCell::ends, 2);
    // Each scroll, vertical or horizontal, ends the edit once more, bringing the count from 2 to
    // 4.
    g.OnVScroll(SB_LINEDOWN, 0, nullptr);
    g.OnHScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(EditingCell::ends, 4);
}
