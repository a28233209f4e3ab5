// The grid's clipboard: the text of a selection, pasting text of any shape, cut through validation,
// the keys that reach the grid before the window's shortcuts, and the commands' enabling.
#include "grid_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <memory>

using namespace gridtest;
using namespace grid;

namespace {

// Drives a CGridCtrl through GridTest's page and widget. Fill(5, 4, 1, 1) gives five rows and four
// columns whose cells read "row,col", and SetUp gives the grid focus so QTest keys reach it. The
// tests read selections back as tab- and CR LF-separated text and paste text data from a target
// cell. They watch the owner's label-edit notes through page.answer and page.notes, where an
// answer of -1 to kGridEndLabelEdit refuses a cell's new text. TextData wraps raw bytes as
// text/plain so a paste can carry any bytes, NULs included.
class GridClipboardTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Fill(5, 4, 1, 1);
        widget()->setFocus();
    }
    static std::unique_ptr<QMimeData> TextData(const QByteArray& bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QStringLiteral("text/plain"), bytes);
        return data;
    }
    // Every column of row r, column 0 included, so whole rows can be compared at once.
    std::vector<std::string> Row(int r) {
        std::vector<std::string> out;
        for (int c = 0; c < grid().GetColumnCount(); ++c)
            out.push_back(grid().GetItemText(r, c));
        return out;
    }
};

