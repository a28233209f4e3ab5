// The member pickers keep what they cannot name, through the real main form as a user drives it: a
// channel (or group contact) whose name the user emptied is still listed in the zone, scan list, roam
// list and Rx group pickers, by its number, and OK keeps it; only a member the user removes leaves.
// Each case opens a file, empties the name on its page, opens the picker with its button, presses OK,
// saves, and opens the saved file again.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "image/Codecs.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/DlgSetZoneCh.h"
#include "pages/settings/Dlg02.h"
#include "pages/settings/DlgSetRcvGroup.h"
#include "res/Menus.h"
#include "res/dialogs/ChannelListDialogs.h"
#include "res/dialogs/ContactDialogs.h"
#include "tests/pages/channel_images.h"
#include "tests/support/ImageFixture.h"
#include "tests/support/PageTestHelpers.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cstring>
#include <functional>

using namespace maintest;
using testimage::ImageFixture;
using testsupport::As;

namespace {

using Rows = std::vector<std::vector<std::string>>;
// Stored members as (type, index); a roam list's type is always digital.
using Members = std::vector<std::pair<int, int>>;

constexpr int kContactsPage = 2, kRxGroupPage = 3, kDigitalPage = 4, kZonePage = 6, kScanPage = 10,
              kRoamPage = 11;

class PickersTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveEnglishMainWindow();
    }

    // The English default image with four digital channels D0..D3 (IP Site Connect on) and four analog
    // channels A0..A3; zone 1 holds all eight, scan list 1 and roam list 1 the four digital ones; group
    // contacts "All call", "G2" and "G3" are the members of Rx group 1.
    ImageFixture Image() const {
        ImageFixture fx;
        const std::vector<unsigned char> base = ReadFile(m_dir + "DefaultEnglish.bin");
        EXPECT_EQ(base.size(), sizeof(ADData));
        std::memcpy(fx.bytes(), base.data(), std::min(base.size(), sizeof(ADData)));
        ADData& d = fx.data();
        testchannels::PutChannels(d, 4, 4);
        fx.SetText("ADScanList.name", 0, "Scan 1");
        fx.SetText("ADRoamListItem.name", 0, "Roam 1");
        for (int i = 0; i < 4; ++i) {
            d.scan.lists[0].members[i].type = kChannelTypeDigital;
            d.scan.lists[0].members[i].index = static_cast<std::uint16_t>(i);
            d.roamList.items[0].members[i].index = static_cast<std::uint16_t>(i);
        }
        d.scan.lists[0].memberCount = 4;
        d.scan.listsWithMembers = 1;
        d.roamList.items[0].memberCount = 4;
        d.roamList.head.listsWithMembers = 1;
        d.contactsHead.groupCount = 3;
        for (int i = 1; i < 3; ++i) {
            fx.SetText("ADContact.name", i, "G" + std::to_string(i + 1));
            fx.SetText("ADContact.id", i, std::to_string(100 + i));
            d.rcvGroups[0].members[i] = static_cast<std::uint16_t>(i);
        }
        d.rcvGroups[0].memberCount = 3;
        return fx;
    }

    // File Open of `bytes` as the user does it.
    void Open(const std::vector<unsigned char>& bytes, const std::string& name) {
        WriteFile(m_dir + name, bytes);
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + name});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        ASSERT_EQ(m_view->ConfigFilePath(), m_dir + name);
    }
    // File Save to a new file, then File Open of it: the image as the saved file holds it.
    ADData SaveAndOpenAgain() {
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "saved.bin"});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        const std::vector<unsigned char> saved = ReadFile(m_dir + "saved.bin");
        EXPECT_EQ(saved.size(), sizeof(ADData));
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "saved.bin"});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        EXPECT_EQ(ImageBytes(theApp.ADData), saved);
        return theApp.ADData;
    }

    static void ClickRow(plat::CListCtrl& list, int row) {
        auto* view = As<QTreeWidget>(list);
        ASSERT_NE(view, nullptr);
        QTreeWidgetItem* item = view->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualItemRect(item).center());
    }
    static void Click(plat::CDialog& dlg, int id) {
        QWidget* button = dlg.GetDlgItem(id)->widget();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The user empties an edit: a click into it, select all, Delete.
    static void Empty(plat::CEdit& edit) {
        auto* line = As<QLineEdit>(edit);
        ASSERT_NE(line, nullptr);
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        ASSERT_EQ(edit.GetWindowText(), "");
    }
    static Rows MemberRows(plat::CListCtrl& list) {
        Rows rows;
        for (int r = 0; r < list.GetItemCount(); ++r)
            rows.push_back({list.GetItemText(r, 0), list.GetItemText(r, 1), list.GetItemText(r, 2)});
        return rows;
    }

    // The picker the next button opens, run by `steps` as the user; OK ends it unless a step did.
    template <typename Picker> void OnPicker(std::function<void(Picker&, plat::CListCtrl& members)> steps) {
        plat::SetModalResponder([this, steps](plat::CDialog& dlg) {
            ++m_pickerRuns;
            auto& picker = dynamic_cast<Picker&>(dlg);
            picker.widget()->show();
            picker.widget()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(picker.widget()));
            steps(picker, picker.m_listMember);
            return static_cast<int>(plat::IDCANCEL);
        });
    }

    int m_pickerRuns = 0;
};

