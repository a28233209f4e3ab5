// The File menu's print commands (greyed: nothing is printed) and the Edit menu's Undo, Cut, Copy and
// Paste, which act on the focused edit or grid and are greyed where they have nothing to act on.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "controls/GridWidget.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg07.h"
#include "pages/settings/Dlg09.h"
#include "res/Menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace maintest;

namespace {

constexpr int kFileMenu = 0;
constexpr int kEditMenu = 1;
constexpr unsigned kPrintCommands[] = {res::ID_FILE_PRINT, res::ID_FILE_PRINT_PREVIEW,
                                       res::ID_FILE_PRINT_SETUP};

class EditCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveMainWindow();
        QGuiApplication::clipboard()->clear();
    }

    QMenu* Menu(int submenu) const { return m_frame->CurrentMenu()->actions().at(submenu)->menu(); }
    QAction* Item(unsigned id) const {
        return CMainFrame::FindMenuCommand(m_frame->CurrentMenu(), kEditMenu, id);
    }
    // The Edit menu's states as it opens: Undo, Cut, Copy, Paste.
    std::vector<bool> EditStates() {
        m_frame->UpdateMenuCommandUi(Menu(kEditMenu));
        std::vector<bool> states;
        for (unsigned id : {res::ID_EDIT_UNDO, res::ID_EDIT_CUT, res::ID_EDIT_COPY, res::ID_EDIT_PASTE})
            states.push_back(Item(id)->isEnabled());
        return states;
    }
    // The user picks an Edit item: the menu opens (its items updated) and the item is triggered.
    void Pick(unsigned id) {
        m_frame->UpdateMenuCommandUi(Menu(kEditMenu));
        ASSERT_TRUE(Item(id)->isEnabled()) << id;
        Item(id)->trigger();
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

using States = std::vector<bool>;

TEST_F(EditCommandsTest, PrintCommandsAreGreyedInBothMenusAndHaveNoToolbarButton) {
    for (int round = 0; round < 2; ++round) {
        for (bool chinese : {true, false}) {
            QMenuBar* bar = m_frame->MenuBar(chinese);
            m_frame->UpdateMenuCommandUi(bar->actions().at(kFileMenu)->menu());
            for (unsigned id : kPrintCommands) {
                QAction* a = CMainFrame::FindMenuCommand(bar, kFileMenu, id);
                ASSERT_NE(a, nullptr) << id;
                EXPECT_FALSE(a->isEnabled()) << id << (chinese ? " zh" : " en");
            }
        }
        m_frame->OnCommand(res::ID_LANGUAGE_SWITCH); // the menus of the other language stay the same
    }
    m_frame->UpdateCommandUi();
    for (QAction* a : m_frame->ToolBar()->actions()) {
        for (unsigned id : kPrintCommands)
            EXPECT_TRUE(a->data().toUInt() != id || !a->isEnabled()) << id;
    }
}

TEST_F(EditCommandsTest, GreyedWithoutAFocusedEditOrGrid) {
    // No focus at all, then the tree, then a drop-down list of the system page.
    m_view->m_treeCtrl.SetFocus();
    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QGuiApplication::clipboard()->setText("text");
    EXPECT_EQ(EditStates(), States({false, false, false, false}));
    m_view->m_treeCtrl.SetFocus();
    EXPECT_EQ(EditStates(), States({false, false, false, false}));
    m_view->m_pDlg01->m_cmbBacklightTime.SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), m_view->m_pDlg01->m_cmbBacklightTime.widget());
    EXPECT_EQ(EditStates(), States({false, false, false, false}));
    // Nothing happens when they are given all the same (an accelerator with no edit focused).
    const auto image = ImageBytes(theApp.ADData);
    for (unsigned id : {res::ID_EDIT_UNDO, res::ID_EDIT_CUT, res::ID_EDIT_COPY, res::ID_EDIT_PASTE})
        m_frame->OnCommand(id);
    EXPECT_EQ(ImageBytes(theApp.ADData), image);
    EXPECT_EQ(Clipboard(), "text");
}

TEST_F(EditCommandsTest, ActOnTheFocusedEditAsItsKeysDo) {
    plat::CEdit& name = m_view->m_pDlg01->m_edtDeviceName;
    name.SetFocus();
    name.SetWindowText("QV510");
    // A text set by the program is nothing to undo; no selection is nothing to cut or copy; an empty
    // clipboard is nothing to paste.
    EXPECT_EQ(EditStates(), States({false, false, false, false}));
    name.SetSel(0, 2);
    EXPECT_EQ(EditStates(), States({false, true, true, false}));

    Pick(res::ID_EDIT_COPY);
    EXPECT_EQ(Clipboard(), "QV");
    EXPECT_EQ(name.GetWindowText(), "QV510");
    Pick(res::ID_EDIT_CUT);
    EXPECT_EQ(name.GetWindowText(), "510");
    EXPECT_EQ(EditStates(), States({true, false, false, true}));
    Pick(res::ID_EDIT_UNDO);
    EXPECT_EQ(name.GetWindowText(), "QV510");

    // Paste replaces the selection, as Ctrl+V does.
    QGuiApplication::clipboard()->setText("Site");
    name.SetSel(2, 5);
    Pick(res::ID_EDIT_PASTE);
    EXPECT_EQ(name.GetWindowText(), "QVSite");

    // A read-only edit can be copied from, nothing more.
    name.SetReadOnly(true);
    name.SetSel(0, -1);
    EXPECT_EQ(EditStates(), States({false, false, true, false}));
    name.SetReadOnly(false);
}

