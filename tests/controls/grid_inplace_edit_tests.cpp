// The grid's in-place editor: what the first character does, the keys that end it, Esc, a refused
// end, widening, the column's text limit, and an edit whose cell goes away.
#include "controls/InPlaceEdit.h"
#include "grid_fixture.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

using namespace gridtest;
using namespace grid;

namespace {

// Each test starts from a freshly filled grid whose cells hold their own "row,col" text, with the
// grid widget holding the keyboard focus. Later tests hand the focus back to the grid with
// widget()->setFocus(), and that loss of focus is what ends an open edit.
class InPlaceEditTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Fill(6, 4, 1, 1, 20, 60);
        widget()->setFocus();
    }
    // Returns null when the cell does not exist, when no editor is open on it, or when its edit
    // window is not a CInPlaceEdit. The tests read null as "no edit in progress on that cell".
    CInPlaceEdit* Editor(int r, int c) {
        CGridCellBase* cell = grid().GetCell(r, c);
        return cell ? qobject_cast<CInPlaceEdit*>(cell->GetEditWnd()) : nullptr;
    }
    // Sends one key press per character, with key code 0 and the character only as event text, and
    // no key releases. The editor therefore gets typed text without a real keyboard key behind it.
    void Type(QWidget* w, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }
    // Converts the editor's text to the same ANSI byte string the grid stores. That lets
    // comparisons with item text also work for Chinese characters.
    static std::string Text(const QLineEdit* e) { return plat::QStringToAnsi(e->text()); }
};

TEST_F(InPlaceEditTest, TheFirstCharacterDecidesWhatTheEditorStartsWith) {
    struct Case {
        const char* name;
        UINT ch;
        std::string text;     // what the editor holds
        std::string selected; // what is selected in it
        bool exitOnArrows;
    };
    // Each case sets the cell to "xyz" and opens it with a different start code, where 1 is the
    // mouse-click code. Only the click case turns exit-on-arrows off. Space keeps "xyz", selects
    // all of it and drops the space; Backspace drops one character and leaves "xy".
    const std::vector<Case> cases = {
        {"a letter replaces the text", 'a', "a", "", true},
        {"Backspace deletes the last character", VK_BACK, "xy", "", true},
        {"a space selects everything and is dropped", VK_SPACE, "xyz", "xyz", true},
        {"a navigation key selects everything", VK_DOWN, "xyz", "xyz", true},
        {"a mouse click puts the caret at the end", 1, "xyz", "", false},
        {"Enter puts the caret at the end", VK_RETURN, "xyz", "", true},
        {"a Chinese character replaces the text", 0xD7D6 /* 字 in GBK */,
         plat::QStringToAnsi(QStringLiteral("字")), "", true},
    };
    for (const Case& c : cases) {
        grid().SetItemText(1, 1, "xyz");
        grid().SetFocusCell(1, 1);
        // The editor is always cancelled at the end of each case, so every case starts from "xyz"
        // with no editor open.
        grid().OnEditCell(1, 1, CPoint(-1, -1), c.ch);
        CInPlaceEdit* e = Editor(1, 1);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(Text(e), c.text) << c.name;
        EXPECT_EQ(plat::QStringToAnsi(e->selectedText()), c.selected) << c.name;
        EXPECT_EQ(e->ExitOnArrows(), c.exitOnArrows) << c.name;
        EXPECT_TRUE(e->hasFocus()) << c.name;
        // The expected accessible name "0,1" is the "row,col" text that Fill wrote into the fixed
        // heading cell above column 1.
        EXPECT_EQ(e->accessibleName(), QStringLiteral("0,1")) << c.name; // its column's heading
        e->CancelEdit();
        EXPECT_EQ(grid().GetItemText(1, 1), "xyz") << c.name;
        EXPECT_EQ(Editor(1, 1), nullptr) << c.name;
    }
}

