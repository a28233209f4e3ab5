// The keyboard table: where each key moves the focus over hidden rows and columns, which notifications
// the owner gets and in what order, Shift extending the selection, and the keys that ask for an edit.
#include "grid_fixture.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace gridtest;
using namespace grid;

namespace {

// 8 rows x 6 columns, one fixed row and column, all of it in view (no scroll bars).
struct KeyCase {
    const char* name;
    CCellID start;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    CCellID want;
    std::vector<Note> notes;
    // Unless a case overrides them, row 3 and column 3 are hidden, so most moves must step over
    // them. A size of 0 is what hides a row or column.
    std::vector<int> hiddenRows = {3};
    std::vector<int> hiddenCols = {3};
};
// Lets GoogleTest print a failing parameter as its case name.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

// A plain move notifies selection-changing and then selection-changed, both carrying the new focus
// cell.
std::vector<Note> Moved(int row, int col) {
    return {N(kGridSelChanging, row, col), N(kGridSelChanged, row, col)};
}
// Wraps a move in two scroll notifications, one before and one after, each with (-1,-1). Ctrl+Home
// and Ctrl+End expect this.
std::vector<Note> Scrolled(std::vector<Note> inner) {
    inner.insert(inner.begin(), N(kGridScrolled, -1, -1));
    inner.push_back(N(kGridScrolled, -1, -1));
    return inner;
}
// A page key sends one scroll notification before the move.
std::vector<Note> PageMoved(int row, int col) {
    std::vector<Note> n = Moved(row, col);
    n.insert(n.begin(), N(kGridScrolled, -1, -1));
    return n;
}

// Joins two note lists for cases where a single key makes two moves.
std::vector<Note> Then(std::vector<Note> first, const std::vector<Note>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class GridKeys : public GridTest, public ::testing::WithParamInterface<KeyCase> {};

} // namespace

// Asserting no scroll bars means every cell is in view, so page keys cannot scroll the view.
// Clear() runs after SetFocusCell, so only the key's notes count. A plain move must leave just the
// new cell selected.
TEST_P(GridKeys, MoveTheFocusAndTellTheOwner) {
    const KeyCase& c = GetParam();
    Fill(8, 6, 1, 1, 20, 50);
    for (int r : c.hiddenRows)
        grid().SetRowHeight(r, 0);
    for (int col : c.hiddenCols)
        grid().SetColumnWidth(col, 0);
    ASSERT_EQ(grid().GetScrollBarState(), 0u);
    grid().SetFocusCell(c.start);
    Clear();
    Key(c.key, c.mods);
    EXPECT_EQ(grid().GetFocusCell(), c.want);
    EXPECT_EQ(page.notes, c.notes);
    if (c.want != c.start && c.mods == kNone) {
        EXPECT_EQ(grid().GetSelectedCells(), std::set<CCellID>{c.want});
    }
}

// Every case that stays put expects no notes at all, except Page Down on the last row, which still
// sends one scroll notification. In RightBeforeOnlyHiddenColumnsStays, columns 3 and 5 are hidden,
// so nothing shown lies right of (1,4). TabWrapsOverAHiddenRow runs from (2,5) past hidden row 3
// to (4,1). HomeSkipsHiddenColumns hides column 1 instead, so Home lands on column 2.
INSTANTIATE_TEST_SUITE_P(
    Table, GridKeys,
    ::testing::Values(
        KeyCase{"Down", {1, 1}, Qt::Key_Down, kNone, {2, 1}, Moved(2, 1)},
        KeyCase{"DownSkipsAHiddenRow", {2, 1}, Qt::Key_Down, kNone, {4, 1}, Moved(4, 1)},
        KeyCase{"DownOnTheLastRowStays", {7, 1}, Qt::Key_Down, kNone, {7, 1}, {}},
        KeyCase{"UpOnTheFirstRowStays", {1, 2}, Qt::Key_Up, kNone, {1, 2}, {}},
        KeyCase{"UpSkipsAHiddenRow", {4, 2}, Qt::Key_Up, kNone, {2, 2}, Moved(2, 2)},
        KeyCase{"RightSkipsAHiddenColumn", {1, 2}, Qt::Key_Right, kNone, {1, 4}, Moved(1, 4)},
        KeyCase{"RightOnTheLastColumnStays", {1, 5}, Qt::Key_Right, kNone, {1, 5}, {}},
        KeyCase{"RightBeforeOnlyHiddenColumnsStays", {1, 4}, Qt::Key_Right, kNone, {1, 4}, {}, {3}, {3, 5}},
        KeyCase{"LeftSkipsAHiddenColumn", {1, 4}, Qt::Key_Left, kNone, {1, 2}, Moved(1, 2)},
        KeyCase{"LeftOnTheFirstColumnStays", {1, 1}, Qt::Key_Left, kNone, {1, 1}, {}},
        KeyCase{"TabMovesRight", {2, 2}, Qt::Key_Tab, kNone, {2, 4}, Moved(2, 4)},
        KeyCase{"TabWrapsToTheNextRow", {1, 5}, Qt::Key_Tab, kNone, {2, 1}, Moved(2, 1)},
        KeyCase{"TabWrapsOverAHiddenRow", {2, 5}, Qt::Key_Tab, kNone, {4, 1}, Moved(4, 1)},
        KeyCase{"TabOnTheLastCellStays", {7, 5}, Qt::Key_Tab, kNone, {7, 5}, {}},
        KeyCase{"ShiftTabMovesLeft", {2, 4}, Qt::Key_Backtab, kShift, {2, 2}, Moved(2, 2)},
        KeyCase{"ShiftTabWrapsToTheRowAbove", {2, 1}, Qt::Key_Backtab, kShift, {1, 5}, Moved(1, 5)},
        KeyCase{"ShiftTabWrapsOverAHiddenRow", {4, 1}, Qt::Key_Backtab, kShift, {2, 5}, Moved(2, 5)},
        KeyCase{"ShiftTabOnTheFirstCellStays", {1, 1}, Qt::Key_Backtab, kShift, {1, 1}, {}},
        KeyCase{"Home", {2, 4}, Qt::Key_Home, kNone, {2, 1}, Moved(2, 1)},
        KeyCase{"HomeSkipsHiddenColumns", {2, 4}, Qt::Key_Home, kNone, {2, 2}, Moved(2, 2), {3}, {1}},
        KeyCase{"End", {2, 1}, Qt::Key_End, kNone, {2, 5}, Moved(2, 5)},
        KeyCase{"EndSkipsHiddenColumns", {2, 1}, Qt::Key_End, kNone, {2, 4}, Moved(2, 4), {3}, {5}},
        KeyCase{"CtrlHome", {5, 4}, Qt::Key_Home, kCtrl, {1, 1}, Scrolled(Moved(1, 1))},
        KeyCase{"CtrlEnd", {2, 1}, Qt::Key_End, kCtrl, {7, 5}, Scrolled(Moved(7, 5))},
        KeyCase{
            "CtrlEndSkipsAHiddenLastRow", {2, 1}, Qt::Key_End, kCtrl, {6, 5}, Scrolled(Moved(6, 5)), {7}, {}},
        KeyCase{"PageDownThatCannotScrollGoesToTheLastRow",
                {2, 2},
                Qt::Key_PageDown,
                kNone,
                {7, 2},
                PageMoved(7, 2)},
        KeyCase{"PageUpThatCannotScrollGoesToTheFirstRow",
                {5, 2},
                Qt::Key_PageUp,
                kNone,
                {1, 2},
                PageMoved(1, 2)},
        KeyCase{"PageDownOnTheLastRowOnlyScrolls",
                {7, 2},
                Qt::Key_PageDown,
                kNone,
                {7, 2},
                {N(kGridScrolled, -1, -1)}},
        // With the focus and no focus cell, the first key that moves starts at the first cell shown: a
        // step (arrow or page) lands there, a key that names a place goes on from there.
        KeyCase{"NoFocusCellDownStartsAtTheFirstCell", {-1, -1}, Qt::Key_Down, kNone, {1, 1}, Moved(1, 1)},
        KeyCase{"NoFocusCellUpStartsAtTheFirstCell", {-1, -1}, Qt::Key_Up, kNone, {1, 1}, Moved(1, 1)},
        KeyCase{"NoFocusCellRightStartsAtTheFirstCell", {-1, -1}, Qt::Key_Right, kNone, {1, 1}, Moved(1, 1)},
        KeyCase{"NoFocusCellLeftStartsAtTheFirstCell", {-1, -1}, Qt::Key_Left, kNone, {1, 1}, Moved(1, 1)},
        KeyCase{"NoFocusCellPageDownStartsAtTheFirstCell",
                {-1, -1},
                Qt::Key_PageDown,
                kNone,
                {1, 1},
                Moved(1, 1)},
        KeyCase{
            "NoFocusCellShiftDownStartsAtTheFirstCell", {-1, -1}, Qt::Key_Down, kShift, {1, 1}, Moved(1, 1)},
        KeyCase{"NoFocusCellHomeStartsAtTheFirstCell", {-1, -1}, Qt::Key_Home, kNone, {1, 1}, Moved(1, 1)},
        KeyCase{"NoFocusCellEndGoesOnAlongTheFirstRow",
                {-1, -1},
                Qt::Key_End,
                kNone,
                {1, 5},
                Then(Moved(1, 1), Moved(1, 5))},
        KeyCase{"NoFocusCellCtrlEndGoesOnToTheLastCell",
                {-1, -1},
                Qt::Key_End,
                kCtrl,
                {7, 5},
                Then(Moved(1, 1), Scrolled(Moved(7, 5)))},
        KeyCase{"NoFocusCellStartsPastHiddenFirstRowAndColumn",
                {-1, -1},
                Qt::Key_Down,
                kNone,
                {2, 2},
                Moved(2, 2),
                {1},
                {1}}));

// Row 3 is hidden, so Shift+Down goes from (2,1) to (4,1). The selected range (2,1)-(4,1) still
// counts 3 cells.
TEST_F(GridTest, ShiftExtendsFromTheSelectionStartAndTabAlwaysRestartsIt) {
    Fill(8, 6, 1, 1, 20, 50);
    grid().SetRowHeight(3, 0);
    grid().SetFocusCell(1, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid().GetSelectionStartCell(), CCellID(2, 1));
    Key(Qt::Key_Down, kShift);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 1));
    EXPECT_EQ(grid().GetSelectedCellRange(), CCellRange(2, 1, 4, 1));
    EXPECT_EQ(grid().GetSelectedCount(), 3);
    // The extension keeps (2,1) as its start, so Shift+Right widens the range to column 2.
    Key(Qt::Key_Right, kShift);
    EXPECT_EQ(grid().GetSelectedCellRange(), CCellRange(2, 1, 4, 2));
    EXPECT_EQ(grid().GetSelectionStartCell(), CCellID(2, 1));
    // Shift+Tab moves left to (4,1) and makes it the new start. The selection shrinks to that one
    // cell.
    Key(Qt::Key_Backtab, kShift);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 1));
    EXPECT_EQ(grid().GetSelectionStartCell(), CCellID(4, 1));
    EXPECT_EQ(grid().GetSelectedCells(), (std::set<CCellID>{{4, 1}}));

    // With selection turned off, Shift still moves the focus over hidden row 3, to (4,2) and then
    // (4,3). Nothing gets selected, but each move still sends a pair of notes for its new cell.
    grid().EnableSelection(false);
    grid().SetFocusCell(2, 2);
    Clear();
    Key(Qt::Key_Down, kShift);
    Key(Qt::Key_Right, kShift);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 3));
    EXPECT_EQ(grid().GetSelectedCount(), 0);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(-100, 4, 2), N(-101, 4, 2), N(-100, 4, 3), N(-101, 4, 3)}));
}

