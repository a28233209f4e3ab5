// The digital and the analog channel page through the real main form as a user drives them: what Add
// names a channel after a Delete, what Paste brings from another band or takes out of the roam lists,
// and that looking at a channel changes nothing. Each ends with File Save and File Open of the saved
// file, and compares what the page shows with the bytes.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/settings/Dlg01.h"
#include "platform/Menu.h"
#include "res/Menus.h"
#include "res/dialogs/Dlg318.h"
#include "res/dialogs/Dlg319.h"
#include "res/dialogs/SettingsDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>

using namespace maintest;

namespace {

// What the two channel pages share, and where each keeps it.
struct ChannelPage {
    const char* name;
    int treeIndex;
    int addId, deleteId, listId;
    plat::UINT copyId, pasteId;
    const char* prefix; // of the names Add makes up, English
    int nameId, rxColumn;
    plat::CDialog* (*page)(CDlgMain&);
    plat::CListCtrl& (*list)(plat::CDialog&);
    plat::CEdit& (*rxEdit)(plat::CDialog&);
    int (*count)(const ADData&);
    std::uint8_t* (*nameField)(ADData&, int);
    std::uint32_t (*rx)(const ADData&, int);
    void (*setFreqs)(ADData&, int, std::uint32_t rx, std::uint32_t tx);
};

void PrintTo(const ChannelPage& p, std::ostream* os) {
    *os << p.name;
}

const ChannelPage kDigital{
    "digital",
    4,
    res::dlg318::IDC_BUTTON_ADD,
    res::dlg318::IDC_BUTTON_DELETE,
    res::dlg318::IDC_LIST_CHANNELS,
    res::ID_DIGITAL_COPY_CHANNEL,
    res::ID_DIGITAL_PASTE_CHANNEL,
    "Digital ",
    res::dlg318::IDC_EDIT_NAME,
    2,
    [](CDlgMain& v) -> plat::CDialog* { return v.m_pDlg04; },
    [](plat::CDialog& p) -> plat::CListCtrl& { return static_cast<CDlg04&>(p).m_listChannels; },
    [](plat::CDialog& p) -> plat::CEdit& { return static_cast<CDlg04&>(p).m_edtRxFreq; },
    [](const ADData& d) { return static_cast<int>(d.digitalHead.count.get()); },
    [](ADData& d, int i) -> std::uint8_t* { return d.digitalChannels[i].name; },
    [](const ADData& d, int i) { return d.digitalChannels[i].rxFrequency.get(); },
    [](ADData& d, int i, std::uint32_t rx, std::uint32_t tx) {
        d.digitalChannels[i].rxFrequency = rx;
        d.digitalChannels[i].txFrequency = tx;
    },
};

const ChannelPage kAnalog{
    "analog",
    5,
    res::dlg319::IDC_BTN_ADD,
    res::dlg319::IDC_BTN_DELETE,
    res::dlg319::IDC_LIST_CHANNELS,
    res::ID_ANALOG_COPY_CHANNEL,
    res::ID_ANALOG_PASTE_CHANNEL,
    "Analog ",
    res::dlg319::IDC_EDIT_NAME,
    2,
    [](CDlgMain& v) -> plat::CDialog* { return v.m_pDlg05; },
    [](plat::CDialog& p) -> plat::CListCtrl& { return static_cast<CDlg05&>(p).m_listChannels; },
    [](plat::CDialog& p) -> plat::CEdit& { return static_cast<CDlg05&>(p).m_edtRxFreq; },
    [](const ADData& d) { return static_cast<int>(d.analogHead.count.get()); },
    [](ADData& d, int i) -> std::uint8_t* { return d.analogChannels[i].name; },
    [](const ADData& d, int i) { return d.analogChannels[i].rxFrequency.get(); },
    [](ADData& d, int i, std::uint32_t rx, std::uint32_t tx) {
        d.analogChannels[i].rxFrequency = rx;
        d.analogChannels[i].txFrequency = tx;
    },
};

std::string NameIn(std::uint8_t* field) {
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), 32));
}

