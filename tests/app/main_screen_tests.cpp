// The frame on a screen large enough for it: run on an offscreen screen of 1920 x 1080 pixels.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/PageArea.h"
#include "platform/Dialog.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>

using namespace maintest;

namespace {

class LargeScreenTest : public MainWindowTest {};

TEST_F(LargeScreenTest, FrameOpensAt1500By1000CentredAndKeepsItsMinimum) {
    StartMainWindow();
    ASSERT_EQ(m_frame->screen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(m_frame->size(), QSize(1500, 1000));
    ExpectFrameFitsItsScreen(*m_frame);
}

// At its own size every page fits the room the window leaves it: no scroll bar, and each page fills
// the page area as it always has.
TEST_F(LargeScreenTest, EveryPageFitsWithoutScrollBars) {
    StartMainWindow();
    ASSERT_EQ(m_frame->size(), QSize(1500, 1000));
    PageArea* area = m_view->GetPageArea();
    for (const auto& [index, page] : PagesByIndex(*m_view)) {
        SCOPED_TRACE(index);
        m_view->ShowPage(index);
        QCoreApplication::processEvents();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        EXPECT_EQ(page->widget()->size(), area->size());
        EXPECT_EQ(page->widget()->mapTo(m_view->widget(), QPoint(0, 0)), area->pos());
    }
}

} // namespace
