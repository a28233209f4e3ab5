// The contacts and Rx group pages inside the real main form: the default images, a contact that the
// Rx group picker then offers, the file that holds both, the main form's width rule and the language
// toggle.
#include "../app/main_fixture.h"
#include "../support/ImageFixture.h"
#include "channel_images.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "pages/channels/Dlg04.h"
#include "pages/settings/Dlg02.h"
#include "pages/settings/Dlg03.h"
#include "pages/settings/DlgSetRcvGroup.h"
#include "platform/Dialog.h"
#include "res/Menus.h"
#include "res/dialogs/ContactDialogs.h"

#include <cstring>

using namespace maintest;
using namespace plat;

namespace {

using Strings = std::vector<std::string>;

// Collects one row's text from every column, so a whole list row can be compared with a single
// Strings literal.
Strings Row(const CListCtrl& list, int row) {
    Strings out;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        out.push_back(list.GetItemText(row, c));
    return out;
}

using ContactsMainFormTest = MainWindowTest;

} // namespace

// The main window starts from its default images: one group contact, no private ones, and Rx group
// 1 holding that contact as its only member. The checks before the language switch expect Chinese
// texts and the checks after it expect English ones. The ID column reads 16777215 in both
// languages.
TEST_F(ContactsMainFormTest, TheDefaultImagesShowTheAllCallContactAndTheGroupHoldingIt) {
    StartMainWindow();
    CDlg02& contacts = *m_view->m_pDlg02;
    CDlg03& rx = *m_view->m_pDlg03;
    ASSERT_EQ(contacts.m_listGroup.GetItemCount(), 1);
    EXPECT_EQ(Row(contacts.m_listGroup, 0), (Strings{"1", A("全呼"), "16777215"}));
    EXPECT_EQ(contacts.m_listPrivate.GetItemCount(), 0);
    EXPECT_FALSE(contacts.m_editPrivateName.IsWindowEnabled());
    EXPECT_EQ(rx.m_editName[0].GetWindowText(), A("接收组1"));
    ASSERT_EQ(rx.m_listMembers[0].GetItemCount(), 1);
    EXPECT_EQ(Row(rx.m_listMembers[0], 0), (Strings{"1", A("组呼"), A("全呼")}));

    // The switch goes through the frame's command handler, not through either page. The
    // expectations below show that it still reaches the contacts button caption, the Rx group's
    // default name, and the member row's type and name columns.
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    EXPECT_EQ(Row(contacts.m_listGroup, 0), (Strings{"1", "All call", "16777215"}));
    EXPECT_EQ(contacts.GetDlgItemText(res::dlg314::IDC_ADD_GROUP), "add");
    EXPECT_EQ(rx.m_editName[0].GetWindowText(), "RX Group 1");
    EXPECT_EQ(Row(rx.m_listMembers[0], 0), (Strings{"1", "Group call", "All call"}));
    // No message box may come up at start-up or on the switch.
    EXPECT_TRUE(m_boxes.empty());
}

// Adds a group contact and leaves the page so it is saved. It then opens the member picker for Rx
// group 1 through its button and saves the file. The checks show that the picker offers the new
// contact and that the file carries both the contact and the membership.
TEST_F(ContactsMainFormTest, AContactAddedIsOfferedByThePickerAndSavedWithTheGroup) {
    StartMainWindow();
    CDlg02& contacts = *m_view->m_pDlg02;
    CDlg03& rx = *m_view->m_pDlg03;
    m_view->ShowPage(2);
    contacts.OnCommand(res::dlg314::IDC_ADD_GROUP, BN_CLICKED);
    contacts.m_editGroupName.SetWindowText(A("调度"));
    m_view->ShowPage(3); // leaving the contacts page saves it

    Strings offered;
    // The responder stands in for the picker's modal loop: it records the available names, moves
    // them all across and presses OK. Its own IDCANCEL return does not undo the move, since the
    // member count checked below is two.
    SetModalResponder([&](CDialog& dlg) {
        auto& picker = dynamic_cast<CDlgSetRcvGroup&>(dlg);
        for (int r = 0; r < picker.m_listAvailable.GetItemCount(); ++r)
            offered.push_back(picker.m_listAvailable.GetItemText(r, 1));
        picker.OnCommand(res::dlg317::IDC_ADD_ALL, BN_CLICKED);
        picker.OnCommand(res::dlg317::IDC_OK, BN_CLICKED);
        return IDCANCEL;
    });
    rx.OnCommand(res::dlg316::IDC_RX_CONFIG1, BN_CLICKED);
    // Only the new contact is offered, because the all-call contact is already Rx group 1's member
    // and so is left out of the available list.
    EXPECT_EQ(offered, Strings{A("调度")});
    EXPECT_EQ(rx.m_listMembers[0].GetItemCount(), 2);
    EXPECT_EQ(rx.m_listMembers[0].GetItemText(1, 2), A("调度"));

    // The queued answer fills in the save dialog with out.bin. The size check keeps the memcpy
    // into an ADData within the bytes that were read.
    m_fileAnswers.push_back(FileDialogResult{true, m_dir + "out.bin"});
    m_frame->OnCommand(res::ID_FILE_SAVE);
    const std::vector<unsigned char> file = ReadFile(m_dir + "out.bin");
    ASSERT_EQ(file.size(), sizeof(ADData));
    ADData saved{};
    std::memcpy(&saved, file.data(), sizeof saved);
    // There are two group contacts: the all-call one at 0 and the new one at 1, whose ID the add
    // set to 1001. Only four ID bytes are compared.
    EXPECT_EQ(saved.contactsHead.groupCount.get(), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.contacts[1].name)), "调度");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.contacts[1].id), 4), "1001");
    EXPECT_EQ(saved.rcvGroupHead.groupsInUse, 1);
    // Members are stored as contact indexes: 0 for all call and 1 for the new contact, in the
    // order the picker showed them.
    EXPECT_EQ(saved.rcvGroups[0].memberCount.get(), 2);
    EXPECT_EQ(saved.rcvGroups[0].members[0].get(), 0);
    EXPECT_EQ(saved.rcvGroups[0].members[1].get(), 1);
    EXPECT_TRUE(m_boxes.empty());
}