// The channel pickers share one rule. Digital channel 2 (D1) loses its name on the digital page; the
// picker lists it as "2" and OK keeps it where it stood. A member the user removes, the nameless one
// included, is the only one that leaves.
TEST_F(PickersTest, AChannelPickerKeepsAMemberWhoseChannelHasNoName) {
    struct Picker {
        const char* what;
        int page, button;
        Members (*stored)(const ADData&);
        Rows rows; // the member rows the picker opens with
    };
    const auto zone = [](const ADData& d) {
        Members m;
        for (int i = 0; i < d.zones[0].memberCount; ++i)
            m.emplace_back(d.zones[0].members[i].type, d.zones[0].members[i].index.get());
        return m;
    };
    const auto scan = [](const ADData& d) {
        Members m;
        for (int i = 0; i < d.scan.lists[0].memberCount; ++i)
            m.emplace_back(d.scan.lists[0].members[i].type.get(), d.scan.lists[0].members[i].index.get());
        return m;
    };
    const auto roam = [](const ADData& d) {
        Members m;
        for (int i = 0; i < d.roamList.items[0].memberCount; ++i)
            m.emplace_back(kChannelTypeDigital, d.roamList.items[0].members[i].index.get());
        return m;
    };
    const Rows digital = {
        {"1", "digital", "D0"}, {"2", "digital", "2"}, {"3", "digital", "D2"}, {"4", "digital", "D3"}};
    Rows inZone = digital;
    for (int i = 0; i < 4; ++i)
        inZone.push_back({std::to_string(5 + i), "analog", "A" + std::to_string(i)});
    const Picker pickers[] = {
        {"zone 1", kZonePage, res::dlg320::IDC_BTN_CONFIG_ZONE1, zone, inZone},
        {"scan list 1", kScanPage, res::dlg325::IDC_BTN_SETUP_SCAN1, scan, digital},
        {"roam list 1", kRoamPage, res::dlg326::IDC_BTN_SETUP_ROAM1, roam, digital},
    };
    struct Action {
        const char* what;
        int removedRow; // -1: OK without a change
    };
    const Action actions[] = {
        {"OK without a change", -1}, {"the nameless member removed", 1}, {"D3 removed", 3}};

    const ImageFixture image = Image();
    for (const Picker& p : pickers) {
        for (const Action& a : actions) {
            SCOPED_TRACE(std::string(p.what) + ", " + a.what);
            Open(ImageBytes(image.data()), "in.bin");
            const Members before = p.stored(theApp.ADData);
            ASSERT_EQ(before.size(), p.rows.size());

            OpenPageFromTree(kDigitalPage);
            CDlg04& channels = *m_view->m_pDlg04;
            ClickRow(channels.m_listChannels, 1);
            ASSERT_EQ(channels.m_edtName.GetWindowText(), "D1");
            Empty(channels.m_edtName);
            OpenPageFromTree(p.page);
            ASSERT_TRUE(m_boxes.empty()) << m_boxes.front().text;
            ASSERT_EQ(ReadName(theApp.ADData.digitalChannels[1].name), "");

            Rows shown;
            OnPicker<CDlgSetZoneCh>([&](CDlgSetZoneCh& picker, plat::CListCtrl& members) {
                shown = MemberRows(members);
                if (a.removedRow >= 0) {
                    ClickRow(members, a.removedRow);
                    Click(picker, res::dlg321::IDC_BTN_REMOVE);
                }
                Click(picker, res::dlg321::IDC_BTN_OK);
            });
            m_pickerRuns = 0;
            Click(*m_view->PageAt(p.page), p.button);
            ASSERT_EQ(m_pickerRuns, 1);
            EXPECT_EQ(shown, p.rows);

            Members expected = before;
            if (a.removedRow >= 0)
                expected.erase(expected.begin() + a.removedRow);
            const ADData saved = SaveAndOpenAgain();
            EXPECT_EQ(p.stored(saved), expected);
            EXPECT_TRUE(m_boxes.empty());
            plat::SetModalResponder([](plat::CDialog&) { return plat::IDCANCEL; });
        }
    }
}

