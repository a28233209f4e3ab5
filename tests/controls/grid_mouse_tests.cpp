// The grid's mouse machine driven by real mouse events: the mode a press reaches, the selection, the
// focus cell and the notifications in their order, border sizing, double clicks and right clicks.
#include "controls/InPlaceEdit.h"
#include "grid_fixture.h"

#include <QMouseEvent>

using namespace gridtest;
using namespace grid;

namespace {

// A page that also records the commands its controls post.
class CommandPage : public GridPage {
public:
    // Each command's id and code, in the order they arrive.
    std::vector<std::pair<int, int>> commands;
    // Records the command, then passes it on so the page's own handling still runs.
    void OnCommand(int id, int code) override {
        commands.emplace_back(id, code);
        GridPage::OnCommand(id, code);
    }
};

class GridMouseTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // Rows 20 pixels high, columns 50 wide: cell (r, c) covers x 50c..50c+49, y 20r..20r+19.
        Fill(6, 4, 1, 1, 20, 50);
    }
    // The centre of cell (r, c). For example, At(2, 2) is (125, 50).
    static QPoint At(int r, int c) { return QPoint(c * 50 + 25, r * 20 + 10); }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The global position is mapped from the same viewport point, so the grid sees one
        // consistent location.
        QMouseEvent e(type, QPointF(p), viewport()->mapToGlobal(QPointF(p)), button, buttons, mods);
        // Delivered synchronously, so the grid's state can be checked straight after each call.
        QApplication::sendEvent(viewport(), &e);
    }
    void Press(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, mods);
    }
    // A move with the left button held drags. Hover moves with no button held.
    void Drag(QPoint p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Hover(QPoint p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Release(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, mods);
    }
    void Click(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(p, mods);
        Release(p, mods);
    }
    // Follows the order in which Qt delivers a double click: press, release, double-click press,
    // release.
    void DoubleClickAt(QPoint p) {
        Click(p);
        Send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        Release(p);
    }
    std::set<CCellID> Cells(std::initializer_list<CCellID> ids) { return std::set<CCellID>(ids); }
    // Includes both corners, so Range(1, 2, 5, 2) is rows 1 to 5 of column 2.
    std::set<CCellID> Range(int r1, int c1, int r2, int c2) {
        std::set<CCellID> out;
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                out.insert(CCellID(r, c));
        return out;
    }
};

struct MouseCase {
    const char* name;
    std::function<void()> run;
    // The mode read between the press and its release, captured by pressThen or the case's own
    // code.
    int modeAfterPress;
    std::set<CCellID> selected;
    CCellID focus;
    // The notifications the page recorded, in the order they were sent.
    std::vector<Note> notes;
};

