// The contacts page, the Rx group page and the member picker rendered in both languages, saved as PNG
// files in the build folder for a look.
#include "contacts_fixture.h"

#include "res/dialogs/ContactDialogs.h"

#include "../support/Screenshot.h"

using namespace contacts_test;
using namespace plat;

namespace {

// Every screenshot in this file goes through this one wrapper, so they all pass the same fixed
// third argument to the shared helper.
void Save(QWidget* w, const QString& name) {
    testsupport::SaveScreenshot(w, name, 500);
}

// Builds one image for both languages: four group contacts, four private contacts and three Rx
// groups, with names that mix ASCII and Chinese. Only Rx group 1's name depends on the language
// ("Duty" in English, "值班组" otherwise).
ImageFixture Sample(bool english) {
    ImageFixture fx;
    const char* groupNames[] = {"", "Dispatch", "调度", "Security 保安", "Maintenance"};
    // The count of 5 includes slot 0, which the loop below leaves as the fixture has it;
    // groupNames[0] is never read.
    fx.Set("ADContactsHead.groupCount", 0, 5);
    for (int i = 1; i < 5; ++i)
        SetContact(fx, true, i, groupNames[i], std::to_string(1000 + i));
    const char* privateNames[] = {"Alice", "王小明", "Bob", "Carol 主管"};
    fx.Set("ADContactsHead.privateCount", 0, 4);
    for (int i = 0; i < 4; ++i)
        SetContact(fx, false, i, privateNames[i], std::to_string(2001 + i));
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 3);
    const char* rxNames[] = {"Everyone", "值班组", "Night shift"};
    // Each inner list gives one Rx group's member values, written in order into its member slots;
    // for example, group 1 gets memberCount 2 and members 2 then 3.
    const std::vector<int> rxMembers[] = {{0, 1, 2}, {2, 3}, {4}};
    for (int k = 0; k < 3; ++k) {
        fx.SetText("ADRcvGroup.name", k, english && k == 1 ? "Duty" : rxNames[k]);
        fx.Set("ADRcvGroup.memberCount", k, static_cast<std::uint32_t>(rxMembers[k].size()));
        for (std::size_t j = 0; j < rxMembers[k].size(); ++j)
            fx.Set("ADRcvGroup.member", k, static_cast<int>(j), static_cast<std::uint32_t>(rxMembers[k][j]));
    }
    return fx;
}

} // namespace

TEST_F(PageTest, Screenshots) {
    // "1" is taken as English and "0" as Chinese. The language code is set before Load so the
    // pages build their captions in that language.
    for (const char* ui : {"1", "0"}) {
        SCOPED_TRACE(ui);
        const bool english = ui == std::string("1");
        const QString lang = english ? "en" : "zh";
        theApp.m_strLanguageType = ui;
        Load(Sample(english));

        CDlg02 contacts;
        ASSERT_TRUE(contacts.Create(res::ContactsTemplate(), host.get()));
        contacts.MoveWindow(0, 0, 1240, 600);
        contacts.ResizeControls();
        contacts.InitContactPage();
        contacts.RefreshContacts();
        // Showing group contact 0 and selecting private row 1 puts a visible selection in the
        // picture.
        contacts.ShowGroupContact(0);
        contacts.m_listPrivate.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        contacts.ShowWindow(SW_SHOW);
        Save(contacts.GetSafeHwnd(), "contacts_page_" + lang + ".png");
        // Hiding each page after its picture keeps it from showing behind the next one.
        contacts.ShowWindow(SW_HIDE);

        CDlg03 rx;
        ASSERT_TRUE(rx.Create(res::RxGroupTemplate(), host.get()));
        rx.MoveWindow(0, 0, 1330, 680);
        rx.InitRxGroupPage();
        rx.RefreshRxGroups();
        rx.ShowWindow(SW_SHOW);
        Save(rx.GetSafeHwnd(), "rx_group_page_" + lang + ".png");
        rx.ShowWindow(SW_HIDE);

        // Rx group 1 is made current before the picker opens.
        theApp.m_nCurRxGroup = 1;
        CDlgSetRcvGroup picker;
        // The script runs while the picker is modal: it selects one row in each list, saves the
        // picture and returns IDCANCEL as the dialog's result, which lets DoModal return.
        ModalScript modal([&](CDialog& dlg) {
            auto& p = dynamic_cast<CDlgSetRcvGroup&>(dlg);
            p.m_listAvailable.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
            p.m_listMember.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            Save(p.GetSafeHwnd(), "rx_group_picker_" + lang + ".png");
            return IDCANCEL;
        });
        picker.DoModal();
    }
}
