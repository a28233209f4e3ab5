// Edits not saved yet: Exit, the close button, File New, File Open and the language switch ask before
// they throw the configuration away (Yes saves first, No discards, Cancel keeps everything), and ask
// nothing when there is nothing to lose.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "pages/channels/Dlg05.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg12.h"
#include "platform/Clock.h"
#include "res/Menus.h"
#include "res/dialogs/SettingsDialogs.h"

#include <QDir>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ostream>

using namespace maintest;
using plat::FileDialogResult;

namespace {

constexpr int kDeviceName = res::dlg313::IDC_EDIT_DEVICE_NAME; // on the system page, shown at start
constexpr unsigned kQuestionFlags = plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION;
constexpr std::size_t kDeviceNameAt = offsetof(ADData, sysUserSet) + offsetof(ADSysUserSet, deviceName);

class UnsavedTest : public MainWindowTest {
public:
    void Answer(const std::string& path) { m_fileAnswers.push_back(FileDialogResult{true, path}); }
    // The user types a device name; it stays in the edit until the page is left or saved.
    void TypeDeviceName(const char* name = "Shop 7") { m_view->m_pDlg01->SetDlgItemText(kDeviceName, name); }
    std::string DeviceNameShown() const { return m_view->m_pDlg01->GetDlgItemText(kDeviceName); }
    // The device name a configuration file holds (empty when the file is not a whole image).
    std::string DeviceNameIn(const std::string& path) const {
        const std::vector<unsigned char> bytes = ReadFile(path);
        if (bytes.size() != sizeof(ADData))
            return {};
        const char* at = reinterpret_cast<const char*>(bytes.data() + kDeviceNameAt);
        return std::string(at, strnlen(at, kDeviceNameBytes));
    }
    int Questions() const {
        int n = 0;
        for (const plat::MessageBoxCall& box : m_boxes)
            n += box.flags == kQuestionFlags ? 1 : 0;
        return n;
    }
    bool FileDialogShown(bool open) const {
        for (const plat::FileDialogRequest& r : m_fileRequests) {
            if (r.open == open)
                return true;
        }
        return false;
    }
    bool SaveAsShown() const { return FileDialogShown(false); }

    std::vector<plat::MessageBoxCall>& Boxes() { return m_boxes; }
    std::string Dir() const { return m_dir; }
    CMainFrame& Frame() { return *m_frame; }
    CDlgMain& View() { return *m_view; }
    std::string IniValue(const char* key) const { return Ini(key); }
    std::deque<int>& BoxAnswers() { return m_boxAnswers; }
    std::deque<FileDialogResult>& FileAnswers() { return m_fileAnswers; }

