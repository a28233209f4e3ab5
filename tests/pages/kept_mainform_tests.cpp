// Stored values the pages cannot show, through File Open and File Save of the real main form: a save
// with no edit writes them back byte for byte, with every page built by the save itself; an edit
// stores what the user typed.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "image/Codecs.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg03.h"
#include "res/Menus.h"

#include <cstring>

using namespace maintest;

namespace {

class KeptMainFormTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartMainWindow();
    }

    // The Chinese default image, changed by `edit`.
    template <typename Edit> std::vector<unsigned char> DefaultImageWith(Edit&& edit) {
        const std::vector<unsigned char> bytes = ReadFile(m_dir + "DefaultChinese.bin");
        EXPECT_EQ(bytes.size(), sizeof(ADData));
        ADData image{};
        std::memcpy(&image, bytes.data(), sizeof(ADData));
        edit(image);
        return ImageBytes(image);
    }

    // File Open of `bytes`, then `between` (the user's part), then File Save: the file saved.
    template <typename Between = void (*)()>
    ADData OpenAndSave(
        const std::vector<unsigned char>& bytes, Between&& between = [] {}) {
        WriteFile(m_dir + "in.bin", bytes);
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "in.bin"});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        between();
        m_fileAnswers.push_back(plat::FileDialogResult{true, m_dir + "out.bin"});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        EXPECT_TRUE(m_boxes.empty());
        const std::vector<unsigned char> file = ReadFile(m_dir + "out.bin");
        ADData saved{};
        EXPECT_EQ(file.size(), sizeof(ADData));
        std::memcpy(&saved, file.data(), std::min(file.size(), sizeof(ADData)));
        return saved;
    }
};

template <std::size_t N> void Fill(std::uint8_t (&field)[N], std::string_view bytes) {
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N));
}

template <std::size_t N> std::string Bytes(const std::uint8_t (&field)[N]) {
    return std::string(reinterpret_cast<const char*>(field), N);
}

// Names longer than their edits show, names the interface cannot show, and all-0xFF fields.
TEST_F(KeptMainFormTest, NamesTheEditsCannotShowGoBackByteForByte) {
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"long UTF-8", "Receive-group-alpha-01-longname"},
        {"long Chinese", "接收组甲乙丙丁戊己庚辛"},
        {"not in GBK", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81 radio"},
        {"invalid UTF-8", "\x80\x81\x82\x83"},
        {"all 0xFF", std::string(32, '\xFF')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> image = DefaultImageWith([&](ADData& d) {
            Fill(d.rcvGroups[0].name, c.bytes);
            Fill(d.rcvGroups[1].name, c.bytes);
            Fill(d.sysUserSet.deviceName, c.bytes);
        });
        ADData opened{};
        std::memcpy(&opened, image.data(), sizeof opened);
        const ADData saved = OpenAndSave(image);
        EXPECT_EQ(Bytes(saved.rcvGroups[0].name), Bytes(opened.rcvGroups[0].name));
        EXPECT_EQ(Bytes(saved.rcvGroups[1].name), Bytes(opened.rcvGroups[1].name));
        EXPECT_EQ(Bytes(saved.sysUserSet.deviceName), Bytes(opened.sysUserSet.deviceName));
    }
}

// Values a control cannot show: a radio ID the ID rule clamps, the scan list of the analog channel
// the panel shows, a key mode word whose cipher code the list lacks.
TEST_F(KeptMainFormTest, ValuesTheControlsCannotShowGoBackUnchanged) {
    const std::vector<unsigned char> image = DefaultImageWith([](ADData& d) {
        StoreIdText(d.sysUserSet.radioId, "99999999");
        d.analogChannels[0].scanList = 0xFF;
        d.analogChannels[1].scanList = 0xFF;
        d.sysUserSet.keys[0].mode = 0x08;
    });
    ADData opened{};
    std::memcpy(&opened, image.data(), sizeof opened);
    ASSERT_GE(ClippedAnalogChannelCount(opened), 2);
    const ADData saved = OpenAndSave(image);
    EXPECT_EQ(ReadIdText(saved.sysUserSet.radioId), "99999999");
    EXPECT_EQ(saved.analogChannels[0].scanList, 0xFF);
    EXPECT_EQ(saved.analogChannels[1].scanList, 0xFF);
    EXPECT_EQ(saved.sysUserSet.keys[0].mode.get(), 0x08u);
}

// What the user types is stored as it is today: a name edited on the Rx group page and on the system
// page replaces the stored bytes; the names not edited keep theirs.
TEST_F(KeptMainFormTest, NamesTheUserEditsAreStoredAsTyped) {
    const std::string longName = "Receive-group-alpha-01-longname";
    const std::vector<unsigned char> image = DefaultImageWith([&](ADData& d) {
        Fill(d.rcvGroups[0].name, longName);
        Fill(d.rcvGroups[1].name, longName);
        Fill(d.sysUserSet.deviceName, "ABCDEFGHIJKLMNOPQRSTU");
    });
    const ADData saved = OpenAndSave(image, [&] {
        m_view->ShowPage(3);
        m_view->m_pDlg03->m_editName[0].SetWindowText("Dispatch");
        m_view->ShowPage(1); // leaving the page saves it
        m_view->m_pDlg01->m_edtDeviceName.SetWindowText(A("基站一"));
    });
    EXPECT_EQ(ReadName(saved.rcvGroups[0].name), "Dispatch");
    EXPECT_EQ(saved.rcvGroups[0].name[8], 0);
    EXPECT_EQ(ReadName(saved.rcvGroups[1].name), longName);
    EXPECT_EQ(ReadName(saved.sysUserSet.deviceName), A("基站一"));
    EXPECT_EQ(saved.sysUserSet.deviceName[9], 0);
}

} // namespace
