// The analog channel page inside the real main form: shown from the tree, saved when left and by File
// Save, refreshed by the language toggle and by a band change on the system settings page.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "image/Codecs.h"
#include "image/ImageFile.h"
#include "pages/channels/Dlg05.h"
#include "pages/settings/Dlg01.h"
#include "platform/CodePage.h"
#include "res/Menus.h"
#include "res/dialogs/Dlg319.h"

#include <QLineEdit>
#include <QTest>

using namespace maintest;

namespace {

class AnalogMainFormTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartMainWindow();
        page = m_view->m_pDlg05;
        ASSERT_NE(page, nullptr);
    }
    CDlg05* page = nullptr;
};

TEST_F(AnalogMainFormTest, ShowingThePageListsTheChannelsAndWritesNothing) {
    // Leaving the system page saves it; what the analog page shows must stay as it is.
    m_view->ShowPage(2);
    const std::vector<unsigned char> before = ImageBytes(theApp.ADData);
    m_view->ShowPage(5);
    EXPECT_TRUE(m_view->m_bAnalogPageShown);
    EXPECT_EQ(page->m_listChannels.GetItemCount(), ClippedAnalogChannelCount(theApp.ADData));
    ASSERT_GT(page->m_listChannels.GetItemCount(), 0);
    EXPECT_EQ(page->m_nCurRow, 0);
    EXPECT_EQ(page->m_listChannels.GetNextItem(-1, plat::LVNI_SELECTED), 0);
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), FreqWordToText(theApp.ADData.analogChannels[0].rxFrequency));
    EXPECT_EQ(ImageBytes(theApp.ADData), before);
}

TEST_F(AnalogMainFormTest, LeavingThePageAndFileSaveStoreItAndStampTheTag) {
    m_view->ShowPage(5);
    theApp.ADData.analogHead.tag = 0;
    // Typed, and the page left without the focus leaving the field first.
    page->m_edtRxFreq.SetWindowText("433.5");
    m_view->ShowPage(1);
    EXPECT_EQ(theApp.ADData.analogHead.tag.get(), 53);
    EXPECT_EQ(theApp.ADData.analogChannels[0].rxFrequency.get(), 0x43350000u);
    EXPECT_EQ(page->m_edtRxFreq.GetWindowText(), "433.500000");

    theApp.ADData.analogHead.tag = 0;
    theApp.ADData.sysUserSet.analogBits = 0xFF;
    m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "out.bin"});
    m_frame->OnCommand(res::ID_FILE_SAVE);
    const std::vector<unsigned char> file = ReadFile(m_dir + "out.bin");
    ASSERT_EQ(file.size(), sizeof(ADData));
    EXPECT_EQ(file[kOffsetAnalogChannelHead], 53);
    EXPECT_EQ(file[kOffsetSysUserSet + 110], 0xBD);
}

TEST_F(AnalogMainFormTest, LanguageToggleCaptionsThePageAgain) {
    m_view->ShowPage(5);
    const bool wasEnglish = theApp.m_strLanguageType == "1";
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
    EXPECT_EQ(page->GetDlgItemText(res::dlg319::IDC_BTN_ADD), wasEnglish ? A("新增") : "add");
    EXPECT_EQ(page->m_listChannels.GetItemCount(), ClippedAnalogChannelCount(theApp.ADData));
    EXPECT_EQ(page->m_listChannels.GetItemText(0, 1), ReadName(theApp.ADData.analogChannels[0].name));
}

TEST_F(AnalogMainFormTest, BandChangeOnTheSystemPageEmptiesTheTable) {
    m_view->ShowPage(5);
    ASSERT_GT(page->m_listChannels.GetItemCount(), 0);
    const int other = (m_view->m_nFreqBand + 1) % 3;
    m_view->m_pDlg01->SetFreqRange(other);
    EXPECT_EQ(theApp.ADData.analogHead.count.get(), 0);
    EXPECT_EQ(page->m_listChannels.GetItemCount(), 0);
    EXPECT_EQ(page->m_cmbSquelch.GetCurSel(), 5);
    EXPECT_FALSE(page->m_edtRxFreq.IsWindowEnabled());
    // The first channel added takes the new band's default.
    page->OnBnClickedAddChannel();
    EXPECT_EQ(theApp.ADData.analogChannels[0].rxFrequency.get(), FreqBandLimits(other).firstChannelWord);
}

} // namespace
