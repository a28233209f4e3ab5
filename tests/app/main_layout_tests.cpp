// The main form's layout, the frame's size and minimum, and the commands that only show or hide.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/PageArea.h"
#include "res/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <cstdlib>

using namespace maintest;

namespace {

QRect Geometry(const plat::CWnd& w) {
    return w.widget()->geometry();
}

class LayoutTest : public MainWindowTest {};

// Where a page stands in the form.
QRect PlacedInForm(CDlgMain& m, plat::CDialog& page) {
    return QRect(page.widget()->mapTo(m.widget(), QPoint(0, 0)), page.widget()->size());
}

TEST_F(LayoutTest, ControlsAndPagesFollowTheClientSize) {
    QWidget host;
    CDlgMain m;
    ASSERT_TRUE(m.CreateView(&host));
    // Hidden widgets get their resize events only when shown.
    m.ShowWindow(plat::SW_SHOW);
    host.show();
    const int t = Geometry(m.m_treeCtrl).width();
    const int g = Geometry(m.m_staticHelp).height();
    const QSize label = Geometry(m.m_staticProgress).size();
    const QSize bar = Geometry(m.m_progress).size();
    PageArea* area = m.GetPageArea();
    ASSERT_NE(area, nullptr);

    // The first size is the client of the frame at its own size (1500 x 1000): every page fits there
    // and stands as it always did, filling the page area.
    for (const QSize client : {QSize(1500, 902), QSize(1200, 800), QSize(640, 480)}) {
        SCOPED_TRACE(client.width());
        m.widget()->resize(client); // OnSize runs the layout
        const int w = client.width(), h = client.height();
        const int y = h - g - 5;
        EXPECT_EQ(Geometry(m.m_treeCtrl), QRect(5, 5, t, h - 100));
        EXPECT_EQ(Geometry(m.m_staticHelp), QRect(5, y, w - 10, g));
        EXPECT_EQ(Geometry(m.m_richHelp), QRect(10, y + 18, w - 20, g - 22));
        EXPECT_EQ(Geometry(m.m_staticProgress), QRect(QPoint(305, y - label.height() - 10), label));
        // The bar keeps its width where there is room, else it ends with the help bar's frame.
        const int barLeft = 305 + label.width() + 5;
        EXPECT_EQ(Geometry(m.m_progress),
                  QRect(barLeft, y - bar.height() - 5, std::min(bar.width(), w - 5 - barLeft), bar.height()));
        const QRect pageArea(t + 30, 30, w - t - 35, h - g - bar.height() - 45);
        EXPECT_EQ(area->geometry(), pageArea);
        const int vbar = area->verticalScrollBar()->sizeHint().width();
        const int hbar = area->horizontalScrollBar()->sizeHint().height();
        for (const auto& [index, page] : PagesByIndex(m)) {
            SCOPED_TRACE(index);
            const QRect placed = PlacedInForm(m, *page);
            if (w == 1500) {
                EXPECT_EQ(placed, pageArea);
                continue;
            }
            // A page fills the area's view (less a scroll bar it makes the area show) and cuts off
            // none of its controls.
            EXPECT_EQ(placed.topLeft(), pageArea.topLeft());
            EXPECT_GE(placed.width(), pageArea.width() - vbar);
            EXPECT_GE(placed.height(), pageArea.height() - hbar);
            for (QWidget* c : page->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(page->widget()->rect().contains(c->geometry())) << c->objectName().toStdString();
        }
    }

    // Smaller than 10 pixels in either direction: the last layout stays.
    const QRect tree = Geometry(m.m_treeCtrl);
    plat::CDialog* analog = PagesByIndex(m)[4].second;
    const QRect page = analog->widget()->geometry();
    m.widget()->resize(9, 700);
    m.widget()->resize(700, 9);
    EXPECT_EQ(Geometry(m.m_treeCtrl), tree);
    EXPECT_EQ(analog->widget()->geometry(), page);
}

TEST(FrameGeometry, ItsSizeWhereTheAreaHoldsItElseTheAreaCentredAndOnIt) {
    struct Case {
        const char* name;
        QRect available;
        QMargins frame;
        QRect expected;
    };
    const QSize wanted(1500, 1000);
    const Case cases[] = {
        {"large screen", QRect(0, 0, 1920, 1080), QMargins(4, 30, 4, 4), QRect(210, 53, 1500, 1000)},
        {"exactly room", QRect(0, 0, 1508, 1034), QMargins(4, 30, 4, 4), QRect(4, 30, 1500, 1000)},
        {"1024 x 768", QRect(0, 0, 1024, 768), QMargins(4, 30, 4, 4), QRect(4, 30, 1016, 734)},
        {"1366 x 768", QRect(0, 0, 1366, 768), QMargins(4, 30, 4, 4), QRect(4, 30, 1358, 734)},
        {"narrow but tall", QRect(0, 0, 1280, 1600), QMargins(4, 30, 4, 4), QRect(4, 313, 1272, 1000)},
        {"panel on the left and top", QRect(64, 32, 1216, 736), QMargins(0, 0, 0, 0),
         QRect(64, 32, 1216, 736)},
        {"second screen", QRect(1920, 0, 2560, 1400), QMargins(2, 2, 2, 2), QRect(2450, 200, 1500, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect g = FrameStartGeometry(wanted, c.available, c.frame);
        EXPECT_EQ(g, c.expected);
        EXPECT_TRUE(c.available.contains(g.marginsAdded(c.frame)));
    }
}

// The offscreen screen (800 x 800) is smaller than the frame's size in both directions.
TEST_F(LayoutTest, FrameFitsASmallScreenAndKeepsItsMinimum) {
    StartMainWindow();
    ASSERT_LT(m_frame->screen()->availableGeometry().width(), 1500);
    ASSERT_LT(m_frame->screen()->availableGeometry().height(), 1000);
    ExpectFrameFitsItsScreen(*m_frame);
}

TEST_F(LayoutTest, StatusBarPanesAndViewToggles) {
    StartMainWindow();
    EXPECT_EQ(m_frame->GetPaneText(0), "Ready");
    EXPECT_EQ(m_frame->GetPaneText(1), "CAP");
    EXPECT_EQ(m_frame->GetPaneText(2), "NUM");
    EXPECT_EQ(m_frame->GetPaneText(3), "SCRL");
    QWidget* port = m_frame->statusBar()->findChild<QWidget*>("1001");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->width(), 50);

    m_frame->OnCommand(res::ID_VIEW_TOOLBAR);
    EXPECT_TRUE(m_frame->ToolBar()->isHidden());
    m_frame->OnCommand(res::ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(m_frame->statusBar()->isHidden());
    QAction* check = CMainFrame::FindMenuCommand(m_frame->CurrentMenu(), 3, res::ID_VIEW_TOOLBAR);
    m_frame->UpdateMenuCommandUi(m_frame->CurrentMenu()->actions()[3]->menu());
    EXPECT_FALSE(check->isChecked());
    m_frame->OnCommand(res::ID_VIEW_TOOLBAR);
    m_frame->OnCommand(res::ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(m_frame->ToolBar()->isHidden());
    EXPECT_FALSE(m_frame->statusBar()->isHidden());
}

TEST_F(LayoutTest, ReadAndWriteFollowTheChosenPort) {
    StartMainWindow();
    QAction* read = m_frame->ToolbarAction(6);
    QAction* write = m_frame->ToolbarAction(8);
    m_frame->UpdateCommandUi();
    EXPECT_FALSE(read->isEnabled());
    EXPECT_FALSE(write->isEnabled());
    EXPECT_TRUE(m_frame->ToolbarAction(4)->isEnabled()); // Port
    theApp.m_nComPort = 0;
    m_frame->UpdateCommandUi();
    EXPECT_TRUE(read->isEnabled());
    EXPECT_TRUE(write->isEnabled());
}

TEST_F(LayoutTest, PrintAndPaneCommandsDoNothing) {
    StartMainWindow();
    const std::vector<unsigned char> image = ImageBytes(theApp.ADData);
    for (unsigned id : {res::ID_FILE_PRINT, res::ID_FILE_PRINT_PREVIEW, res::ID_FILE_PRINT_SETUP,
                        res::ID_NEXT_PANE, res::ID_PREV_PANE, res::ID_APP_ABOUT})
        m_frame->OnCommand(id);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_fileRequests.empty());
    EXPECT_EQ(ImageBytes(theApp.ADData), image);
    EXPECT_FALSE(m_frame->isHidden());
    // "Recent File" is grey in both menus.
    for (bool chinese : {true, false})
        EXPECT_FALSE(
            CMainFrame::FindMenuCommand(m_frame->MenuBar(chinese), 0, res::ID_FILE_MRU_FILE1)->isEnabled());
}

TEST_F(LayoutTest, RadioCommandsReachTheLinkOnTheMainForm) {
    StartMainWindow();
    // No port chosen: the link says so, whatever the command.
    for (unsigned id : {res::ID_READ_FROM_RADIO, res::ID_WRITE_TO_RADIO}) {
        m_boxes.clear();
        m_frame->OnCommand(id);
        ASSERT_EQ(m_boxes.size(), 1u) << id;
        EXPECT_EQ(m_boxes[0].text, A("请选择通信端口!"));
    }
    // The link's status texts land in the frame's message pane.
    m_view->SetStatusText(A("端口已关闭!"));
    EXPECT_EQ(m_frame->GetMessageText(), A("端口已关闭!"));
}

TEST_F(LayoutTest, AcceleratorsReachTheFileCommands) {
    StartActiveMainWindow();
    QTest::keyClick(m_frame, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(m_frame, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(m_fileRequests.size(), 2u);
    EXPECT_TRUE(m_fileRequests[0].open);
    EXPECT_FALSE(m_fileRequests[1].open);
    // Ctrl+P prints nothing and asks nothing.
    QTest::keyClick(m_frame, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(m_fileRequests.size(), 2u);
    EXPECT_TRUE(m_boxes.empty());
}

} // namespace