    // Saves the English default configuration from the English interface to `name`, in a window of its
    // own, then starts the Chinese window.
    void SaveInEnglishThenStartChinese(const char* name) {
        theApp.m_strLanguageType = "1";
        theApp.m_strTitleName = kTitleEnglish;
        StartMainWindow();
        Answer(m_dir + name);
        m_frame->OnCommand(res::ID_FILE_SAVE);
        ASSERT_EQ(ReadFile(m_dir + name).size(), sizeof(ADData));
        DestroyMainWindow();
        theApp.m_strLanguageType = "0";
        theApp.m_strTitleName = A(kTitleChinese);
        StartMainWindow();
    }
    void Open(const std::string& path) {
        Answer(path);
        m_frame->OnCommand(res::ID_FILE_OPEN);
        ASSERT_EQ(m_view->ConfigFilePath(), path);
    }
    // Every page shown, in the tree's order, and the system page again.
    void WalkEveryPage() {
        for (int index = 1; index <= 15; ++index) {
            if (index != 13)
                m_view->ShowPage(index);
        }
        m_view->ShowPage(1);
    }
};

// ---- every command, every answer -------------------------------------------------------------------

struct Command {
    const char* name;
    void (*run)(UnsavedTest&);
    // True when the command went ahead and threw the configuration away.
    bool (*wentAhead)(UnsavedTest&);
};

bool WindowClosed(UnsavedTest& t) {
    return !t.Frame().isVisible();
}

const Command kCommands[] = {
    {"ExitMenu", [](UnsavedTest& t) { t.Frame().OnCommand(res::ID_APP_EXIT); }, WindowClosed},
    {"CloseButton", [](UnsavedTest& t) { t.Frame().close(); }, WindowClosed},
    {"FileNew",
     [](UnsavedTest& t) {
         t.View().SetDealerPassword("123456"); // File New's initial update sets it back
         t.Frame().OnCommand(res::ID_FILE_NEW);
     },
     [](UnsavedTest& t) { return t.View().GetDealerPassword() == kDefaultDealerPassword; }},
    {"FileOpen",
     [](UnsavedTest& t) {
         t.Answer(t.Dir() + "DefaultEnglish.bin");
         t.Frame().OnCommand(res::ID_FILE_OPEN);
     },
     [](UnsavedTest& t) { return t.View().ConfigFilePath() == t.Dir() + "DefaultEnglish.bin"; }},
    {"LanguageSwitch", [](UnsavedTest& t) { t.Frame().OnCommand(res::ID_LANGUAGE_SWITCH); },
     [](UnsavedTest& t) { return theApp.m_strLanguageType == "1" && t.IniValue("LanguageType") == "1"; }},
};

struct Scenario {
    const char* name;
    bool edit;
    int answer; // to the question
    // The Save As dialog's answer after Yes: a file name in the scratch folder, or null to cancel.
    const char* saveAs;
    bool goesAhead;
    bool saveFails; // the Save As target's folder does not exist: the writer's message
};

const Scenario kScenarios[] = {
    {"NoEdit", false, 0, nullptr, true, false},
    {"Cancel", true, plat::IDCANCEL, nullptr, false, false},
    {"No", true, plat::IDNO, nullptr, true, false},
    {"YesSaveAs", true, plat::IDYES, "saved.bin", true, false},
    {"YesSaveAsCancelled", true, plat::IDYES, nullptr, false, false},
    {"YesSaveFails", true, plat::IDYES, "no-such-folder/saved.bin", false, true},
};

void PrintTo(const Command& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

class UnsavedCommandTest : public UnsavedTest,
                           public ::testing::WithParamInterface<std::tuple<Command, Scenario>> {};

TEST_P(UnsavedCommandTest, AsksOnlyAboutEditsAndDoesWhatTheAnswerSays) {
    const auto& [command, scenario] = GetParam();
    StartMainWindow();
    const std::string shownAtStart = DeviceNameShown();
    ASSERT_NE(shownAtStart, "Shop 7");
    if (scenario.edit)
        TypeDeviceName();
    if (scenario.answer)
        BoxAnswers().push_back(scenario.answer);
    if (scenario.answer == plat::IDYES)
        FileAnswers().push_back(scenario.saveAs ? FileDialogResult{true, Dir() + scenario.saveAs}
                                                : FileDialogResult{});

    command.run(*this);

    if (!scenario.edit) {
        EXPECT_TRUE(Boxes().empty()); // nothing to lose, nothing asked
    } else {
        ASSERT_FALSE(Boxes().empty());
        const plat::MessageBoxCall& question = Boxes()[0];
        EXPECT_EQ(question.text, A("配置已修改，是否保存？"));
        EXPECT_EQ(question.caption, A("对讲机写码工具"));
        EXPECT_EQ(question.flags, kQuestionFlags);
        EXPECT_EQ(Questions(), 1);
        ASSERT_EQ(Boxes().size(), scenario.saveFails ? 2u : 1u);
        if (scenario.saveFails) {
            EXPECT_EQ(Boxes()[1].text, A("创建文件 失败!"));
        }
    }
    // Yes without a file of the user's yet is a Save As; no other answer saves anything.
    EXPECT_EQ(SaveAsShown(), scenario.answer == plat::IDYES);
    if (scenario.saveAs && !scenario.saveFails) {
        EXPECT_EQ(DeviceNameIn(Dir() + scenario.saveAs), "Shop 7");
    }
    EXPECT_FALSE(QDir(QString::fromStdString(Dir() + "no-such-folder")).exists());

    EXPECT_EQ(command.wentAhead(*this), scenario.goesAhead);
    if (!scenario.goesAhead) {
        // Nothing was thrown away: the window, the language and what the page holds are as they were.
        EXPECT_TRUE(Frame().isVisible());
        EXPECT_EQ(theApp.m_strLanguageType, "0");
        EXPECT_EQ(DeviceNameShown(), "Shop 7");
        EXPECT_NE(IniValue("LanguageType"), "1");
        EXPECT_FALSE(FileDialogShown(true));
        EXPECT_TRUE(View().IsModified()); // still not saved: the next command asks again
    } else if (scenario.edit && !WindowClosed(*this)) {
        EXPECT_NE(DeviceNameShown(), "Shop 7"); // the page shows the configuration loaded instead
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, UnsavedCommandTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::ValuesIn(kScenarios)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// ---- what the program rewrites on its own --------------------------------------------------------

// A file saved in the English interface and opened in the Chinese one: the contacts page names the
// all-call contact "全呼", and every value a page saves in its own form is saved so. That is the
// configuration loaded, not an edit: every page looked at, no command asks; one edit asks again. The
// pages are built before the open, or one by one as they are first shown.
class RewriteCommandTest : public UnsavedTest,
                           public ::testing::WithParamInterface<std::tuple<Command, bool>> {};

TEST_P(RewriteCommandTest, LookingAtEveryPageAsksNothingAnEditAsks) {
    const auto& [command, builtBeforeTheOpen] = GetParam();
    SaveInEnglishThenStartChinese("english.bin");
    if (builtBeforeTheOpen) {
        ASSERT_TRUE(View().CreatePages());
    }
    Open(Dir() + "english.bin");
    WalkEveryPage();
    TypeDeviceName();
    BoxAnswers().push_back(plat::IDCANCEL);
    command.run(*this);
    EXPECT_EQ(Questions(), 1);
    EXPECT_FALSE(command.wentAhead(*this));

    FileAnswers().clear();
    BoxAnswers().push_back(plat::IDNO); // the edit is thrown away
    Open(Dir() + "english.bin");
    Boxes().clear();
    WalkEveryPage();
    command.run(*this);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(command.wentAhead(*this));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, RewriteCommandTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_PagesBuiltFirst" : "_PagesBuiltOnView");
                         });

// A value a page built after the load saves in its own form (clamped, a reserved byte zeroed, bits it
// does not keep dropped): looking at the page asks nothing afterwards; an edit on it still asks.
struct LaterPageCase {
    const char* name;
    int page;
    void (*patch)(ADData&);
    void (*edit)(CDlgMain&); // null: the case is only looked at
};

const LaterPageCase kLaterPageCases[] = {
    {"AnalogFlagsByte", 5, [](ADData& d) { d.analogChannels[0].flags |= 0x10; },
     [](CDlgMain& m) { m.m_pDlg05->m_edtName.SetWindowText("Edited"); }},
    {"DigitalIpSiteConnect", 4, [](ADData& d) { d.digitalChannels[0].ipSiteConnect = 0xFF; }, nullptr},
    {"ZoneReservedByte", 6, [](ADData& d) { d.zones[0].zero22 = 0xE6; }, nullptr},
    {"RoamRssiThreshold", 11,
     [](ADData& d) { d.roamList.items[0].rssiThreshold = static_cast<std::int16_t>(-1); }, nullptr},
    {"LongPressTime", 14, [](ADData& d) { d.extraSetting.longPressTime = 0xFF; }, nullptr},
};

TEST_F(UnsavedTest, APageBuiltAfterTheLoadRewritesNoEditOfItsOwn) {
    const std::vector<unsigned char> chinese = ReadFile(m_dir + "DefaultChinese.bin");
    ASSERT_EQ(chinese.size(), sizeof(ADData));
    for (const LaterPageCase& c : kLaterPageCases) {
        SCOPED_TRACE(c.name);
        const auto image = std::make_unique<ADData>();
        std::memcpy(static_cast<void*>(image.get()), chinese.data(), sizeof(ADData));
        c.patch(*image);
        const std::string file = m_dir + c.name + ".bin";
        WriteFile(file, ImageBytes(*image));
        for (bool edit : {false, true}) {
            if (edit && !c.edit)
                continue;
            SCOPED_TRACE(edit ? "edited" : "looked at");
            StartMainWindow();
            ASSERT_EQ(m_view->BuiltPageAt(c.page), nullptr);
            Open(file);
            m_view->ShowPage(c.page);
            if (edit)
                c.edit(*m_view);
            m_view->ShowPage(1);
            m_boxes.clear();
            m_boxAnswers.push_back(plat::IDCANCEL);
            m_frame->OnCommand(res::ID_FILE_NEW);
            EXPECT_EQ(Questions(), edit ? 1 : 0);
            EXPECT_EQ(m_view->ConfigFilePath(), edit ? file : "");
            DestroyMainWindow();
        }
    }
}

// ---- the question's texts -------------------------------------------------------------------------

TEST_F(UnsavedTest, TheQuestionSpeaksTheInterfaceLanguage) {
    StartMainWindow();
    m_frame->OnCommand(res::ID_LANGUAGE_SWITCH); // nothing edited: no question
    ASSERT_TRUE(m_boxes.empty());
    ASSERT_EQ(theApp.m_strLanguageType, "1");
    TypeDeviceName();
    m_boxAnswers.push_back(plat::IDCANCEL);
    m_frame->OnCommand(res::ID_FILE_NEW);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "The configuration has been changed. Do you want to save it?");
    EXPECT_EQ(m_boxes[0].caption, "radio account writing tools");
    EXPECT_EQ(m_boxes[0].flags, kQuestionFlags);
}

// ---- what counts as an edit -----------------------------------------------------------------------

TEST_F(UnsavedTest, AnEditTypedBackOrOnlyLookedAtIsNoEdit) {
    StartMainWindow();
    const std::string original = DeviceNameShown();
    TypeDeviceName();
    TypeDeviceName(original.c_str());
    // Every page looked at without changing anything: leaving it stores what it shows.
    for (int index : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 1})
        m_view->ShowPage(index);
    m_frame->OnCommand(res::ID_APP_EXIT);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_frame->isVisible());
}

