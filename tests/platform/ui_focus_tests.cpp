// Focus notifications: order against clicks, moves the layer makes itself, popups, re-entrancy.
#include "ui_fixture.h"

#include "tests/support/UserAtTheBoxes.h"

#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace uitest {
namespace {

class FocusTest : public PageFixture {
protected:
    // Index of the first event matching, -1 when none.
    int IndexOf(const std::string& kind, int id, int code) const {
        for (size_t i = 0; i < page.events.size(); ++i)
            if (page.events[i].kind == kind && page.events[i].id == id && page.events[i].code == code)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(FocusTest, KillFocusIsDeliveredBeforeTheClickThatTookTheFocusActs) {
    page.Edit(kName).SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), W(kName));
    page.events.clear();
    Click(kAdd);
    const int kill = IndexOf("cmd", kName, EN_KILLFOCUS);
    const int click = IndexOf("cmd", kAdd, BN_CLICKED);
    ASSERT_GE(kill, 0);
    ASSERT_GE(click, 0);
    EXPECT_LT(kill, click);
    EXPECT_EQ(QApplication::focusWidget(), W(kAdd)); // buttons take the focus when clicked

    // The same for a click on a list row: the row's selection comes after the edit's leave handling.
    CListCtrl& list = page.List(kList);
    list.InsertColumn(0, "A", LVCFMT_LEFT, 60);
    list.InsertItem(0, "x");
    page.Edit(kName).SetFocus();
    page.events.clear();
    auto* view = Q<QTreeWidget>(kList);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualItemRect(view->topLevelItem(0)).center());
    const int kill2 = IndexOf("cmd", kName, EN_KILLFOCUS);
    const int changed = IndexOf("notify", kList, LVN_ITEMCHANGED);
    ASSERT_GE(kill2, 0);
    ASSERT_GE(changed, 0);
    EXPECT_LT(kill2, changed);
}

TEST_F(FocusTest, SetFocusFromCodeRaisesKillThenSet) {
    page.Edit(kName).SetFocus();
    page.events.clear();
    CWnd* before = page.Edit(kOther).SetFocus();
    EXPECT_EQ(before, page.GetDlgItem(kName));
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kOther));
    const std::vector<Event> expected = {{"cmd", kName, EN_KILLFOCUS}, {"cmd", kOther, EN_SETFOCUS}};
    EXPECT_EQ(page.events, expected);
}