TEST_F(InPlaceEditTest, KeysThatEndTheEdit) {
    struct Case {
        const char* name;
        UINT first;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool ends;
        CCellID focusAfter;
    };
    // Edits started by 'q' count as typed, and those started by 1 count as clicked. After a click,
    // plain arrows and Page Up stay in the editor, but Ctrl+Down ends the edit. Page Down from row
    // 2 lands on row 5, the last of the six rows. Tab goes right to (2,2), and Enter ends the edit
    // without moving.
    const std::vector<Case> cases = {
        {"down after typing moves on", 'q', Qt::Key_Down, Qt::NoModifier, true, CCellID(3, 1)},
        {"right after a click stays in the editor", 1, Qt::Key_Right, Qt::NoModifier, false, CCellID(2, 1)},
        {"down after a click stays in the editor", 1, Qt::Key_Down, Qt::NoModifier, false, CCellID(2, 1)},
        {"Page Up after a click stays in the editor", 1, Qt::Key_PageUp, Qt::NoModifier, false,
         CCellID(2, 1)},
        {"Ctrl+down after a click moves on", 1, Qt::Key_Down, Qt::ControlModifier, true, CCellID(3, 1)},
        {"Tab moves right", 1, Qt::Key_Tab, Qt::NoModifier, true, CCellID(2, 2)},
        {"Enter stays", 'q', Qt::Key_Return, Qt::NoModifier, true, CCellID(2, 1)},
        {"Page Down after typing moves on", 'q', Qt::Key_PageDown, Qt::NoModifier, true, CCellID(5, 1)},
    };
    for (const Case& c : cases) {
        // Refilling the grid restores "2,1", so text saved by an earlier case cannot change the
        // next case's expectations.
        Fill(6, 4, 1, 1, 20, 60);
        grid().SetFocusCell(2, 1);
        grid().OnEditCell(2, 1, CPoint(-1, -1), c.first);
        CInPlaceEdit* e = Editor(2, 1);
        ASSERT_NE(e, nullptr) << c.name;
        QTest::keyClick(e, c.key, c.mods);
        // Lets anything the ending queued, such as the editor's removal or the next edit, run
        // before the checks.
        QApplication::processEvents();
        EXPECT_EQ(Editor(2, 1) == nullptr, c.ends) << c.name;
        EXPECT_EQ(grid().GetFocusCell(), c.focusAfter) << c.name;
        if (c.ends) {
            // A typed 'q' is written to the cell, while a click-started edit writes back the
            // unchanged "2,1".
            EXPECT_EQ(grid().GetItemText(2, 1), c.first == 'q' ? "q" : "2,1") << c.name;
        }
        // Tab and the navigation keys edit the cell they moved to.
        if (c.ends && c.focusAfter != CCellID(2, 1)) {
            // When the key moved the focus, an editor must now be open on the new cell.
            EXPECT_NE(Editor(c.focusAfter.row, c.focusAfter.col), nullptr) << c.name;
        }
        // Closes the editor that the move opened, so the next case begins with no editor open.
        grid().CancelEditing();
    }
}

// Clear() runs after the typing, so only what Esc causes is recorded. Esc sends no end-label-edit
// notification, puts back "1,2", closes the editor and returns the focus to the grid.
TEST_F(InPlaceEditTest, EscRestoresTheTextAndTheGridChangesNothing) {
    grid().SetFocusCell(1, 2);
    grid().OnEditCell(1, 2, CPoint(-1, -1), 1);
    CInPlaceEdit* e = Editor(1, 2);
    ASSERT_NE(e, nullptr);
    Type(e, "changed");
    Clear();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(grid().GetItemText(1, 2), "1,2");
    EXPECT_TRUE(page.Codes(kGridEndLabelEdit).empty());
    EXPECT_EQ(Editor(1, 2), nullptr);
    EXPECT_TRUE(widget()->hasFocus());
}

// The owner's answer of -1 to kGridEndLabelEdit refuses the end. Exactly one such notification
// arrives, and the cell goes back to "1,1".
TEST_F(InPlaceEditTest, ARefusedEndPutsTheOldTextBack) {
    page.answer = [](const Note& n) -> LRESULT { return n.code == kGridEndLabelEdit ? -1 : 0; };
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, CPoint(-1, -1), 'n');
    ASSERT_NE(Editor(1, 1), nullptr);
    widget()->setFocus(); // losing the focus ends the edit
    EXPECT_EQ(page.Codes(kGridEndLabelEdit), (std::vector<Note>{N(kGridEndLabelEdit, 1, 1)}));
    EXPECT_EQ(grid().GetItemText(1, 1), "1,1");
    // An accepted one keeps the text and marks the cell.
    page.answer = nullptr;
    // With no answer set, the same edit is accepted. The cell keeps "n" and is flagged as
    // modified.
    grid().OnEditCell(1, 1, CPoint(-1, -1), 'n');
    widget()->setFocus();
    EXPECT_EQ(grid().GetItemText(1, 1), "n");
    EXPECT_TRUE(grid().GetCell(1, 1)->IsModified());
}

