// Scrolling on a shown grid: the bars' ranges, line and page steps over hidden rows and columns, the
// notification after every vertical scroll, the wheel, EnsureVisible, and the resize cursors.
#include "grid_fixture.h"

#include <QScrollBar>
#include <QWheelEvent>

using namespace gridtest;
using namespace grid;

namespace {

void Wheel(QWidget* w, int delta) {
    const QPointF at(20, 60);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(GridTest, TheBarsScrollWhatDoesNotFitBesideTheFixedCells) {
    Fill(40, 12, 1, 1, 20, 50);
    EXPECT_EQ(grid().GetScrollBarState(), UINT(CGridCtrl::kHorzBarShown | CGridCtrl::kVertBarShown));
    EXPECT_EQ(grid().GetVScrollRange(), 40 * 20 - 20 - 1);
    EXPECT_EQ(grid().GetHScrollRange(), 12 * 50 - 50 - 1);
    CRect client;
    grid().GetClientRect(&client);
    // A page is the room below and beside the fixed cells; the last position shows the last pixel.
    QScrollBar* v = widget()->verticalScrollBar();
    QScrollBar* h = widget()->horizontalScrollBar();
    EXPECT_EQ(v->pageStep(), client.Height() - 20);
    EXPECT_EQ(h->pageStep(), client.Width() - 50);
    EXPECT_EQ(v->maximum(), grid().GetVScrollRange() - v->pageStep() + 1);
    EXPECT_EQ(h->maximum(), grid().GetHScrollRange() - h->pageStep() + 1);
    EXPECT_TRUE(v->isVisible());

    // Everything fits again: both bars go and the view returns to the start.
    grid().OnVScroll(SB_BOTTOM, 0, nullptr);
    grid().SetRowCount(5);
    grid().SetColumnCount(3);
    EXPECT_EQ(grid().GetScrollBarState(), 0u);
    EXPECT_EQ(grid().GetScrollPos32(CGridCtrl::SB_VERT), 0);
    EXPECT_EQ(grid().GetTopleftNonFixedCell(), CCellID(1, 1));
}

TEST_F(GridTest, NoBarsWhenTheFixedCellsFillTheClientArea) {
    Fill(40, 12, 15, 9, 20, 50);
    CRect client;
    grid().GetClientRect(&client);
    ASSERT_GE(grid().GetFixedRowHeight(), client.Height());
    EXPECT_EQ(grid().GetScrollBarState(), 0u);
}

struct VScrollCase {
    const char* name;
    UINT code;
    int startRows; // rows scrolled before, in lines
    int wantPos;   // -1: the last position; -2: one page from the start
};
void PrintTo(const VScrollCase& c, std::ostream* os) {
    *os << c.name;
}
class GridVScroll : public GridTest, public ::testing::WithParamInterface<VScrollCase> {};

TEST_P(GridVScroll, EveryCodeNotifiesTheOwnerOnceWhetherItMovesOrNot) {
    const VScrollCase& c = GetParam();
    Fill(40, 12, 1, 1, 20, 50);
    for (int i = 0; i < c.startRows; ++i)
        grid().OnVScroll(SB_LINEDOWN, 0, nullptr);
    Clear();
    grid().OnVScroll(c.code, 0, nullptr);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(kGridScrolled, -1, -1)}));
    int want = c.wantPos;
    if (want == -1)
        want = widget()->verticalScrollBar()->maximum();
    if (want == -2)
        want = widget()->verticalScrollBar()->pageStep();
    EXPECT_EQ(grid().GetScrollPos32(CGridCtrl::SB_VERT), want);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GridVScroll,
    ::testing::Values(VScrollCase{"LineUpAtTheTop", SB_LINEUP, 0, 0}, VScrollCase{"LineUp", SB_LINEUP, 3, 40},
                      VScrollCase{"LineDown", SB_LINEDOWN, 0, 20},
                      VScrollCase{"PageUpAtTheTop", SB_PAGEUP, 0, 0},
                      VScrollCase{"PageDown", SB_PAGEDOWN, 0, -2}, VScrollCase{"Top", SB_TOP, 5, 0},
                      VScrollCase{"TopAtTheTop", SB_TOP, 0, 0}, VScrollCase{"Bottom", SB_BOTTOM, 0, -1},
                      VScrollCase{"ThumbPositionWhereItIs", SB_THUMBPOSITION, 2, 40},
                      VScrollCase{"EndScroll", SB_ENDSCROLL, 1, 20}));

