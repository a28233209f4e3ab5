// The title tip: shown for a cell whose text is cut while the mouse rests on it, not for one that
// fits; hidden when the mouse moves off, leaves the grid, the grid scrolls or an edit starts; clicks
// on it reach the grid.
#include "controls/TitleTip.h"
#include "grid_fixture.h"

#include <QMouseEvent>

using namespace gridtest;
using namespace grid;

namespace {

class TitleTipTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Fill(30, 3, 1, 1, 20, 60);
        grid().SetItemText(2, 1, "a text far longer than its column");
    }
    static QPoint At(int r, int c) { return QPoint(c * 60 + 30, r * 20 + 10); }
    void Hover(QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), viewport()->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::NoButton, {});
        QApplication::sendEvent(viewport(), &e);
    }
    bool TipShown() { return grid().GetTitleTip() && grid().GetTitleTip()->isVisible(); }
};

TEST_F(TitleTipTest, OnlyACutTextGetsATipAsHighAsItsTextArea) {
    Hover(At(1, 1)); // "1,1" fits
    EXPECT_FALSE(TipShown());
    Hover(At(2, 1));
    ASSERT_TRUE(TipShown());
    CTitleTip* tip = grid().GetTitleTip();
    EXPECT_EQ(tip->ShownText(), QStringLiteral(" a text far longer than its column "));
    EXPECT_EQ(tip->height(), 20);
    EXPECT_GT(tip->width(), 60);
    EXPECT_EQ(tip->pos(), viewport()->mapToGlobal(QPoint(60, 40)));
    EXPECT_FALSE(tip->hasFocus());
    EXPECT_TRUE(widget()->hasFocus() || !host->isActiveWindow());
    // Within the cell it stays; off the cell it goes.
    Hover(At(2, 1) + QPoint(10, 2));
    EXPECT_TRUE(TipShown());
    Hover(At(3, 1));
    EXPECT_FALSE(TipShown());
    // No tip with the tips switched off.
    grid().EnableTitleTips(false);
    Hover(At(2, 1));
    EXPECT_FALSE(TipShown());
}

TEST_F(TitleTipTest, LeavingScrollingAndEditingHideTheTip) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"the mouse leaves the grid",
         [&] {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(widget(), &leave);
         }},
        {"the grid scrolls", [&] { grid().OnVScroll(SB_LINEDOWN, 0, nullptr); }},
        {"an edit starts", [&] { grid().OnEditCell(2, 1, CPoint(-1, -1), 'x'); }},
    };
    for (const Case& c : cases) {
        grid().SetScrollPos32(CGridCtrl::SB_VERT, 0);
        grid().CancelEditing();
        Hover(At(1, 1));
        Hover(At(2, 1));
        ASSERT_TRUE(TipShown()) << c.name;
        c.act();
        EXPECT_FALSE(TipShown()) << c.name;
    }
}

TEST_F(TitleTipTest, AClickOnTheTipReachesTheGrid) {
    Hover(At(2, 1));
    ASSERT_TRUE(TipShown());
    CTitleTip* tip = grid().GetTitleTip();
    const QPoint global = viewport()->mapToGlobal(At(2, 1));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(tip->mapFromGlobal(global)), QPointF(global),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(tip, &press);
    EXPECT_FALSE(TipShown());
    QApplication::processEvents();
    EXPECT_EQ(grid().GetFocusCell(), CCellID(2, 1));
    EXPECT_EQ(page.Codes(kGridSelChanging), (std::vector<Note>{N(kGridSelChanging, 2, 1)}));
}

} // namespace
