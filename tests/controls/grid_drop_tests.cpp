// Drag and drop on the grid: starting a drag of the selection, the drop target's answers and the
// drop highlight, a text drop with and without Ctrl, and the drops a grid refuses.
#include "grid_fixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

using namespace gridtest;
using namespace grid;

namespace {

// Fixture shared by every test: a 5 x 4 grid with one fixed row and one fixed column, rows 20 and
// columns 50 pixels, drag and drop on, and a text payload of two tab-separated parts.
class GridDropTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Fill(5, 4, 1, 1, 20, 50);
        grid().EnableDragAndDrop(true);
        // The tab splits the payload: a drop writes "a" into the target cell and "b" into the cell
        // to its right.
        text.setText(QStringLiteral("a\tb"));
    }
    void TearDown() override {
        // The drag runner is static on CGridCtrl and a test's runner captures its locals by
        // reference, so it is cleared before the next test can call it.
        CGridCtrl::SetDragRunner(nullptr);
        GridTest::TearDown();
    }
    // Centre of cell (r, c) in client pixels, with no scroll and the sizes Fill uses: At(2, 2) =
    // (2*50+25, 2*20+10) = (125, 50).
    static CPoint At(int r, int c) { return CPoint(c * 50 + 25, r * 20 + 10); }
    bool Highlighted(int r, int c) { return grid().GetItemState(r, c) & kCellDropHighlighted; }
    // Qt's own drag events on the grid's client area.
    Qt::DropAction QtDrag(QEvent::Type type, CPoint p, const QMimeData* data, Qt::KeyboardModifiers mods,
                          bool* accepted) {
        const QPointF at(p.x, p.y);
        if (type == QEvent::Drop) {
            QDropEvent e(at, Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, mods);
            QApplication::sendEvent(viewport(), &e);
            *accepted = e.isAccepted();
            return e.dropAction();
        }
        // QDragEnterEvent derives from QDragMoveEvent, so both are built and the reference below
        // binds whichever the type asks for.
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, mods);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::NoButton, mods);
        QDragMoveEvent& e = type == QEvent::DragEnter ? enter : move;
        QApplication::sendEvent(viewport(), &e);
        *accepted = e.isAccepted() && e.dropAction() != Qt::IgnoreAction;
        return e.dropAction();
    }

    QMimeData text;
};

TEST_F(GridDropTest, ATextDropPastesAtTheHighlightedCellCopyOrMoveByCtrl) {
    // With row mode off, a text drop pastes into cells; OnDragEnter and OnDragOver take the Ctrl
    // state as their bool, false answering move and true copy.
    grid().SetDragRowMode(false);
    EXPECT_TRUE(viewport()->acceptDrops());
    EXPECT_EQ(grid().OnDragEnter(&text, false, At(2, 2)), CGridCtrl::kDropMove);
    EXPECT_TRUE(Highlighted(2, 2));
    EXPECT_EQ(grid().OnDragOver(&text, true, At(3, 2)), CGridCtrl::kDropCopy);
    EXPECT_FALSE(Highlighted(2, 2));
    EXPECT_TRUE(Highlighted(3, 2));
    // A finished drop clears the highlight, leaves nothing selected and leaves no focus cell.
    EXPECT_TRUE(grid().OnDrop(&text, CGridCtrl::kDropCopy, At(3, 2)));
    EXPECT_EQ(grid().GetItemText(3, 2), "a");
    EXPECT_EQ(grid().GetItemText(3, 3), "b");
    EXPECT_FALSE(Highlighted(3, 2));
    EXPECT_EQ(grid().GetSelectedCount(), 0);
    EXPECT_EQ(grid().GetFocusCell(), CCellID(-1, -1));

    // The same through Qt's events: Ctrl copies, no key moves. An enter over a cell that cannot take
    // the drop says so, and a move on to one that can takes it.
    bool accepted = false;
    // At(0, 1) lies in the fixed row, which takes no drop.
    EXPECT_EQ(QtDrag(QEvent::DragEnter, At(0, 1), &text, Qt::NoModifier, &accepted), Qt::IgnoreAction);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(QtDrag(QEvent::DragEnter, At(1, 1), &text, Qt::ControlModifier, &accepted), Qt::CopyAction);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(QtDrag(QEvent::DragMove, At(1, 2), &text, Qt::NoModifier, &accepted), Qt::MoveAction);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(QtDrag(QEvent::Drop, At(1, 2), &text, Qt::NoModifier, &accepted), Qt::MoveAction);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(grid().GetItemText(1, 2), "a");
    EXPECT_EQ(grid().GetItemText(1, 3), "b");
}

