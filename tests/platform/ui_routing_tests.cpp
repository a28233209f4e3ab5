// Notification routing: reflected to the control first, then to its owner or its parent window (a
// control of the program's, such as a grid, receives its own children's notifications and tells the
// page); and the focus rules and key codes offered to controls built outside the layer.
#include "ui_fixture.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace uitest {
namespace {

constexpr int kEditorId = 8;

// A control of the program's made the way a grid is: a widget and a window at once, the window not
// being its first base, attached to itself. It records what it receives and tells the page through
// its own notifications.
class Recorder {
public:
    virtual ~Recorder() = default;
    std::vector<Event> seen;
};

class GridLike : public QWidget, public Recorder, public CWnd {
public:
    explicit GridLike(QWidget* parent) : QWidget(parent) {
        Attach(this);
        setFocusPolicy(Qt::StrongFocus);
    }
    bool forwardToPage = true;
    void OnCommand(int id, int code) override {
        seen.push_back({"cmd", id, code});
        if (forwardToPage && code == EN_KILLFOCUS) {
            NMHDR hdr;
            SendNotifyToParent(this, -106, &hdr); // "end of label edit", from the grid to the page
        }
    }
    LRESULT OnNotify(int id, int code, void*) override {
        seen.push_back({"notify", id, code});
        return 7;
    }

protected:
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        NotifyFocusChange(this, true, e->reason(), NM_SETFOCUS, NM_KILLFOCUS, true);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        NotifyFocusChange(this, false, e->reason(), NM_SETFOCUS, NM_KILLFOCUS, true);
    }
};

// The grid's in-place editor: a plain widget carrying id 8, with a wrapper that may take its own
// notifications first.
class EditorWrapper : public CWnd {
public:
    bool takeReflected = false;
    std::vector<int> reflected;
    bool OnCommandReflect(int code) override {
        reflected.push_back(code);
        return takeReflected;
    }
    bool OnNotifyReflect(int code, void*, LRESULT* result) override {
        reflected.push_back(code);
        *result = 42;
        return takeReflected;
    }
};

class RoutingTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        ASSERT_TRUE(page.ReplaceDlgItem(kGrid, grid = new GridLike(nullptr)));
        editor = new QLineEdit(grid);
        SetControlId(editor, kEditorId);
        editorWnd.Attach(editor);
        page.events.clear();
    }
    GridLike* grid = nullptr;
    QLineEdit* editor = nullptr;
    EditorWrapper editorWnd;
};

TEST_F(RoutingTest, AGridReceivesItsEditorsNotificationsAndThenNotifiesThePage) {
    EXPECT_EQ(CWnd::FromHandle(grid), static_cast<CWnd*>(grid)); // a typed link, whatever the base order
    EXPECT_EQ(page.GetDlgItem(kGrid), static_cast<CWnd*>(grid));
    EXPECT_EQ(editorWnd.GetParent(), static_cast<CWnd*>(grid));
    EXPECT_EQ(grid->GetParent(), &page);

    SendCommandToParent(editor, EN_KILLFOCUS);
    NMHDR hdr;
    EXPECT_EQ(SendNotifyToParent(editor, -106, &hdr), 7); // the grid's answer
    const std::vector<Event> gridSaw = {{"cmd", kEditorId, EN_KILLFOCUS}, {"notify", kEditorId, -106}};
    EXPECT_EQ(grid->seen, gridSaw);
    EXPECT_EQ(hdr.idFrom, UINT_PTR(kEditorId));
    // The page hears only the grid, with the grid's id.
    const std::vector<Event> pageSaw = {{"notify", kGrid, -106}};
    EXPECT_EQ(page.events, pageSaw);
}

TEST_F(RoutingTest, TheControlItselfSeesItsNotificationsFirstAndMayKeepThem) {
    SendCommandToParent(editor, EN_CHANGE);
    EXPECT_EQ(editorWnd.reflected, std::vector<int>{EN_CHANGE});
    EXPECT_EQ(grid->seen.size(), 1u); // not taken: the parent gets it too

    editorWnd.takeReflected = true;
    grid->seen.clear();
    SendCommandToParent(editor, EN_CHANGE);
    NMHDR hdr;
    EXPECT_EQ(SendNotifyToParent(editor, -106, &hdr), 42); // the control's own answer
    EXPECT_TRUE(grid->seen.empty());
}

TEST_F(RoutingTest, AnOwnerReceivesTheNotificationsInPlaceOfTheParent) {
    grid->forwardToPage = false;
    CWnd* pageAsOwner = &page;
    editorWnd.SetOwner(pageAsOwner);
    EXPECT_EQ(editorWnd.GetOwner(), &page);
    SendCommandToParent(editor, EN_CHANGE);
    EXPECT_TRUE(grid->seen.empty());
    const std::vector<Event> pageSaw = {{"cmd", kEditorId, EN_CHANGE}};
    EXPECT_EQ(page.events, pageSaw);
    editorWnd.SetOwner(nullptr);
    EXPECT_EQ(editorWnd.GetOwner(), static_cast<CWnd*>(grid));
}