class ChannelsMainForm : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_oldMenus = plat::SetPopupMenuResponder([this](const plat::PopupMenuCall& call) {
            const plat::PopupMenuItem* item = call.Find(m_menuAnswer);
            return item && item->enabled ? m_menuAnswer : plat::UINT(0);
        });
        StartActiveEnglishMainWindow();
    }
    void TearDown() override {
        plat::SetPopupMenuResponder(m_oldMenus);
        MainWindowTest::TearDown();
    }

    // The English default configuration, changed by `edit`, opened with File Open.
    template <typename Edit> void OpenDefaultWith(Edit&& edit) {
        const std::vector<unsigned char> bytes = ReadFile(m_dir + "DefaultEnglish.bin");
        ASSERT_EQ(bytes.size(), sizeof(ADData));
        ADData image{};
        std::memcpy(static_cast<void*>(&image), bytes.data(), sizeof(ADData));
        edit(image);
        Open(ImageBytes(image));
    }
    void Open(const std::vector<unsigned char>& bytes) {
        WriteFile(m_dir + "in.bin", bytes);
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "in.bin"});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        ASSERT_EQ(m_view->ConfigFilePath(), m_dir + "in.bin");
    }
    // File Save to a new file, then File Open of it: the bytes saved.
    ADData SaveAndReopen() {
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "out.bin"});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        const std::vector<unsigned char> file = ReadFile(m_dir + "out.bin");
        ADData saved{};
        EXPECT_EQ(file.size(), sizeof(ADData));
        std::memcpy(static_cast<void*>(&saved), file.data(), std::min(file.size(), sizeof(ADData)));
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "out.bin"});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        EXPECT_EQ(m_view->ConfigFilePath(), m_dir + "out.bin");
        return saved;
    }

    plat::CDialog& Show(const ChannelPage& p) {
        m_view->ShowPage(p.treeIndex);
        plat::CDialog* page = p.page(*m_view);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    void ClickButton(plat::CDialog& page, int id) {
        QWidget* w = page.GetDlgItem(id)->GetSafeHwnd();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    }
    void ClickCheck(plat::CDialog& page, int id) { ClickButton(page, id); }
    void ClickRow(plat::CListCtrl& list, int row, Qt::MouseButton button = Qt::LeftButton) {
        auto* tree = qobject_cast<QTreeWidget*>(list.GetSafeHwnd());
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* item = tree->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), button, Qt::NoModifier, tree->visualItemRect(item).center());
    }
    // A right click on the row, and the command picked from its menu (run from the event loop).
    void MenuOnRow(plat::CListCtrl& list, int row, plat::UINT command) {
        m_menuAnswer = command;
        ClickRow(list, row, Qt::RightButton);
        QCoreApplication::processEvents();
        m_menuAnswer = 0;
    }
    std::vector<std::string> Names(plat::CListCtrl& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetItemCount(); ++i)
            names.push_back(list.GetItemText(i, 1));
        return names;
    }

    plat::UINT m_menuAnswer = 0;
    plat::PopupMenuResponder m_oldMenus;
};

class BothChannelPages : public ChannelsMainForm, public ::testing::WithParamInterface<ChannelPage> {};

// ---- Add after Delete ------------------------------------------------------------------------------