TEST_F(GridClipboardTest, CopyWritesTabsAndLinesAndSkipsHiddenColumns) {
    grid().SetSelectedRange(1, 1, 2, 3);
    grid().SetSelectedRange(2, 1, 2, 1, false, false); // an unselected cell inside the range
    grid().SetColumnWidth(2, 0);                       // a hidden column
    std::string text;
    ASSERT_TRUE(grid().SelectionText(&text));
    // Column 2 is hidden, so it drops its text and its tab in both rows. The unselected (2,1)
    // keeps its place as an empty piece, which is why row 2 starts with a tab.
    EXPECT_EQ(text, "1,1\t1,3\r\n\t2,3");
    QApplication::clipboard()->clear();
    grid().SetFocusCell(1, 1); // the grid's keys act with a focus cell
    QTest::keyClick(widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,1\t1,3\r\n\t2,3"));
    // Nothing selected: nothing to copy, the clipboard keeps what it had.
    grid().ResetSelectedRange();
    // With nothing selected CopyTextFromGrid gives null, and Ctrl+Insert then leaves the clipboard
    // as it was.
    EXPECT_EQ(grid().CopyTextFromGrid(), nullptr);
    QTest::keyClick(widget(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,1\t1,3\r\n\t2,3"));
}

// Rows 1 to 3 and columns 1 to 3 copied with some of them hidden: a hidden column gives neither its
// text nor a tab, a hidden row neither its texts nor a line, wherever it lies in the range.
TEST_F(GridClipboardTest, HiddenColumnsAndRowsGiveNeitherTextNorSeparator) {
    const struct {
        const char* name;
        std::vector<int> hiddenCols, hiddenRows;
        const char* want;
    } cases[] = {
        {"nothing hidden", {}, {}, "1,1\t1,2\t1,3\r\n2,1\t2,2\t2,3\r\n3,1\t3,2\t3,3"},
        {"first column", {1}, {}, "1,2\t1,3\r\n2,2\t2,3\r\n3,2\t3,3"},
        {"middle column", {2}, {}, "1,1\t1,3\r\n2,1\t2,3\r\n3,1\t3,3"},
        {"last column", {3}, {}, "1,1\t1,2\r\n2,1\t2,2\r\n3,1\t3,2"},
        {"two last columns", {2, 3}, {}, "1,1\r\n2,1\r\n3,1"},
        {"first and last columns", {1, 3}, {}, "1,2\r\n2,2\r\n3,2"},
        {"first row", {}, {1}, "2,1\t2,2\t2,3\r\n3,1\t3,2\t3,3"},
        {"middle row", {}, {2}, "1,1\t1,2\t1,3\r\n3,1\t3,2\t3,3"},
        {"last row", {}, {3}, "1,1\t1,2\t1,3\r\n2,1\t2,2\t2,3"},
        {"last row and column", {3}, {3}, "1,1\t1,2\r\n2,1\t2,2"},
        {"first row, middle column", {2}, {1}, "2,1\t2,3\r\n3,1\t3,3"},
    };
    // Fill must bring back every column width and row height, because the previous case hid its
    // own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(5, 4, 1, 1);
        for (int col : c.hiddenCols)
            grid().SetColumnWidth(col, 0);
        for (int row : c.hiddenRows)
            grid().SetRowHeight(row, 0);
        grid().SetSelectedRange(1, 1, 3, 3);
        std::string text;
        ASSERT_TRUE(grid().SelectionText(&text));
        EXPECT_EQ(text, c.want);
    }
}

TEST_F(GridClipboardTest, PasteFillsCellsFromTheTarget) {
    struct Case {
        const char* name;
        QByteArray text;
        CCellID target;
        std::vector<std::vector<std::string>> rows; // rows 1 to 4 after the paste
    };
    using R = std::vector<std::string>;
    // Pieces past the last row or column are dropped and the grid never grows. From (3,2),
    // "a\tb\tc" puts a and b in columns 2 and 3 and drops c, "d\te\tf" does the same on row 4, and
    // "g" has no row 5 to go to. From (1,3), "ab" takes the only column left, so "z" is dropped as
    // well.
    const std::vector<Case> cases = {
        {"tabs and CR LF",
         "1\t2\r\n3\t4",
         CCellID(1, 1),
         {R{"1,0", "1", "2", "1,3"}, R{"2,0", "3", "4", "2,3"}, R{"3,0", "3,1", "3,2", "3,3"},
          R{"4,0", "4,1", "4,2", "4,3"}}},
        {"a comma is text",
         "Hi, Bob\tx",
         CCellID(1, 1),
         {R{"1,0", "Hi, Bob", "x", "1,3"}, R{"2,0", "2,1", "2,2", "2,3"}, R{"3,0", "3,1", "3,2", "3,3"},
          R{"4,0", "4,1", "4,2", "4,3"}}},
        {"pieces past the last row and column are dropped",
         "a\tb\tc\nd\te\tf\ng",
         CCellID(3, 2),
         {R{"1,0", "1,1", "1,2", "1,3"}, R{"2,0", "2,1", "2,2", "2,3"}, R{"3,0", "3,1", "a", "b"},
          R{"4,0", "4,1", "d", "e"}}},
        {"blanks trimmed, a lone CR stays inside its cell",
         "  p  \tq\rr",
         CCellID(4, 1),
         {R{"1,0", "1,1", "1,2", "1,3"}, R{"2,0", "2,1", "2,2", "2,3"}, R{"3,0", "3,1", "3,2", "3,3"},
          R{"4,0", "p", "q\rr", "4,3"}}},
        {"form feeds and vertical tabs trimmed, a full-width space kept",
         "\v\f\xE3\x80\x80p\f\v",
         CCellID(4, 1),
         {R{"1,0", "1,1", "1,2", "1,3"}, R{"2,0", "2,1", "2,2", "2,3"}, R{"3,0", "3,1", "3,2", "3,3"},
          R{"4,0", "\xA1\xA1p", "4,2", "4,3"}}},
        {"a NUL ends its piece",
         QByteArray("ab\0cd\tz", 7),
         CCellID(1, 3),
         {R{"1,0", "1,1", "1,2", "ab"}, R{"2,0", "2,1", "2,2", "2,3"}, R{"3,0", "3,1", "3,2", "3,3"},
          R{"4,0", "4,1", "4,2", "4,3"}}},
        {"thousands of lines",
         QByteArray("x\n").repeated(5000),
         CCellID(2, 1),
         {R{"1,0", "1,1", "1,2", "1,3"}, R{"2,0", "x", "2,2", "2,3"}, R{"3,0", "x", "3,2", "3,3"},
          R{"4,0", "x", "4,2", "4,3"}}},
    };
    for (const Case& c : cases) {
        Fill(5, 4, 1, 1);
        const auto data = TextData(c.text);
        EXPECT_TRUE(grid().PasteTextToGrid(c.target.row, c.target.col, data.get(), true)) << c.name;
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(Row(r), c.rows[r - 1]) << c.name << ", row " << r;
        EXPECT_EQ(grid().GetRowCount(), 5) << c.name;
        EXPECT_EQ(grid().GetColumnCount(), 4) << c.name;
    }
}

TEST_F(GridClipboardTest, PasteSkipsHiddenRowsGoesThroughValidationAndRefusesWhatItCannotTake) {
    grid().SetRowHeight(2, 0);
    // The owner refuses every end of edit in column 2 and accepts all the others.
    page.answer = [](const Note& n) -> LRESULT { return n.code == kGridEndLabelEdit && n.col == 2 ? -1 : 0; };
    const auto data = TextData("a\tb\nc\td");
    // Row 2 is hidden, so the second line "c\td" lands on row 3. Both b and d fall in column 2 and
    // are refused.
    EXPECT_TRUE(grid().PasteTextToGrid(1, 1, data.get(), true));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"1,0", "a", "1,2", "1,3"})); // column 2 refused by the owner
    EXPECT_EQ(Row(2), (std::vector<std::string>{"2,0", "2,1", "2,2", "2,3"})); // hidden: skipped
    EXPECT_EQ(Row(3), (std::vector<std::string>{"3,0", "c", "3,2", "3,3"}));
    // There is one begin-edit note for each cell written, refused ones included: (1,1), (1,2),
    // (3,1) and (3,2) make four.
    EXPECT_EQ(page.Codes(kGridBeginLabelEdit).size(), 4u);
    // The pasted range is the selection.
    EXPECT_EQ(grid().GetSelectedCellRange(), CCellRange(1, 1, 3, 2));

    // A column with a limit takes what fits, in whole characters.
    page.answer = nullptr;
    // With a limit of 5, the first of the two wide characters would pass the limit, so none of it
    // is kept and the cell holds "abcd".
    grid().SetColumnTextLimit(3, 5);
    const auto longer = TextData(QStringLiteral("abcd字字").toUtf8());
    // Passed false, the paste leaves nothing selected, unlike the calls passing true above, which
    // select the pasted range.
    grid().PasteTextToGrid(1, 3, longer.get(), false);
    EXPECT_EQ(grid().GetItemText(1, 3), "abcd");
    EXPECT_EQ(grid().GetSelectedCount(), 0);

    // Refused: a read-only target, a fixed or outside target, no text, a grid that is not editable.
    Fill(5, 4, 1, 1);
    grid().SetItemState(1, 1, grid().GetItemState(1, 1) | kCellReadOnly);
    const auto x = TextData("x");
    QMimeData image;
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(grid().PasteTextToGrid(1, 1, x.get()));
    EXPECT_FALSE(grid().PasteTextToGrid(9, 1, x.get()));
    EXPECT_FALSE(grid().PasteTextToGrid(2, 2, &image));
    EXPECT_FALSE(grid().PasteTextToGrid(2, 2, nullptr));
    grid().SetEditable(false);
    EXPECT_FALSE(grid().PasteTextToGrid(2, 2, x.get()));
    // None of the refused pastes touched the target's text.
    EXPECT_EQ(grid().GetItemText(2, 2), "2,2");
}