// Disabling or hiding the control that holds the focus raises nothing now, and the control does not
// pass the focus on to another control, so no leave handling runs later on a field that was emptied.
TEST_F(FocusTest, EnableAndShowMoveTheFocusSilently) {
    struct Case {
        const char* what;
        std::function<void(RecordingDialog&)> act;
    } cases[] = {
        {"disable the focused edit", [](RecordingDialog& p) { p.Edit(kName).EnableWindow(false); }},
        {"hide the focused edit", [](RecordingDialog& p) { p.Edit(kName).ShowWindow(SW_HIDE); }},
        {"hide the page", [](RecordingDialog& p) { p.ShowWindow(SW_HIDE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.ShowWindow(SW_SHOW);
        page.Edit(kName).ShowWindow(SW_SHOW);
        page.Edit(kName).EnableWindow(true);
        page.Edit(kName).SetFocus();
        ASSERT_EQ(QApplication::focusWidget(), W(kName));
        page.events.clear();
        c.act(page);
        EXPECT_TRUE(page.events.empty()) << (page.events.empty() ? Event{} : page.events[0]);
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        // Re-enabling or showing gives nothing either.
        page.ShowWindow(SW_SHOW);
        page.Edit(kName).ShowWindow(SW_SHOW);
        page.Edit(kName).EnableWindow(true);
        EXPECT_TRUE(page.events.empty());
        // A later click elsewhere finds no edit to leave.
        Click(kOther);
        EXPECT_EQ(IndexOf("cmd", kName, EN_KILLFOCUS), -1);
        EXPECT_GE(IndexOf("cmd", kOther, EN_SETFOCUS), 0);
    }
}

TEST_F(FocusTest, PopupFocusChangesAreIgnored) {
    page.Edit(kName).SetFocus();
    page.events.clear();
    QMenu menu(page.widget());
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(W(kName)->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QTest::qWait(10);
    EXPECT_EQ(IndexOf("cmd", kName, EN_KILLFOCUS), -1);
    EXPECT_EQ(IndexOf("cmd", kName, EN_SETFOCUS), -1);
}

TEST_F(FocusTest, AKillFocusHandlerThatMovesTheFocusDoesNotCascade) {
    // Two edits whose leave handlers both refuse to be left (a message, then the focus back):
    // without a guard each would take the focus from the other for ever.
    std::vector<MessageBoxCall> boxes;
    MessageBoxResponder old = SetMessageBoxResponder([&](const MessageBoxCall& c) {
        boxes.push_back(c);
        return IDOK;
    });
    int handlerRuns = 0;
    page.onCommand = [&](int id, int code) {
        // Without the guard the two handlers would call each other without end; stop at ten.
        if (code != EN_KILLFOCUS || (id != kName && id != kOther) || ++handlerRuns > 10)
            return;
        MessageBox(page.widget(), "The channel name cannot be repeated!");
        page.Edit(id).SetFocus();
    };
    page.Edit(kName).SetFocus();
    page.events.clear();
    Click(kOther);
    SetMessageBoxResponder(old);
    EXPECT_EQ(page.Commands(EN_KILLFOCUS).size(), 1u);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), W(kName));
    // The edit that was refused never saw its leave handling; the one that refused got its focus back.
    EXPECT_EQ(IndexOf("cmd", kOther, EN_KILLFOCUS), -1);
    EXPECT_GE(IndexOf("cmd", kName, EN_SETFOCUS), 0);
}

TEST_F(FocusTest, LosingTheWindowsActivationIsALeaveToo) {
    page.Edit(kName).SetFocus();
    page.events.clear();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_GE(IndexOf("cmd", kName, EN_KILLFOCUS), 0);
}

// A command that stores the page without moving the focus first takes it from the focused control as
// a window would, and the control's leave check runs. A check refuses by setting the focus itself (back
// to its control, or to the field its message is about), and that is what tells a refusal, not where
// the focus is when the check returns: its real message box has taken the window's activation, which
// comes back only as the box closes (on a desktop, later still). Then the focus is where a refusal
// put it.
TEST_F(FocusTest, ALeaveCheckRefusesBySettingTheFocusWhereverTheFocusIsAfterItsBox) {
    struct Case {
        const char* what;
        bool message; // the check shows a box
        int focusTo;  // the control the check sets the focus to; 0: none
        bool left;
    } cases[] = {
        {"accepts", false, 0, true},
        {"accepts with a message", true, 0, true},
        {"refuses, back to itself", true, kName, false},
        {"refuses, to the field its message is about", true, kOther, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page.onCommand = [&](int id, int code) {
            if (id != kName || code != EN_KILLFOCUS)
                return;
            if (c.message)
                MessageBox(page.widget(), "The channel name cannot be repeated!");
            if (c.focusTo)
                page.Edit(c.focusTo).SetFocus();
        };
        page.Edit(kName).SetFocus();
        ASSERT_EQ(QApplication::focusWidget(), W(kName));
        {
            testsupport::UserAtTheBoxes user;
            EXPECT_EQ(ClearFocusChecked(W(kName)), c.left);
            EXPECT_EQ(user.texts.size(), c.message ? 1u : 0u);
        }
        page.onCommand = {};
        EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
        if (c.focusTo) {
            QWidget* to = W(c.focusTo);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == to; }, 5000));
        }
    }
}

} // namespace
} // namespace uitest