// Keys the grid does not use go on to its parent, as unhandled keys do (the page area around a page
// scrolls on some of them); keys it uses stop there, also where they move nothing: with no cell to
// start at, or at the grid's edges.
TEST_F(GridTest, KeysTheGridDoesNotUseReachItsParent) {
    // Hides every non-fixed row with no focus cell, then checks corner moves with a focus cell. In
    // both situations the ten moving keys are used by the grid and never reach the page.
    Fill(4, 4, 1, 1);
    // The keys that reach the page; a key click with Ctrl presses the Ctrl key too, which the grid
    // leaves alone.
    struct Spy : QObject {
        std::vector<int> keys;
        // Records each key press that reaches the page. It returns false, so the page still
        // handles the event.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress)
                keys.push_back(static_cast<QKeyEvent*>(e)->key());
            return false;
        }
        // Leaves out Ctrl, which a key click with Ctrl sends as a key press of its own.
        std::vector<int> Passed() const {
            std::vector<int> out;
            for (int k : keys)
                if (k != Qt::Key_Control)
                    out.push_back(k);
            return out;
        }
    } spy;
    page.widget()->installEventFilter(&spy);
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Press moves[] = {{Qt::Key_Down, kNone},  {Qt::Key_Up, kNone},       {Qt::Key_Left, kNone},
                           {Qt::Key_Right, kNone}, {Qt::Key_PageDown, kNone}, {Qt::Key_PageUp, kNone},
                           {Qt::Key_Home, kNone},  {Qt::Key_End, kNone},      {Qt::Key_Home, kCtrl},
                           {Qt::Key_End, kCtrl}};
    // No focus cell and every non-fixed row hidden: no cell to start at.
    for (int r = 1; r < 4; ++r)
        grid().SetRowHeight(r, 0);
    // With rows 1 to 3 hidden in this 4-row grid, there is no cell to start at. Each move is still
    // used and the focus cell stays (-1,-1).
    for (const Press& u : moves)
        Key(u.key, u.mods);
    EXPECT_EQ(spy.Passed(), std::vector<int>{});
    EXPECT_EQ(grid().GetFocusCell(), CCellID(-1, -1));
    for (int r = 1; r < 4; ++r)
        grid().SetRowHeight(r, 20);
    // From either corner every move stays in the grid.
    for (const CCellID corner : {CCellID(1, 1), CCellID(3, 3)}) {
        // (1,1) and (3,3) are the corners of the 3x3 non-fixed area. Every move there either moves
        // or stays, and no key is passed on.
        for (const Press& u : moves) {
            grid().SetFocusCell(corner);
            Key(u.key, u.mods);
        }
    }
    EXPECT_EQ(spy.Passed(), std::vector<int>{});
    // Tab without a focus cell passes the focus on, as it does from the last cell.
    grid().ResetSelectedRange();
    // After ResetSelectedRange the grid has no focus cell. Tab then reaches the page, and the
    // focus cell stays (-1,-1).
    Key(Qt::Key_Tab);
    EXPECT_EQ(spy.Passed(), std::vector<int>{Qt::Key_Tab});
    EXPECT_EQ(grid().GetFocusCell(), CCellID(-1, -1));

    grid().SetFocusCell(1, 1);
    spy.keys.clear();
    Key(Qt::Key_F5);
    // Keys that have a code but no use in the grid: a modifier alone, a keypad operator with Ctrl.
    for (const Press& u : {Press{Qt::Key_Shift, kShift}, Press{Qt::Key_Control, kCtrl},
                           Press{Qt::Key_Minus, kCtrl | Qt::KeypadModifier}}) {
        // These keys are sent as single events rather than key clicks, so no extra Ctrl press is
        // added. That is why the raw list, with Shift and Control in it, can be compared exactly.
        QKeyEvent press(QEvent::KeyPress, u.key, u.mods);
        QApplication::sendEvent(widget(), &press);
    }
    EXPECT_EQ(spy.keys, (std::vector<int>{Qt::Key_F5, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Minus}));
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
    page.widget()->removeEventFilter(&spy);
}