TEST_F(GridClipboardTest, CutCopiesThenEmptiesThroughValidation) {
    grid().SetSelectedRange(1, 1, 1, 2);
    grid().SetFocusCell(1, 1);
    page.answer = [](const Note& n) -> LRESULT { return n.code == kGridEndLabelEdit && n.col == 2 ? -1 : 0; };
    QTest::keyClick(widget(), Qt::Key_X, Qt::ControlModifier);
    // The clipboard holds both texts even though the owner refuses to empty (1,2), so the copy is
    // taken before validation.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,1\t1,2"));
    EXPECT_EQ(grid().GetItemText(1, 1), "");
    EXPECT_EQ(grid().GetItemText(1, 2), "1,2"); // refused
}

// Where selection is switched off, Copy and Cut take the focus cell: its text alone, and Cut empties it
// through validation as any edit does. Without a focus cell, or on a cell that cannot be edited, they
// have nothing to act on and leave the clipboard and the cells alone.
TEST_F(GridClipboardTest, WithSelectionOffCopyAndCutTakeTheFocusCell) {
    grid().EnableSelection(false);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    struct Case {
        const char* name;
        CCellID focus;
        bool readOnly;
        bool copy, cut;        // the commands' enabling
        const char* clipboard; // after Ctrl+C, then after Ctrl+X
        const char* text;      // the focus cell's text after Ctrl+X
        std::vector<Note> notes;
    };
    // For the read-only cell, Copy is enabled and Cut is not. Ctrl+X then leaves both the "before"
    // clipboard and the cell's text, and raises no notes.
    const Case cases[] = {
        {"no focus cell", {-1, -1}, false, false, false, "before", "", {}},
        {"a focus cell",
         {2, 3},
         false,
         true,
         true,
         "2,3",
         "",
         {N(kGridBeginLabelEdit, 2, 3), N(kGridEndLabelEdit, 2, 3)}},
        {"a read-only focus cell", {3, 1}, true, true, false, "3,1", "3,1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(5, 4, 1, 1);
        grid().SetFocusCell(c.focus);
        if (c.readOnly)
            grid().SetItemState(c.focus.row, c.focus.col,
                                grid().GetItemState(c.focus.row, c.focus.col) | kCellReadOnly);
        EXPECT_EQ(grid().OnUpdateEditCopy(), c.copy);
        EXPECT_EQ(grid().OnUpdateEditCut(), c.cut);
        QTest::keyClick(widget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.clipboard));
        Clear();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(widget(), Qt::Key_X, Qt::ControlModifier);
        // Where Cut is disabled, the clipboard keeps the "before" written just above.
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.cut ? c.clipboard : "before"));
        EXPECT_EQ(grid().GetItemText(c.focus.row, c.focus.col), c.text);
        // Only the cut of the editable focus cell produces notes: one begin edit and one end edit
        // on that cell.
        EXPECT_EQ(page.notes, c.notes);
        EXPECT_EQ(grid().GetSelectedCount(), 0);
    }
}