TEST_F(GridMouseTest, PressesReachTheirModeSelectionFocusAndNotifications) {
    int pressedMode = -1;
    // Reads the mouse mode while the button is down, because it returns to MouseNothing on
    // release.
    auto pressThen = [&](QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Press(p, mods);
        pressedMode = grid().GetMouseMode();
        Release(p, mods);
    };
    // A heading press selects only the data cells of its column or row, such as rows 1 to 5 of
    // column 2, and sets no focus. A Ctrl press on a selected cell deselects it at once and
    // reaches no mode. Point (300, 200) lies past the 200-pixel width and 120-pixel height of the
    // cells, so it hits nothing.
    const std::vector<MouseCase> cases = {
        {"a data cell selects it",
         [&] { pressThen(At(2, 2)); },
         CGridCtrl::MouseSelectCells,
         Cells({CCellID(2, 2)}),
         CCellID(2, 2),
         {N(-100, 2, 2), N(-101, 2, 2), N(-2, 2, 2)}},
        {"a fixed-row cell selects its column",
         [&] { pressThen(At(0, 2)); },
         CGridCtrl::MouseSelectCol,
         Range(1, 2, 5, 2),
         CCellID(-1, -1),
         {N(-100, 0, 2), N(-101, -1, -1), N(-2, 0, 2)}},
        {"a fixed-column cell selects its row",
         [&] { pressThen(At(3, 0)); },
         CGridCtrl::MouseSelectRow,
         Range(3, 1, 3, 3),
         CCellID(-1, -1),
         {N(-100, 3, 0), N(-101, -1, -1), N(-2, 3, 0)}},
        {"the corner selects everything",
         [&] { pressThen(At(0, 0)); },
         CGridCtrl::MouseSelectAll,
         Range(1, 1, 5, 3),
         CCellID(-1, -1),
         {N(-100, 0, 0), N(-101, -1, -1), N(-2, 0, 0)}},
        {"a drag selects the cells it crosses",
         [&] {
             Press(At(1, 1));
             pressedMode = grid().GetMouseMode();
             Drag(At(2, 2));
             Release(At(2, 2));
         },
         CGridCtrl::MouseSelectCells,
         Range(1, 1, 2, 2),
         CCellID(2, 2),
         {N(-100, 1, 1), N(-101, 2, 2), N(-2, 1, 1)}},
        {"Shift extends from the selection start",
         [&] {
             Click(At(1, 1));
             Clear();
             pressThen(At(3, 2), Qt::ShiftModifier);
         },
         CGridCtrl::MouseSelectCells,
         Range(1, 1, 3, 2),
         CCellID(3, 2),
         {N(-100, 3, 2), N(-101, 3, 2), N(-2, 3, 2)}},
        {"Ctrl adds a cell to the selection",
         [&] {
             Click(At(1, 1));
             Clear();
             pressThen(At(3, 3), Qt::ControlModifier);
         },
         CGridCtrl::MouseSelectCells,
         Cells({CCellID(1, 1), CCellID(3, 3)}),
         CCellID(3, 3),
         {N(-100, 3, 3), N(-101, 3, 3), N(-2, 3, 3)}},
        {"Ctrl on a selected cell deselects it",
         [&] {
             Press(At(1, 1));
             Drag(At(1, 2));
             Release(At(1, 2));
             Clear();
             pressThen(At(1, 2), Qt::ControlModifier);
         },
         CGridCtrl::MouseNothing,
         Cells({CCellID(1, 1)}),
         CCellID(1, 2),
         {N(-101, 1, 2), N(-2, 1, 2)}},
        {"a click on a selected cell with drag and drop allowed clears the selection",
         [&] {
             grid().EnableDragAndDrop(true);
             Press(At(1, 1));
             Drag(At(2, 1));
             Release(At(2, 1));
             Clear();
             pressThen(At(1, 1));
         },
         CGridCtrl::MousePrepareDrag,
         Cells({}),
         CCellID(-1, -1),
         {N(-2, 1, 1), N(-100, 1, 1), N(-101, -1, -1)}},
        {"outside the cells nothing happens",
         [&] { pressThen(QPoint(300, 200)); },
         CGridCtrl::MouseNothing,
         Cells({}),
         CCellID(-1, -1),
         {}},
    };
    // Each case rebuilds the table, turns drag and drop off, clears the selection and clears the
    // notes, so no case inherits state from an earlier one.
    for (const MouseCase& c : cases) {
        Fill(6, 4, 1, 1, 20, 50);
        grid().EnableDragAndDrop(false);
        grid().ResetSelectedRange();
        Clear();
        c.run();
        EXPECT_EQ(pressedMode, c.modeAfterPress) << c.name;
        // Every case ends with the button released, so the mode must be back at nothing.
        EXPECT_EQ(grid().GetMouseMode(), CGridCtrl::MouseNothing) << c.name;
        EXPECT_EQ(grid().GetSelectedCells(), c.selected) << c.name;
        EXPECT_EQ(grid().GetFocusCell(), c.focus) << c.name;
        EXPECT_EQ(page.notes, c.notes) << c.name;
        // No selection timer may be left running after a release.
        EXPECT_FALSE(grid().IsTimerRunning(CGridCtrl::kSelectionTimerId)) << c.name;
        EXPECT_TRUE(widget()->hasFocus()) << c.name;
    }
}