// Press performs the keystroke. Edits lists the edit requests the grid records as (row, column,
// start code). ReadOnly marks (2,2) read-only before the key.
struct EditKeyCase {
    const char* name;
    std::function<void(QWidget*)> press;
    std::vector<RecordingGrid::EditRequest> edits;
    bool readOnly = false;
};
void PrintTo(const EditKeyCase& c, std::ostream* os) {
    *os << c.name;
}
class GridEditKeys : public GridTest, public ::testing::WithParamInterface<EditKeyCase> {};

// A read-only cell still records the edit request, but the owner gets no kGridBeginLabelEdit for
// it.
TEST_P(GridEditKeys, AskForAnEditOfTheFocusCell) {
    const EditKeyCase& c = GetParam();
    Fill(4, 4, 1, 1);
    page.SetKeyFilter(false); // let Esc reach the grid
    grid().SetFocusCell(2, 2);
    if (c.readOnly)
        grid().SetItemState(2, 2, grid().GetItemState(2, 2) | kCellReadOnly);
    Clear();
    c.press(widget());
    EXPECT_EQ(grid().edits, c.edits);
    // An editable cell is offered to the owner first; a read-only one is not.
    EXPECT_EQ(page.Codes(kGridBeginLabelEdit).size(), c.readOnly ? 0u : c.edits.size());
}