// Asking looks at what the pages hold as a save would: the edit must still be there for the save
// that follows, however often the question was asked and cancelled.
TEST_F(UnsavedTest, AnEditAskedAboutAndKeptIsSavedAfterwards) {
    StartMainWindow();
    TypeDeviceName();
    for (int i = 0; i < 2; ++i) {
        m_boxAnswers.push_back(plat::IDCANCEL);
        m_frame->OnCommand(res::ID_FILE_NEW);
    }
    EXPECT_EQ(Questions(), 2);
    EXPECT_EQ(DeviceNameShown(), "Shop 7");
    Answer(m_dir + "kept.bin");
    m_frame->OnCommand(res::ID_FILE_SAVE);
    EXPECT_EQ(DeviceNameIn(m_dir + "kept.bin"), "Shop 7");
    m_boxes.clear();
    m_frame->OnCommand(res::ID_APP_EXIT);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(UnsavedTest, AnEditStoredByLeavingItsPageStillCounts) {
    StartMainWindow();
    TypeDeviceName();
    m_view->ShowPage(9); // the system page is left: the name is in the image now
    m_boxAnswers.push_back(plat::IDCANCEL);
    m_frame->close();
    EXPECT_EQ(Questions(), 1);
    EXPECT_TRUE(m_frame->isVisible());
}

// What every save writes anew whatever the pages hold (the header, the digital head's tag, the time of
// the save) is no edit: a file that differs from a save only there, and time passing, ask nothing.
TEST_F(UnsavedTest, WhatEverySaveStampsIsNoEdit) {
    plat::ManualClock clock(2024, 5, 17, 9, 0, 0);
    plat::ScopedClock scoped(&clock);
    StartMainWindow();
    Answer(m_dir + "stamped.bin");
    m_frame->OnCommand(res::ID_FILE_SAVE);
    ADData image{};
    const std::vector<unsigned char> saved = ReadFile(m_dir + "stamped.bin");
    ASSERT_EQ(saved.size(), sizeof(ADData));
    std::memcpy(&image, saved.data(), sizeof(ADData));
    std::memset(&image.description, 0, sizeof image.description);
    image.digitalHead.tag = 0;
    WriteFile(m_dir + "unstamped.bin", ImageBytes(image));
    Answer(m_dir + "unstamped.bin");
    m_frame->OnCommand(res::ID_FILE_OPEN);
    ASSERT_EQ(ImageBytes(theApp.ADData), ImageBytes(image));

    clock.Advance(3'600'000);
    m_frame->OnCommand(res::ID_APP_EXIT);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_frame->isVisible());
}

