// The message page's drafts as the user changes them in the main window, then File Save and File Open
// of the saved file: whatever path changes a draft (the draft box, the grid's own editor, Cut, Paste,
// Delete, a drop, a scroll while the draft box is open), the page shows what the file holds.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "controls/GridWidget.h"
#include "pages/settings/Dlg07.h"
#include "platform/CodePage.h"
#include "res/Menus.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cstring>
#include <functional>

using namespace maintest;

namespace {

using Drafts = std::vector<std::string>;

class DraftsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveMainWindow();
        QGuiApplication::clipboard()->clear();
    }

    CDlg07& Page() const { return *m_view->m_pDlg07; }
    CGridCtrl& Grid() const { return Page().m_Grid; }
    QWidget* GridWindow() const { return Grid().GridWidget(); }
    QWidget* Cells() const { return Grid().GridWidget()->viewport(); }
    QLineEdit* DraftBox() const { return qobject_cast<QLineEdit*>(Page().m_editDraft.GetSafeHwnd()); }
    QLineEdit* GridEditor(int row) const {
        return qobject_cast<QLineEdit*>(Grid().GetCell(row, 1)->GetEditWnd());
    }

    // The 25 drafts as the radio takes them from a file: the texts up to the draft count, then empty.
    static Drafts FileDrafts(const std::vector<unsigned char>& file) {
        ADData d{};
        EXPECT_EQ(file.size(), sizeof d);
        std::memcpy(&d, file.data(), std::min(file.size(), sizeof d));
        Drafts out(kShortMsgBoxMax);
        for (int k = 0; k < std::min<int>(d.shortMsgHead.draftCount, kShortMsgBoxMax); ++k) {
            std::u16string units;
            const ADShortMsgContent& m = d.shortMsgs[kFirstDraftMsg + k];
            for (int i = 0; i < kShortMsgTextUnits && (m.text[2 * i] || m.text[2 * i + 1]); ++i)
                units.push_back(static_cast<char16_t>(m.text[2 * i] | (m.text[2 * i + 1] << 8)));
            out[k] = cp::Utf16ToAnsi(units);
        }
        return out;
    }
    // The 25 drafts the page shows.
    Drafts Shown() const {
        Drafts out;
        for (int r = 1; r <= kShortMsgBoxMax; ++r)
            out.push_back(Grid().GetItemText(r, 1));
        return out;
    }
    static Drafts All25(Drafts texts) {
        texts.resize(kShortMsgBoxMax);
        return texts;
    }

    // File Open of the default image holding `texts` as its drafts, and the message page shown.
    void OpenWithDrafts(const Drafts& texts) {
        std::vector<unsigned char> bytes = ReadFile(m_dir + "DefaultEnglish.bin");
        ASSERT_EQ(bytes.size(), sizeof(ADData));
        ADData d{};
        std::memcpy(&d, bytes.data(), sizeof d);
        d.shortMsgHead.draftCount = static_cast<std::uint8_t>(texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            ADShortMsgContent& m = d.shortMsgs[kFirstDraftMsg + k];
            std::memset(m.text, 0, sizeof m.text);
            const std::u16string units = cp::Utf8ToUtf16(texts[k]);
            for (std::size_t i = 0; i < units.size(); ++i) {
                m.text[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
                m.text[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
            }
        }
        Open(m_dir + "in.bin", ImageBytes(d));
    }
    void Open(const std::string& path, const std::vector<unsigned char>& bytes) {
        WriteFile(path, bytes);
        m_fileAnswers.push_back(plat::FileDialogResult{true, path});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        m_view->ShowPage(7);
        QCoreApplication::processEvents();
        // The drafts from the first, as the user drags the grid's bar to the top.
        VerticalBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        ASSERT_EQ(Grid().GetTopleftNonFixedCell().row, 1);
    }
    QScrollBar* VerticalBar() const {
        return static_cast<QAbstractScrollArea*>(GridWindow())->verticalScrollBar();
    }
    // File Save to out.bin: the file's drafts. Then File Open of it: the page shows them.
    Drafts SaveAndReopen() {
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "out.bin"});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        const std::vector<unsigned char> file = ReadFile(m_dir + "out.bin");
        Open(m_dir + "again.bin", file);
        EXPECT_EQ(Shown(), FileDrafts(file)) << "the saved file opened again";
        return FileDrafts(file);
    }

    // The focus cell on draft `row`, reached from the keyboard as the user reaches it.
    void KeysToDraft(int row) {
        GridWindow()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), GridWindow());
        if (!Grid().GetFocusCell().IsValid())
            QTest::keyClick(GridWindow(), Qt::Key_Down);
        while (Grid().GetFocusCell().row > row)
            QTest::keyClick(GridWindow(), Qt::Key_Up);
        while (Grid().GetFocusCell().row < row)
            QTest::keyClick(GridWindow(), Qt::Key_Down);
        ASSERT_EQ(Grid().GetFocusCell(), CCellID(row, 1));
    }
    QPoint CellCentre(int row, int col = 1) const {
        plat::CRect rc;
        EXPECT_TRUE(Grid().GetCellRect(row, col, &rc));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
    // A click on draft `row` opens the draft box over it; the user types `text` over what it shows.
    void TypeInTheDraftBox(int row, const char* text) {
        QTest::mouseClick(Cells(), Qt::LeftButton, {}, CellCentre(row));
        ASSERT_TRUE(DraftBox()->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), DraftBox());
        QTest::keyClick(DraftBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(DraftBox(), text);
    }

    // The user picks an Edit item.
    void Pick(unsigned id) {
        QMenu* edit = m_frame->CurrentMenu()->actions().at(1)->menu();
        m_frame->UpdateMenuCommandUi(edit);
        QAction* item = CMainFrame::FindMenuCommand(m_frame->CurrentMenu(), 1, id);
        ASSERT_TRUE(item->isEnabled()) << id;
        item->trigger();
    }
    // Text dragged from another program and dropped on draft `row`.
    void Drop(int row, const char* text) {
        QMimeData data;
        data.setText(QString::fromUtf8(text));
        const QPoint at = CellCentre(row);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Cells(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Cells(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Cells(), &drop);
    }
    // One notch of the wheel towards the user, over the drafts' numbers.
    void Wheel() {
        const QPointF at(CellCentre(2, 0));
        QWheelEvent e(at, Cells()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(Cells(), &e);
    }
};

// Three drafts; each path changes one of them as the user does it. Emptying a draft empties those below
// it, and a text put behind an empty draft is not taken: the page shows, before the save and after
// the saved file is opened again, what the file holds.
TEST_F(DraftsTest, EveryPathThatChangesADraftFollowsOneRule) {
    struct Case {
        const char* path;
        int row;
        std::function<void(int row)> change;
        Drafts after;
    };
    const Drafts three = {"one", "two", "three"};
    const Case cases[] = {
        {"Ctrl+X",
         2,
         [this](int r) {
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_X, Qt::ControlModifier);
         },
         {"one"}},
        {"Edit, Cut",
         2,
         [this](int r) {
             KeysToDraft(r);
             Pick(res::ID_EDIT_CUT);
         },
         {"one"}},
        {"F2, its text deleted, Enter",
         2,
         [this](int r) {
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_F2);
             ASSERT_NE(GridEditor(r), nullptr);
             QTest::keyClick(GridEditor(r), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(GridEditor(r), Qt::Key_Delete);
             QTest::keyClick(GridEditor(r), Qt::Key_Return);
         },
         {"one"}},
        {"F2 and typing behind an empty draft", 5,
         [this](int r) {
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_F2);
             ASSERT_NE(GridEditor(r), nullptr);
             QTest::keyClicks(GridEditor(r), "late");
             QTest::keyClick(GridEditor(r), Qt::Key_Return);
         },
         three},
        {"typing behind an empty draft, the focus moved away", 5,
         [this](int r) {
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_L);
             ASSERT_NE(GridEditor(r), nullptr);
             QTest::keyClicks(GridEditor(r), "ate");
             GridWindow()->setFocus(Qt::TabFocusReason);
         },
         three},
        {"typing blanks over a draft",
         2,
         [this](int r) {
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_Space); // opens the editor, its text selected
             ASSERT_NE(GridEditor(r), nullptr);
             QTest::keyClick(GridEditor(r), Qt::Key_Space);
             QTest::keyClick(GridEditor(r), Qt::Key_Tab);
         },
         {"one"}},
        {"Edit, Paste behind an empty draft", 5,
         [this](int r) {
             QGuiApplication::clipboard()->setText("late");
             KeysToDraft(r);
             Pick(res::ID_EDIT_PASTE);
         },
         three},
        {"Ctrl+V of blanks",
         2,
         [this](int r) {
             QGuiApplication::clipboard()->setText("   ");
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_V, Qt::ControlModifier);
         },
         {"one"}},
        {"Ctrl+V of three lines, the second empty",
         4,
         [this](int r) {
             QGuiApplication::clipboard()->setText("four\r\n\r\nsix");
             KeysToDraft(r);
             QTest::keyClick(GridWindow(), Qt::Key_V, Qt::ControlModifier);
         },
         {"one", "two", "three", "four"}},
        {"a drop behind an empty draft", 5, [this](int r) { Drop(r, "late"); }, three},
        {"the draft box emptied",
         2,
         [this](int r) {
             TypeInTheDraftBox(r, "  ");
             QTest::keyClick(DraftBox(), Qt::Key_Tab);
         },
         {"one"}},
        {"the draft box behind an empty draft", 5,
         [this](int r) {
             TypeInTheDraftBox(r, "late");
             QTest::keyClick(DraftBox(), Qt::Key_Tab);
         },
         three},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        OpenWithDrafts(three);
        ASSERT_EQ(Shown(), All25(three));
        c.change(c.row);
        EXPECT_EQ(Shown(), All25(c.after)) << "on screen";
        EXPECT_EQ(SaveAndReopen(), All25(c.after)) << "in the file";
    }
    EXPECT_TRUE(m_boxes.empty());
}

