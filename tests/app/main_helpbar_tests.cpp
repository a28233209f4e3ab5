// The help bar's text and formats, the name-width limiter, and the Enter/Esc filter.
#include "main_fixture.h"

#include "app/AboutDlg.h"
#include "app/DlgMain.h"
#include "app/HelpBar.h"
#include "app/MainFrame.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg02.h"
#include "res/dialogs/SettingsDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <map>

using namespace maintest;
using namespace plat;

namespace {

const std::string kRule(138, '-');

class HelpBarTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m.CreateView(&m_host));
        m.ShowWindow(SW_SHOW);
    }
    std::string Text() { return m.m_richHelp.GetWindowText(); }
    CHARFORMAT At(long pos) { return m.m_richHelp.GetCharFormatAt(pos); }
    static bool Bold(const CHARFORMAT& cf) { return (cf.dwEffects & CFE_BOLD) != 0; }

    QWidget m_host;
    CDlgMain m;
};

TEST_F(HelpBarTest, TitleAloneIsBoldRed) {
    m.ShowHelpText("Zone", "", "", "", "");
    EXPECT_EQ(Text(), "Zone");
    EXPECT_TRUE(Bold(At(0)));
    EXPECT_EQ(At(0).crTextColor, RGB(255, 0, 0));
    EXPECT_EQ(At(3).crTextColor, RGB(255, 0, 0));
}

TEST_F(HelpBarTest, EmptyTitleEmptiesTheBar) {
    m.ShowHelpText("Zone", "", "", "", "");
    m.ShowHelpText("  ", "Select Tx power", "", "", "");
    EXPECT_EQ(Text(), "");
}

TEST_F(HelpBarTest, TrimmedTitleThenRuleThenIndentedHint) {
    m.ShowHelpText("  RX frequency ", "Please input the RX frequency", "", "", "");
    EXPECT_EQ(Text(), "RX frequency\r\n" + kRule + "\r\n    Please input the RX frequency");
    // Title 0..11 bold red; rule 13..150 green and not bold; the hint keeps the default format.
    EXPECT_TRUE(Bold(At(11)));
    EXPECT_EQ(At(11).crTextColor, RGB(255, 0, 0));
    EXPECT_FALSE(Bold(At(13)));
    EXPECT_EQ(At(13).crTextColor, RGB(0, 255, 0));
    EXPECT_EQ(At(150).crTextColor, RGB(0, 255, 0));
    EXPECT_FALSE(Bold(At(160)));
    EXPECT_NE(At(160).crTextColor, RGB(0, 255, 0));
    EXPECT_NE(At(160).crTextColor, RGB(255, 0, 0));
    // No selection is left behind.
    long s = 0, e = 0;
    m.m_richHelp.GetSel(s, e);
    EXPECT_EQ(s, e);
}

TEST_F(HelpBarTest, DoubleByteTitleCountsOneCharacterEach) {
    m.ShowHelpText(A("接收"), A("请输入接收频率"), "", "", "");
    EXPECT_EQ(CDlgMain::CountChars(A("接收")), 2);
    // The rule runs from character 3 up to character 141.
    EXPECT_EQ(At(1).crTextColor, RGB(255, 0, 0));
    EXPECT_EQ(At(3).crTextColor, RGB(0, 255, 0));
    EXPECT_EQ(At(140).crTextColor, RGB(0, 255, 0));
    EXPECT_NE(At(141).crTextColor, RGB(0, 255, 0));
    const helpbar::HelpText h = helpbar::BuildHelpText(A("接收"), "x", "", "", "");
    EXPECT_EQ(h.rule.start, 3);
    EXPECT_EQ(h.rule.end, 141);
}

TEST_F(HelpBarTest, LineTwoBoldBlackUnindentedLinesThreeAndFourIndented) {
    m.ShowHelpText("T", "one", "two", "three", "four");
    EXPECT_EQ(Text(), "T\r\n" + kRule + "\r\n    one\r\ntwo\r\n    three\r\n    four");
    // "two" starts after "T", the break, the rule, the break, "    one" and the break.
    const long two = 1 + 1 + 138 + 1 + 7 + 1;
    EXPECT_TRUE(Bold(At(two)));
    EXPECT_EQ(At(two).crTextColor, RGB(0, 0, 0));
    EXPECT_TRUE(Bold(At(two + 2)));
    EXPECT_FALSE(Bold(At(two + 4)));

    // The lines stop at the first empty one.
    m.ShowHelpText("T", "one", "", "three", "four");
    EXPECT_EQ(Text(), "T\r\n" + kRule + "\r\n    one");
    m.ShowHelpText("T", "one", "two", "", "four");
    EXPECT_EQ(Text(), "T\r\n" + kRule + "\r\n    one\r\ntwo");
}