TEST_F(EditCommandsTest, PasteIntoAKeyEditIsFilteredAsTheKeysPasteIs) {
    m_view->ShowPage(9);
    CHexEditEx& key = m_view->m_pDlg09->m_edtKey[0];
    key.SetFocus();
    key.SetWindowText("");
    QGuiApplication::clipboard()->setText("12 zz 3a");
    EXPECT_EQ(EditStates(), States({false, false, false, true}));
    Pick(res::ID_EDIT_PASTE);
    EXPECT_EQ(key.GetWindowText(), "123A");
}

// The menus opened with the mouse take no focus from the edit: the command acts on it.
TEST_F(EditCommandsTest, AMenuOpenedWithTheMouseActsOnTheEditThatHadTheFocus) {
    plat::CEdit& name = m_view->m_pDlg01->m_edtDeviceName;
    name.SetFocus();
    name.SetWindowText("QV510");
    name.SetSel(0, -1);
    QMenuBar* bar = m_frame->CurrentMenu();
    QMenu* edit = Menu(kEditMenu);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(kEditMenu)).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    EXPECT_EQ(QApplication::focusWidget(), name.widget());
    ASSERT_TRUE(Item(res::ID_EDIT_COPY)->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(Item(res::ID_EDIT_COPY)).center());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(Clipboard(), "QV510");
    EXPECT_EQ(QApplication::focusWidget(), name.widget());
}

// Worked with the keyboard (Alt+E, then C), the menu bar holds the focus for a while: the command still
// acts on the edit that had it.
TEST_F(EditCommandsTest, AMenuWorkedWithTheKeyboardActsOnTheEditThatHadTheFocus) {
    plat::CEdit& name = m_view->m_pDlg01->m_edtDeviceName;
    name.SetFocus();
    name.SetWindowText("QV510");
    name.SetSel(0, 2);
    QMenu* edit = Menu(kEditMenu);
    QTest::keyClick(m_frame, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    QTest::keyClick(edit, Qt::Key_C);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(Clipboard(), "QV");
}

// The message page's grid: its own rules (no selection on this page, so Cut, Copy and Paste take the
// focus cell of the drafts), and the editor it opens over a cell.
TEST_F(EditCommandsTest, ActOnTheFocusedGridAndItsCellEditor) {
    m_view->ShowPage(7);
    CDlg07& messages = *m_view->m_pDlg07;
    CGridCtrl& grid = messages.m_Grid;
    grid.SetFocus();
    grid.SetFocusCell(1, 1);
    ASSERT_EQ(QApplication::focusWidget(), grid.GridWidget());
    EXPECT_EQ(EditStates(), States({false, true, true, false}));
    QGuiApplication::clipboard()->setText("Meet at 9");
    EXPECT_EQ(EditStates(), States({false, true, true, true}));
    Pick(res::ID_EDIT_PASTE);
    EXPECT_EQ(grid.GetItemText(1, 1), "Meet at 9");

    // Where the grid lets cells be selected, Copy and Cut take the selection.
    grid.EnableSelection(true);
    grid.SetSelectedRange(1, 1, 1, 1);
    grid.SetFocusCell(1, 1);
    EXPECT_EQ(EditStates(), States({false, true, true, true}));
    QGuiApplication::clipboard()->clear();
    Pick(res::ID_EDIT_CUT);
    EXPECT_EQ(Clipboard().trimmed(), "Meet at 9");
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    grid.EnableSelection(false);

    // The editor the grid opens over a cell is an edit: undo, cut, copy, and paste cut to the draft's
    // 24 bytes as the editor's own Ctrl+V does.
    grid.OnEditCell(2, 1, plat::CPoint(-1, -1), 'x');
    auto* editor = qobject_cast<QLineEdit*>(grid.GetCell(2, 1)->GetEditWnd());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QGuiApplication::clipboard()->setText(QString(30, QLatin1Char('y')));
    EXPECT_EQ(EditStates(), States({true, false, false, true}));
    Pick(res::ID_EDIT_PASTE);
    EXPECT_EQ(editor->text(), "x" + QString(23, QLatin1Char('y')));
    editor->setSelection(0, 3);
    Pick(res::ID_EDIT_COPY);
    EXPECT_EQ(Clipboard(), "xyy");
    Pick(res::ID_EDIT_CUT);
    EXPECT_EQ(editor->text(), QString(21, QLatin1Char('y')));
    Pick(res::ID_EDIT_UNDO);
    EXPECT_EQ(editor->text(), "x" + QString(23, QLatin1Char('y')));
}

} // namespace
