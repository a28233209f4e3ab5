// Names through the main form as the user types them: a zone or Rx group name cannot be emptied while
// a later one is named (whatever command reads the page), a name edit takes only what GBK can hold,
// and the question before edits are lost first gives the field with the focus its leave check.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "image/Codecs.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg03.h"
#include "platform/QtText.h"
#include "res/Menus.h"
#include "res/dialogs/MainDialogs.h"
#include "tests/support/PageTestHelpers.h"
#include "tests/support/UserAtTheBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <utility>

using namespace maintest;
using plat::FileDialogResult;
using testsupport::TypeText;
using testsupport::UserAtTheBoxes;

namespace {

constexpr unsigned kQuestionFlags = plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION;
constexpr int kRxPage = 3, kDigitalPage = 4, kAnalogPage = 5, kZonePage = 6, kScanPage = 10, kRoamPage = 11;

// The image a file holds, with the save's own stamp (its time) taken from `like`, so two saves of one
// configuration compare equal.
std::unique_ptr<ADData> ImageIn(const std::string& path, const ADData* like = nullptr) {
    const std::vector<unsigned char> bytes = ReadFile(path);
    auto image = std::make_unique<ADData>();
    EXPECT_EQ(bytes.size(), sizeof(ADData)) << path;
    if (bytes.size() == sizeof(ADData))
        std::memcpy(image.get(), bytes.data(), sizeof(ADData));
    if (like) {
        ADSysUserSet& s = image->sysUserSet;
        const ADSysUserSet& l = like->sysUserSet;
        s.saveYear = l.saveYear;
        s.saveMonth = l.saveMonth;
        s.saveDay = l.saveDay;
        s.saveHour = l.saveHour;
        s.saveMinute = l.saveMinute;
        s.saveSecond = l.saveSecond;
        s.saveWeekday = l.saveWeekday;
    }
    return image;
}

// A click on row `row` of a channel page's list.
void ClickListRow(plat::CListCtrl& list, int row) {
    auto* tree = qobject_cast<QTreeWidget*>(list.widget());
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->topLevelItem(row), nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(tree->topLevelItem(row)).center());
}

// The offset of the first byte where two images differ; -1 when they are the same.
long FirstDifference(const ADData& a, const ADData& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof(ADData); ++i) {
        if (pa[i] != pb[i])
            return static_cast<long>(i);
    }
    return -1;
}

class NamesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartActiveMainWindow();
        QGuiApplication::clipboard()->clear();
    }

    // A configuration of three named zones and three named Rx groups (zone 2's name holding a
    // character GBK lacks, stored as its UTF-8 bytes) and two named scan and roam lists, opened from a
    // file and saved at once by the program to "before.bin", which stays open: what every case
    // compares with.
    void OpenThreeOfEach() {
        ADData image = theApp.ADData;
        const char* zones[] = {"North", "South\xC4\x9F", "East"};
        const char* groups[] = {"Team A", "Team B", "Team C"};
        for (int k = 0; k < 3; ++k) {
            std::memset(image.zones[k].name, 0, sizeof image.zones[k].name);
            std::memcpy(image.zones[k].name, zones[k], std::strlen(zones[k]));
            StoreName(image.rcvGroups[k].name, groups[k]);
        }
        StoreName(image.scan.lists[0].name, "Scan A");
        StoreName(image.scan.lists[1].name, "Scan B");
        StoreName(image.roamList.items[0].name, "Roam A");
        StoreName(image.roamList.items[1].name, "Roam B");
        image.zoneHead.zoneCount = 3;
        image.rcvGroupHead.groupsInUse = 3;
        WriteFile(m_dir + "three.bin", ImageBytes(image));
        Open("three.bin");
        Save("before.bin");
        Open("before.bin");
        m_boxes.clear();
        m_fileRequests.clear();
    }
    void Open(const char* name) {
        m_fileAnswers.push_back(FileDialogResult{true, m_dir + name});
        m_frame->OnCommand(res::ID_FILE_OPEN);
        ASSERT_EQ(m_view->ConfigFilePath(), m_dir + name);
    }
    void Save(const char* name) {
        m_fileAnswers.push_back(FileDialogResult{true, m_dir + name});
        m_frame->OnCommand(res::ID_FILE_SAVE);
        ASSERT_EQ(ReadFile(m_dir + name).size(), sizeof(ADData)) << name;
    }
    // Saves what the window holds to "after.bin" and opens that file again: its image, with the save
    // time of "before.bin".
    std::unique_ptr<ADData> SaveAndReopen() {
        const auto before = ImageIn(m_dir + "before.bin");
        Save("after.bin");
        Open("after.bin");
        return ImageIn(m_dir + "after.bin", before.get());
    }
    void ExpectSavedAsBefore() {
        const auto before = ImageIn(m_dir + "before.bin");
        const auto after = SaveAndReopen();
        EXPECT_EQ(FirstDifference(*after, *before), -1);
    }

    static QLineEdit* Line(plat::CEdit& edit) { return qobject_cast<QLineEdit*>(edit.widget()); }
    // The user clicks into an edit, selects its text and types over it (an empty text deletes it).
    static void TypeOver(plat::CEdit& edit, const QString& text) {
        QLineEdit* line = Line(edit);
        ASSERT_NE(line, nullptr);
        QTest::mouseClick(line, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), line);
        line->selectAll();
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            TypeText(line, text);
    }
    // A key the user presses where the focus is.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    // The tree takes the focus and the user double-clicks the item of page `index`.
    void DoubleClickTree(int index) {
        m_view->m_treeCtrl.SetFocus();
        m_view->m_treeCtrl.SelectItem(m_view->m_vecTreeItems.at(index));
        plat::NMHDR hdr;
        hdr.idFrom = res::dlg315::IDC_TREE_MAIN;
        hdr.code = plat::NM_DBLCLK;
        m_view->OnNotify(res::dlg315::IDC_TREE_MAIN, plat::NM_DBLCLK, &hdr);
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const plat::MessageBoxCall& box : m_boxes)
            texts.push_back(box.flags == kQuestionFlags ? "<question>" : box.text);
        return texts;
    }

public:
    // Commands that read the page with the focus still in a field. Those that load or close stop at a
    // refusal of the field's check; the others go on with the value put back.
    void RunTab() { Press(Qt::Key_Tab); }
    void RunOtherPage() { DoubleClickTree(1); }
    void RunSave() {
        m_fileAnswers.push_back(FileDialogResult{true, m_dir + "after.bin"});
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    void RunOpen() {
        m_fileAnswers.push_back(FileDialogResult{true, m_dir + "DefaultEnglish.bin"});
        Press(Qt::Key_O, Qt::ControlModifier);
    }
    void RunNew() { m_frame->OnCommand(res::ID_FILE_NEW); }
    void RunLanguage() { m_frame->OnCommand(res::ID_LANGUAGE_SWITCH); }
    void RunClose() { m_frame->close(); }
    // Nothing was loaded or closed: the window, its language and the user's file are as they were.
    bool StillOpen() const {
        const std::string& file = m_view->ConfigFilePath();
        return m_frame->isVisible() && theApp.m_strLanguageType == "0" &&
               (file == m_dir + "before.bin" || file == m_dir + "after.bin");
    }
};

// The name of a case of two tables combined: "<first's name>_<second's name>".
struct PairName {
    template <class Info> std::string operator()(const Info& info) const {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    }
};

