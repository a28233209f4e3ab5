// The short message page's draft grid worked from the keyboard alone, in the main window on a screen
// of 1024 x 768 pixels, where the page lies in the page area's scroll bars: the grid tabbed into has no
// focus cell, and the first key that moves or edits starts at draft 1; the keys the grid uses never
// scroll the page area; a draft is copied and cut from the keyboard and from the Edit menu.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/PageArea.h"
#include "controls/GridWidget.h"
#include "pages/settings/Dlg07.h"
#include "res/Menus.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace maintest;

namespace {

class DraftKeysTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveMainWindow();
        m_view->ShowPage(7);
        QCoreApplication::processEvents();
        ASSERT_NE(m_view->m_pDlg07, nullptr);
        for (int r = 1; r <= 3; ++r)
            Grid().SetItemText(r, 1, (std::string("draft ") + char('0' + r)).c_str());
        QGuiApplication::clipboard()->clear();
    }

    CGridCtrl& Grid() const { return m_view->m_pDlg07->m_Grid; }
    QWidget* GridWindow() const { return Grid().GridWidget(); }
    PageArea* Area() const { return m_view->GetPageArea(); }
    QPoint Scrolled() const {
        return {Area()->horizontalScrollBar()->value(), Area()->verticalScrollBar()->value()};
    }

    // The grid reached with Tab from the control before it, as the user reaches it.
    void TabIntoTheGrid() {
        QWidget* grid = GridWindow();
        QWidget* before = grid->previousInFocusChain();
        while (before != grid &&
               !(before->focusPolicy() & Qt::TabFocus && before->isVisible() && before->isEnabled()))
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), grid);
        ASSERT_EQ(Grid().GetFocusCell(), CCellID(-1, -1));
    }
    // The page area scrolled so that it can scroll both ways from where it stands.
    void ScrollTheAreaToTheMiddle() {
        for (QScrollBar* bar : {Area()->horizontalScrollBar(), Area()->verticalScrollBar()}) {
            ASSERT_GT(bar->maximum(), 0) << "the page fits the window: no page area to scroll";
            bar->setValue(bar->maximum() / 2);
        }
    }

    QMenu* EditMenu() const { return m_frame->CurrentMenu()->actions().at(1)->menu(); }
    QAction* Item(unsigned id) const { return CMainFrame::FindMenuCommand(m_frame->CurrentMenu(), 1, id); }
    // Whether an Edit item is enabled as the menu opens.
    bool Enabled(unsigned id) {
        m_frame->UpdateMenuCommandUi(EditMenu());
        return Item(id)->isEnabled();
    }
    // The user picks an Edit item.
    void Pick(unsigned id) {
        ASSERT_TRUE(Enabled(id)) << id;
        Item(id)->trigger();
    }
};

// Each key the grid uses, pressed first after Tab brought the focus into the grid: it starts at draft
// 1 (or edits it), and the page area stays where it was.
TEST_F(DraftKeysTest, TheFirstKeyStartsAtDraftOneAndTheAreaStays) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool edits; // the grid's editor opens over draft 1
    };
    const Case cases[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, false},
        {"Up", Qt::Key_Up, Qt::NoModifier, false},
        {"Right", Qt::Key_Right, Qt::NoModifier, false},
        {"Left", Qt::Key_Left, Qt::NoModifier, false},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, false},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, false},
        {"Home", Qt::Key_Home, Qt::NoModifier, false},
        {"F2", Qt::Key_F2, Qt::NoModifier, true},
        {"a letter", Qt::Key_H, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabIntoTheGrid();
        ScrollTheAreaToTheMiddle();
        const QPoint before = Scrolled();
        QTest::keyClick(GridWindow(), c.key, c.mods);
        EXPECT_EQ(Grid().GetFocusCell(), CCellID(1, 1));
        QWidget* editor = Grid().GetCell(1, 1)->GetEditWnd();
        EXPECT_EQ(editor != nullptr, c.edits);
        if (!editor) {
            EXPECT_EQ(Scrolled(), before);
        } else {
            // The editor takes the focus, and the area brings it into view as it does any control
            // that takes the focus.
            EXPECT_EQ(QApplication::focusWidget(), editor);
            const QRect view = Area()->viewport()->rect();
            EXPECT_TRUE(
                view.contains(QRect(editor->mapTo(Area()->viewport(), QPoint(0, 0)), editor->size())));
            if (c.key == Qt::Key_F2) {
                // F2 edits in place: the arrows and page keys are the editor's, and go no further.
                const QPoint shown = Scrolled();
                const QPointer<QWidget> open = editor;
                for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up})
                    if (open)
                        QTest::keyClick(open, k);
                EXPECT_EQ(Grid().GetCell(1, 1)->GetEditWnd(), editor);
                EXPECT_EQ(Grid().GetFocusCell(), CCellID(1, 1));
                EXPECT_EQ(Scrolled(), shown);
            }
            // Esc puts the draft back as it was.
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        EXPECT_EQ(Grid().GetItemText(1, 1), "draft 1");
        // The drafts go on from there; at the last draft Down moves nothing and scrolls nothing.
        if (!c.edits) {
            for (int r = 2; r <= 26; ++r)
                QTest::keyClick(GridWindow(), Qt::Key_Down);
            EXPECT_EQ(Grid().GetFocusCell(), CCellID(25, 1));
            EXPECT_EQ(Scrolled(), before);
        }
        Grid().ResetSelectedRange();
    }
    EXPECT_TRUE(m_boxes.empty());
}

// Copy and Cut take the focus cell of the draft grid, whose selection is off: from the keyboard and
// from the Edit menu, which enables them once there is a focus cell. A cut empties that draft and the
// drafts below it, as emptying the draft box does, so the grid shows no draft that a save leaves out.
TEST_F(DraftKeysTest, ADraftIsCopiedAndCutFromTheKeyboardAndTheMenu) {
    TabIntoTheGrid();
    EXPECT_FALSE(Enabled(res::ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(res::ID_EDIT_CUT));
    QTest::keyClick(GridWindow(), Qt::Key_Down);
    QTest::keyClick(GridWindow(), Qt::Key_Down);
    ASSERT_EQ(Grid().GetFocusCell(), CCellID(2, 1));
    EXPECT_TRUE(Enabled(res::ID_EDIT_COPY));
    EXPECT_TRUE(Enabled(res::ID_EDIT_CUT));

    QTest::keyClick(GridWindow(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("draft 2"));
    QTest::keyClick(GridWindow(), Qt::Key_Down);
    Pick(res::ID_EDIT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("draft 3"));

    QTest::keyClick(GridWindow(), Qt::Key_Up);
    QTest::keyClick(GridWindow(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("draft 2"));
    EXPECT_EQ(Grid().GetItemText(2, 1), "");
    EXPECT_EQ(Grid().GetItemText(3, 1), "");
    EXPECT_EQ(Grid().GetItemText(1, 1), "draft 1");
    QTest::keyClick(GridWindow(), Qt::Key_Up);
    Pick(res::ID_EDIT_CUT);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("draft 1"));
    EXPECT_EQ(Grid().GetItemText(1, 1), "");

    m_view->m_pDlg07->SaveData();
    EXPECT_EQ(theApp.ADData.shortMsgHead.draftCount, 0);
    EXPECT_EQ(Grid().GetItemText(3, 1), "");
    EXPECT_TRUE(m_boxes.empty());
}

} // namespace