TEST_F(GridClipboardTest, PasteKeysReachTheGridBeforeTheWindowsShortcuts) {
    int fired = 0;
    // Window-level actions bound to the same keys count every firing. None may fire, because the
    // grid takes these keys first.
    QAction frameCopy(host.get()), framePaste(host.get());
    frameCopy.setShortcut(QKeySequence::Copy);
    framePaste.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    host->addAction(&frameCopy);
    host->addAction(&framePaste);
    QObject::connect(&frameCopy, &QAction::triggered, [&] { ++fired; });
    QObject::connect(&framePaste, &QAction::triggered, [&] { ++fired; });

    grid().SetFocusCell(2, 2);
    QApplication::clipboard()->setText(QStringLiteral("P"));
    QTest::keyClick(widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid().GetItemText(2, 2), "P");
    QApplication::clipboard()->setText(QStringLiteral("Q"));
    grid().SetSelectedRange(3, 3, 3, 3);
    // Shift+Insert pastes into the selected (3,3), not the focus cell (2,2).
    QTest::keyClick(widget(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(grid().GetItemText(3, 3), "Q");
    QTest::keyClick(widget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fired, 0);

    // Paste into an open editor goes to the editor.
    grid().ResetSelectedRange();
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, CPoint(-1, -1), 1);
    QApplication::clipboard()->setText(QStringLiteral("E\tF"));
    // With an editor open, the whole clipboard text goes into the editor, tab included, instead of
    // being spread over (1,1) and (1,2).
    grid().OnEditPaste();
    EXPECT_EQ(grid().GetItemText(1, 2), "1,2");
    // Focus returning to the grid ends the edit and commits it, with the pasted text after the
    // existing "1,1".
    widget()->setFocus();
    EXPECT_EQ(grid().GetItemText(1, 1), "1,1E\tF");
}

TEST_F(GridClipboardTest, CommandEnabling) {
    QApplication::clipboard()->setText(QStringLiteral("t"));
    // With nothing selected and no focus cell, copy, cut and paste are all off.
    EXPECT_FALSE(grid().OnUpdateEditCopy());
    EXPECT_FALSE(grid().OnUpdateEditCut());
    EXPECT_FALSE(grid().OnUpdateEditPaste()); // no focus cell
    grid().SetFocusCell(1, 1);
    grid().SetSelectedRange(1, 1, 1, 1);
    EXPECT_TRUE(grid().OnUpdateEditCopy());
    EXPECT_TRUE(grid().OnUpdateEditCut());
    EXPECT_TRUE(grid().OnUpdateEditPaste());
    QApplication::clipboard()->clear();
    // Paste needs text on the clipboard as well as a focus cell.
    EXPECT_FALSE(grid().OnUpdateEditPaste());
    grid().SetEditable(false);
    EXPECT_TRUE(grid().OnUpdateEditCopy());
    // A grid that is not editable can still copy but cannot cut.
    EXPECT_FALSE(grid().OnUpdateEditCut());
    EXPECT_TRUE(grid().OnUpdateEditSelectAll());
    grid().EnableSelection(false);
    // Select All is available only while selection is enabled.
    EXPECT_FALSE(grid().OnUpdateEditSelectAll());
}

} // namespace