// ---- where Yes saves ------------------------------------------------------------------------------

struct YesCase {
    const char* name;
    // Sets the scene after start: the file the configuration came from or went to, if any.
    void (*scene)(UnsavedTest&, const std::string& file);
    bool saveAs; // Yes shows the Save As dialog (no file of the user's)
};

const YesCase kYesCases[] = {
    {"AfterFileOpen",
     [](UnsavedTest& t, const std::string& file) {
         t.Answer(file);
         t.Frame().OnCommand(res::ID_FILE_OPEN);
     },
     false},
    {"AfterFileSave",
     [](UnsavedTest& t, const std::string& file) {
         t.TypeDeviceName("Saved once");
         t.Answer(file);
         t.Frame().OnCommand(res::ID_FILE_SAVE);
     },
     false},
    {"AfterOpenThenFileNew",
     [](UnsavedTest& t, const std::string& file) {
         t.Answer(file);
         t.Frame().OnCommand(res::ID_FILE_OPEN);
         t.Frame().OnCommand(res::ID_FILE_NEW);
     },
     true},
    {"AfterOpenThenLanguageSwitch",
     [](UnsavedTest& t, const std::string& file) {
         t.Answer(file);
         t.Frame().OnCommand(res::ID_FILE_OPEN);
         t.Frame().OnCommand(res::ID_LANGUAGE_SWITCH);
     },
     true},
};