struct CommandCase {
    const char* name;
    void (NamesTest::*run)();
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

// ---- a front name cannot be emptied while a later one is named ------------------------------------

class FrontNameTest : public NamesTest {};

struct FrontNamePage {
    const char* name;
    int page;
    std::function<plat::CEdit&(CDlgMain&, int)> edit;
    const char* message;
};

void PrintTo(const FrontNamePage& p, std::ostream* os) {
    *os << p.name;
}

const FrontNamePage kFrontNamePages[] = {
    {"Zones", kZonePage, [](CDlgMain& m, int k) -> plat::CEdit& { return m.m_pDlg06->m_edtName[k]; },
     "前面的区域名称不能为空！"},
    {"RxGroups", kRxPage, [](CDlgMain& m, int k) -> plat::CEdit& { return m.m_pDlg03->m_editName[k]; },
     "前面的接收组不能为空！"},
};

const CommandCase kFrontNameCommands[] = {
    {"LeaveWithTab", &NamesTest::RunTab},  {"OtherPage", &NamesTest::RunOtherPage},
    {"FileSave", &NamesTest::RunSave},     {"FileOpen", &NamesTest::RunOpen},
    {"FileNew", &NamesTest::RunNew},       {"LanguageSwitch", &NamesTest::RunLanguage},
    {"CloseWindow", &NamesTest::RunClose},
};

class FrontNameCommandTest : public FrontNameTest,
                             public ::testing::WithParamInterface<std::tuple<FrontNamePage, CommandCase>> {};

TEST_P(FrontNameCommandTest, EmptyingAFrontNameGivesTheOrderMessageAndPutsItBack) {
    const auto& [page, command] = GetParam();
    OpenThreeOfEach();
    for (int front : {0, 1}) { // the first name, then a middle one
        SCOPED_TRACE(front);
        Open("before.bin");
        m_view->ShowPage(page.page);
        plat::CEdit& edit = page.edit(*m_view, front);
        const std::string name = edit.GetWindowText();
        ASSERT_FALSE(name.empty());
        m_boxes.clear();
        m_fileRequests.clear();
        TypeOver(edit, "");

        (this->*command.run)();
        m_fileAnswers.clear(); // an Open dialog the refusal kept from showing

        EXPECT_EQ(BoxTexts(), std::vector<std::string>{A(page.message)});
        EXPECT_EQ(page.edit(*m_view, front).GetWindowText(), name);
        EXPECT_TRUE(StillOpen());
        ExpectSavedAsBefore();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, FrontNameCommandTest,
                         ::testing::Combine(::testing::ValuesIn(kFrontNamePages),
                                            ::testing::ValuesIn(kFrontNameCommands)),
                         PairName());

TEST_F(FrontNameTest, TheLastNamedZoneOrRxGroupMayStillBeEmptied) {
    OpenThreeOfEach();
    for (const FrontNamePage& page : kFrontNamePages) {
        SCOPED_TRACE(page.name);
        m_view->ShowPage(page.page);
        TypeOver(page.edit(*m_view, 2), "");
        Press(Qt::Key_Tab);
        TypeOver(page.edit(*m_view, 1), "");
        Press(Qt::Key_Tab);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(page.edit(*m_view, 1).GetWindowText(), "");
    }
    const auto saved = SaveAndReopen();
    EXPECT_EQ(saved->zoneHead.zoneCount, 1);
    EXPECT_EQ(saved->rcvGroupHead.groupsInUse, 1);
    EXPECT_EQ(m_view->m_pDlg06->m_edtName[0].GetWindowText(), "North");
    EXPECT_EQ(m_view->m_pDlg03->m_editName[0].GetWindowText(), "Team A");
}

// ---- a name edit takes only what GBK can hold ----------------------------------------------------

enum class Input { Typed, Pasted, InputMethod };

struct InputCase {
    const char* name;
    Input input;
    const char* expected; // what the edit shows of "Zğx"
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class GbkNameTest : public NamesTest, public ::testing::WithParamInterface<InputCase> {
protected:
    void Enter(plat::CEdit& edit, const QString& text) {
        QLineEdit* line = Line(edit);
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        switch (GetParam().input) {
        case Input::Typed:
            TypeText(line, text);
            break;
        case Input::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            break;
        case Input::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(line, &commit);
            break;
        }
        }
    }
};

// Typing drops the character GBK lacks and goes on; a paste or an input method's text stops before
// it, as a paste past the limit stops at what fits.
const InputCase kInputs[] = {
    {"Typed", Input::Typed, "Zx"},
    {"Pasted", Input::Pasted, "Z"},
    {"InputMethod", Input::InputMethod, "Z"},
};

TEST_P(GbkNameTest, ANameEditTakesOnlyWhatGbkHolds) {
    OpenThreeOfEach();
    const QString text = QString::fromUtf8("Z\xC4\x9Fx");
    const std::string expected = GetParam().expected;

    m_view->ShowPage(kZonePage);
    Enter(m_view->m_pDlg06->m_edtName[0], text);
    EXPECT_EQ(m_view->m_pDlg06->m_edtName[0].GetWindowText(), expected);
    m_view->ShowPage(kRxPage);
    Enter(m_view->m_pDlg03->m_editName[0], text);
    EXPECT_EQ(m_view->m_pDlg03->m_editName[0].GetWindowText(), expected);
    m_view->ShowPage(kAnalogPage);
    Enter(m_view->m_pDlg05->m_edtName, text);
    EXPECT_EQ(m_view->m_pDlg05->m_edtName.GetWindowText(), expected);
    m_view->ShowPage(1);
    Enter(m_view->m_pDlg01->m_edtDeviceName, text);
    EXPECT_EQ(m_view->m_pDlg01->m_edtDeviceName.GetWindowText(), expected);
    // A character GBK holds is taken on every path.
    m_view->ShowPage(kScanPage);
    Enter(m_view->m_pDlg10->m_edtName[0], QString::fromUtf8("扫描"));
    EXPECT_EQ(m_view->m_pDlg10->m_edtName[0].GetWindowText(), A("扫描"));

    // What the file holds is what the edits showed; zone 2's stored name, whose character GBK lacks
    // shows as '?', keeps its bytes.
    const auto before = ImageIn(m_dir + "before.bin");
    const auto saved = SaveAndReopen();
    EXPECT_EQ(ReadName(saved->zones[0].name), expected);
    EXPECT_EQ(ReadName(saved->rcvGroups[0].name), expected);
    EXPECT_EQ(ReadName(saved->analogChannels[0].name), expected);
    EXPECT_EQ(
        std::string(reinterpret_cast<const char*>(saved->sysUserSet.deviceName),
                    strnlen(reinterpret_cast<const char*>(saved->sysUserSet.deviceName), kDeviceNameBytes)),
        expected);
    EXPECT_EQ(std::memcmp(saved->zones[1].name, before->zones[1].name, sizeof saved->zones[1].name), 0);
    EXPECT_EQ(std::memcmp(saved->zones[1].name, "South\xC4\x9F", 8), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryInput, GbkNameTest, ::testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the question before edits are lost checks the field first -----------------------------------

struct FieldCase {
    const char* name;
    int page;
    // Makes the edit the user types into ready (a row chosen) and returns it, with the text to type.
    std::function<plat::CEdit&(CDlgMain&, std::string& text)> prepare;
    const char* message;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

// Channel 1's name, to be typed into channel 2's (the row chosen), on a channel page.
template <class Page> plat::CEdit& SecondChannel(Page& page, std::string& text) {
    text = page.m_listChannels.GetItemText(0, 1);
    return page.m_edtName;
}

class FocusedFieldTest : public NamesTest,
                         public ::testing::WithParamInterface<std::tuple<FieldCase, CommandCase>> {};

const FieldCase kFields[] = {
    {"AnalogChannelName", kAnalogPage,
     [](CDlgMain& m, std::string& text) -> plat::CEdit& {
         ClickListRow(m.m_pDlg05->m_listChannels, 1);
         return SecondChannel(*m.m_pDlg05, text);
     },
     "信道名称不能重复!"},
    {"DigitalChannelName", kDigitalPage,
     [](CDlgMain& m, std::string& text) -> plat::CEdit& {
         ClickListRow(m.m_pDlg04->m_listChannels, 1);
         return SecondChannel(*m.m_pDlg04, text);
     },
     "信道名称不能重复!"},
    {"ScanListName", kScanPage,
     [](CDlgMain& m, std::string& text) -> plat::CEdit& {
         text = m.m_pDlg10->m_edtName[0].GetWindowText();
         return m.m_pDlg10->m_edtName[1];
     },
     "名称不能重复!"},
    {"RoamListName", kRoamPage,
     [](CDlgMain& m, std::string& text) -> plat::CEdit& {
         text = m.m_pDlg11->m_edtName[0].GetWindowText();
         return m.m_pDlg11->m_edtName[1];
     },
     "名称不能重复!"},
    {"ZoneName", kZonePage,
     [](CDlgMain& m, std::string& text) -> plat::CEdit& {
         text.clear();
         return m.m_pDlg06->m_edtName[0];
     },
     "前面的区域名称不能为空！"},
    {"RxGroupName", kRxPage,
     [](CDlgMain& m, std::string& text) -> plat::CEdit& {
         text.clear();
         return m.m_pDlg03->m_editName[0];
     },
     "前面的接收组不能为空！"},
};

// The commands that throw the configuration away, and so first ask about edits not saved yet.
const CommandCase kCommandsThatLoadOrClose[] = {
    {"FileOpen", &NamesTest::RunOpen},
    {"FileNew", &NamesTest::RunNew},
    {"LanguageSwitch", &NamesTest::RunLanguage},
    {"CloseWindow", &NamesTest::RunClose},
};

TEST_P(FocusedFieldTest, ARefusedNameEndsTheCommandWithTheFocusBackInTheField) {
    const auto& [field, command] = GetParam();
    OpenThreeOfEach();
    m_view->ShowPage(field.page);
    std::string text;
    plat::CEdit& edit = field.prepare(*m_view, text);
    const std::string name = edit.GetWindowText();
    ASSERT_NE(name, text);
    TypeOver(edit, plat::AnsiToQString(text));
    ASSERT_EQ(edit.GetWindowText(), text);
    const QPointer<QWidget> line(edit.widget());
    std::vector<std::string> boxes;
    {
        UserAtTheBoxes user;
        (this->*command.run)();
        // The window has the focus again once the box has gone (at once offscreen, later on a desktop).
        static_cast<void>(QTest::qWaitFor(
            [&] { return !m_frame->isVisible() || (line && QApplication::focusWidget() == line); }, 5000));
        boxes = user.texts;
    }
    m_fileAnswers.clear(); // an Open dialog the refusal kept from showing

    // The field's own message alone: no question, no Open dialog, nothing loaded, the window open in
    // its language.
    EXPECT_EQ(boxes, std::vector<std::string>{A(field.message)});
    ASSERT_TRUE(StillOpen());
    EXPECT_TRUE(m_fileRequests.empty());
    EXPECT_EQ(m_view->ConfigFilePath(), m_dir + "before.bin");
    // The name is back and the user is still at it.
    EXPECT_EQ(edit.GetWindowText(), name);
    EXPECT_EQ(QApplication::focusWidget(), line);
    // Nothing the check refused reached the configuration.
    ExpectSavedAsBefore();
}

INSTANTIATE_TEST_SUITE_P(EveryNamePage, FocusedFieldTest,
                         ::testing::Combine(::testing::ValuesIn(kFields),
                                            ::testing::ValuesIn(kCommandsThatLoadOrClose)),
                         PairName());

TEST_F(NamesTest, AFieldItsCheckAcceptsIsStoredAndTheQuestionComesAsBefore) {
    OpenThreeOfEach();
    m_view->ShowPage(kAnalogPage);
    ClickListRow(m_view->m_pDlg05->m_listChannels, 1);
    TypeOver(m_view->m_pDlg05->m_edtName, "Depot");
    m_boxAnswers.push_back(plat::IDCANCEL);

    Press(Qt::Key_O, Qt::ControlModifier);

    // Asked about the name (the field's check took it), cancelled: the focus is where it was, and no
    // second check runs when it leaves.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"<question>"});
    EXPECT_EQ(QApplication::focusWidget(), m_view->m_pDlg05->m_edtName.widget());
    EXPECT_EQ(m_view->m_pDlg05->m_listChannels.GetItemText(1, 1), "Depot");
    const auto saved = SaveAndReopen();
    EXPECT_EQ(ReadName(saved->analogChannels[1].name), "Depot");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"<question>"});
}

} // namespace