TEST_F(RoutingTest, AControlOutsideTheLayerFollowsTheLayersFocusRules) {
    grid->forwardToPage = false;
    page.Edit(kName).SetFocus();
    page.events.clear();
    grid->setFocus(Qt::MouseFocusReason);
    page.Edit(kName).SetFocus();
    const std::vector<Event> expected = {{"cmd", kName, EN_KILLFOCUS},
                                         {"notify", kGrid, NM_SETFOCUS},
                                         {"notify", kGrid, NM_KILLFOCUS},
                                         {"cmd", kName, EN_SETFOCUS}};
    EXPECT_EQ(page.events, expected);

    // Disabling or hiding it through the layer, or clearing the focus silently, tells nobody.
    struct Case {
        const char* what;
        std::function<void()> act, undo;
    } cases[] = {
        {"disable", [&] { page.GetDlgItem(kGrid)->EnableWindow(false); },
         [&] { page.GetDlgItem(kGrid)->EnableWindow(true); }},
        {"hide", [&] { page.GetDlgItem(kGrid)->ShowWindow(SW_HIDE); },
         [&] { page.GetDlgItem(kGrid)->ShowWindow(SW_SHOW); }},
        {"clear", [&] { ClearFocusSilently(grid); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(grid->hasFocus());
        page.events.clear();
        c.act();
        EXPECT_FALSE(grid->hasFocus());
        EXPECT_TRUE(page.events.empty());
        c.undo();
    }
}

// A subclassing wrapper whose window base is not its first: the links hold it as the window it is.
TEST_F(RoutingTest, AWrapperWithAnotherBaseFirstStandsForItsControl) {
    struct Hooked : Recorder, CEdit {
        bool OnChar(UINT ch, UINT, UINT) override {
            seen.push_back({"char", static_cast<int>(ch), 0});
            return ch != 'x';
        }
        bool OnCommandReflect(int code) override {
            seen.push_back({"reflect", 0, code});
            return false;
        }
    } hooked;
    ASSERT_TRUE(hooked.SubclassDlgItem(kOther, &page));
    EXPECT_EQ(page.GetDlgItem(kOther), static_cast<CWnd*>(&hooked));
    EXPECT_EQ(&page.Edit(kOther), static_cast<CEdit*>(&hooked));
    hooked.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(&hooked));
    hooked.seen.clear();
    page.events.clear();
    TypeText(hooked.widget(), QStringLiteral("axb"));
    EXPECT_EQ(hooked.GetWindowText(), "ab");
    const std::vector<Event> seen = {{"char", 'a', 0},
                                     {"reflect", 0, EN_CHANGE},
                                     {"char", 'x', 0},
                                     {"char", 'b', 0},
                                     {"reflect", 0, EN_CHANGE}};
    EXPECT_EQ(hooked.seen, seen);
    EXPECT_EQ(page.Commands(EN_CHANGE).size(), 2u);
}

// The key codes a control built outside the layer gets for a Qt key event are the ones the layer's
// own controls get: the keypad has codes of its own, a modifier key alone has its code, and a key
// the framework has no code for gives 0.
TEST(VirtualKeys, AreTheFrameworksCodesForTheKeyPressed) {
    const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        UINT vk;
    };
    const Case cases[] = {
        {"a letter is its capital", Qt::Key_Q, none, 'Q'},
        {"with Shift or Ctrl too", Qt::Key_Q, Qt::ShiftModifier | Qt::ControlModifier, 'Q'},
        {"a digit key", Qt::Key_7, none, '7'},
        {"a keypad digit", Qt::Key_7, keypad, VK_NUMPAD0 + 7},
        {"plus", Qt::Key_Plus, none, VK_OEM_PLUS},
        {"keypad plus", Qt::Key_Plus, keypad, VK_ADD},
        {"minus", Qt::Key_Minus, none, VK_OEM_MINUS},
        {"keypad minus", Qt::Key_Minus, keypad, VK_SUBTRACT},
        {"keypad times", Qt::Key_Asterisk, keypad, VK_MULTIPLY},
        {"an asterisk elsewhere has no code", Qt::Key_Asterisk, none, 0},
        {"keypad point", Qt::Key_Period, keypad, VK_DECIMAL},
        {"a keypad separator given as a comma", Qt::Key_Comma, keypad, VK_DECIMAL},
        {"point", Qt::Key_Period, none, VK_OEM_PERIOD},
        {"Shift+Tab is Tab", Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {"keypad Enter is Return", Qt::Key_Enter, keypad, VK_RETURN},
        {"F2", Qt::Key_F2, none, VK_F1 + 1},
        {"Page Up", Qt::Key_PageUp, none, VK_PRIOR},
        {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, VK_SHIFT},
        {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, VK_CONTROL},
        {"Alt alone", Qt::Key_Alt, Qt::AltModifier, VK_MENU},
        {"a key without a code", Qt::Key_Semicolon, none, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(VirtualKeyOf(&e), c.vk) << c.name;
    }
}

} // namespace
} // namespace uitest
