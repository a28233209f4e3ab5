// The encryption key page: modes, key digits, limits and cuts, the save's padding and pairs, and the
// records the page gives back unchanged.
#include "pages/settings/Dlg09.h"
#include "res/dialogs/LogKeyDialogs.h"
#include "settings_logkeys_fixture.h"

#include <cstring>

using namespace settings_test;
using namespace plat;

namespace settings_test {
template <> const DialogTemplate& PageTest<CDlg09>::Template() {
    return res::EncryptKeyTemplate();
}
} // namespace settings_test

namespace {

class EncryptTest : public PageTest<CDlg09> {
protected:
    void SetUp() override {
        PageTest<CDlg09>::SetUp();
        page->InitEncryptPage();
    }
    // Returns a reference into the image's user settings, so writes here are what RefreshData
    // reads and SaveData overwrites.
    ADEncryptKey& Key(int k) { return Image().sysUserSet.keys[k]; }
    // Renders every key byte as two upper-case hex digits in order; the cases below expect 64
    // digits, so a record's key is 32 bytes.
    std::string KeyBytes(int k) {
        std::string out;
        for (std::uint8_t b : Key(k).key) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", b);
            out += hex;
        }
        return out;
    }
    QWidget* KeyEdit(int k) { return page->m_edtKey[k].GetSafeHwnd(); }
    // The user picks mode `index` of row k.
    void PickMode(int k, int index) { UserSelect(page->m_cmbMode[k], index); }
};

// The save pads the typed digits with F up to 64 and packs them in pairs, high digit first. Mode
// index 0, 1 and 2 write 0x04, 0x10 and 0x14. For five digits "12345" the last pair is "5F", then
// 29 bytes of 0xFF follow.
TEST_F(EncryptTest, SavePadsPairsAndWritesTheModeWord) {
    struct Case {
        const char* what;
        int mode;
        std::string typed;
        std::uint32_t modeWord;
        std::string bytes; // 64 hex digits
    };
    // An empty key saves as all 0xFF bytes, whatever the mode.
    const std::string f64(64, 'F');
    const std::string aes256 = "00112233445566778899AABBCCDDEEFF0123456789ABCDEFFEDCBA9876543210";
    const Case cases[] = {
        {"empty ARC4", 0, "", 0x04, f64},
        {"ARC4, five digits", 0, "12345", 0x04, "12345F" + std::string(58, 'F')},
        {"ARC4, ten digits", 0, "0123456789", 0x04, "0123456789" + std::string(54, 'F')},
        {"AES128", 1, "A1B2C3D4E5F60718293A4B5C6D7E8F90", 0x10,
         "A1B2C3D4E5F60718293A4B5C6D7E8F90" + std::string(32, 'F')},
        {"AES256, 64 digits", 2, aes256, 0x14, aes256},
        {"AES256, lower case typed", 2, "abcdef", 0x14, "ABCDEF" + std::string(58, 'F')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a zeroed record, so what is checked comes from this save alone.
        Key(1) = ADEncryptKey{};
        PickMode(1, c.mode);
        page->m_edtKey[1].SetWindowText(c.typed);
        page->SaveData();
        EXPECT_EQ(Key(1).mode.get(), c.modeWord);
        EXPECT_EQ(KeyBytes(1), c.bytes);
    }
}

// ARC4 accepts 10 digits and no more. A non-hex letter such as 'g' is refused even under the
// limit. Focusing the edit posts the key help hint.
TEST_F(EncryptTest, TypingIsLimitedByTheModeAndUpperCased) {
    Activate();
    KeyEdit(0)->setFocus();
    QTest::keyClicks(KeyEdit(0), "abcdef0123456789"); // ARC4 takes 10
    EXPECT_EQ(page->m_edtKey[0].GetWindowText(), "ABCDEF0123");
    QTest::keyClicks(KeyEdit(0), "g");
    EXPECT_EQ(page->m_edtKey[0].GetWindowText(), "ABCDEF0123");
    ASSERT_FALSE(main.help.empty());
    EXPECT_EQ(main.help.back().title, "Encrypt key");
    EXPECT_EQ(main.help.back().line1, "Please input encrypt key");

    PickMode(0, 2);
    KeyEdit(0)->setFocus();
    // End puts the caret after the 10 digits already there, so the sevens append: 10 + 60 = 70 is
    // cut at the AES256 limit of 64.
    QTest::keyClick(KeyEdit(0), Qt::Key_End);
    QTest::keyClicks(KeyEdit(0), std::string(60, '7').c_str());
    EXPECT_EQ(page->m_edtKey[0].GetWindowText().size(), 64u);
}

// Picking ARC4 trims the surrounding blanks and cuts the text to 10 digits. Picking AES256 again
// raises the limit but does not bring the cut digits back, so the save stores 10 digits padded
// with F.
TEST_F(EncryptTest, AShorterModeCutsTheKeyForGood) {
    const std::string digits = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
    PickMode(2, 2);
    page->m_edtKey[2].SetWindowText("  " + digits + " ");
    PickMode(2, 0);
    EXPECT_EQ(page->m_edtKey[2].GetWindowText(), "0123456789");
    PickMode(2, 2);
    EXPECT_EQ(page->m_edtKey[2].GetWindowText(), "0123456789");
    page->SaveData();
    EXPECT_EQ(KeyBytes(2), "0123456789" + std::string(54, 'F'));
}

// The displayed mode comes from bits 2 to 4 of the word: code 1 is ARC4, 4 is AES128 and 5 is
// AES256. 0xFFFFFF11 yields code 4, so the other bits do not change the display.
TEST_F(EncryptTest, RefreshShowsTheModeDigitsOfEachRecord) {
    struct Case {
        std::uint32_t modeWord;
        std::uint8_t fill;
        const char* modeText;
        std::size_t digits;
    };
    const Case cases[] = {
        {0x04, 0xFF, "ARC4", 10},
        {0x10, 0xAB, "AES128", 32},
        {0x14, 0x01, "AES256", 64},
        {0x00, 0xFF, "", 64},
        {0x08, 0x5A, "", 64},             // codes 0 and 2 the list lacks: no mode
        {0xFFFFFF11, 0x12, "AES128", 32}, // other bits ignored for the display
    };
    for (int k = 0; k < 5; ++k) {
        const Case& c = cases[k];
        Key(k).mode = c.modeWord;
        std::memset(Key(k).key, c.fill, sizeof Key(k).key);
    }
    page->RefreshData();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Case& c = cases[k];
        EXPECT_EQ(SelectedText(page->m_cmbMode[k]), c.modeText);
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", c.fill);
        std::string expected;
        // Repeats the fill byte's two digits up to the mode's count, e.g. 0xAB with 32 digits
        // gives "AB" sixteen times.
        while (expected.size() < c.digits)
            expected += hex;
        EXPECT_EQ(page->m_edtKey[k].GetWindowText(), expected);
        // The edit's limit equals the digits shown, so it accepts nothing beyond them.
        EXPECT_EQ(page->m_edtKey[k].GetLimitText(), static_cast<int>(c.digits));
    }
}