// Text typed into the draft box, then the drafts scrolled under it: the scroll first puts the box's
// text into its draft, under the same rule as leaving the box.
TEST_F(DraftsTest, AScrollCommitsTheDraftBoxFirst) {
    struct Case {
        const char* what;
        int row;
        const char* typed;
        std::function<void()> scroll;
        Drafts after;
    };
    const Case cases[] = {
        {"the wheel", 4, "four", [this] { Wheel(); }, {"one", "two", "three", "four"}},
        {"the scroll bar",
         4,
         "four",
         [this] { VerticalBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); },
         {"one", "two", "three", "four"}},
        {"the wheel, the box emptied", 2, "  ", [this] { Wheel(); }, {"one"}},
        {"the wheel, behind an empty draft", 5, "late", [this] { Wheel(); }, {"one", "two", "three"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWithDrafts({"one", "two", "three"});
        TypeInTheDraftBox(c.row, c.typed);
        const int top = Grid().GetTopleftNonFixedCell().row;
        c.scroll();
        ASSERT_GT(Grid().GetTopleftNonFixedCell().row, top) << "the drafts did not scroll";
        EXPECT_FALSE(DraftBox()->isVisible());
        EXPECT_EQ(Shown(), All25(c.after)) << "on screen";
        EXPECT_EQ(SaveAndReopen(), All25(c.after)) << "in the file";
    }
    EXPECT_TRUE(m_boxes.empty());
}

} // namespace