// The main form trims names set in the Rx group edits. Twenty-one ASCII letters keep 16. Ten
// double-byte characters take 20 columns, so eight are kept, which is 16 columns.
TEST_F(ContactsMainFormTest, TheMainFormKeepsRxGroupNamesWithinSixteenColumns) {
    StartMainWindow();
    CDlg03& rx = *m_view->m_pDlg03;
    m_view->ShowPage(3);
    rx.m_editName[1].SetWindowText("abcdefghijklmnopqrstu");
    EXPECT_EQ(rx.m_editName[1].GetWindowText(), "abcdefghijklmnop");
    rx.m_editName[2].SetWindowText(A("一二三四五六七八九十"));
    EXPECT_EQ(rx.m_editName[2].GetWindowText(), A("一二三四五六七八"));
}

// A contact deleted on the contacts page: the digital channel page, on view before and left with a
// channel that calls a later contact, saves that channel still calling it, whether the file is saved
// straight away or after the digital channel and Rx group pages were shown again.
TEST_F(ContactsMainFormTest, ChannelsAndRxGroupsKeepTheirContactsAfterADelete) {
    // The image has four group contacts, G1 to G3 at 1..3 with IDs 101..103. It has two digital
    // channels calling G3 and G1, and one Rx group with members 0, 3 and 1. It is read in through
    // a real file.
    StartMainWindow();
    testimage::ImageFixture fx;
    fx.Set("ADContactsHead.groupCount", 0, 4);
    for (int i = 1; i < 4; ++i) {
        fx.SetText("ADContact.name", i, "G" + std::to_string(i));
        fx.SetText("ADContact.id", i, std::to_string(100 + i));
    }
    testchannels::PutChannels(fx.data(), 2, 1);
    fx.Set("ADDigitalChannel.txContact", 0, 3); // G3
    fx.Set("ADDigitalChannel.txContact", 1, 1); // G1, deleted below
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 1);
    fx.SetText("ADRcvGroup.name", 0, "RX 1");
    fx.Set("ADRcvGroup.memberCount", 0, 3);
    fx.Set("ADRcvGroup.member", 0, 0, 0);
    fx.Set("ADRcvGroup.member", 0, 1, 3);
    fx.Set("ADRcvGroup.member", 0, 2, 1);
    WriteFile(m_dir + "in.bin", ImageBytes(fx.data()));
    m_view->ReadConfigFile(m_dir + "in.bin");

    // The digital page is shown first so that it is on view, with row 0 current, when the contact
    // is deleted.
    m_view->ShowPage(4);
    CDlg04& digital = *m_view->m_pDlg04;
    ASSERT_EQ(digital.m_nCurRow, 0);
    m_view->ShowPage(2);
    CDlg02& contacts = *m_view->m_pDlg02;
    // Selecting row 1 deletes G1, so G2 and G3 each move up one index.
    contacts.m_listGroup.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    contacts.OnCommand(res::dlg314::IDC_DELETE_GROUP, BN_CLICKED);
    ASSERT_EQ(contacts.m_listGroup.GetItemCount(), 3);

    // The expected bytes follow from the delete. Channel 0's G3 goes from 3 to 2, and channel 1
    // loses G1 and falls back to 0. The Rx group's members 0, 3, 1 become 0, 2, and the count
    // drops from 3 to 2.
    auto expectSaved = [&](const std::string& name) {
        m_view->WriteConfigFile(m_dir + name);
        const std::vector<unsigned char> file = ReadFile(m_dir + name);
        ASSERT_EQ(file.size(), sizeof(ADData));
        ADData saved{};
        std::memcpy(&saved, file.data(), sizeof saved);
        EXPECT_EQ(saved.digitalChannels[0].callType, 0);
        EXPECT_EQ(saved.digitalChannels[0].txContact.get(), 2); // G3, one place up
        EXPECT_EQ(saved.digitalChannels[1].callType, 0);
        EXPECT_EQ(saved.digitalChannels[1].txContact.get(), 0); // all call
        EXPECT_EQ(saved.rcvGroups[0].memberCount.get(), 2);
        EXPECT_EQ(saved.rcvGroups[0].members[0].get(), 0);
        EXPECT_EQ(saved.rcvGroups[0].members[1].get(), 2);
    };
    {
        SCOPED_TRACE("saved at once");
        expectSaved("at-once.bin");
    }
    {
        SCOPED_TRACE("saved after the pages were shown");
        // Showing the pages again rebuilds them from the image. Both must resolve index 2 to G3
        // and then save the same bytes as before.
        m_view->ShowPage(4);
        EXPECT_EQ(digital.m_listChannels.GetItemText(0, 8), "G3");
        m_view->ShowPage(3);
        CDlg03& rx = *m_view->m_pDlg03;
        ASSERT_EQ(rx.m_listMembers[0].GetItemCount(), 2);
        EXPECT_EQ(rx.m_listMembers[0].GetItemText(1, 2), "G3");
        expectSaved("after-show.bin");
    }
    EXPECT_TRUE(m_boxes.empty());
}