// F2 asks with start code 1, the same code the in-place editor tests use for a click. Backspace
// gives 8, and a keypad digit gives its character. Escape, Ctrl or Alt with a letter, Tab and
// Delete ask for nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, GridEditKeys,
    ::testing::Values(
        EditKeyCase{"F2", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F2); }, {{2, 2, 1}}},
        EditKeyCase{"ALetter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, {{2, 2, 'a'}}},
        EditKeyCase{"ACapital", [](QWidget* w) { QTest::keyClick(w, 'A', kShift); }, {{2, 2, 'A'}}},
        EditKeyCase{"Backspace", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, {{2, 2, 8}}},
        EditKeyCase{"Space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }, {{2, 2, ' '}}},
        EditKeyCase{"AKeypadDigit",
                    [](QWidget* w) { QTest::keyClick(w, Qt::Key_5, Qt::KeypadModifier); },
                    {{2, 2, '5'}}},
        EditKeyCase{"AChineseCharacterAsItsGbkBytes",
                    [](QWidget* w) {
                        // The key code is Key_unknown, so the character is carried only in the
                        // event text, and the grid takes the start code from that text.
                        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString::fromUtf8("中"), kNone);
                    },
                    {{2, 2, 0xD6D0}}},
        EditKeyCase{"EscapeDoesNot", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, {}},
        EditKeyCase{"CtrlLetterDoesNot", [](QWidget* w) { QTest::keyClick(w, Qt::Key_B, kCtrl); }, {}},
        EditKeyCase{"AltLetterDoesNot", [](QWidget* w) { QTest::keyClick(w, 'x', Qt::AltModifier); }, {}},
        EditKeyCase{
            "TabDoesNotWhileTheGridHandlesTab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }, {}},
        EditKeyCase{"DeleteDoesNot", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Delete); }, {}},
        EditKeyCase{"AReadOnlyCellIsAskedButNotOffered",
                    [](QWidget* w) { QTest::keyClick(w, Qt::Key_F2); },
                    {{2, 2, 1}},
                    true}));

