// Focus and selection: the focus cell's clamping and state bit, the selected-cell map, range, row and
// column selection, switching selection off, and changing a cell's text with notifications.
#include "grid_fixture.h"

using namespace gridtest;
using namespace grid;

namespace {

// Sets both totals before either fixed count.
void MakeTable(CGridCtrl& g, int rows, int cols, int fixedRows, int fixedCols) {
    g.SetColumnCount(cols);
    g.SetRowCount(rows);
    g.SetFixedColumnCount(fixedCols);
    g.SetFixedRowCount(fixedRows);
}

// Copies the selected cells in the map's own order; the tests compare them with lists ordered by
// row, then column.
std::vector<CCellID> Selected(const CGridCtrl& g) {
    return {g.GetSelectedCells().begin(), g.GetSelectedCells().end()};
}

} // namespace

// In a 5x5 grid with one fixed row and column, a fixed coordinate moves to the first non-fixed
// one: (0,0) gives (1,1) and (3,0) gives (3,1). A coordinate that is negative or past index 4
// gives no focus, (-1,-1).
TEST(GridFocus, TheFocusNeverLandsInTheFixedAreaAndCarriesTheFocusedBit) {
    const struct {
        int row, col;
        CCellID want;
    } cases[] = {
        {0, 0, {1, 1}},    {3, 0, {3, 1}},   {0, 3, {1, 3}},   {4, 4, {4, 4}},    {-1, -1, {-1, -1}},
        {-1, 2, {-1, -1}}, {5, 1, {-1, -1}}, {1, 5, {-1, -1}}, {-9, 2, {-1, -1}},
    };
    for (const auto& c : cases) {
        CGridCtrl g;
        MakeTable(g, 5, 5, 1, 1);
        // Each case has a new grid, so the focus returned as the previous one is always (-1,-1).
        const CCellID previous = g.SetFocusCell(c.row, c.col);
        EXPECT_EQ(previous, CCellID(-1, -1));
        EXPECT_EQ(g.GetFocusCell(), c.want) << "SetFocusCell(" << c.row << "," << c.col << ")";
        // The focused bit is checked only where a focus cell was set.
        if (g.IsValid(c.want)) {
            EXPECT_TRUE(g.GetItemState(c.want.row, c.want.col) & kCellFocused);
        }
    }
    CGridCtrl g;
    MakeTable(g, 5, 5, 1, 1);
    g.SetFocusCell(2, 2);
    // Moving the focus returns the old cell and moves the kCellFocused bit from (2,2) to (3,3).
    EXPECT_EQ(g.SetFocusCell(3, 3), CCellID(2, 2));
    EXPECT_FALSE(g.GetItemState(2, 2) & kCellFocused);
    EXPECT_TRUE(g.GetItemState(3, 3) & kCellFocused);
    // Outside the grid: nothing changes, not even the old focus cell's bit.
    EXPECT_EQ(g.SetFocusCell(9, 9), CCellID(3, 3));
    EXPECT_EQ(g.GetFocusCell(), CCellID(3, 3));
    EXPECT_TRUE(g.GetItemState(3, 3) & kCellFocused);
    // A grid with only fixed rows has no cell to focus.
    CGridCtrl headers;
    // One row, and it is fixed: row 0 would move to row 1, which does not exist.
    MakeTable(headers, 1, 3, 1, 1);
    headers.SetFocusCell(0, 1);
    EXPECT_EQ(headers.GetFocusCell(), CCellID(-1, -1));
}