TEST_F(GridMouseTest, AClickOnTheFocusCellsTextEditsIt) {
    Click(At(2, 2));
    Clear();
    // A second press on the cell that already has the focus prepares an edit instead of a
    // selection.
    Press(At(2, 2));
    EXPECT_EQ(grid().GetMouseMode(), CGridCtrl::MousePrepareEdit);
    Release(At(2, 2));
    EXPECT_EQ(grid().edits, (std::vector<RecordingGrid::EditRequest>{{2, 2, 1}}));
    auto* editor = qobject_cast<CInPlaceEdit*>(grid().GetCell(2, 2)->GetEditWnd());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->ExitOnArrows());
    // This press and release is not reported as a click.
    EXPECT_EQ(page.notes, (std::vector<Note>{N(-105, 2, 2)})); // no click notification
    // A press elsewhere ends the edit first.
    Click(At(4, 1));
    EXPECT_EQ(grid().GetCell(2, 2)->GetEditWnd(), nullptr);
}

TEST_F(GridMouseTest, ADoubleClickEditsAndReportsAndABorderDoubleClickAutoSizes) {
    DoubleClickAt(At(3, 1));
    EXPECT_EQ(grid().edits, (std::vector<RecordingGrid::EditRequest>{{3, 1, 1}}));
    EXPECT_EQ(page.Codes(kGridDblClick), (std::vector<Note>{N(-3, 3, 1)}));
    grid().CancelEditing();

    // Width 200 makes column 2 span x 100 to 299, so x 299 is its last pixel.
    grid().SetColumnWidth(2, 200);
    grid().ResetScrollBars();
    Clear();
    Hover(QPoint(299, 10)); // on the right border of column 2 in the heading row
    ASSERT_EQ(grid().GetMouseMode(), CGridCtrl::MouseOverColDivide);
    DoubleClickAt(QPoint(299, 10));
    // The border double click auto-sizes column 2 to fit its text: narrower than 200 but not
    // hidden. It raises no double-click notification.
    EXPECT_LT(grid().GetColumnWidth(2), 200);
    EXPECT_GT(grid().GetColumnWidth(2), 0);
    EXPECT_TRUE(page.Codes(kGridDblClick).empty());
}

TEST_F(GridMouseTest, BordersSizeColumnsAndRows) {
    struct Case {
        const char* name;
        QPoint grab, drop;
        bool column;
        int index, size;
        bool mayShrinkToZero;
    };
    // Border x 100 separates column 1 (x 50 to 99) from column 2. Dropping at 140 gives 140 - 50 =
    // 90, and dropping left of x 50 gives 0, or 1 if zero is not allowed. Border y 40 ends row 1
    // (y 20 to 39). Dropping at 70 gives 50, and dropping at 5 gives 0.
    const std::vector<Case> cases = {
        {"a column wider", QPoint(100, 10), QPoint(140, 12), true, 1, 90, true},
        {"a column to zero past its left edge", QPoint(100, 10), QPoint(20, 10), true, 1, 0, true},
        {"a column at least one pixel when it may not vanish", QPoint(100, 10), QPoint(20, 10), true, 1, 1,
         false},
        {"a row taller", QPoint(20, 40), QPoint(22, 70), false, 1, 50, true},
        {"a row to zero", QPoint(20, 40), QPoint(20, 5), false, 1, 0, true},
    };
    for (const Case& c : cases) {
        Fill(6, 4, 1, 1, 20, 50);
        grid().SetColumnMayShrinkToZero(c.mayShrinkToZero);
        grid().SetRowMayShrinkToZero(c.mayShrinkToZero);
        Hover(c.grab);
        EXPECT_EQ(grid().GetMouseMode(),
                  c.column ? CGridCtrl::MouseOverColDivide : CGridCtrl::MouseOverRowDivide)
            << c.name;
        Press(c.grab);
        EXPECT_EQ(grid().GetMouseMode(), c.column ? CGridCtrl::MouseSizingCol : CGridCtrl::MouseSizingRow)
            << c.name;
        Drag(c.drop);
        // The sizing line follows the pointer along the axis being sized.
        EXPECT_EQ(grid().GetSizingLine(), c.column ? c.drop.x() : c.drop.y()) << c.name;
        Release(c.drop);
        EXPECT_EQ(c.column ? grid().GetColumnWidth(c.index) : grid().GetRowHeight(c.index), c.size) << c.name;
        // -1 means no sizing line is shown.
        EXPECT_EQ(grid().GetSizingLine(), -1) << c.name;
        // Sizing is over; over the moved border the grid is ready to size again.
        EXPECT_NE(grid().GetMouseMode(), CGridCtrl::MouseSizingRow) << c.name;
        EXPECT_NE(grid().GetMouseMode(), CGridCtrl::MouseSizingCol) << c.name;
        EXPECT_TRUE(page.Codes(kGridSelChanging).empty()) << c.name;
    }
}

