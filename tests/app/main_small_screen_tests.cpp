// The frame on a small screen: run on an offscreen screen of 1024 x 768 pixels, where the window fits
// but most pages do not fit the room it leaves them. Every control of every page can still be
// reached, the focus brings its control into view, and the progress bar ends inside the window.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/PageArea.h"
#include "pages/settings/Dlg01.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <set>

using namespace maintest;

namespace {

class SmallScreenTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveMainWindow();
        ASSERT_EQ(m_frame->screen()->availableGeometry(), QRect(0, 0, 1024, 768));
    }

    PageArea* Area() const { return m_view->GetPageArea(); }

    // The controls of a page the user can see or get to: shown, and for the Tab key enabled too.
    static std::vector<QWidget*> Controls(plat::CDialog& page, bool tabStopsOnly) {
        std::vector<QWidget*> out;
        for (QWidget* c : page.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->isHidden())
                continue;
            if (tabStopsOnly && (!c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus)))
                continue;
            out.push_back(c);
        }
        return out;
    }

    // A control is in view when the whole of it lies in the area's view; one larger than the view when
    // its top-left corner does.
    void ExpectInView(QWidget* c) {
        const QRect view = Area()->viewport()->rect();
        const QRect r(c->mapTo(Area()->viewport(), QPoint(0, 0)), c->size());
        if (r.width() <= view.width() && r.height() <= view.height())
            EXPECT_TRUE(view.contains(r)) << c->objectName().toStdString();
        else
            EXPECT_TRUE(view.contains(r.topLeft())) << c->objectName().toStdString();
    }
};

TEST_F(SmallScreenTest, TheProgressBarAndItsLabelEndInsideTheWindow) {
    for (QWidget* w : {m_view->m_progress.widget(), m_view->m_staticProgress.widget()}) {
        const QRect inForm = w->geometry();
        EXPECT_TRUE(m_view->widget()->rect().contains(inForm)) << w->objectName().toStdString();
        const QRect inFrame(w->mapTo(m_frame, QPoint(0, 0)), w->size());
        EXPECT_TRUE(m_frame->rect().contains(inFrame)) << w->objectName().toStdString();
    }
    EXPECT_GT(m_view->m_progress.widget()->width(), 0);
    // A picture of the window on this screen, for looking at the layout.
    const QPixmap shot = m_frame->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + "main_window_1024x768.png")));
    ExpectFrameFitsItsScreen(*m_frame);
}

// Each page shown in turn: the scroll area holds all of it (the scroll bars reach every control),
// and each control that takes the focus from the keyboard is scrolled into view when it gets it.
TEST_F(SmallScreenTest, EveryControlOfEveryPageCanBeReached) {
    int scrolled = 0;
    for (const auto& [index, page] : PagesByIndex(*m_view)) {
        SCOPED_TRACE(index);
        m_view->ShowPage(index);
        QCoreApplication::processEvents();
        QWidget* p = page->widget();
        ASSERT_TRUE(p->isVisible());
        EXPECT_EQ(p->parentWidget(), Area()->Host());
        EXPECT_EQ(Area()->Host()->size(), p->size());
        for (QWidget* c : Controls(*page, false))
            EXPECT_TRUE(p->rect().contains(c->geometry())) << c->objectName().toStdString();
        const bool bars =
            Area()->horizontalScrollBar()->isVisible() || Area()->verticalScrollBar()->isVisible();
        EXPECT_EQ(bars,
                  p->width() > Area()->viewport()->width() || p->height() > Area()->viewport()->height());
        scrolled += bars ? 1 : 0;
        for (QWidget* c : Controls(*page, true)) {
            c->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), c) << c->objectName().toStdString();
            ExpectInView(c);
        }
    }
    // The system page, the Rx groups, the zones, the scan and roam lists among them.
    EXPECT_GE(scrolled, 5);
    EXPECT_TRUE(m_boxes.empty());
}

// Tab through each page, whose controls lie partly beyond the view at first (the system page's right
// column, the short message page's inbox and outbox lists, wider than the view): the area follows the
// focus to each control, and a control wider than the view shows its left edge, not its middle.
TEST_F(SmallScreenTest, TabThroughEveryPageKeepsTheFocusInView) {
    int pagesBeyondTheView = 0;
    for (const auto& [index, page] : PagesByIndex(*m_view)) {
        SCOPED_TRACE(index);
        m_view->ShowPage(index);
        const std::vector<QWidget*> stops = Controls(*page, true);
        if (stops.empty())
            continue;
        const QRect view = Area()->viewport()->rect();
        bool beyond = false;
        for (QWidget* c : stops)
            beyond = beyond || !view.contains(QRect(c->mapTo(Area()->viewport(), QPoint(0, 0)), c->size()));
        pagesBeyondTheView += beyond ? 1 : 0;

        stops.front()->setFocus(Qt::TabFocusReason);
        std::set<QWidget*> visited;
        for (std::size_t i = 0; i < 2 * stops.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !page->widget()->isAncestorOf(focus))
                break;
            visited.insert(focus);
            ExpectInView(focus);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        for (QWidget* c : stops)
            EXPECT_TRUE(visited.count(c)) << c->objectName().toStdString();
    }
    // The system page, the Rx groups, the zones, the short messages, the scan and roam lists among them.
    EXPECT_GE(pagesBeyondTheView, 5);
}

} // namespace