TEST_F(GridTest, MovingTheFocusRepaintsTheHeadersOfTheRowAndColumnThatChanged) {
    Fill(6, 6, 1, 1, 20, 50);
    grid().SetFocusCell(2, 2);
    // GetCellRect gives inclusive edges, such as (0,0,49,19) for a 50x20 cell, so each edge is
    // widened by one pixel to match a repainted rectangle.
    auto headerRect = [&](int row, int col) {
        CRect r;
        grid().GetCellRect(row, col, &r);
        return CRect(r.left, r.top, r.right + 1, r.bottom + 1);
    };
    auto repainted = [&](int row, int col) {
        const CRect want = headerRect(row, col);
        for (const CRect& r : grid().invalidated)
            if (r == want)
                return true;
        return false;
    };
    grid().invalidated.clear();
    // Only the column changes, 2 to 4: both column headers repaint, and row 2's header does not.
    // The old and new focus cells also repaint.
    grid().SetFocusCell(2, 4); // same row, new column
    EXPECT_TRUE(repainted(0, 2));
    EXPECT_TRUE(repainted(0, 4));
    EXPECT_FALSE(repainted(2, 0));
    EXPECT_TRUE(repainted(2, 2));
    EXPECT_TRUE(repainted(2, 4));

    grid().invalidated.clear();
    // Only the row changes, 2 to 5: row headers 2 and 5 repaint, and column 4's header does not.
    grid().SetFocusCell(5, 4); // same column, new row
    EXPECT_TRUE(repainted(2, 0));
    EXPECT_TRUE(repainted(5, 0));
    EXPECT_FALSE(repainted(0, 4));

    // With focus tracking off, moving the focus repaints no header.
    grid().SetTrackFocusCell(false);
    grid().invalidated.clear();
    grid().SetFocusCell(1, 1);
    EXPECT_FALSE(repainted(5, 0));
    EXPECT_FALSE(repainted(0, 1));
}