// With the focus and no focus cell, a key that edits starts at the first cell shown: the focus goes
// there as a move takes it (the owner told), then the edit is asked for there.
TEST_F(GridTest, WithoutAFocusCellAnEditKeyEditsTheFirstCell) {
    // Row 1 is hidden, so the first cell shown is (2,1). Each key first moves the focus there,
    // with the usual pair of notes, and then asks for the edit, with a begin-label-edit notice for
    // the same cell.
    const EditKeyCase cases[] = {
        {"F2", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F2); }, {{2, 1, 1}}},
        {"ALetter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, {{2, 1, 'a'}}},
        {"Backspace", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backspace); }, {{2, 1, 8}}},
        {"AChineseCharacterFromAnInputMethod",
         [](QWidget* w) {
             // An input method commit delivers the character with no key event at all, yet it must
             // start the same edit as a typed key.
             QInputMethodEvent commit;
             commit.setCommitString(QString::fromUtf8("中"));
             QApplication::sendEvent(w, &commit);
         },
         {{2, 1, 0xD6D0}}},
    };
    // Each case cancels any editor, clears the focus cell and refills the grid, so it starts with
    // no focus cell again.
    for (const EditKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid().CancelEditing();
        grid().ResetSelectedRange();
        Fill(4, 4, 1, 1);
        grid().SetRowHeight(1, 0);
        c.press(widget());
        EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 1));
        EXPECT_EQ(grid().edits, c.edits);
        EXPECT_EQ(page.notes, (std::vector<Note>{N(kGridSelChanging, 2, 1), N(kGridSelChanged, 2, 1),
                                                 N(kGridBeginLabelEdit, 2, 1)}));
    }
}