TEST(HelpBarCount, CountCharsCountsPairsOnce) {
    EXPECT_EQ(helpbar::CountChars(""), 0);
    EXPECT_EQ(helpbar::CountChars("abc"), 3);
    EXPECT_EQ(helpbar::CountChars(A("频率ab")), 4);
    // A lead byte without its trail at the end still counts as one character.
    EXPECT_EQ(helpbar::CountChars(std::string("a\xB5")), 2);
}

// ---- name width --------------------------------------------------------------------------------

const DialogTemplate kNamePage{9001,
                               200,
                               60,
                               nullptr,
                               {{2001, ControlKind::Edit, 10, 10, 120, 12,
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, nullptr, nullptr},
                                {2002, ControlKind::Edit, 10, 30, 120, 12,
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, nullptr, nullptr}},
                               WS_CHILD};

// A page whose name edit 2001 calls the limiter on each change, as the Rx group page's names do.
class NamePage : public CDialog {
public:
    CDlgMainBase* m_pMainDlg = nullptr;
    int calls = 0;
    void OnCommand(int id, int code) override {
        if (id == 2001 && code == EN_CHANGE && m_pMainDlg) {
            ++calls;
            m_pMainDlg->LimitEditWidth(&Edit(2001));
        }
        CDialog::OnCommand(id, code);
    }
};

class LimitWidthTest : public HelpBarTest {
protected:
    void SetUp() override {
        HelpBarTest::SetUp();
        ASSERT_TRUE(page.Create(kNamePage, &m_host));
        page.ShowWindow(SW_SHOW);
    }
    // Puts a text into the plain edit 2002 (no limiter attached) and runs one pass of the limiter.
    int OnePass(const std::string& text, int selStart, std::string& after, int& caret) {
        CEdit& e = page.Edit(2002);
        e.SetWindowText(text);
        e.SetSel(selStart, selStart);
        const int r = m.LimitEditWidth(&e);
        after = e.GetWindowText();
        int end = 0;
        e.GetSel(caret, end);
        return r;
    }
    NamePage page;
};