// A refresh followed by a save, with nothing edited, must leave every byte of the user settings as
// it was. This covers unknown codes, stray mode bits and key bytes beyond what ARC4 or AES128
// shows.
TEST_F(EncryptTest, UntouchedRecordsGoBackByteForByte) {
    // Codes outside the list, stray bits, and key bytes past what the mode shows.
    const std::uint32_t modes[5] = {0x0C, 0x1C, 0x00, 0xFFFFFF11, 0x04};
    for (int k = 0; k < 5; ++k) {
        Key(k).mode = modes[k];
        for (int i = 0; i < kEncryptKeyBytes; ++i)
            Key(k).key[i] = static_cast<std::uint8_t>(k * 50 + i * 7);
    }
    // A copy taken before the refresh, compared whole with memcmp after the save.
    const ADSysUserSet before = Image().sysUserSet;
    page->RefreshData();
    // 0x0C is code 3, which the list lacks.
    EXPECT_EQ(page->m_cmbMode[0].GetCurSel(), -1); // code 3: no mode shown
    page->SaveData();
    EXPECT_EQ(std::memcmp(&before, &Image().sysUserSet, sizeof before), 0);

    // Editing a key writes it by the rules, keeping the stored mode word; picking a mode writes its word.
    page->m_edtKey[3].SetWindowText("AB");
    PickMode(4, 1);
    page->SaveData();
    // Row 3's key was edited but its mode was not picked, so its stored word, stray bits included,
    // is kept.
    EXPECT_EQ(Key(3).mode.get(), 0xFFFFFF11u);
    EXPECT_EQ(KeyBytes(3), "AB" + std::string(62, 'F'));
    EXPECT_EQ(Key(4).mode.get(), 0x10u);
    // Rows 0 to 2 were neither edited nor picked and stay byte-identical.
    EXPECT_EQ(std::memcmp(&before.keys[0], &Image().sysUserSet.keys[0], 3 * sizeof(ADEncryptKey)), 0);
}