TEST_F(GridTest, DeleteEmptiesTheSelectedCellsAndCtrlASelectsAll) {
    Fill(4, 4, 1, 1);
    grid().SetFocusCell(1, 1);
    // Ctrl+A selects all 9 cells of the 3x3 non-fixed area.
    Key(Qt::Key_A, kCtrl);
    EXPECT_EQ(grid().GetSelectedCount(), 9);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(-100, -1, -1), N(-101, 1, 1)}));
    grid().SetSelectedRange(2, 2, 3, 2);
    Clear();
    // Delete empties only the two selected cells and leaves (1,1) alone. Each emptied cell gets
    // its own pair of notes, in row order.
    Key(Qt::Key_Delete);
    EXPECT_EQ(grid().GetItemText(2, 2), "");
    EXPECT_EQ(grid().GetItemText(3, 2), "");
    EXPECT_EQ(grid().GetItemText(1, 1), "1,1");
    EXPECT_EQ(page.notes, (std::vector<Note>{N(-105, 2, 2), N(-106, 2, 2), N(-105, 3, 2), N(-106, 3, 2)}));
}

TEST_F(GridTest, TabLeavesTheGridWhenAskedTo) {
    Fill(4, 4, 1, 1);
    // With this setting on, Tab moves the keyboard focus to the dialog control kAfterId. The focus
    // cell stays (1,1), and the owner gets no notes.
    grid().SetTabLeavesGrid(true);
    grid().SetFocusCell(1, 1);
    widget()->setFocus();
    ASSERT_TRUE(widget()->hasFocus());
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(kAfterId)->widget());
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 1));
    EXPECT_TRUE(page.notes.empty());
}

TEST_F(GridTest, AnEditEndedByANavigationKeyMovesOnAndEditsTheNextCell) {
    Fill(6, 4, 1, 1);
    grid().SetRowHeight(3, 0);
    grid().SetFocusCell(2, 2);
    // The final key tells the grid what to do after saving. VK_DOWN saves "typed", steps over
    // hidden row 3 to (4,2), and asks for an edit there with VK_DOWN as its start code.
    grid().OnEndInPlaceEdit(2, 2, "typed", VK_DOWN);
    EXPECT_EQ(grid().GetItemText(2, 2), "typed");
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 2));
    EXPECT_EQ(grid().edits, (std::vector<RecordingGrid::EditRequest>{{4, 2, VK_DOWN}}));
    EXPECT_EQ(page.notes, (std::vector<Note>{N(-106, 2, 2), N(-100, 4, 2), N(-101, 4, 2), N(-105, 4, 2)}));

    // An unchanged text changes nothing; Enter moves nowhere; a refused text is put back.
    Clear();
    // The text matches what the cell already holds, so nothing is notified and no edit is asked
    // for.
    grid().OnEndInPlaceEdit(4, 2, "4,2", VK_RETURN);
    EXPECT_TRUE(page.notes.empty());
    EXPECT_TRUE(grid().edits.empty());
    page.answer = [](const Note& n) -> LRESULT { return n.code == kGridEndLabelEdit ? -1 : 0; };
    grid().OnEndInPlaceEdit(4, 2, "refused", 0);
    EXPECT_EQ(grid().GetItemText(4, 2), "4,2");
    // A cell that went while it was edited is left alone.
    grid().OnEndInPlaceEdit(40, 2, "gone", VK_DOWN);
    // Row 40 is past the six rows, so the end is ignored and the focus stays on (4,2).
    EXPECT_EQ(grid().GetFocusCell(), CCellID(4, 2));
}
