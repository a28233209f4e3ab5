// Pop-up menus: loading a resource by id, changing items by command, and tracking the popup with the
// command returned or posted to the owner, answered by a scripted responder or by a real QMenu.
#include "ui_fixture.h"

#include "platform/Menu.h"
#include "res/Menus.h"

#include <QMenu>
#include <QTimer>

namespace uitest {
namespace {

// Command ids for the test menu; kOtherCmd sits only in the second top-level popup, so tests use
// it as an id that submenu 0 does not hold.
enum : UINT { kCopy = 40001, kPaste = 40002, kDeeper = 40003, kOtherCmd = 40004 };
constexpr int kTestMenu = 9001;

// Built once as a function-local static: submenu 0 holds Copy, a separator, greyed Paste and a
// nested "More" popup with Deeper; submenu 1 holds only Other.
const MenuTemplate& TestMenu() {
    static const MenuTemplate m{kTestMenu,
                                {{0,
                                  "List",
                                  MF_POPUP,
                                  {{kCopy, "&Copy", 0, {}},
                                   {0, nullptr, MF_SEPARATOR, {}},
                                   {kPaste, "&Paste", MF_GRAYED, {}},
                                   {0, "More", MF_POPUP, {{kDeeper, "Deeper", 0, {}}}}}},
                                 {0, "Second", MF_POPUP, {{kOtherCmd, "Other", 0, {}}}}}};
    return m;
}

class MenuTest : public PageFixture {
protected:
    // The template is registered under kTestMenu before each test so that LoadMenu(kTestMenu)
    // finds it.
    void SetUp() override {
        PageFixture::SetUp();
        RegisterMenuResource(TestMenu());
    }
    void TearDown() override {
        // The responder is cleared so no later test inherits one; the real-QMenu test depends on
        // none being set.
        SetPopupMenuResponder(nullptr);
        PageFixture::TearDown();
    }
    // Answers every popup with `command` and keeps what the responder was shown.
    void Answer(UINT command) {
        // The scripted pick replaces the user: it copies the call into shown, counts it in calls,
        // and returns command as the chosen item.
        SetPopupMenuResponder([this, command](const PopupMenuCall& c) {
            shown = c;
            ++calls;
            return command;
        });
    }
    // Filled only by Answer's responder: the last popup it was shown and how many popups it
    // answered.
    PopupMenuCall shown;
    int calls = 0;
};

TEST_F(MenuTest, ItemsAreChangedByCommandAndTheResponderSeesThem) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemID(0), UINT(kOtherCmd));
    EXPECT_EQ(popup->GetMenuItemCount(), 4);
    // Position 1 is the separator (id 0) and position 3 the "More" popup (id UINT(-1)).
    EXPECT_EQ(popup->GetMenuItemID(1), 0u);       // a separator
    EXPECT_EQ(popup->GetMenuItemID(3), UINT(-1)); // a submenu
    EXPECT_EQ(popup->GetSubMenu(0), nullptr);     // a command has no submenu

    // By command, as the pages retitle and grey their items; submenus are searched too.
    EXPECT_TRUE(popup->ModifyMenu(kCopy, MF_BYCOMMAND | MF_STRING, kCopy, cp::A("复制")));
    // EnableMenuItem returns the previous state: Paste starts greyed in the template; Deeper is
    // found inside the nested popup; kOtherCmd lives in the other top-level popup, giving -1.
    EXPECT_EQ(popup->EnableMenuItem(kPaste, MF_BYCOMMAND | MF_ENABLED), UINT(MF_GRAYED));
    EXPECT_EQ(popup->EnableMenuItem(kDeeper, MF_BYCOMMAND | MF_GRAYED), UINT(MF_ENABLED));
    EXPECT_EQ(popup->EnableMenuItem(kOtherCmd, MF_BYCOMMAND | MF_GRAYED), UINT(-1)); // not in this popup
    EXPECT_EQ(popup->CheckMenuItem(kCopy, MF_BYCOMMAND | MF_CHECKED), UINT(MF_UNCHECKED));
    EXPECT_EQ(popup->GetMenuString(0, MF_BYPOSITION), cp::A("复制"));
    EXPECT_EQ(popup->GetMenuState(kDeeper, MF_BYCOMMAND), UINT(MF_GRAYED));

    // Answer(0) dismisses the popup, so this call only checks what the responder saw: the
    // retitled, checked and re-enabled items.
    Answer(0);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, 120, 80, &page);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(shown.point, CPoint(120, 80));
    EXPECT_EQ(shown.owner, &page);
    ASSERT_EQ(shown.items.size(), 4u);
    EXPECT_EQ(shown.items[0].text, cp::A("复制"));
    EXPECT_TRUE(shown.items[0].checked);
    EXPECT_TRUE(shown.items[1].separator);
    // Find reaches Deeper inside the nested popup, and Deeper's greying shows as both not enabled
    // and grayed.
    EXPECT_TRUE(shown.Find(kPaste)->enabled);
    EXPECT_FALSE(shown.Find(kDeeper)->enabled);
    EXPECT_TRUE(shown.Find(kDeeper)->grayed);
    EXPECT_EQ(shown.Find(kOtherCmd), nullptr);

    // After DestroyMenu the handle is gone, so the item count reports -1.
    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_FALSE(menu.IsMenu());
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
}