// Ten extra characters make the editor wider than the cell it started in. After 300 more it stops
// at the viewport's right edge; right()+1 is used because a QRect's right() is left + width - 1.
TEST_F(InPlaceEditTest, TheEditorWidensToItsTextUpToTheGridsRightEdge) {
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, CPoint(-1, -1), 'w');
    CInPlaceEdit* e = Editor(1, 1);
    ASSERT_NE(e, nullptr);
    const int start = e->width();
    Type(e, "wwwwwwwwww");
    EXPECT_GT(e->width(), start);
    Type(e, QString(300, QLatin1Char('w')));
    EXPECT_EQ(e->geometry().right() + 1, viewport()->width());
}

// The limit of 6 is counted in ANSI bytes. "a", "b" and "c" take 3 bytes, and the first 字 brings
// the total to 5.
TEST_F(InPlaceEditTest, TheColumnsLimitHoldsForTypingAndPasting) {
    grid().SetColumnTextLimit(1, 6);
    grid().SetFocusCell(1, 1);
    grid().OnEditCell(1, 1, CPoint(-1, -1), 'a');
    CInPlaceEdit* e = Editor(1, 1);
    ASSERT_NE(e, nullptr);
    Type(e, QStringLiteral("bc字字"));
    EXPECT_EQ(e->text(), QStringLiteral("abc字")); // the second 字 would need 7 bytes
    // The paste replaces the whole selection and is cut to six bytes, so "1234567890…" becomes
    // "123456". The cell takes that text once the focus leaves.
    e->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1234567890\nsecond line"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), QStringLiteral("123456"));
    widget()->setFocus();
    EXPECT_EQ(grid().GetItemText(1, 1), "123456");
    // Other columns take any length.
    grid().OnEditCell(1, 2, CPoint(-1, -1), 'a');
    // Column 2 has no limit, so the start 'a' plus 40 typed 'z' gives 41 characters.
    ASSERT_NE(Editor(1, 2), nullptr);
    Type(Editor(1, 2), QString(40, QLatin1Char('z')));
    EXPECT_EQ(Editor(1, 2)->text().size(), 41);
    grid().CancelEditing();
}

// The check accepts either outcome for the removed cell's editor. A QPointer turns null if the
// editor is deleted, so it stays usable either way, and processEvents lets any deferred deletion
// run. Shrinking to 3 rows removes row 5 while it is being edited.
TEST_F(InPlaceEditTest, AnEditWhoseCellGoesEndsWithoutATrace) {
    grid().SetFocusCell(5, 3);
    grid().OnEditCell(5, 3, CPoint(-1, -1), 'g');
    QPointer<CInPlaceEdit> e = Editor(5, 3);
    ASSERT_FALSE(e.isNull());
    grid().SetRowCount(3);
    QApplication::processEvents();
    EXPECT_TRUE(e.isNull() || !e->isVisible());
    EXPECT_EQ(grid().GetRowCount(), 3);
    // A read-only cell, a fixed cell or a grid that is not editable opens nothing.
    grid().SetItemState(1, 1, grid().GetItemState(1, 1) | kCellReadOnly);
    // Each of the three refusals is checked by asking for an edit and finding no editor: a
    // read-only flag on (1,1), the fixed row 0, and a grid made non-editable.
    grid().OnEditCell(1, 1, CPoint(-1, -1), 'x');
    EXPECT_EQ(Editor(1, 1), nullptr);
    grid().OnEditCell(0, 1, CPoint(-1, -1), 'x');
    EXPECT_EQ(Editor(0, 1), nullptr);
    grid().SetEditable(false);
    grid().OnEditCell(2, 2, CPoint(-1, -1), 'x');
    EXPECT_EQ(Editor(2, 2), nullptr);
}

} // namespace
