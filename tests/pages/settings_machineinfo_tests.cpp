// The radio information page: the six fields the radio's replies fill, its captions and its Read
// button.
#include "settings_fixture.h"

#include <QPushButton>

using namespace settings_test;
using namespace plat;

namespace {

// Builds the radio information page from its template inside a host widget that is never shown,
// and attaches the recording main form; the English code "1" is set before Create.
class MachineInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        host = std::make_unique<QWidget>();
        page = std::make_unique<CDlgMachineInfo>();
        // ASSERT_TRUE in SetUp ends the test if Create fails, so the member-pointer calls below
        // never reach a page without its controls.
        ASSERT_TRUE(page->Create(res::MachineInfoTemplate(), host.get()));
        page->m_pMainDlg = &main;
    }

    FakeMain main;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<CDlgMachineInfo> page;
};

} // namespace

// Each case pairs a setter with the edit it fills, so one loop checks all six setters against the
// same reply-to-text table.
TEST_F(MachineInfoTest, Setters) {
    using Setter = void (CDlgMachineInfo::*)(std::string);
    struct Case {
        const char* what;
        Setter set;
        CEdit CDlgMachineInfo::*field;
        const char* reply; // UTF-8
        const char* shown; // UTF-8
    };
    // Worked cases: " 2 " is trimmed and then shows its band; in "4x" only the first character
    // picks the band; an unlisted "1" is shown as it came; "x4" keeps just "x". A 20-character
    // serial is trimmed and cut to 16 characters. "ABCDEFGHIJKLMNO号码" keeps only 15, because the
    // next character takes two bytes and would end at byte 17. Only an exact "255", after
    // trimming, becomes the placeholder; "2550" and "0255" stay.
    const Case cases[] = {
        {"band 0", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, "0", "136-174MHz"},
        {"band 2 with blanks", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, " 2 ",
         "350-400MHz"},
        {"band 4 and more", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, "4x",
         "400-470MHz"},
        {"band 1 unknown", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, "1", "1"},
        {"band x4", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, "x4", "x"},
        {"band empty", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, "", ""},
        {"band double-byte first", &CDlgMachineInfo::SetFreqBand, &CDlgMachineInfo::m_edtFreqBand, "频段",
         "频"},
        {"serial 20 characters", &CDlgMachineInfo::SetSerialNumber, &CDlgMachineInfo::m_edtSerialNumber,
         " ABCDEFGHIJ0123456789 ", "ABCDEFGHIJ012345"},
        {"serial 10 characters", &CDlgMachineInfo::SetSerialNumber, &CDlgMachineInfo::m_edtSerialNumber,
         "0123456789", "0123456789"},
        {"serial cut before a double-byte character", &CDlgMachineInfo::SetSerialNumber,
         &CDlgMachineInfo::m_edtSerialNumber, "ABCDEFGHIJKLMNO号码", "ABCDEFGHIJKLMNO"},
        {"hardware 255", &CDlgMachineInfo::SetHardwareVersion, &CDlgMachineInfo::m_edtHardwareVersion,
         " 255 ", "未设置"},
        {"hardware 2550", &CDlgMachineInfo::SetHardwareVersion, &CDlgMachineInfo::m_edtHardwareVersion,
         "2550", "2550"},
        {"hardware 0255", &CDlgMachineInfo::SetHardwareVersion, &CDlgMachineInfo::m_edtHardwareVersion,
         "0255", "0255"},
        {"software", &CDlgMachineInfo::SetSoftwareVersion, &CDlgMachineInfo::m_edtSoftwareVersion, "\tV1.02 ",
         "V1.02"},
        {"features", &CDlgMachineInfo::SetFeatures, &CDlgMachineInfo::m_edtFeatures, " BT GPS REC ",
         "BT GPS REC"},
        {"languages", &CDlgMachineInfo::SetLanguages, &CDlgMachineInfo::m_edtLanguages, " zh-CN EN ",
         "zh-CN EN"},
    };
    // Runs every case under "1" and then "0" with the same expected texts, so the setters' output
    // does not depend on the UI language. The "255" placeholder stays Chinese in the English UI
    // too.
    for (const char* ui : {"1", "0"}) {
        theApp.m_strLanguageType = ui;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", UI " << ui);
            (page.get()->*c.set)(A(c.reply));
            // Reads the edit named by the case's data-member pointer.
            EXPECT_EQ((page.get()->*c.field).GetWindowText(), A(c.shown));
        }
    }
}

TEST_F(MachineInfoTest, CaptionsFollowTheLanguageAndLeaveTheFields) {
    // Fills two fields before the caption pass, so the loop can check that InitMachineInfoPage
    // leaves them as they are.
    page->SetHardwareVersion("255");
    page->SetFeatures("BT");
    struct Case {
        int id;
        const char* en;
        const char* zh;
    };
    const Case captions[] = {{res::dlg327::IDC_STATIC_FREQ_BAND, "Frequency band", "频段"},
                             {res::dlg327::IDC_STATIC_SERIAL_NUMBER, "SN number", "SN号"},
                             {res::dlg327::IDC_STATIC_HARDWARE_VERSION, "Hardware version", "硬件版本"},
                             {res::dlg327::IDC_STATIC_SOFTWARE_VERSION, "Software version", "软件版本"},
                             {res::dlg327::IDC_STATIC_FEATURES, "Features", "支持功能"},
                             {res::dlg327::IDC_STATIC_LANGUAGES, "Languages", "支持语言"},
                             {res::dlg327::IDC_BTN_READ, "Read", "读取"}};
    // "3" is neither "1" nor "0". The expectation below gives English only for "1", so "3" must
    // get the Chinese captions.
    for (const char* ui : {"1", "0", "3"}) {
        SCOPED_TRACE(ui);
        theApp.m_strLanguageType = ui;
        page->InitMachineInfoPage();
        for (const Case& c : captions)
            EXPECT_EQ(page->GetDlgItemText(c.id), ui == std::string("1") ? std::string(c.en) : A(c.zh));
        // The placeholder that SetHardwareVersion put in stays through every caption pass.
        EXPECT_EQ(page->m_edtHardwareVersion.GetWindowText(), A("未设置"));
        EXPECT_EQ(page->m_edtFeatures.GetWindowText(), "BT");
    }
    // The band label stands right-aligned, the other five labels start at the left.
    for (const Case& c : captions) {
        // The button has no static alignment style to check.
        if (c.id == res::dlg327::IDC_BTN_READ)
            continue;
        // Keeps only the centre and right bits. A left-aligned label has neither bit, which the
        // comparison expects to equal SS_LEFT.
        const DWORD align = page->GetDlgItem(c.id)->GetStyle() & (SS_CENTER | SS_RIGHT);
        EXPECT_EQ(align, c.id == res::dlg327::IDC_STATIC_FREQ_BAND ? DWORD{SS_RIGHT} : DWORD{SS_LEFT})
            << c.id;
    }
}

TEST_F(MachineInfoTest, ReadButton) {
    CWnd* button = page->GetDlgItem(res::dlg327::IDC_BTN_READ);
    ASSERT_NE(button, nullptr);
    // The button starts disabled and hidden; the port dialog enables it, as the step below does by
    // hand.
    EXPECT_FALSE(button->IsWindowEnabled());
    EXPECT_FALSE(button->GetStyle() & WS_VISIBLE);
    for (CEdit* edit : {&page->m_edtFreqBand, &page->m_edtSerialNumber, &page->m_edtHardwareVersion,
                        &page->m_edtSoftwareVersion, &page->m_edtFeatures, &page->m_edtLanguages})
        EXPECT_EQ(edit->GetWindowText(), "");

    page->SetFreqBand("0");
    page->SetSerialNumber("SN1");
    page->SetHardwareVersion("1");
    page->SetSoftwareVersion("2");
    page->SetFeatures("BT");
    page->SetLanguages("EN");
    // Both flags are set to 1 so the click's effect on each can be told apart.
    main.m_bWriteMode = 1;
    main.m_bInfoOnly = 1;

    // Enabled by the port dialog; clicking it empties all six fields and starts a read.
    button->EnableWindow(true);
    // Sends the click as a command notification, the way it arrives from the control.
    page->OnCommand(res::dlg327::IDC_BTN_READ, BN_CLICKED);
    EXPECT_EQ(main.queries, 1);
    // writeModeAtQuery records m_bWriteMode at the moment of the query. Its 0 shows the handler
    // clears write mode before asking the main form to read.
    EXPECT_EQ(main.writeModeAtQuery, 0);
    EXPECT_EQ(main.m_bInfoOnly, 1); // the port dialog's flag is the chain's business
    for (CEdit* edit : {&page->m_edtFreqBand, &page->m_edtSerialNumber, &page->m_edtHardwareVersion,
                        &page->m_edtSoftwareVersion, &page->m_edtFeatures, &page->m_edtLanguages})
        EXPECT_EQ(edit->GetWindowText(), "");

    // Without the main form the button does nothing.
    page->SetFeatures("BT");
    // With the main form pointer null, the handler neither queries nor clears the fields, so "BT"
    // remains.
    page->m_pMainDlg = nullptr;
    page->OnBnClickedRead();
    EXPECT_EQ(main.queries, 1);
    EXPECT_EQ(page->m_edtFeatures.GetWindowText(), "BT");
}