TEST_F(GridMouseTest, LosingTheFocusWhileSizingEndsItWithoutAChange) {
    Hover(QPoint(100, 10));
    Press(QPoint(100, 10));
    Drag(QPoint(160, 10));
    ASSERT_EQ(grid().GetMouseMode(), CGridCtrl::MouseSizingCol);
    // Moving the focus to another control cancels the sizing at once.
    page.GetDlgItem(kAfterId)->SetFocus();
    EXPECT_EQ(grid().GetMouseMode(), CGridCtrl::MouseNothing);
    EXPECT_EQ(grid().GetSizingLine(), -1);
    Release(QPoint(160, 10));
    // The later release no longer applies the drag, so column 1 keeps its 50 pixels.
    EXPECT_EQ(grid().GetColumnWidth(1), 50);
}

TEST_F(GridMouseTest, RightClicksMoveTheFocusAndReport) {
    // A right press on the heading cell (0,2) moves the focus into that column's first data row,
    // (1,2).
    Send(QEvent::MouseButtonPress, At(0, 2), Qt::RightButton, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, At(0, 2), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(1, 2));
    // A right release over no cell is still reported, with (-1, -1) as its position.
    Send(QEvent::MouseButtonRelease, QPoint(300, 300), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(-5, 0, 2), N(-5, -1, -1)}));
}

// Uses its own page instead of the fixture, so the commands its controls post can be recorded.
TEST(GridMouse, EveryReleaseAfterAPressOnACellPostsACommand) {
    QWidget host;
    host.resize(700, 500);
    CommandPage page;
    ASSERT_TRUE(page.Create(GridPageTemplate(), &host));
    page.ShowWindow(SW_SHOW);
    host.show();
    page.m_Grid.SetColumnCount(3);
    page.m_Grid.SetRowCount(3);
    // The press at (5, 5) hits cell (0,0). The release far outside the cells still posts a
    // command.
    QTest::mousePress(page.m_Grid.GridWidget()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(page.m_Grid.GridWidget()->viewport(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_TRUE(page.commands.empty()); // posted, not sent
    // Delivers the posted command, which carries the grid's id and code 0.
    QApplication::processEvents();
    EXPECT_EQ(page.commands, (std::vector<std::pair<int, int>>{{kGridId, 0}}));
    // A press where there is no cell posts nothing.
    QTest::mouseClick(page.m_Grid.GridWidget()->viewport(), Qt::LeftButton, {}, QPoint(600, 300));
    QApplication::processEvents();
    EXPECT_EQ(page.commands.size(), 1u);
    // The page's window is destroyed before the page and host go out of scope.
    page.DestroyWindow();
}

} // namespace