TEST(GridSelection, RangesAreClippedToTheNonFixedAreaAndReplaceTheSelection) {
    CGridCtrl g;
    MakeTable(g, 6, 5, 1, 1);
    // Row 0 and column 0 are fixed, so (0,0)-(2,2) is clipped to (1,1)-(2,2), which is four cells.
    g.SetSelectedRange(0, 0, 2, 2);
    EXPECT_EQ(Selected(g), (std::vector<CCellID>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(g.GetSelectedCellRange(), CCellRange(1, 1, 2, 2));
    for (const CCellID& id : Selected(g))
        EXPECT_TRUE(g.GetItemState(id.row, id.col) & kCellSelected);

    // The new range replaces the old one and clears (1,1)'s selected bit.
    g.SetSelectedRange(4, 3, 5, 3);
    EXPECT_EQ(Selected(g), (std::vector<CCellID>{{4, 3}, {5, 3}}));
    EXPECT_FALSE(g.GetItemState(1, 1) & kCellSelected);

    // Deselecting a range leaves the rest.
    g.SetSelectedRange(1, 1, 5, 4);
    // Rows 2-3 leave the 5x4 selection: 20 - 8 = 12 cells stay.
    g.SetSelectedRange(2, 1, 3, 4, false, false);
    EXPECT_EQ(g.GetSelectedCount(), 5 * 4 - 2 * 4);
    EXPECT_TRUE(g.IsCellSelected(1, 2));
    EXPECT_FALSE(g.IsCellSelected(2, 2));

    // (-1,-1,-1,-1) deselects everything and selects nothing; so does a range past the grid.
    g.SetSelectedRange(-1, -1, -1, -1);
    EXPECT_EQ(g.GetSelectedCount(), 0);
    // An empty selection reports the row and column counts as its start and -1 as its end.
    EXPECT_EQ(g.GetSelectedCellRange(), CCellRange(6, 5, -1, -1));
    g.SetSelectedRange(1, 1, 2, 2);
    // Row 6 is past the last row, 5, so nothing is selected, and the cells selected before are
    // cleared too.
    g.SetSelectedRange(1, 1, 6, 2);
    EXPECT_EQ(g.GetSelectedCount(), 0);

    // With fixed columns selectable, the columns are not clipped.
    g.SetSelectFixedColumns(true);
    // Only the columns go unclipped: row 0 is still dropped, so row 1's cells in columns 0 and 1
    // are selected.
    g.SetSelectedRange(0, 0, 1, 1);
    EXPECT_EQ(Selected(g), (std::vector<CCellID>{{1, 0}, {1, 1}}));
}

// The map is keyed on the whole (row, column) pair: cells whose packed 16-bit keys would collide are
// two entries.
TEST(GridSelection, CellsAreKeptApartBeyondSixteenBitRowsAndColumns) {
    CGridCtrl g;
    // With no fixed rows or columns, any cell can be selected; 65537 rows make row 65536 exist.
    MakeTable(g, 65537, 2, 0, 0);
    g.SetItemState(0, 1, kCellSelected);
    g.SetItemState(65536, 0, kCellSelected);
    EXPECT_EQ(Selected(g), (std::vector<CCellID>{{0, 1}, {65536, 0}}));
    // Clearing the state removes only that entry, and the range shrinks to the cell that is left.
    g.SetItemState(65536, 0, 0);
    EXPECT_EQ(Selected(g), (std::vector<CCellID>{{0, 1}}));
    EXPECT_EQ(g.GetSelectedCellRange(), CCellRange(0, 1, 0, 1));
}

TEST(GridSelection, RowsColumnsAndCellsExtendFromTheSelectionStart) {
    struct Case {
        const char* name;
        std::function<void(CGridCtrl&)> select;
        int count;
        CCellRange range;
    };
    // Each case starts from (2,2). Cells to (4,3) give 3 rows x 2 columns = 6. Rows 2-4 span
    // columns 1-4, giving 12. Columns 2-3 span rows 1-5, giving 10.
    const Case cases[] = {
        {"cells",
         [](CGridCtrl& h) {
             h.SelectCells({4, 3});
         },
         6,
         {2, 2, 4, 3}},
        {"rows",
         [](CGridCtrl& h) {
             h.SelectRows({4, 3});
         },
         3 * 4,
         {2, 1, 4, 4}},
        {"columns",
         [](CGridCtrl& h) {
             h.SelectColumns({4, 3});
         },
         5 * 2,
         {1, 2, 5, 3}},
        {"all", [](CGridCtrl& h) { h.SelectAllCells(); }, 5 * 4, {1, 1, 5, 4}},
        {"a fixed row is no row to select",
         [](CGridCtrl& h) {
             // A fixed row or column as the end selects nothing, and so does a cell in a fixed
             // column; the range stays the empty (6,5,-1,-1).
             h.SelectRows({0, 3});
         },
         0,
         {6, 5, -1, -1}},
        {"a fixed column is no column to select",
         [](CGridCtrl& h) {
             h.SelectColumns({3, 0});
         },
         0,
         {6, 5, -1, -1}},
        {"cells in a fixed column are not selected",
         [](CGridCtrl& h) {
             h.SelectCells({3, 0});
         },
         0,
         {6, 5, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridCtrl h;
        MakeTable(h, 6, 5, 1, 1);
        // A key move without Shift puts the selection start on the new focus cell.
        h.SetFocusCell(1, 2);
        // Moves the focus from (1,2) to (2,2), which also selects just that cell.
        h.OnKeyDown(VK_DOWN, 1, 0);
        ASSERT_EQ(h.GetSelectionStartCell(), CCellID(2, 2));
        EXPECT_EQ(Selected(h), (std::vector<CCellID>{{2, 2}}));
        // Clears that cell, so the count is only what the case's own call selected.
        h.SetSelectedRange(-1, -1, -1, -1);
        c.select(h);
        EXPECT_EQ(h.GetSelectedCount(), c.count);
        EXPECT_EQ(h.GetSelectedCellRange(), c.range);
    }
}

TEST(GridSelection, SingleRowAndColumnModes) {
    CGridCtrl g;
    MakeTable(g, 6, 5, 1, 1);
    g.SetFocusCell(1, 1);
    g.OnKeyDown(VK_DOWN, 1, 0); // start (2,1)
    g.SetSingleColSelection(true);
    // With single-column selection, extending from start column 1 to (4,3) keeps only column 3,
    // over rows 1-5.
    g.SelectColumns({4, 3});
    EXPECT_EQ(g.GetSelectedCellRange(), CCellRange(1, 3, 5, 3));
    g.SetListMode(true);
    g.SetSingleRowSelection(true);
    // In list mode with single-row selection, only row 4 is kept, across columns 1-4.
    g.SelectRows({4, 3});
    EXPECT_EQ(g.GetSelectedCellRange(), CCellRange(4, 1, 4, 4));
}

TEST(GridSelection, DisablingSelectionClearsItAndTheFocusAndSelectsNothingAfter) {
    CGridCtrl g;
    MakeTable(g, 6, 5, 1, 1);
    g.SetFocusCell(2, 2);
    g.SetSelectedRange(1, 1, 3, 3);
    // Turning selection off clears the focus as well as every selected cell.
    g.EnableSelection(false);
    EXPECT_EQ(g.GetFocusCell(), CCellID(-1, -1));
    EXPECT_EQ(g.GetSelectedCount(), 0);
    EXPECT_FALSE(g.GetItemState(2, 2) & kCellSelected);
    g.SetSelectedRange(1, 1, 3, 3);
    g.SelectAllCells();
    EXPECT_EQ(g.GetSelectedCount(), 0);
    // The focus can still be set and moved by keys, but no cell becomes selected.
    g.SetFocusCell(3, 3);
    EXPECT_EQ(g.GetFocusCell(), CCellID(3, 3));
    g.OnKeyDown(VK_DOWN, 1, 0);
    EXPECT_EQ(g.GetFocusCell(), CCellID(4, 3));
    EXPECT_EQ(g.GetSelectedCount(), 0);
    EXPECT_FALSE(g.IsCellSelected(4, 3));
    // Turning selection back on clears the focus again.
    g.EnableSelection(true);
    EXPECT_EQ(g.GetFocusCell(), CCellID(-1, -1));
}

// ---- changing a cell's text as an edit does -------------------------------------------------------------

struct ModifyCase {
    const char* name;
    const char* text;
    // What the owner returns to the begin and end notices; -1 refuses.
    LRESULT beginAnswer, endAnswer;
    bool readOnly, gridEditable;
    // The notifications expected, in order.
    std::vector<Note> notes;
    const char* wantText;
    bool wantModified;
};
void PrintTo(const ModifyCase& c, std::ostream* os) {
    *os << c.name;
}
class GridModify : public GridTest, public ::testing::WithParamInterface<ModifyCase> {};

TEST_P(GridModify, NotifiesValidatesAndPutsTheOldTextBackWhenRefused) {
    const ModifyCase& c = GetParam();
    Fill(4, 3, 1, 1);
    grid().SetItemText(2, 2, "old");
    grid().SetItemState(2, 2, c.readOnly ? kCellReadOnly : 0u);
    grid().SetEditable(c.gridEditable);
    // Answers each notice the grid sends as the case says; any other notice gets 0.
    page.answer = [&](const Note& n) -> LRESULT {
        if (n.code == kGridBeginLabelEdit)
            return c.beginAnswer;
        if (n.code == kGridEndLabelEdit) {
            // The owner sees the new text while it decides.
            EXPECT_EQ(grid().GetItemText(2, 2), c.text);
            return c.endAnswer;
        }
        return 0;
    };
    grid().ValidateAndModifyCellContents(2, 2, c.text);
    EXPECT_EQ(page.notes, c.notes);
    EXPECT_EQ(grid().GetItemText(2, 2), c.wantText);
    EXPECT_EQ(static_cast<bool>(grid().GetItemState(2, 2) & kCellModified), c.wantModified);
}

// Same text sends only the begin notice and leaves the cell unmodified. A refused end puts "old"
// back but keeps the modified bit. A read-only cell or an uneditable grid sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridModify,
    ::testing::Values(
        ModifyCase{"Accepted", "new", 0, 0, false, true, {N(-105, 2, 2), N(-106, 2, 2)}, "new", true},
        ModifyCase{"SameTextSendsOnlyTheBeginning", "old", 0, 0, false, true, {N(-105, 2, 2)}, "old", false},
        ModifyCase{"BeginningRefused", "new", -1, 0, false, true, {N(-105, 2, 2)}, "old", false},
        ModifyCase{"EndRefusedRestoresTheOldTextButStaysModified",
                   "new",
                   0,
                   -1,
                   false,
                   true,
                   {N(-105, 2, 2), N(-106, 2, 2)},
                   "old",
                   true},
        ModifyCase{"ReadOnlyCell", "new", 0, 0, true, true, {}, "old", false},
        ModifyCase{"GridNotEditable", "new", 0, 0, false, false, {}, "old", false}));

TEST_F(GridTest, CuttingEmptiesEverySelectedCellThroughValidation) {
    Fill(4, 4, 1, 1);
    grid().SetSelectedRange(1, 1, 2, 2);
    // The owner refuses every notice for (2,2) and accepts the rest. All four selected cells get a
    // begin notice; (2,2) is refused at the begin, so only three get an end notice and are
    // emptied.
    page.answer = [](const Note& n) -> LRESULT { return n.row == 2 && n.col == 2 ? -1 : 0; };
    grid().CutSelectedText();
    EXPECT_EQ(grid().GetItemText(1, 1), "");
    EXPECT_EQ(grid().GetItemText(1, 2), "");
    EXPECT_EQ(grid().GetItemText(2, 1), "");
    EXPECT_EQ(grid().GetItemText(2, 2), "2,2"); // its owner refused
    EXPECT_EQ(grid().GetItemText(3, 3), "3,3");
    EXPECT_EQ(page.Codes(kGridBeginLabelEdit).size(), 4u);
    EXPECT_EQ(page.Codes(kGridEndLabelEdit).size(), 3u);
}