TEST_F(GridTest, TheRealScrollBarsStepByRowsAndColumnsAndOnlyTheVerticalOneNotifies) {
    Fill(40, 12, 1, 1, 20, 50);
    grid().SetRowHeight(1, 0);
    grid().SetRowHeight(2, 0);
    grid().SetColumnWidth(1, 0);
    Clear();
    QScrollBar* v = widget()->verticalScrollBar();
    QScrollBar* h = widget()->horizontalScrollBar();
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(v->value(), 20); // rows 1 and 2 have no height: row 3 went
    EXPECT_EQ(grid().GetTopleftNonFixedCell().row, 4);
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(h->value(), 50);
    EXPECT_EQ(grid().GetTopleftNonFixedCell().col, 3);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(kGridScrolled, -1, -1)}));
    v->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(v->value(), 0);
    h->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(h->value(), h->maximum());

    // Dragging the thumb tracks it; letting go ends the scroll, and both tell the owner.
    Clear();
    v->setSliderDown(true);
    v->setSliderPosition(333);
    EXPECT_EQ(v->value(), 333);
    v->setSliderDown(false);
    EXPECT_EQ(page.notes, (std::vector<Note>{N(kGridScrolled, -1, -1), N(kGridScrolled, -1, -1)}));
    // A cell scrolled off to the left has no rectangle; a fixed one always has.
    CRect r;
    EXPECT_FALSE(grid().GetCellRect(5, 2, &r));
    EXPECT_TRUE(grid().GetCellRect(0, 0, &r));
    EXPECT_EQ(r, CRect(0, 0, 49, 19));
}

TEST_F(GridTest, TheWheelScrollsItsLinesPerNotchAndNeverMoreStepsThanRows) {
    Fill(40, 3, 1, 1, 20, 50);
    const int lines = static_cast<int>(grid().GetWheelLines());
    ASSERT_GT(lines, 0);
    Wheel(viewport(), -120);
    EXPECT_EQ(grid().GetScrollPos32(CGridCtrl::SB_VERT), 20 * lines);
    EXPECT_EQ(page.Codes(kGridScrolled).size(), static_cast<size_t>(lines));
    // A high-resolution step of a third of a notch moves a third of the lines.
    Clear();
    Wheel(viewport(), 40);
    EXPECT_EQ(page.Codes(kGridScrolled).size(), static_cast<size_t>(lines / 3));
    // A sideways wheel does nothing.
    Clear();
    const QPointF at(20, 60);
    QWheelEvent side(at, viewport()->mapToGlobal(at), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &side);
    EXPECT_TRUE(page.notes.empty());
    EXPECT_EQ(grid().GetScrollPos32(CGridCtrl::SB_HORZ), 0);

    // The largest wheel turn makes no more steps than there are rows.
    Clear();
    grid().OnMouseWheel(0, -32767, CPoint());
    EXPECT_EQ(page.Codes(kGridScrolled).size(), 40u);
    Clear();
    grid().SetRowCount(6);
    grid().OnMouseWheel(0, 32767, CPoint());
    EXPECT_EQ(page.Codes(kGridScrolled).size(), 6u);
}

TEST_F(GridTest, EnsureVisibleStepsOverHiddenRowsAndColumnsUntilTheCellIsWhole) {
    Fill(40, 14, 1, 1, 20, 50);
    for (int r = 10; r < 20; ++r)
        grid().SetRowHeight(r, 0);
    grid().SetColumnWidth(4, 0);
    CRect client;
    grid().GetClientRect(&client);
    const struct { int row, col; } targets[] = {{30, 12}, {25, 13}, {2, 1}, {39, 2}, {1, 13}};
    for (const auto& t : targets) {
        SCOPED_TRACE(testing::Message() << "cell " << t.row << "," << t.col);
        Clear();
        grid().EnsureVisible(t.row, t.col);
        ASSERT_TRUE(grid().IsCellVisible(t.row, t.col));
        CRect r;
        ASSERT_TRUE(grid().GetCellRect(t.row, t.col, &r));
        EXPECT_LT(r.bottom, client.bottom);
        EXPECT_LT(r.right, client.right);
        for (const Note& n : page.notes)
            EXPECT_EQ(n, N(kGridScrolled, -1, -1));
    }
}

TEST_F(GridTest, ArrowKeysScrollTheFocusIntoView) {
    Fill(40, 14, 1, 1, 20, 50);
    grid().SetFocusCell(1, 1);
    CRect client;
    grid().GetClientRect(&client);
    for (int i = 0; i < 25; ++i) {
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        const CCellID focus = grid().GetFocusCell();
        CRect r;
        ASSERT_TRUE(grid().GetCellRect(focus.row, focus.col, &r)) << "step " << i;
        EXPECT_LT(r.bottom, client.bottom) << "step " << i;
        EXPECT_LT(r.right, client.right) << "step " << i;
    }
    EXPECT_EQ(grid().GetFocusCell(), CCellID(26, 13));
    // Back to the start in one key.
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid().GetScrollPos32(CGridCtrl::SB_VERT), 0);
    EXPECT_EQ(grid().GetScrollPos32(CGridCtrl::SB_HORZ), 0);
    // Page Down moves the focus by as many rows as the view moved.
    const CCellID top = grid().GetTopleftNonFixedCell();
    Key(Qt::Key_PageDown);
    const int moved = grid().GetTopleftNonFixedCell().row - top.row;
    ASSERT_GT(moved, 0);
    EXPECT_EQ(grid().GetFocusCell().row, 1 + moved);
}

