// The frame on a screen large enough for it: run on an offscreen screen of 1920 x 1080 pixels.
#include "main_fixture.h"

#include "app/MainFrame.h"

#include <QScreen>

using namespace maintest;

namespace {

class LargeScreenTest : public MainWindowTest {};

TEST_F(LargeScreenTest, FrameOpensAt1500By1000CentredAndKeepsItsMinimum) {
    StartMainWindow();
    ASSERT_EQ(m_frame->screen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(m_frame->size(), QSize(1500, 1000));
    ExpectFrameFitsItsScreen(*m_frame);
}

} // namespace