// The Rx group member picker had the same fault: group contact 2 ("G2") loses its name on the contacts
// page, and the picker of Rx group 1 lists it as "2" and keeps it.
TEST_F(PickersTest, TheRxGroupPickerKeepsAMemberWhoseContactHasNoName) {
    const struct Action {
        const char* what;
        int removedRow;
    } actions[] = {{"OK without a change", -1}, {"the nameless member removed", 1}, {"G3 removed", 2}};
    const ImageFixture image = Image();
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        Open(ImageBytes(image.data()), "in.bin");

        OpenPageFromTree(kContactsPage);
        CDlg02& contacts = *m_view->m_pDlg02;
        ClickRow(contacts.m_listGroup, 1);
        ASSERT_EQ(contacts.m_editGroupName.GetWindowText(), "G2");
        Empty(contacts.m_editGroupName);
        OpenPageFromTree(kRxGroupPage);
        ASSERT_TRUE(m_boxes.empty()) << m_boxes.front().text;

        Rows shown;
        OnPicker<CDlgSetRcvGroup>([&](CDlgSetRcvGroup& picker, plat::CListCtrl& members) {
            shown = MemberRows(members);
            if (a.removedRow >= 0) {
                ClickRow(members, a.removedRow);
                Click(picker, res::dlg317::IDC_REMOVE);
            }
            Click(picker, res::dlg317::IDC_OK);
        });
        m_pickerRuns = 0;
        Click(*m_view->PageAt(kRxGroupPage), res::dlg316::IDC_RX_CONFIG1);
        ASSERT_EQ(m_pickerRuns, 1);
        EXPECT_EQ(
            shown,
            (Rows{{"1", "Group call", "All call"}, {"2", "Group call", "2"}, {"3", "Group call", "G3"}}));

        std::vector<int> expected = {0, 1, 2};
        if (a.removedRow >= 0)
            expected.erase(expected.begin() + a.removedRow);
        const ADData saved = SaveAndOpenAgain();
        std::vector<int> members;
        for (int j = 0; j < saved.rcvGroups[0].memberCount; ++j)
            members.push_back(saved.rcvGroups[0].members[j].get());
        EXPECT_EQ(members, expected);
        EXPECT_EQ(ReadName(saved.contacts[1].name), "");
        EXPECT_TRUE(m_boxes.empty());
        plat::SetModalResponder([](plat::CDialog&) { return plat::IDCANCEL; });
    }
}

} // namespace

namespace {

// The list of what can be added goes on past a channel or contact without a name: it is offered by its
// number, and so are those after it. The file holds digital channel 2 and group contact 2 without a name,
// scan list 2 without members and Rx group 1 holding only the all-call contact.
TEST_F(PickersTest, ThePickersOfferWhatComesAfterAChannelOrContactWithoutAName) {
    ImageFixture image = Image();
    image.SetText("ADDigitalChannel.name", 1, "");
    image.SetText("ADContact.name", 1, "");
    image.SetText("ADScanList.name", 1, "Scan 2");
    image.data().rcvGroups[0].memberCount = 1;
    Open(ImageBytes(image.data()), "in.bin");

    const auto availableRows = [](plat::CListCtrl& list) {
        Rows rows;
        for (int r = 0; r < list.GetItemCount(); ++r)
            rows.push_back({list.GetItemText(r, 0), list.GetItemText(r, 1)});
        return rows;
    };
    Rows offered;
    OpenPageFromTree(kScanPage);
    OnPicker<CDlgSetZoneCh>([&](CDlgSetZoneCh& picker, plat::CListCtrl&) {
        offered = availableRows(picker.m_listChannel);
        Click(picker, res::dlg321::IDC_BTN_CANCEL);
    });
    Click(*m_view->PageAt(kScanPage), res::dlg325::IDC_BTN_SETUP_SCAN2);
    EXPECT_EQ(offered, (Rows{{"analog", "A0"},
                             {"analog", "A1"},
                             {"analog", "A2"},
                             {"analog", "A3"},
                             {"digital", "D0"},
                             {"digital", "2"},
                             {"digital", "D2"},
                             {"digital", "D3"}}));

    offered.clear();
    OpenPageFromTree(kRxGroupPage);
    OnPicker<CDlgSetRcvGroup>([&](CDlgSetRcvGroup& picker, plat::CListCtrl&) {
        offered = availableRows(picker.m_listAvailable);
        Click(picker, res::dlg317::IDC_CANCEL);
    });
    Click(*m_view->PageAt(kRxGroupPage), res::dlg316::IDC_RX_CONFIG1);
    EXPECT_EQ(offered, (Rows{{"Group call", "2"}, {"Group call", "G3"}}));
    EXPECT_TRUE(m_boxes.empty());
    plat::SetModalResponder([](plat::CDialog&) { return plat::IDCANCEL; });
}

} // namespace