TEST_F(LimitWidthTest, OnePassRemovesOneWholeCharacter) {
    struct Case {
        const char* name;
        std::string text;
        int selStart;
        int result;
        std::string after;
        int caret; // -1: not checked (text unchanged)
    };
    const std::string eight = A("一二三四五六七八");
    const Case cases[] = {
        {"17 letters lose the last", "abcdefghijklmnopq", 5, 1, "abcdefghijklmnop", 5},
        {"caret past the new end", "abcdefghijklmnopq", 17, 1, "abcdefghijklmnop", 16},
        {"eight double-byte characters fit", eight, 3, 1, eight, -1},
        {"a ninth goes whole", eight + A("九"), 9, 1, eight, 8},
        {"blanks around a short text stay", "  abc ", 0, 1, "  abc ", -1},
        {"blank text", "   ", 0, 0, "   ", -1},
        {"empty text", "", 0, 0, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string after;
        int caret = -1;
        EXPECT_EQ(OnePass(c.text, c.selStart, after, caret), c.result);
        EXPECT_EQ(after, c.after);
        if (c.caret >= 0) {
            EXPECT_EQ(caret, c.caret);
        }
    }
}

TEST_F(LimitWidthTest, TheChangeNotificationRepeatsTheCutUntilTheNameFits) {
    page.m_pMainDlg = &m;
    page.Edit(2001).SetWindowText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(page.Edit(2001).GetWindowText(), "abcdefghijklmnop");
    EXPECT_EQ(page.calls, 11); // the text set, then one pass per character cut
    page.Edit(2001).SetWindowText(A("一二三四五六七八九十"));
    EXPECT_EQ(page.Edit(2001).GetWindowText(), A("一二三四五六七八"));
    // Mixed widths: 15 letters and one double-byte character make 17 columns.
    page.Edit(2001).SetWindowText("abcdefghijklmno" + A("字"));
    EXPECT_EQ(page.Edit(2001).GetWindowText(), "abcdefghijklmno");
}

// ---- Enter and Esc -------------------------------------------------------------------------------

const DialogTemplate kModal{
    9002,
    200,
    80,
    "Dialog",
    {{2003, ControlKind::Edit, 10, 10, 120, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP, nullptr, nullptr},
     {IDOK, ControlKind::Button, 10, 50, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK",
      nullptr},
     {IDCANCEL, ControlKind::Button, 70, 50, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, "Cancel", nullptr}},
    WS_POPUP | WS_CAPTION | WS_SYSMENU};

void PressKeys(QWidget* w, std::initializer_list<Qt::Key> keys) {
    for (Qt::Key k : keys) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
}

TEST_F(HelpBarTest, EnterAndEscDoNothingInPagesAndDialogsButTheAboutBox) {
    // A page of the main form stays shown with its edit after Enter and Esc.
    m.ShowPage(2);
    QWidget* pageWidget = m.m_pDlg02 ? m.m_pDlg02->widget() : nullptr;
    ASSERT_NE(pageWidget, nullptr);
    PressKeys(pageWidget, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape});
    EXPECT_FALSE(pageWidget->isHidden());
    PressKeys(m.m_editDealerPassword.widget(), {Qt::Key_Return, Qt::Key_Escape});
    EXPECT_FALSE(m.widget()->isHidden());

    // A program dialog: Enter and Esc in its edit end nothing; the close box cancels.
    SetModalResponder([](CDialog& dlg) {
        PressKeys(dlg.GetDlgItem(2003)->widget(), {Qt::Key_Return, Qt::Key_Escape});
        PressKeys(dlg.widget(), {Qt::Key_Escape});
        return 77;
    });
    CDialog keyed(kModal);
    EXPECT_EQ(keyed.DoModal(), 77);
    SetModalResponder([](CDialog& dlg) {
        dlg.widget()->close();
        return 77;
    });
    CDialog closed(kModal);
    EXPECT_EQ(closed.DoModal(), IDCANCEL);

    // The About box keeps the framework's keys: Esc cancels it.
    SetModalResponder([](CDialog& dlg) {
        PressKeys(dlg.widget(), {Qt::Key_Escape});
        return 77;
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDCANCEL);
}

// ---- the help of the control with the focus -----------------------------------------------------

class FocusHelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveMainWindow();
    }
    std::string Help() const { return m_view->m_richHelp.GetWindowText(); }
    void Focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
    // The page's controls that take the focus from the keyboard.
    static std::vector<QWidget*> TabStops(plat::CDialog& page) {
        std::vector<QWidget*> out;
        for (QWidget* c : page.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isHidden() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                out.push_back(c);
        }
        return out;
    }
};

// The headphone volume has no help of its own: it shows the system page's, not the device name's.
TEST_F(FocusHelpTest, AControlWithoutHelpShowsThePagesHelp) {
    Focus(m_view->m_pDlg01->GetDlgItem(res::dlg313::IDC_EDIT_DEVICE_NAME)->widget());
    EXPECT_EQ(Help().substr(0, A("终端名字-专网").size()), A("终端名字-专网"));
    Focus(m_view->m_pDlg01->GetDlgItem(res::dlg313::IDC_COMBO_HEADPHONE_VOLUME)->widget());
    EXPECT_EQ(Help(), A("系统用户设置")); // the page's title, as when the page is shown
}

// On every page the help shown for a control that takes the focus is the same whichever control had
// the focus before: a control's own help, or the page's when it has none, never the help of the control
// before it.
TEST_F(FocusHelpTest, TheHelpOfAControlDoesNotDependOnTheControlBefore) {
    for (const auto& [index, page] : PagesByIndex(*m_view)) {
        SCOPED_TRACE(index);
        m_view->ShowPage(index);
        const std::vector<QWidget*> stops = TabStops(*page);
        std::map<QWidget*, std::string> own; // the help each shows with the page just shown
        for (QWidget* c : stops) {
            m_view->m_treeCtrl.widget()->setFocus(Qt::MouseFocusReason);
            m_view->ShowPage(index);
            Focus(c);
            own[c] = Help();
        }
        for (QWidget* before : stops) {
            for (QWidget* c : stops) {
                if (c == before)
                    continue;
                Focus(before);
                Focus(c);
                EXPECT_EQ(Help(), own[c])
                    << before->objectName().toStdString() << " then " << c->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(m_boxes.empty());
}

} // namespace
