// The remote control page: each control to its bit, the TX byte's kept bits.
#include "pages/settings/Dlg12.h"
#include "res/dialogs/LogKeyDialogs.h"
#include "settings_logkeys_fixture.h"

using namespace settings_test;
using namespace plat;

namespace settings_test {
// PageTest::SetUp calls Template(), so each page type needs this specialization to supply its
// dialog template.
template <> const DialogTemplate& PageTest<CDlg12>::Template() {
    return res::RemoteControlTemplate();
}
} // namespace settings_test

namespace {

class RemoteTest : public PageTest<CDlg12> {
protected:
    void SetUp() override {
        PageTest<CDlg12>::SetUp();
        // The caption pass fills the combo items, and RefreshData needs them before it can select
        // anything.
        page->InitRemotePage();
    }
    ADExtraSetting& Extra() { return Image().extraSetting; }
};

// The receive-side boxes own 0x01, 0x04, 0x20, 0x40 and 0x80 of remoteRx. The transmit-side boxes
// own 0x01 to 0x08 of remoteTx.
TEST_F(RemoteTest, EachControlOwnsItsBit) {
    struct Case {
        CButton CDlg12::*box;
        bool rx;
        std::uint8_t mask;
    };
    const Case cases[] = {
        {&CDlg12::m_chkRxStun, true, 0x01},        {&CDlg12::m_chkRxMonitor, true, 0x04},
        {&CDlg12::m_chkRxCallHint, true, 0x20},    {&CDlg12::m_chkRxRadioCheck, true, 0x40},
        {&CDlg12::m_chkWireless, true, 0x80},      {&CDlg12::m_chkTxStun, false, 0x01},
        {&CDlg12::m_chkTxMonitor, false, 0x02},    {&CDlg12::m_chkTxCallHint, false, 0x04},
        {&CDlg12::m_chkTxRadioCheck, false, 0x08},
    };
    for (const Case& c : cases) {
        // Adds 1000 for transmit cases, so TX 0x01 (1001) and RX 0x01 (1) give different traces.
        SCOPED_TRACE(static_cast<int>(c.mask) + (c.rx ? 0 : 1000));
        Extra().remoteRx = 0;
        Extra().remoteTx = 0;
        // Zeroes both bytes and refreshes, so only the box checked next is set when SaveData runs.
        page->RefreshData();
        (page.get()->*c.box).SetCheck(BST_CHECKED);
        page->SaveData();
        EXPECT_EQ(Extra().remoteRx, c.rx ? c.mask : 0);
        EXPECT_EQ(Extra().remoteTx, c.rx ? 0 : c.mask);
        // And back: the bit alone checks the box.
        page->RefreshData();
        EXPECT_EQ((page.get()->*c.box).GetCheck(), BST_CHECKED);
    }
    // The monitor time index goes to bits 3-4 and the stun state to bit 1. For example t=3 gives
    // (3<<3)|(1<<1) = 0x18|0x02 = 0x1A.
    for (int t = 0; t < 4; ++t) {
        Extra().remoteRx = 0;
        page->RefreshData();
        UserSelect(page->m_comboMonitorTime, t);
        UserSelect(page->m_comboStunState, t & 1);
        page->SaveData();
        EXPECT_EQ(Extra().remoteRx, (t << 3) | ((t & 1) << 1)) << t;
    }
}

TEST_F(RemoteTest, AllRxBitsAndTheKeptTxBits) {
    Extra().remoteRx = 0xFF;
    // 0xA5 is 1010 0101. Its bits 0x01 and 0x04 check TX stun and call hint; the clear 0x02 and
    // 0x08 leave monitor and radio check unchecked.
    Extra().remoteTx = 0xA5;
    page->RefreshData();
    for (CButton* b :
         {&page->m_chkRxStun, &page->m_chkRxMonitor, &page->m_chkRxCallHint, &page->m_chkRxRadioCheck,
          &page->m_chkWireless, &page->m_chkTxStun, &page->m_chkTxCallHint})
        EXPECT_EQ(b->GetCheck(), BST_CHECKED);
    EXPECT_EQ(page->m_chkTxMonitor.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(page->m_chkTxRadioCheck.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(SelectedText(page->m_comboStunState), "Stunning");
    // The bits 3-4 of 0xFF make index 3, the fourth item "45s"; bit 1 selects "Stunning".
    EXPECT_EQ(SelectedText(page->m_comboMonitorTime), "45s");
    page->SaveData();
    EXPECT_EQ(Extra().remoteRx, 0xFF);
    EXPECT_EQ(Extra().remoteTx, 0xA5);

    page->m_chkTxStun.SetCheck(BST_UNCHECKED);
    page->m_chkTxCallHint.SetCheck(BST_UNCHECKED);
    page->SaveData();
    // 0xA5 without 0x01 and 0x04 is 0xA0; the upper nibble is written back as loaded.
    EXPECT_EQ(Extra().remoteTx, 0xA0); // bits 4-7 as loaded

    // No selection in a combo stores 0 in its field.
    page->m_comboMonitorTime.SetCurSel(-1);
    page->m_comboStunState.SetCurSel(-1);
    page->SaveData();
    // 0x1A is the two combos' bits (0x18 and 0x02); clearing them from 0xFF leaves 0xE5.
    EXPECT_EQ(Extra().remoteRx, 0xFF & ~0x1A);
}

TEST_F(RemoteTest, LanguageToggleRecaptionsAndResetsTheCombos) {
    Extra().remoteRx = 0xFF;
    page->RefreshData();
    theApp.m_strLanguageType = "0";
    page->InitRemotePage();
    EXPECT_EQ(page->GetDlgItemText(res::dlg330::IDC_GROUP_TX), A("发射控制"));
    EXPECT_EQ(page->GetDlgItemText(res::dlg330::IDC_CHECK_WIRELESS), A("无线设置"));
    EXPECT_EQ(Items(page->m_comboStunState), (std::vector<std::string>{A("正常"), A("已经遥毙")}));
    // The caption pass rebuilds both combos at index 0, although the image held 0xFF.
    EXPECT_EQ(page->m_comboStunState.GetCurSel(), 0);
    EXPECT_EQ(page->m_comboMonitorTime.GetCurSel(), 0);
    theApp.m_strLanguageType = "1";
    page->InitRemotePage();
    EXPECT_EQ(page->GetDlgItemText(res::dlg330::IDC_LABEL_STUN_STATE), "Stun state");
    EXPECT_EQ(Items(page->m_comboMonitorTime), (std::vector<std::string>{"10s", "20s", "30s", "45s"}));
}

TEST_F(RemoteTest, Screenshots) {
    Extra().remoteRx = 0x5D;
    Extra().remoteTx = 0x05;
    for (const char* ui : {"1", "0"}) {
        theApp.m_strLanguageType = ui;
        page->InitRemotePage();
        // Refreshes after the caption pass because that pass resets the combos. 0x5D sets monitor
        // time index 3 and leaves the stun bit clear.
        page->RefreshData();
        SaveShot(page->GetSafeHwnd(), QStringLiteral("page_remote_%1.png").arg(ui[0] == '1' ? "en" : "zh"));
    }
}

} // namespace