// Each case starts from a refilled grid with drag and drop on and row drag mode on, then changes
// one thing. Every case must answer none to enter and over, fail the drop, keep both probed texts
// and highlight no cell.
TEST_F(GridDropTest, WhatTheGridRefuses) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const QMimeData* data;
        CPoint at;
    };
    QMimeData image;
    // The image payload carries image data and no text.
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    const std::vector<Case> cases = {
        {"rows, in a grid without a row order", [] {}, &text, At(2, 2)},
        {"data that is not text", [&] { grid().SetDragRowMode(false); }, &image, At(2, 2)},
        {"a fixed cell", [&] { grid().SetDragRowMode(false); }, &text, At(0, 2)},
        {"a read-only cell",
         [&] {
             grid().SetDragRowMode(false);
             grid().SetItemState(2, 2, grid().GetItemState(2, 2) | kCellReadOnly);
         },
         &text, At(2, 2)},
        {"drag and drop not allowed",
         [&] {
             grid().SetDragRowMode(false);
             grid().EnableDragAndDrop(false);
         },
         &text, At(2, 2)},
    };
    for (const Case& c : cases) {
        // Refilling restores the texts and clears the records, so one case's result cannot leak
        // into the next.
        Fill(5, 4, 1, 1, 20, 50);
        grid().EnableDragAndDrop(true);
        grid().SetDragRowMode(true);
        c.setUp();
        EXPECT_EQ(grid().OnDragEnter(c.data, false, c.at), CGridCtrl::kDropNone) << c.name;
        EXPECT_EQ(grid().OnDragOver(c.data, false, c.at), CGridCtrl::kDropNone) << c.name;
        EXPECT_FALSE(grid().OnDrop(c.data, CGridCtrl::kDropMove, c.at)) << c.name;
        EXPECT_EQ(grid().GetItemText(2, 2), "2,2") << c.name;
        EXPECT_EQ(grid().GetItemText(0, 2), "0,2") << c.name;
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 4; ++col)
                EXPECT_FALSE(Highlighted(r, col)) << c.name;
    }
}

// Runs one drag per answer the drag runner gives: only a move empties the dragged cell, while a
// copy or no drop leaves "1,1".
TEST_F(GridDropTest, DraggingTheSelectionSendsItsTextAndAMoveEmptiesIt) {
    struct Case {
        const char* name;
        UINT answer;
        std::string after;
    };
    for (const Case& c : {Case{"a move empties the source", CGridCtrl::kDropMove, ""},
                          Case{"a copy leaves it", CGridCtrl::kDropCopy, "1,1"},
                          Case{"no drop leaves it", CGridCtrl::kDropNone, "1,1"}}) {
        Fill(5, 4, 1, 1, 20, 50);
        grid().SetFocusCell(-1, -1); // a press on the focus cell would edit it
        // The press point (75, 30) falls in cell (1, 1): x 75 lies in column 1 (50 to 99), y 30 in
        // row 1 (20 to 39), inside the selected range.
        grid().SetSelectedRange(1, 1, 1, 2);
        QString dragged;
        CGridCtrl::SetDragRunner([&](CGridCtrl& g, QMimeData* data) {
            dragged = data->text();
            EXPECT_EQ(g.GetMouseMode(), CGridCtrl::MouseDragging);
            return c.answer;
        });
        // Press on the selection, move: the drag starts.
        const QPointF p(75, 30), q(90, 35);
        // A press on the selection only prepares the drag; the move that follows starts it.
        QMouseEvent press(QEvent::MouseButtonPress, p, viewport()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(viewport(), &press);
        EXPECT_EQ(grid().GetMouseMode(), CGridCtrl::MousePrepareDrag) << c.name;
        QMouseEvent move(QEvent::MouseMove, q, viewport()->mapToGlobal(q), Qt::NoButton, Qt::LeftButton, {});
        // The runner is called within this send, so the dragged text and the mode seen inside the
        // drag are already set once it returns.
        QApplication::sendEvent(viewport(), &move);
        EXPECT_EQ(dragged, QStringLiteral("1,1\t1,2")) << c.name;
        // Exactly one begin-drag notification, naming the pressed cell (1, 1).
        EXPECT_EQ(page.Codes(kGridBeginDrag), (std::vector<Note>{N(kGridBeginDrag, 1, 1)})) << c.name;
        EXPECT_EQ(grid().GetItemText(1, 1), c.after) << c.name;
        // When the drag returns, the grid drops its mouse mode and the left-button flag although
        // no release has come yet.
        EXPECT_EQ(grid().GetMouseMode(), CGridCtrl::MouseNothing) << c.name;
        EXPECT_FALSE(grid().IsLButtonDown()) << c.name;
        QMouseEvent release(QEvent::MouseButtonRelease, q, viewport()->mapToGlobal(q), Qt::LeftButton,
                            Qt::NoButton, {});
        // The release ends the press before the next case refills the grid.
        QApplication::sendEvent(viewport(), &release);
    }
}

} // namespace