TEST_F(UnsavedTest, YesSavesToTheFileTheConfigurationCameFromOrWentTo) {
    for (const YesCase& c : kYesCases) {
        SCOPED_TRACE(c.name);
        theApp.m_strLanguageType = "0";
        theApp.m_strTitleName = A(kTitleChinese);
        StartMainWindow();
        const std::string file = m_dir + c.name + ".bin";
        WriteFile(file, ReadFile(m_dir + "DefaultChinese.bin"));
        c.scene(*this, file);
        ASSERT_TRUE(m_boxes.empty());
        m_fileRequests.clear();

        TypeDeviceName();
        m_boxAnswers.push_back(plat::IDYES);
        Answer(m_dir + "elsewhere.bin");
        m_frame->OnCommand(res::ID_APP_EXIT);
        EXPECT_EQ(Questions(), 1);
        EXPECT_FALSE(m_frame->isVisible());
        EXPECT_EQ(SaveAsShown(), c.saveAs);
        EXPECT_EQ(DeviceNameIn(c.saveAs ? m_dir + "elsewhere.bin" : file), "Shop 7");
        m_boxes.clear();
        m_fileRequests.clear();
        m_fileAnswers.clear();
        std::remove((m_dir + "elsewhere.bin").c_str());
    }
}

TEST_F(UnsavedTest, AFailedSaveToTheKnownFileKeepsEverything) {
    StartMainWindow();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir + "gone")));
    WriteFile(m_dir + "gone/radio.bin", ReadFile(m_dir + "DefaultChinese.bin"));
    Answer(m_dir + "gone/radio.bin");
    m_frame->OnCommand(res::ID_FILE_OPEN);
    ASSERT_TRUE(QDir(QString::fromStdString(m_dir + "gone")).removeRecursively());

    TypeDeviceName();
    m_boxAnswers.push_back(plat::IDYES);
    m_frame->OnCommand(res::ID_APP_EXIT);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].flags, kQuestionFlags);
    EXPECT_EQ(m_boxes[1].text, A("创建文件 失败!"));
    EXPECT_FALSE(SaveAsShown()); // the known file is the target; its failure is not a reason to ask another
    EXPECT_TRUE(m_frame->isVisible());
    EXPECT_EQ(DeviceNameShown(), "Shop 7");
}

} // namespace