TEST_F(GridTest, ResizeCursorsShowNearHeaderBordersOnly) {
    Fill(6, 6, 1, 1, 20, 50);
    const struct {
        QPoint at;
        Qt::CursorShape cursor;
        int mode;
    } cases[] = {
        {{101, 5}, Qt::SizeHorCursor, CGridCtrl::MouseOverColDivide}, // column 2's left border
        {{75, 5}, Qt::ArrowCursor, CGridCtrl::MouseNothing},          // the middle of a header
        {{98, 10}, Qt::SizeHorCursor, CGridCtrl::MouseOverColDivide}, // column 1's right border
        {{101, 30}, Qt::ArrowCursor, CGridCtrl::MouseNothing},        // a data row
        {{5, 41}, Qt::SizeVerCursor, CGridCtrl::MouseOverRowDivide},  // row 2's top border
        {{30, 30}, Qt::ArrowCursor, CGridCtrl::MouseNothing},         // the middle of a row header
        {{1, 10}, Qt::ArrowCursor, CGridCtrl::MouseNothing},          // column 0 has no left border
        {{20, 1}, Qt::ArrowCursor, CGridCtrl::MouseNothing},          // row 0 has no top border
        {{400, 200}, Qt::ArrowCursor, CGridCtrl::MouseNothing},       // outside the cells
    };
    for (const auto& c : cases) {
        QTest::mouseMove(viewport(), c.at);
        EXPECT_EQ(viewport()->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(grid().GetMouseMode(), c.mode) << c.at.x() << "," << c.at.y();
    }
    grid().SetColumnResize(false);
    QTest::mouseMove(viewport(), QPoint(101, 5));
    EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor);
}

namespace {

enum class Shape { Drafts, NarrowDrafts, TallLastRow, WideLastColumn };
struct ArrowCase {
    const char* name;
    Shape shape;
    bool framedContents; // the desktop style that frames only the cells, with wider bars
    bool vertical;
};
void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.name;
}

class GridArrows : public GridTest, public ::testing::WithParamInterface<ArrowCase> {
protected:
    std::unique_ptr<FramedContentsStyle> style;
};

} // namespace

// Each arrow step moves the view by one row or column, and the steps of the other arrow retrace them
// exactly, back to the start: also where a single line is wider (taller) than the room, so that the
// bar's whole travel lies inside it.
TEST_P(GridArrows, StepBackExactlyAsTheyStepForward) {
    const ArrowCase& c = GetParam();
    if (c.framedContents) {
        style = std::make_unique<FramedContentsStyle>();
        UseStyle(style.get());
    }
    switch (c.shape) {
    case Shape::Drafts:
        FillLikeDrafts();
        break;
    case Shape::NarrowDrafts:
        FillLikeDrafts(420);
        break;
    case Shape::TallLastRow:
        Fill(8, 3, 1, 1, 20, 50);
        grid().SetRowHeight(7, 400);
        grid().ResetScrollBars();
        break;
    case Shape::WideLastColumn:
        Fill(5, 4, 1, 1, 20, 50);
        grid().SetColumnWidth(3, 600);
        grid().ResetScrollBars();
        break;
    }
    QScrollBar* bar = c.vertical ? widget()->verticalScrollBar() : widget()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    const int axis = c.vertical ? CGridCtrl::SB_VERT : CGridCtrl::SB_HORZ;

    std::vector<int> forward = {bar->value()};
    std::vector<CCellID> views = {grid().GetTopleftNonFixedCell()};
    for (int step = 0; step < 50; ++step) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        if (bar->value() == forward.back())
            break;
        forward.push_back(bar->value());
        views.push_back(grid().GetTopleftNonFixedCell());
    }
    EXPECT_EQ(forward.back(), bar->maximum());
    std::vector<int> back = {bar->value()};
    for (int step = 0; step < 50 && bar->value() > 0; ++step) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        if (bar->value() == back.back())
            break;
        back.push_back(bar->value());
    }
    EXPECT_EQ(back, std::vector<int>(forward.rbegin(), forward.rend()));
    EXPECT_EQ(grid().GetScrollPos32(axis), 0);
    EXPECT_EQ(grid().GetTopleftNonFixedCell(), views.front());
}

INSTANTIATE_TEST_SUITE_P(
    Bars, GridArrows,
    ::testing::Values(ArrowCase{"DraftsOnTheFramedContentsDesktop", Shape::Drafts, true, false},
                      ArrowCase{"DraftRowsOnTheFramedContentsDesktop", Shape::Drafts, true, true},
                      ArrowCase{"DraftsInANarrowerGrid", Shape::NarrowDrafts, false, false},
                      ArrowCase{"DraftRows", Shape::Drafts, false, true},
                      ArrowCase{"ALastRowTallerThanTheRoom", Shape::TallLastRow, false, true},
                      ArrowCase{"ALastColumnWiderThanTheRoom", Shape::WideLastColumn, false, false}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });
