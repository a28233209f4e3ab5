// The system settings page between its controls and the image: what a refresh shows and what the
// next save writes, byte by byte.
#include "settings_fixture.h"

#include "image/Codecs.h"

#include "../support/ImageFixture.h"

#include <cstring>
#include <random>

using namespace settings_test;
using namespace plat;
using testimage::ImageFixture;

namespace {

constexpr std::size_t kSys = kOffsetSysUserSet;
constexpr std::size_t kExtra = kOffsetExtraSetting;

// Byte ranges of the image that neither the refresh nor the save of this page may change.
bool OutsideThePage(std::size_t offset) {
    if (offset < kSys || (offset >= kSys + sizeof(ADSysUserSet) && offset < kExtra))
        return true;
    if (offset >= kExtra)
        return offset - kExtra >= 4; // remote control, keys and kept bytes of the extra block
    const std::size_t o = offset - kSys;
    return (o >= 0x03 && o <= 0x2c) || (o >= 0x6e && o <= 0x75) || (o >= 0x7c && o <= 0x7f) || o == 0x86 ||
           o >= 0x99; // kept bytes, then the five encryption keys
}

std::uint8_t TimeByte(std::uint8_t stored) {
    return stored == 0 ? 1 : stored;
}

class Dlg01ImageTest : public SettingsPageTest {
protected:
    void Load(const ImageFixture& fx) { theApp.ADData = fx.data(); }
    ImageFixture Saved() {
        ImageFixture fx;
        fx.data() = theApp.ADData;
        return fx;
    }
};

} // namespace

// Random settings, some inside and some outside every list, shown and saved back: every byte the
// page owns follows its mapping and every byte it does not own is left exactly as loaded.
TEST_F(Dlg01ImageTest, RefreshThenSaveOfRandomSettings) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ImageFixture fx = ImageFixture::Random(seed);
        ADSysUserSet& in = fx.data().sysUserSet;
        std::mt19937 gen(seed);
        const bool small = seed % 2 == 0; // mostly valid indexes, else raw random bytes
        auto pick = [&](int items) {
            return static_cast<std::uint8_t>(small ? gen() % (items + 1) : gen() % 256);
        };
        in.radioLanguage = pick(5);
        in.backlightTime = pick(6);
        in.keypadBacklight = pick(3);
        in.keypadLock = pick(2);
        in.manDown = pick(2);
        in.workAlone = pick(2);
        in.vox = pick(2);
        in.bluetooth = pick(2);
        in.power = pick(2);
        in.scan = pick(2);
        in.record = pick(2);
        in.sos = pick(2);
        in.channelDisplay = pick(3);
        in.micNoiseReduction = pick(2);
        in.nfc = pick(2);
        in.recordingFormat = pick(2);
        in.txAdmit = pick(2);
        in.programPasswordOn = pick(2);
        in.batterySave = pick(4);
        fx.data().extraSetting.digitalMicGain = pick(44);
        fx.data().extraSetting.analogMicGain = static_cast<std::uint8_t>(gen() % 256);
        fx.SetText("ADSysUserSet.radioId", 0, "1234567");
        fx.SetText("ADSysUserSet.deviceName", 0, "Unit 7");
        fx.SetText("ADSysUserSet.programPassword", 0, "7654321");
        const bool radioListKnown = seed % 3 != 0;
        page->SetRadioLanguages(radioListKnown ? "zh-CN EN TR RU ID" : "", false);

        Load(fx);
        page->RefreshData();
        page->SaveData();
        ImageFixture after = Saved();
        const ADSysUserSet& b = fx.data().sysUserSet;
        const ADSysUserSet& a = after.data().sysUserSet;

        for (std::size_t i = 0; i < kImageSize; ++i) {
            if (OutsideThePage(i) && after.bytes()[i] != fx.bytes()[i]) {
                ADD_FAILURE() << "byte " << i << " changed";
                break;
            }
        }

        // Constants.
        EXPECT_EQ(a.zero00, 0);
        EXPECT_EQ(a.zero3b, 0);
        EXPECT_EQ(a.zero3d.get(), 0u);
        EXPECT_EQ(a.zero62.get(), 0u);
        EXPECT_EQ(a.zero66, 0);
        EXPECT_EQ(a.volume, 50);
        EXPECT_EQ(a.zero6d, 0);
        EXPECT_EQ(a.zero77.get(), 0u);
        EXPECT_EQ(a.zero79, 0);
        EXPECT_EQ(a.spkNoiseReduction, 0);

        // Radio language: the index shown, or the stored index the list cannot show, in all four copies.
        const std::uint8_t language = b.radioLanguage;
        for (std::uint8_t copy : {a.radioLanguage1, a.radioLanguage2, a.radioLanguage, a.radioLanguageCopy})
            EXPECT_EQ(copy, language);
        EXPECT_EQ(a.radioLanguageFlag, language > 0 ? 1 : 0);

        EXPECT_EQ(a.backlightTime, b.backlightTime);
        EXPECT_EQ(a.backlightFlag, b.backlightTime == 1 ? 1 : 0);
        const std::uint8_t brightness = b.backlightBrightness;
        EXPECT_EQ(a.backlightBrightness,
                  brightness >= 10 && brightness <= 89 ? brightness / 10 * 10 : brightness);

        // A switch's time follows the time rule while it is ON and is 0 otherwise; a switch past its
        // list is kept with its time.
        const auto time = [](std::uint8_t on, int items, std::uint8_t stored) {
            return on >= items ? stored : on == 1 ? TimeByte(stored) : std::uint8_t{0};
        };
        EXPECT_EQ(a.keypadBacklight, b.keypadBacklight);
        EXPECT_EQ(a.keypadBacklightDelay, time(b.keypadBacklight, 3, b.keypadBacklightDelay));
        EXPECT_EQ(a.keypadLock, b.keypadLock);
        EXPECT_EQ(a.keypadLockTime, time(b.keypadLock, 2, b.keypadLockTime));
        EXPECT_EQ(a.manDown, b.manDown);
        EXPECT_EQ(a.manDownTime, time(b.manDown, 2, b.manDownTime));
        EXPECT_EQ(a.workAlone, b.workAlone);
        EXPECT_EQ(a.workAloneTime, time(b.workAlone, 2, b.workAloneTime));

        // GPS: bits 0-2 and 6-7 as loaded; a cycle with bit 5 set is "Not set locally" (4).
        const std::uint8_t cycle = b.gpsBits & 0x20 ? 0x20 : b.gpsBits & 0x18;
        EXPECT_EQ(a.gpsBits, (b.gpsBits & 0xC7) | cycle);

        EXPECT_EQ(after.GetText("ADSysUserSet.radioId"), "1234567");
        EXPECT_EQ(after.GetText("ADSysUserSet.deviceName"), "Unit 7");
        // Not typed: the password goes back whatever the protection byte says.
        EXPECT_EQ(after.GetText("ADSysUserSet.programPassword"), "7654321");

        for (auto [saved, loaded] : {std::pair{a.vox, b.vox},
                                     {a.bluetooth, b.bluetooth},
                                     {a.power, b.power},
                                     {a.scan, b.scan},
                                     {a.record, b.record},
                                     {a.sos, b.sos},
                                     {a.channelDisplay, b.channelDisplay},
                                     {a.micNoiseReduction, b.micNoiseReduction},
                                     {a.nfc, b.nfc},
                                     {a.recordingFormat, b.recordingFormat},
                                     {a.txAdmit, b.txAdmit},
                                     {a.programPasswordOn, b.programPasswordOn},
                                     {a.batterySave, b.batterySave},
                                     {a.messageBits, b.messageBits}})
            EXPECT_EQ(saved, loaded);

        const std::uint8_t tot = b.tot;
        EXPECT_EQ(a.tot, tot == 0xFF ? 0xFF : tot >= 30 ? tot / 30 * 30 : tot);

        EXPECT_EQ(a.saveYear.get(), 2024);
        EXPECT_EQ(a.saveMonth, 3);
        EXPECT_EQ(a.saveDay, 9);
        EXPECT_EQ(a.saveHour, 8);
        EXPECT_EQ(a.saveMinute, 5);
        EXPECT_EQ(a.saveSecond, 7);
        EXPECT_EQ(a.saveWeekday, 7); // a Saturday

        const ADExtraSetting& bx = fx.data().extraSetting;
        const ADExtraSetting& ax = after.data().extraSetting;
        EXPECT_EQ(ax.digitalMicGain, bx.digitalMicGain);
        EXPECT_EQ(ax.analogMicGain, bx.analogMicGain);
        EXPECT_EQ(ax.spkGainRegister.get(), bx.spkGainRegister.get());
    }
}

// Stored values that the page shows in a particular way, and what the next save makes of them.
TEST_F(Dlg01ImageTest, StoredValuesShownAndSavedBack) {
    struct Case {
        const char* what;
        const char* field;
        std::uint32_t stored;
        std::uint32_t saved;
    };
    const Case cases[] = {
        {"brightness between levels selects the lower one", "ADSysUserSet.backlightBrightness", 35, 30},
        {"brightness of level 8", "ADSysUserSet.backlightBrightness", 80, 80},
        {"brightness below the list is kept", "ADSysUserSet.backlightBrightness", 5, 5},
        {"brightness above the list is kept", "ADSysUserSet.backlightBrightness", 95, 95},
        {"TOT unlimited", "ADSysUserSet.tot", 0xFF, 0xFF},
        {"TOT between steps", "ADSysUserSet.tot", 45, 30},
        {"TOT past the last step", "ADSysUserSet.tot", 250, 240},
        {"TOT below the list is kept", "ADSysUserSet.tot", 20, 20},
        {"report cycle 5 reads Not set locally", "ADSysUserSet.gpsBits", 5u << 3, 4u << 3},
        {"report cycle 3 with the high bits kept", "ADSysUserSet.gpsBits", 0xC0 | (3u << 3) | 1,
         0xC0 | (3u << 3) | 1},
        {"SMS mode past the list kept with the other bits", "ADSysUserSet.messageBits", 0xA7, 0xA7},
        {"mic gain 0", "ADExtraSetting.digitalMicGain", 0, 0},
        {"mic gain 44", "ADExtraSetting.analogMicGain", 44, 44},
        {"mic gain above the range is kept", "ADExtraSetting.digitalMicGain", 45, 45},
        {"volume is always 50", "ADSysUserSet.volume", 3, 50},
        {"SPK denoise is always off", "ADSysUserSet.spkNoiseReduction", 1, 0},
        {"keypad lock time kept while the lock is on", "ADSysUserSet.keypadLockTime", 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFixture fx;
        fx.Set("ADSysUserSet.keypadLock", 0, 1);
        fx.Set("ADSysUserSet.backlightBrightness", 0, 50);
        fx.Set("ADSysUserSet.tot", 0, 120);
        fx.Set("ADExtraSetting.digitalMicGain", 0, 18);
        fx.Set("ADExtraSetting.analogMicGain", 0, 18);
        fx.Set(c.field, 0, c.stored);
        Load(fx);
        InitAndRefresh();
        page->SaveData();
        EXPECT_EQ(Saved().Get(c.field), c.saved);
    }
}

// Every combo of the page: a stored value its list cannot show leaves no selection, not the one
// shown before, and is saved back.
TEST_F(Dlg01ImageTest, ACombosStoredValueItCannotShowLeavesNoSelection) {
    struct Case {
        const char* field;
        plat::CComboBox& combo;
        std::uint32_t shown; // a value the list shows
        std::uint32_t stored;
    };
    const Case cases[] = {
        {"ADSysUserSet.backlightTime", page->m_cmbBacklightTime, 1, 9},
        {"ADSysUserSet.backlightBrightness", page->m_cmbBrightness, 30, 5},
        {"ADSysUserSet.tot", page->m_cmbTot, 60, 20},
        {"ADSysUserSet.sos", page->m_cmbSos, 1, 7},
        {"ADSysUserSet.manDown", page->m_cmbMandown, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ImageFixture fx;
        fx.data() = theApp.ADData;
        fx.Set(c.field, 0, c.shown);
        theApp.ADData = fx.data();
        page->RefreshData();
        ASSERT_GE(c.combo.GetCurSel(), 0);
        fx.Set(c.field, 0, c.stored);
        theApp.ADData = fx.data();
        page->RefreshData();
        EXPECT_EQ(c.combo.GetCurSel(), -1);
        page->SaveData();
        fx.data() = theApp.ADData;
        EXPECT_EQ(fx.Get(c.field), c.stored);
    }
}

TEST_F(Dlg01ImageTest, RefreshShowsTheStoredSettings) {
    ImageFixture fx;
    fx.Set("ADSysUserSet.backlightBrightness", 0, 35);
    fx.Set("ADSysUserSet.tot", 0, 0xFF);
    fx.Set("ADSysUserSet.keypadBacklight", 0, 1);
    fx.Set("ADSysUserSet.keypadBacklightDelay", 0, 0);
    fx.Set("ADSysUserSet.manDown", 0, 2);
    fx.Set("ADSysUserSet.manDownTime", 0, 30);
    fx.Set("ADSysUserSet.gpsBits", 0, 0x06);
    fx.Set("ADSysUserSet.messageBits", 0, (2u << 2) | 1);
    fx.Set("ADSysUserSet.volume", 0, 80);
    fx.Set("ADExtraSetting.digitalMicGain", 0, 45);
    fx.Set("ADExtraSetting.spkGainRegister", 0, 0xB3B3);
    fx.Set("ADSysUserSet.saveYear", 0, 2024);
    fx.Set("ADSysUserSet.saveMonth", 0, 3);
    fx.Set("ADSysUserSet.saveDay", 0, 9);
    fx.Set("ADSysUserSet.saveHour", 0, 8);
    fx.Set("ADSysUserSet.saveMinute", 0, 5);
    fx.Set("ADSysUserSet.saveSecond", 0, 7);
    Load(fx);
    InitAndRefresh();

    EXPECT_EQ(SelectedText(page->m_cmbBrightness), "Level 3");
    EXPECT_EQ(SelectedText(page->m_cmbTot), "Unlimited");
    // Keypad backlight ON with no delay: the edit is enabled and empty.
    EXPECT_TRUE(page->m_edtKeypadDelay.IsWindowEnabled());
    EXPECT_EQ(page->m_edtKeypadDelay.GetWindowText(), "");
    // A switch outside its list leaves the switch and its edit as they were; the time still shows.
    EXPECT_EQ(page->m_cmbMandown.GetCurSel(), -1);
    EXPECT_FALSE(page->m_edtMandownTime.IsWindowEnabled());
    EXPECT_EQ(page->m_edtMandownTime.GetWindowText(), "30");
    // GPS off: the report boxes keep their checks but are disabled.
    EXPECT_EQ(page->m_chkGps.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(page->m_chkReportVoice.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(page->m_chkReportVoice.IsWindowEnabled());
    EXPECT_FALSE(page->m_cmbReportCycle.IsWindowEnabled());
    EXPECT_EQ(SelectedText(page->m_cmbSmsMode), "HYT");
    EXPECT_EQ(SelectedText(page->m_cmbHeadphoneVolume), "Third level");
    EXPECT_EQ(page->m_cmbVolume.GetCurSel(), 5);
    EXPECT_EQ(page->m_cmbSpkDenoise.GetCurSel(), 0);
    EXPECT_EQ(page->m_edtDigitalMicGain.GetWindowText(), "");
    EXPECT_EQ(page->m_edtSpkGain.GetWindowText(), "B3B3");
    // Month and day without leading zeros, the time with two digits each.
    EXPECT_EQ(page->m_edtCpsTime.GetWindowText(), "2024.3.9 08:05:07");
    EXPECT_FALSE(page->m_edtCpsTime.IsWindowEnabled());
}

TEST_F(Dlg01ImageTest, SaveWritesWhatTheControlsHold) {
    Load(ImageFixture::Pattern());
    InitAndRefresh();
    page->SetRadioLanguages("zh-CN EN RU", false);

    UserSelect(page->m_cmbRadioLanguage, 2);
    UserSelect(page->m_cmbBacklightTime, 1);
    UserSelect(page->m_cmbBrightness, 7);
    UserSelect(page->m_cmbKeypadBacklight, 1);
    page->m_edtKeypadDelay.SetWindowText("");
    UserSelect(page->m_cmbKeypadLock, 0);
    UserSelect(page->m_cmbMandown, 1);
    page->m_edtMandownTime.SetWindowText("0");
    UserSelect(page->m_cmbWorkAlone, 0);
    page->m_edtWorkAloneTime.SetWindowText("77");
    UserSelect(page->m_cmbTot, 8);
    UserSelect(page->m_cmbRecordFormat, 0);
    UserSelect(page->m_cmbNfc, 1);
    UserSelect(page->m_cmbCpsEncrypt, 0);
    page->m_edtDigitalMicGain.SetWindowText("");
    page->m_edtAnalogMicGain.SetWindowText("7");
    page->m_edtSpkGain.SetWindowText("1F");
    page->m_edtRadioId.SetWindowText(" 42 ");
    page->m_edtDeviceName.SetWindowText("  Base  ");
    page->SaveData();

    const ADSysUserSet& s = Sys();
    EXPECT_EQ(s.radioLanguage1, 2);
    EXPECT_EQ(s.radioLanguage2, 2);
    EXPECT_EQ(s.radioLanguage, 2);
    EXPECT_EQ(s.radioLanguageCopy, 2);
    EXPECT_EQ(s.radioLanguageFlag, 1);
    EXPECT_EQ(s.backlightTime, 1);
    EXPECT_EQ(s.backlightFlag, 1);
    EXPECT_EQ(s.backlightBrightness, 80);
    EXPECT_EQ(s.keypadBacklight, 1);
    EXPECT_EQ(s.keypadBacklightDelay, 1); // an empty delay counts as 1 s
    EXPECT_EQ(s.keypadLockTime, 0);
    EXPECT_EQ(s.manDownTime, 1);
    EXPECT_EQ(s.workAloneTime, 0); // work alone off: whatever the edit holds
    EXPECT_EQ(s.tot, 0xFF);
    EXPECT_EQ(s.recordingFormat, 0); // PCM whatever NFC says
    EXPECT_EQ(s.nfc, 1);
    EXPECT_EQ(s.programPasswordOn, 0);
    EXPECT_EQ(Extra().digitalMicGain, 24); // empty gain
    EXPECT_EQ(Extra().analogMicGain, 7);
    EXPECT_EQ(Extra().spkGainRegister.get(), 0x001F);
    EXPECT_EQ(ReadIdText(s.radioId), "42");
    EXPECT_EQ(ReadName(s.deviceName), "Base");
}

TEST_F(Dlg01ImageTest, UnsetCombosSaveTheirFirstValues) {
    Sys().backlightBrightness = 50;
    Sys().tot = 60;
    InitAndRefresh();
    page->m_cmbRadioLanguage.SetCurSel(-1);
    page->m_cmbBrightness.SetCurSel(-1);
    page->m_cmbTot.SetCurSel(-1);
    page->m_cmbReportCycle.SetCurSel(-1);
    page->SaveData();
    EXPECT_EQ(Sys().radioLanguage, 0);
    EXPECT_EQ(Sys().radioLanguageFlag, 0);
    EXPECT_EQ(Sys().backlightBrightness, 10);
    EXPECT_EQ(Sys().tot, 30);
    EXPECT_EQ(Sys().gpsBits & kGpsCycleMask, 0);
}

// A value the list cannot show survives a save only until the user chooses another one.
TEST_F(Dlg01ImageTest, KeptValueGivesWayToTheUsersChoice) {
    Sys().bluetooth = 7;
    Sys().tot = 20;
    Extra().analogMicGain = 99;
    InitAndRefresh();
    page->SaveData();
    EXPECT_EQ(Sys().bluetooth, 7);
    EXPECT_EQ(Sys().tot, 20);
    EXPECT_EQ(Extra().analogMicGain, 99);

    UserSelect(page->m_cmbBluetooth, 1);
    UserSelect(page->m_cmbTot, 2);
    Activate();
    page->m_edtAnalogMicGain.SetFocus();
    QTest::keyClicks(page->m_edtAnalogMicGain.GetSafeHwnd(), "30");
    page->SaveData();
    EXPECT_EQ(Sys().bluetooth, 1);
    EXPECT_EQ(Sys().tot, 90);
    EXPECT_EQ(Extra().analogMicGain, 30);
}

TEST_F(Dlg01ImageTest, SaveStampFailsToLocalTime) {
    clock.SetLocalTimeFails(true);
    InitAndRefresh();
    page->SaveData();
    EXPECT_EQ(Sys().saveYear.get(), 0);
    EXPECT_EQ(Sys().saveMonth, 0);
    EXPECT_EQ(Sys().saveDay, 0);
    EXPECT_EQ(Sys().saveWeekday, 0);
    EXPECT_EQ(Sys().saveHour, 255);
    EXPECT_EQ(Sys().saveMinute, 255);
    EXPECT_EQ(Sys().saveSecond, 255);
}

TEST_F(Dlg01ImageTest, CpsPasswordBetweenImageAndEdits) {
    // Enable with all eight digits an image can hold: both edits show them and they are saved back.
    std::memcpy(Sys().programPassword, "12345678", 8);
    Sys().programPasswordOn = 1;
    InitAndRefresh();
    EXPECT_EQ(page->m_edtCpsPassword.GetWindowText(), "12345678");
    EXPECT_EQ(page->m_edtCpsPasswordAgain.GetWindowText(), "12345678");
    EXPECT_TRUE(page->m_edtCpsPassword.IsWindowEnabled());
    page->SaveData();
    EXPECT_EQ(0, std::memcmp(Sys().programPassword, "12345678", 8));

    // Disable chosen: the edits are emptied and disabled, the save zero-fills.
    UserSelect(page->m_cmbCpsEncrypt, 0);
    EXPECT_EQ(page->m_edtCpsPassword.GetWindowText(), "");
    EXPECT_FALSE(page->m_edtCpsPassword.IsWindowEnabled());
    page->SaveData();
    for (std::uint8_t byte : Sys().programPassword)
        EXPECT_EQ(byte, 0);

    // Disable stored with a password: the edits are empty and disabled, and the password, which
    // nobody typed, goes back as it was.
    std::memcpy(Sys().programPassword, "4711", 4);
    Sys().programPasswordOn = 0;
    page->RefreshData();
    EXPECT_EQ(page->m_edtCpsPassword.GetWindowText(), "");
    EXPECT_FALSE(page->m_edtCpsPassword.IsWindowEnabled());
    EXPECT_FALSE(page->m_edtCpsPasswordAgain.IsWindowEnabled());
    page->SaveData();
    EXPECT_EQ(ReadIdText(Sys().programPassword), "4711");
}

TEST_F(Dlg01ImageTest, RefreshHandsTheCpsPasswordToTheMainForm) {
    struct Case {
        const char* what;
        std::uint8_t encrypt;
        const char* password;
        const char* dealer;
    };
    const Case cases[] = {
        {"Enable with a password", 1, "4711", "4711"},
        {"Disable", 0, "4711", kDefaultDealerPassword},
        {"Enable with an empty password", 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.password = "typed after an error";
        Sys().programPasswordOn = c.encrypt;
        std::memset(Sys().programPassword, 0, sizeof Sys().programPassword);
        std::memcpy(Sys().programPassword, c.password, std::strlen(c.password));
        InitAndRefresh();
        EXPECT_EQ(main.password, c.dealer);
    }

    // Without its owner the page leaves the main form alone.
    main.password = "unchanged";
    page->m_pMainDlg = nullptr;
    page->UpdateMainPassword();
    EXPECT_EQ(main.password, "unchanged");
}

TEST_F(Dlg01ImageTest, DeviceNameStoredWithoutSplittingACharacter) {
    InitAndRefresh();
    // Eight double-byte characters: 16 bytes in the edit, 24 in UTF-8, more than the field's 21.
    const std::string name = A("一二三四五六七八");
    page->m_edtDeviceName.SetWindowText(name);
    page->SaveData();
    EXPECT_EQ(ReadName(Sys().deviceName), A("一二三四五六七"));
    EXPECT_EQ(Sys().zero62.get(), 0u);

    page->RefreshData();
    EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), A("一二三四五六七"));
}

// A stored name or text the page cannot show exactly is written back byte for byte by a save, as
// long as the user leaves its edit as the refresh filled it; what the user types replaces it.
TEST_F(Dlg01ImageTest, NamesAndTextsThePageCannotShowAreKeptUntilEdited) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case names[] = {
        {"Korean, outside GBK", {0xED, 0x95, 0x9C, 0xEA, 0xB5, 0xAD, 0xEC, 0x96, 0xB4}}, // 한국어
        {"invalid UTF-8", {'A', 0xFF, 0xFE, 'B'}},
        {"bytes after the end", {'U', 'n', 'i', 't', 0, 'x', 'y'}},
        {"longer than the edit shows", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K',
                                        'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U'}},
        {"all 0xFF", std::vector<std::uint8_t>(kDeviceNameBytes, 0xFF)},
    };
    for (const Case& c : names) {
        SCOPED_TRACE(c.name);
        theApp.ADData = ADData{};
        std::memcpy(Sys().deviceName, c.bytes.data(), c.bytes.size());
        const ADSysUserSet before = Sys();
        InitAndRefresh();
        page->SaveData();
        EXPECT_EQ(std::memcmp(Sys().deviceName, before.deviceName, sizeof before.deviceName), 0);
        // The user's own name replaces it.
        page->m_edtDeviceName.SetWindowText("Unit 9");
        page->SaveData();
        EXPECT_EQ(ReadName(Sys().deviceName), "Unit 9");
        EXPECT_EQ(Sys().deviceName[6], 0);
    }

    // Korean is shown as '?', one per character, and saved back as Korean.
    theApp.ADData = ADData{};
    std::memcpy(Sys().deviceName, names[0].bytes.data(), names[0].bytes.size());
    InitAndRefresh();
    EXPECT_EQ(page->m_edtDeviceName.GetWindowText(), "???");

    // The radio ID and the CPS password keep the bytes after their end too, until edited.
    theApp.ADData = ADData{};
    const std::uint8_t id[] = {'1', '2', '3', 0, '9', '9'};
    const std::uint8_t password[] = {'1', '2', '3', '4', 0, '5'};
    std::memcpy(Sys().radioId, id, sizeof id);
    std::memcpy(Sys().programPassword, password, sizeof password);
    Sys().programPasswordOn = 1;
    InitAndRefresh();
    page->SaveData();
    EXPECT_EQ(std::memcmp(Sys().radioId, id, sizeof id), 0);
    EXPECT_EQ(std::memcmp(Sys().programPassword, password, sizeof password), 0);
    page->m_edtRadioId.SetWindowText("456");
    page->m_edtCpsPassword.SetWindowText("777");
    page->SaveData();
    EXPECT_EQ(ReadIdText(Sys().radioId), "456");
    EXPECT_EQ(Sys().radioId[4], 0);
    EXPECT_EQ(ReadIdText(Sys().programPassword), "777");
    EXPECT_EQ(Sys().programPassword[5], 0);

    // A radio ID the ID rule shows otherwise is kept as stored until the user edits it.
    for (const char* stored : {"0", "99999999", "000123", "12a"}) {
        SCOPED_TRACE(stored);
        theApp.ADData = ADData{};
        StoreIdText(Sys().radioId, stored);
        InitAndRefresh();
        EXPECT_NE(page->m_edtRadioId.GetWindowText(), stored);
        page->SaveData();
        EXPECT_EQ(ReadIdText(Sys().radioId), stored);
        page->m_edtRadioId.SetWindowText("77");
        page->SaveData();
        EXPECT_EQ(ReadIdText(Sys().radioId), "77");
    }
}