// Add, Add, Delete of the first added, Add: the new channel takes the next made-up name no channel
// holds, so the names stay apart, the name check lets the user go, and the file holds what the list
// shows.
TEST_P(BothChannelPages, AddAfterDeleteGivesANameNoChannelHolds) {
    const ChannelPage& p = GetParam();
    plat::CDialog& page = Show(p);
    plat::CListCtrl& list = p.list(page);
    const int n = list.GetItemCount();
    ASSERT_GT(n, 0);
    ClickButton(page, p.addId);
    ClickButton(page, p.addId);
    ClickRow(list, n);
    ClickButton(page, p.deleteId);
    ClickButton(page, p.addId);
    ASSERT_EQ(list.GetItemCount(), n + 2);
    const std::vector<std::string> names = Names(list);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    char expected[32];
    std::snprintf(expected, sizeof expected, "%s%03d", p.prefix, n + 3);
    EXPECT_EQ(names[static_cast<std::size_t>(n + 1)], expected);

    // The user goes into the name and out again, then to another page: no message holds them back.
    plat::CWnd* nameEdit = page.GetDlgItem(p.nameId);
    QTest::mouseClick(nameEdit->GetSafeHwnd(), Qt::LeftButton);
    ClickRow(list, 0);
    m_view->ShowPage(1);
    EXPECT_TRUE(m_boxes.empty());

    ADData saved = SaveAndReopen();
    ASSERT_EQ(p.count(saved), n + 2);
    plat::CDialog& again = Show(p);
    for (int i = 0; i < n + 2; ++i)
        EXPECT_EQ(NameIn(p.nameField(saved, i)), p.list(again).GetItemText(i, 1)) << "row " << i;
}

// ---- Paste follows the typed rules -----------------------------------------------------------------

// A channel of 409.75 MHz copied, the band changed to 136-174 MHz on the system page, a channel added
// and the copy pasted into it: the frequencies come in at the band's edge, as typing 409.75 there
// gives, and the file saved opens in the band it was saved in.
TEST_P(BothChannelPages, PasteBringsTheFrequenciesIntoTheBand) {
    const ChannelPage& p = GetParam();
    OpenDefaultWith([&](ADData& d) { p.setFreqs(d, 0, 0x40975000, 0x40975000); });
    plat::CDialog& page = Show(p);
    plat::CListCtrl& list = p.list(page);
    ClickRow(list, 0);
    MenuOnRow(list, 0, p.copyId);

    m_view->ShowPage(1);
    auto* band = qobject_cast<QComboBox*>(
        m_view->m_pDlg01->GetDlgItem(res::dlg313::IDC_COMBO_FREQ_RANGE)->GetSafeHwnd());
    ASSERT_NE(band, nullptr);
    band->setCurrentIndex(0);
    emit band->activated(0);
    ASSERT_EQ(m_view->m_nFreqBand, 0);

    Show(p);
    ASSERT_EQ(list.GetItemCount(), 0);
    ClickButton(page, p.addId);
    ASSERT_EQ(list.GetItemCount(), 1);
    MenuOnRow(list, 0, p.pasteId);
    EXPECT_EQ(p.rxEdit(page).GetWindowText(), "174.000000");
    EXPECT_EQ(list.GetItemText(0, p.rxColumn), "174.000000");

    ADData saved = SaveAndReopen();
    EXPECT_EQ(p.rx(saved, 0), 0x17400000u);
    // A load takes the band from the first analog record, which the band change set in the new band
    // on the digital page's run and the paste on the analog page's.
    EXPECT_EQ(m_view->m_nFreqBand, 0);
    EXPECT_EQ(p.list(Show(p)).GetItemText(0, p.rxColumn), "174.000000");
}

INSTANTIATE_TEST_SUITE_P(Pages, BothChannelPages, ::testing::Values(kDigital, kAnalog),
                         [](const auto& info) { return std::string(info.param.name); });