// A cipher code the list lacks shows no mode, never one the save would not write, and the key's
// every digit; the mode word is kept until the user picks a mode, also when the key is edited.
TEST_F(EncryptTest, ACodeTheListLacksShowsNoModeAndIsKeptUntilAModeIsPicked) {
    const std::uint32_t words[5] = {0x08, 0x00, 0x0C, 0x18, 0x1E}; // codes 2, 0, 3, 6, 7
    for (int k = 0; k < 5; ++k) {
        Key(k).mode = words[k];
        std::memset(Key(k).key, 0x5A, sizeof Key(k).key);
    }
    page->RefreshData();
    std::string digits;
    while (digits.size() < 64)
        digits += "5A";
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // No mode selected; all 64 digits are shown and the limit is 64.
        EXPECT_EQ(page->m_cmbMode[k].GetCurSel(), -1);
        EXPECT_EQ(page->m_edtKey[k].GetWindowText(), digits);
        EXPECT_EQ(page->m_edtKey[k].GetLimitText(), 64);
    }
    page->m_edtKey[1].SetWindowText("AB");
    page->SaveData();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Key(k).mode.get(), words[k]) << k;
    EXPECT_EQ(KeyBytes(1), "AB" + std::string(62, 'F'));
    // Row 0 was not edited, so all of its digits survive the save even though its code is unknown.
    EXPECT_EQ(KeyBytes(0), digits);

    // Picking a mode writes that mode's word. AES256 shows all 64 digits, so the key bytes keep
    // their value.
    PickMode(0, 2);
    page->SaveData();
    EXPECT_EQ(Key(0).mode.get(), 0x14u);
    EXPECT_EQ(KeyBytes(0), digits);
}

TEST_F(EncryptTest, CaptionsAndModeHint) {
    // Language "0" gives Chinese captions and "1" English. InitEncryptPage runs again after each
    // switch so the captions follow the language.
    theApp.m_strLanguageType = "0";
    page->InitEncryptPage();
    EXPECT_EQ(page->GetDlgItemText(res::dlg324::IDC_GROUP_KEY3), A("加密数据3"));
    EXPECT_EQ(page->GetDlgItemText(res::dlg324::IDC_LABEL_KEY5), A("秘钥"));
    theApp.m_strLanguageType = "1";
    page->InitEncryptPage();
    EXPECT_EQ(page->GetDlgItemText(res::dlg324::IDC_GROUP_KEY5), "Encrypted data 5");
    EXPECT_EQ(page->GetDlgItemText(res::dlg324::IDC_LABEL_MODE1), "Key mode");
    EXPECT_EQ(Items(page->m_cmbMode[2]), (std::vector<std::string>{"ARC4", "AES128", "AES256"}));
    // Sends the drop-down notice straight to the page, as opening the list would, which posts the
    // mode hint.
    page->OnCommand(res::dlg324::IDC_COMBO_MODE2, CBN_DROPDOWN);
    ASSERT_FALSE(main.help.empty());
    EXPECT_EQ(main.help.back().title, "Key mode");
    EXPECT_EQ(main.help.back().line1, "Select key mode");
}

TEST_F(EncryptTest, Screenshots) {
    for (int k = 0; k < 5; ++k) {
        // Rows 0 and 1 show ARC4, rows 2 and 3 AES128 and row 4 AES256. Each key repeats the bytes
        // 0x00, 0x11, … 0xFF.
        Key(k).mode = k < 2 ? 0x04 : (k < 4 ? 0x10 : 0x14);
        for (int i = 0; i < kEncryptKeyBytes; ++i)
            Key(k).key[i] = static_cast<std::uint8_t>(0x11 * (i % 16));
    }
    for (const char* ui : {"1", "0"}) {
        theApp.m_strLanguageType = ui;
        page->InitEncryptPage();
        page->RefreshData();
        // Saves one image per language, named "en" for "1" and "zh" for "0".
        SaveShot(page->GetSafeHwnd(), QStringLiteral("page_encrypt_%1.png").arg(ui[0] == '1' ? "en" : "zh"));
    }
}

} // namespace