TEST_F(MenuTest, TheChosenCommandIsPostedToTheOwnerAfterTheTrackingHandlerReturns) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    Answer(kCopy);
    page.events.clear();
    // Without TPM_RETURNCMD the command is posted rather than sent; destroying the menu before the
    // posted events run must not lose it.
    EXPECT_NE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &page), 0);
    menu.DestroyMenu();
    EXPECT_TRUE(page.events.empty()); // not yet: the menu loop posts it
    QCoreApplication::sendPostedEvents();
    // The posted command arrives with the item's id and a notification code of 0.
    const std::vector<Event> expected = {{"cmd", static_cast<int>(kCopy), 0}};
    EXPECT_EQ(page.events, expected);
}

TEST_F(MenuTest, ReturnCmdGivesTheCommandAndSendsNothing) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    Answer(kDeeper);
    page.events.clear();
    // TPM_RETURNCMD hands back the id, here one from the nested popup, and posts nothing.
    EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, &page), int(kDeeper));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(page.events.empty());
}

TEST_F(MenuTest, AGreyItemOrAnItemNotInTheMenuCannotBeChosen) {
    struct Case {
        const char* what;
        UINT answer;
    } cases[] = {{"grey item", kPaste}, {"item of another popup", kOtherCmd}, {"dismissed", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(kTestMenu));
        Answer(c.answer);
        page.events.clear();
        // Each case must return 0 with TPM_RETURNCMD, and the plain call after it must post
        // nothing.
        EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &page), 0);
        menu.GetSubMenu(0)->TrackPopupMenu(0, 0, 0, &page);
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(page.events.empty());
    }
}

TEST_F(MenuTest, APostedCommandForAnOwnerThatIsGoneIsDropped) {
    auto owner = std::make_unique<RecordingDialog>();
    ASSERT_TRUE(owner->Create(PageTemplate(), host.get()));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    Answer(kCopy);
    // The command is posted to a dialog that is destroyed before the posted events are flushed;
    // the test passes if delivery does not reach it.
    menu.GetSubMenu(0)->TrackPopupMenu(0, 0, 0, owner.get());
    owner.reset();
    QCoreApplication::sendPostedEvents(); // must not reach the destroyed dialog
    SUCCEED();
}

TEST_F(MenuTest, WithoutAResponderTheMenuIsARealPopupWithTheItemStates) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    QStringList texts;
    bool pasteEnabled = true;
    // The popup runs its own loop; a timer inside that loop reads it and picks Copy with the keys.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* a : popup->actions()) {
            texts << a->text();
            // Each action's data holds its command id, which is how Paste is found here.
            if (a->data().toUInt() == kPaste)
                pasteEnabled = a->isEnabled();
        }
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    const int chosen = menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &page);
    // The separator shows as an empty text and the nested popup by its title; mnemonic ampersands
    // are kept.
    EXPECT_EQ(texts, (QStringList{"&Copy", "", "&Paste", "More"}));
    EXPECT_FALSE(pasteEnabled);
    EXPECT_EQ(chosen, int(kCopy));
}

// The channel pages' menus: one submenu with Copy and Paste under the pages' command ids.
TEST(MenuResources, TheChannelListMenusHoldCopyAndPaste) {
    struct Case {
        int id;
        UINT copy, paste;
    } cases[] = {
        {res::IDR_MENU_ANALOG_CHANNEL, res::ID_ANALOG_COPY_CHANNEL, res::ID_ANALOG_PASTE_CHANNEL},
        {res::IDR_MENU_DIGITAL_CHANNEL, res::ID_DIGITAL_COPY_CHANNEL, res::ID_DIGITAL_PASTE_CHANNEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CMenu menu;
        // The real resource ids from res/Menus.h must load, each with one submenu of exactly Copy
        // then Paste.
        ASSERT_TRUE(menu.LoadMenu(static_cast<UINT>(c.id)));
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetMenuItemCount(), 2);
        EXPECT_EQ(popup->GetMenuItemID(0), c.copy);
        EXPECT_EQ(popup->GetMenuItemID(1), c.paste);
        // Paste starts enabled in both resources.
        EXPECT_EQ(popup->GetMenuState(c.paste, MF_BYCOMMAND), UINT(MF_ENABLED));
    }
}

} // namespace
} // namespace uitest