// A channel without IP Site Connect pasted over one that stands in roam list 1: the channel leaves the
// roam list, as unchecking its box takes it out, so no roam list keeps a channel the roam page hides.
TEST_F(ChannelsMainForm, APasteThatTurnsIpSiteConnectOffLeavesTheRoamLists) {
    OpenDefaultWith([](ADData& d) {
        ADDigitalChannel& off = d.digitalChannels[0];
        off.rxFrequency = 0x40100000;
        off.txFrequency = 0x40200000;
        off.ipSiteConnect = 0;
        off.roamList = 0;
        ADDigitalChannel& on = d.digitalChannels[1];
        on.rxFrequency = 0x40300000;
        on.txFrequency = 0x40400000;
        on.ipSiteConnect = 1;
        on.roamList = 1;
        on.scanList = 0;
        d.roamList.head.listsWithMembers = 1;
        d.roamList.items[0].memberCount = 1;
        d.roamList.items[0].members[0].index = 1;
    });
    CDlg04& page = static_cast<CDlg04&>(Show(kDigital));
    ClickRow(page.m_listChannels, 0);
    MenuOnRow(page.m_listChannels, 0, res::ID_DIGITAL_COPY_CHANNEL);
    ClickRow(page.m_listChannels, 1);
    MenuOnRow(page.m_listChannels, 1, res::ID_DIGITAL_PASTE_CHANNEL);
    EXPECT_EQ(page.m_chkIpSiteConnect.GetCheck(), plat::BST_UNCHECKED);
    EXPECT_EQ(page.m_listChannels.GetItemText(1, 13), "Disable");

    ADData saved = SaveAndReopen();
    EXPECT_EQ(saved.digitalChannels[1].ipSiteConnect, 0);
    EXPECT_EQ(saved.roamList.items[0].memberCount, 0);
}

// ---- looking changes nothing -----------------------------------------------------------------------

struct KeptByte {
    const char* what;
    bool simplex;       // RX equal to TX
    bool ipSiteConnect; // else Dual Capacity Direct Mode
};

void PrintTo(const KeptByte& k, std::ostream* os) {
    *os << k.what;
}

class LookingAtAChannel : public ChannelsMainForm, public ::testing::WithParamInterface<KeptByte> {};

// A channel whose stored box the simplex rule would take off (Dual Capacity Direct Mode on a channel
// of two frequencies, IP Site Connect on one of one frequency): selected, then another row selected,
// then saved, the byte stays, and the list, the panel and the file agree.
TEST_P(LookingAtAChannel, KeepsABoxTheSimplexRuleWouldTakeOff) {
    const KeptByte& k = GetParam();
    OpenDefaultWith([&](ADData& d) {
        ADDigitalChannel& ch = d.digitalChannels[1];
        ch.rxFrequency = 0x40100000;
        ch.txFrequency = k.simplex ? 0x40100000 : 0x40200000;
        ch.ipSiteConnect = k.ipSiteConnect ? 1 : 0;
        ch.dualCapacityDirectMode = k.ipSiteConnect ? 0 : 1;
        ch.roamList = 0;
    });
    const int column = k.ipSiteConnect ? 13 : 14;
    const auto box = [&](CDlg04& page) -> plat::CButton& {
        return k.ipSiteConnect ? page.m_chkIpSiteConnect : page.m_chkDualCapacity;
    };
    CDlg04& page = static_cast<CDlg04&>(Show(kDigital));
    ClickRow(page.m_listChannels, 1);
    EXPECT_EQ(box(page).GetCheck(), plat::BST_CHECKED);
    EXPECT_FALSE(box(page).IsWindowEnabled());
    ClickRow(page.m_listChannels, 0);
    EXPECT_EQ(page.m_listChannels.GetItemText(1, column), "Enable");

    ADData saved = SaveAndReopen();
    const ADDigitalChannel& ch = saved.digitalChannels[1];
    EXPECT_EQ(k.ipSiteConnect ? ch.ipSiteConnect : ch.dualCapacityDirectMode, 1);
    CDlg04& again = static_cast<CDlg04&>(Show(kDigital));
    EXPECT_EQ(again.m_listChannels.GetItemText(1, column), "Enable");
    ClickRow(again.m_listChannels, 1);
    EXPECT_EQ(box(again).GetCheck(), plat::BST_CHECKED);
}

INSTANTIATE_TEST_SUITE_P(Boxes, LookingAtAChannel,
                         ::testing::Values(KeptByte{"DualCapacityOnTwoFrequencies", false, false},
                                           KeptByte{"IpSiteConnectOnOneFrequency", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
