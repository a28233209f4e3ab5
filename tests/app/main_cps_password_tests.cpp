// Looking at the system page changes nothing, through the real main form: a file whose CPS encrypt
// byte the list lacks, or whose CPS password holds bytes that are not digits (as another tool may
// leave them), is opened, the page looked at, the file saved and opened again: the password goes back
// byte for byte, and the edits show it whenever they are enabled. Only what the user types replaces it.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "image/Codecs.h"
#include "pages/settings/Dlg01.h"
#include "res/Menus.h"
#include "tests/support/ImageFixture.h"
#include "tests/support/PageTestHelpers.h"

#include <QLineEdit>
#include <QTest>

#include <cstring>

using namespace maintest;
using testimage::ImageFixture;
using testsupport::As;

namespace {

constexpr int kSystemPage = 1, kDigitalPage = 4;

class CpsPasswordTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveEnglishMainWindow();
    }
    void FileCommand(int command, const std::string& name) {
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + name});
        m_frame->OnCommand(command);
    }
    // The user replaces an edit's text: a click into it, select all, the keys.
    static void TypeInto(plat::CEdit& edit, const char* text) {
        auto* line = As<QLineEdit>(edit);
        ASSERT_NE(line, nullptr);
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        QTest::keyClicks(line, text);
    }
};

bool IsSaveStamp(std::size_t offset) {
    const std::size_t first = ImageFixture::Offset("ADSysUserSet.saveYear");
    const std::size_t last = ImageFixture::Offset("ADSysUserSet.saveWeekday");
    return offset >= first && offset <= last;
}

template <std::size_t N> std::string Bytes(const std::uint8_t (&field)[N]) {
    return std::string(reinterpret_cast<const char*>(field), N);
}

TEST_F(CpsPasswordTest, LookingAtTheSystemPageKeepsTheStoredPassword) {
    const std::string notDigits("12a\xFF\xB0\x01", 6);
    const struct Case {
        const char* what;
        std::uint8_t encrypt;
        std::string stored; // the password field's bytes, zero-filled behind them
        bool enabled;
        const char* typed; // into both edits, or null: the user only looks
        std::string saved; // the password field read back; empty: as stored
    } cases[] = {
        {"a protection byte the list lacks", 2, "7654321", true, nullptr, ""},
        {"bytes after the terminator", 2, std::string("1234\0\x35\x36", 7), true, nullptr, ""},
        {"Enable, bytes that are not digits", 1, notDigits, true, nullptr, ""},
        {"a byte the list lacks, bytes that are not digits", 9, notDigits, true, nullptr, ""},
        {"Disable, a password behind it", 0, "4711", false, nullptr, ""},
        {"a byte the list lacks, a password typed", 2, "7654321", true, "55",
         std::string("55\0\0\0\0\0\0", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFixture fx;
        const std::vector<unsigned char> base = ReadFile(m_dir + "DefaultEnglish.bin");
        ASSERT_EQ(base.size(), sizeof(ADData));
        std::memcpy(fx.bytes(), base.data(), base.size());
        ADSysUserSet& s = fx.data().sysUserSet;
        s.programPasswordOn = c.encrypt;
        std::memset(s.programPassword, 0, sizeof s.programPassword);
        std::memcpy(s.programPassword, c.stored.data(), c.stored.size());
        // The radio ID beside it, which the ID rule would rewrite, comes back byte for byte already.
        std::memset(s.radioId, 0, sizeof s.radioId);
        std::memcpy(s.radioId, "9x\xFF", 3);
        const std::vector<unsigned char> opened = ImageBytes(fx.data());
        WriteFile(m_dir + "in.bin", opened);
        FileCommand(res::ID_FILE_OPEN, "in.bin");
        ASSERT_EQ(m_view->ConfigFilePath(), m_dir + "in.bin");

        // The user looks at another page and comes back to the system page.
        OpenPageFromTree(kDigitalPage);
        OpenPageFromTree(kSystemPage);
        CDlg01& page = *m_view->m_pDlg01;
        EXPECT_EQ(page.m_cmbCpsEncrypt.GetCurSel(), c.encrypt < 2 ? c.encrypt : -1);
        EXPECT_EQ(page.m_edtCpsPassword.IsWindowEnabled(), c.enabled);
        EXPECT_EQ(page.m_edtCpsPasswordAgain.IsWindowEnabled(), c.enabled);
        // Enabled edits show the password (a byte GBK cannot show as '?'); disabled ones are empty.
        const std::string shown = c.enabled ? page.m_edtCpsPassword.GetWindowText() : std::string();
        EXPECT_EQ(page.m_edtCpsPassword.GetWindowText(), shown);
        EXPECT_EQ(page.m_edtCpsPasswordAgain.GetWindowText(), shown);
        if (c.enabled) {
            EXPECT_EQ(shown.substr(0, 2), ReadIdText(s.programPassword).substr(0, 2));
        }
        if (c.typed) {
            TypeInto(page.m_edtCpsPassword, c.typed);
            TypeInto(page.m_edtCpsPasswordAgain, c.typed);
        }

        FileCommand(res::ID_FILE_SAVE, "saved.bin");
        const std::vector<unsigned char> saved = ReadFile(m_dir + "saved.bin");
        ASSERT_EQ(saved.size(), sizeof(ADData));
        FileCommand(res::ID_FILE_OPEN, "saved.bin");
        ASSERT_EQ(ImageBytes(theApp.ADData), saved);
        EXPECT_TRUE(m_boxes.empty());

        const ADSysUserSet& after = theApp.ADData.sysUserSet;
        EXPECT_EQ(after.programPasswordOn, c.encrypt);
        EXPECT_EQ(Bytes(after.programPassword), c.saved.empty() ? Bytes(s.programPassword) : c.saved);
        EXPECT_EQ(Bytes(after.radioId), Bytes(s.radioId));
        // Nothing else moved but the save stamp and a typed password.
        const std::size_t password = ImageFixture::Offset("ADSysUserSet.programPassword");
        for (std::size_t i = 0; i < saved.size(); ++i) {
            if (saved[i] != opened[i] && !IsSaveStamp(i) && !(c.typed && i >= password && i < password + 8))
                ADD_FAILURE() << "byte " << i << " changed";
        }
    }
}

} // namespace
