// The digital channel page in both languages: list columns, captions, option lists and help texts.
#include "digital_fixture.h"

using namespace digitaltest;
using namespace plat;

namespace {

// Reads every header column and converts it from UTF-16 to ANSI, the same form the expected
// strings are built in.
std::vector<std::string> Headers(QTreeWidget* list) {
    std::vector<std::string> out;
    for (int c = 0; c < list->columnCount(); ++c)
        out.push_back(cp::Utf16ToAnsi(list->headerItem()->text(c).toStdU16String()));
    return out;
}

// Turns UTF-8 literals into ANSI through A(). Chinese expectations then compare byte for byte with
// what GetDlgItemText, Items and Headers return.
std::vector<std::string> AnsiList(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* t : utf8)
        out.push_back(A(t));
    return out;
}

// One page is loaded first in Chinese and then in English. This checks both the headers and that a
// second Load replaces the columns instead of adding to them.
TEST_F(DigitalPageTest, ColumnsInBothLanguages) {
    theApp.m_strLanguageType = "0";
    Load(BaseImage(1));
    auto* list = As<QTreeWidget>(page->m_listChannels);
    EXPECT_EQ(Headers(list), AnsiList({"序号", "信道名称", "接收频率(MHz)", "发射频率(MHz)", "色码",
                                       "发射权限", "时隙", "发起呼叫类型", "发射联系人", "接收组", "加密标志",
                                       "扫描/漫游列表", "发射功率", "IP互联", "双倍容量直通模式"}));
    // The widths are listed in column order and are the same in both languages, since they are
    // checked only here and restored after the English load.
    const int widths[] = {40, 80, 90, 90, 40, 60, 40, 80, 80, 50, 60, 80, 60, 50, 60};
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(page->m_listChannels.GetColumnWidth(c), widths[c]) << "column " << c;
    // Column 13 is the IP Site Connect column; row 0 of BaseImage(1) has it off.
    EXPECT_EQ(Cell(0, 13), A("不使能"));

    theApp.m_strLanguageType = "1";
    Load(BaseImage(1));
    EXPECT_EQ(list->columnCount(), 15); // the columns are rebuilt, not added to
    EXPECT_EQ(Headers(list),
              (std::vector<std::string>{"No.", "Channel Name", "RX Freq(MHz)", "TX Freq(MHz)", "Color code",
                                        "TX Admit", "Slot", "Call type", "call contact name", "RX group",
                                        "Encrypt key", "Scan/Roam list", "TX Power", "IP Site Connect",
                                        "Dual Capacity Direct Mode"}));
    EXPECT_EQ(Cell(0, 13), "Disable");
    // A column the user widened is back at its width the next time the page is shown.
    page->m_listChannels.SetColumnWidth(1, 200);
    Load(BaseImage(1));
    EXPECT_EQ(page->m_listChannels.GetColumnWidth(1), widths[1]);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(page->m_listChannels.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(page->m_listChannels.GetExtendedStyle() & LVS_EX_GRIDLINES);
}

// Each entry holds one language code with every text the page should show for it. The captions
// vector must have one entry per id in the test's ids array, in the same order.
struct LanguageCase {
    const char* code;
    std::vector<std::string> captions; // buttons, then labels, then check boxes
    std::vector<std::string> txAdmit, callType, encrypt, txPower, scanRoam;
    std::string allCall;
};

// Lets gtest name a failing case by its language code instead of dumping the struct's bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << "language " << c.code;
}

// Combines the page fixture with a LanguageCase parameter.
class Captions : public DigitalPageTest, public ::testing::WithParamInterface<LanguageCase> {};

// Captions and most lists are English for "1" and Chinese otherwise; TX admit, call type, the first
// encrypt item and "None" are Chinese for "0" only.
TEST_P(Captions, FollowTheLanguageCode) {
    const LanguageCase& c = GetParam();
    theApp.m_strLanguageType = c.code;
    Load(BaseImage(1));
    // The order here (buttons, then labels, then check boxes) must match LanguageCase::captions
    // index for index.
    const int ids[] = {IDC_BUTTON_ADD,        IDC_BUTTON_DELETE,         IDC_BUTTON_DELETE_ALL,
                       IDC_STATIC_NAME,       IDC_STATIC_RX_FREQ,        IDC_STATIC_TX_FREQ,
                       IDC_STATIC_COLOR_CODE, IDC_STATIC_TX_ADMIT,       IDC_STATIC_SLOT,
                       IDC_STATIC_CALL_TYPE,  IDC_STATIC_GROUP_CONTACT,  IDC_STATIC_PRIVATE_CONTACT,
                       IDC_STATIC_RX_GROUP,   IDC_STATIC_ENCRYPT,        IDC_STATIC_SCAN_ROAM,
                       IDC_STATIC_TX_POWER,   IDC_CHECK_IP_SITE_CONNECT, IDC_CHECK_DUAL_CAPACITY};
    // ASSERT rather than EXPECT: if the sizes differed, the loop below would read past the end of
    // captions.
    ASSERT_EQ(std::size(ids), c.captions.size());
    for (std::size_t i = 0; i < std::size(ids); ++i)
        EXPECT_EQ(page->GetDlgItemText(ids[i]), c.captions[i]) << "control " << ids[i];
    // The colour code list holds 0 to 15 in every language, so it has 16 items and ends with "15".
    EXPECT_EQ(Items(page->m_cmbColorCode).size(), 16u);
    EXPECT_EQ(Items(page->m_cmbColorCode).back(), "15");
    EXPECT_EQ(Items(page->m_cmbSlot), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Items(page->m_cmbTxAdmit), c.txAdmit);
    EXPECT_EQ(Items(page->m_cmbCallType), c.callType);
    EXPECT_EQ(Items(page->m_cmbEncrypt), c.encrypt);
    EXPECT_EQ(Items(page->m_cmbTxPower), c.txPower);
    EXPECT_EQ(Items(page->m_cmbScanRoamList), c.scanRoam);
    // Only the first group contact item, the all-call entry, changes with the language; the other
    // items are names from the image.
    EXPECT_EQ(Items(page->m_cmbGroupContact).front(), c.allCall);
}

// These captions are used by code "1" only.
const std::vector<std::string> kEnglishCaptions = {"add",
                                                   "delete",
                                                   "delete all",
                                                   "Channel Name",
                                                   "RX Freq(MHz)",
                                                   "TX Freq(MHz)",
                                                   "Color code",
                                                   "TX Admit",
                                                   "Slot",
                                                   "Call type",
                                                   "Group call contact name",
                                                   "Private call contact name",
                                                   "RX group",
                                                   "Encrypt key",
                                                   "Scan/Roam list",
                                                   "TX Power",
                                                   "IP Site Connect",
                                                   "Dual Capacity Direct Mode"};
// These captions are shared by code "0" and every other code, here "2".
const std::vector<std::string> kChineseCaptions =
    AnsiList({"新增", "删除", "全部删除", "信道名称", "接收频率(MHz)", "发射频率(MHz)", "色码", "发射权限",
              "时隙", "发起呼叫类型", "发射组呼联系人", "发射个呼联系人", "接收组", "加密标志",
              "扫描/漫游列表", "发射功率", "IP互联", "双倍容量直通模式"});
const std::vector<std::string> kEncryptEnglishKeys = {
    "Encrypted data 1", "Encrypted data 2", "Encrypted data 3", "Encrypted data 4", "Encrypted data 5"};

// Takes head by value, so the caller's vector is left unchanged. For example, With({"None"}, five
// keys) gives six items, "None" first.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Three cases. "1" is all English. "0" is all Chinese. "2" has Chinese captions, colour-code-free
// power and encrypt keys, but English TX admit, call type, "None" entries and all call list as
// noted. For every code, the scan/roam items after the first are the same.
INSTANTIATE_TEST_SUITE_P(
    Languages, Captions,
    ::testing::Values(
        LanguageCase{"1",
                     kEnglishCaptions,
                     {"Always Allow", "Channel Free", "Color Code Free"},
                     {"Group call", "Private call"},
                     With({"None"}, kEncryptEnglishKeys),
                     {"Low", "High"},
                     {"None", "Digital scan", "Roam A", "Roam list 2", "Roam list 3", "Roam list 4"},
                     "All call"},
        LanguageCase{
            "0", kChineseCaptions, AnsiList({"总是允许", "信道空闲", "色码空闲"}), AnsiList({"组呼", "个呼"}),
            AnsiList({"不加密", "加密数据1", "加密数据2", "加密数据3", "加密数据4", "加密数据5"}),
            AnsiList({"低", "高"}),
            With(AnsiList({"无"}), {"Digital scan", "Roam A", "Roam list 2", "Roam list 3", "Roam list 4"}),
            A("全呼")},
        // Other codes: Chinese captions, but the lists marked for "0" only in English.
        LanguageCase{
            "2",
            kChineseCaptions,
            {"Always Allow", "Channel Free", "Color Code Free"},
            {"Group call", "Private call"},
            With({"None"}, AnsiList({"加密数据1", "加密数据2", "加密数据3", "加密数据4", "加密数据5"})),
            AnsiList({"低", "高"}),
            {"None", "Digital scan", "Roam A", "Roam list 2", "Roam list 3", "Roam list 4"},
            A("全呼")}));

// One control with its expected help title and first line in each language.
struct HelpCase {
    int id;
    bool focus; // an edit taking the focus, else a list dropping down
    const char* zhTitle;
    const char* enTitle;
    const char* zhLine;
    const char* enLine;
};

// Each list that drops down and each frequency field that takes the focus shows its help text.
TEST_F(DigitalPageTest, HelpTexts) {
    // Each frequency edit shows its help when it takes the focus, and each listed combo when it
    // drops down. The Chinese slot line is the only entry whose text differs in meaning from its
    // English line.
    const HelpCase cases[] = {
        {IDC_EDIT_RX_FREQ, true, "接收频率", "RX frequency", "请输入接收频率",
         "Please input the RX frequency"},
        {IDC_EDIT_TX_FREQ, true, "发射频率", "TX frequency", "请输入发射频率",
         "Please input the TX frequency"},
        {IDC_COMBO_COLOR_CODE, false, "色码", "Color code", "请选择色码", "Please select Color code"},
        {IDC_COMBO_TX_ADMIT, false, "发射权限", "TX Admit", "请选择发射权限", "Please select TX Admit"},
        {IDC_COMBO_SLOT, false, "发射时隙号", "Slot", "仅收发异频可配置，时隙号0， 1，2三个值",
         "Please select Slot"},
        {IDC_COMBO_CALL_TYPE, false, "发起呼叫类型", "Call type", "请选择发起呼叫类型",
         "Please select Call type"},
        {IDC_COMBO_GROUP_CONTACT, false, "组呼联系人", "Group call contacts", "请选择组呼联系人",
         "Please select Group call contacts"},
        {IDC_COMBO_PRIVATE_CONTACT, false, "个呼联系人", "Private call contacts", "请选择个呼联系人",
         "Please select Private call contacts"},
        {IDC_COMBO_RX_GROUP, false, "接收组", "Rx group", "请选择接收组", "Please select Rx group"},
        {IDC_COMBO_ENCRYPT, false, "加密标志", "Encrypt key", "请选择加密标志", "Please select Encrypt key"},
        {IDC_COMBO_TX_POWER, false, "发射功率", "TX power", "请选择发射功率", "Please select TX power"},
    };
    // The page is loaded once and not reloaded between the two passes, so the help text must
    // follow the language code at the moment of the event.
    Load(BaseImage(1));
    Activate();
    for (const char* code : {"1", "0"}) {
        theApp.m_strLanguageType = code;
        const bool english = std::string(code) == "1";
        for (const HelpCase& c : cases) {
            SCOPED_TRACE(c.id);
            main.help.clear();
            if (c.focus) {
                // Clicking the name field first makes sure the frequency field takes the focus
                // freshly, even if it held it already.
                QTest::mouseClick(Line(IDC_EDIT_NAME), Qt::LeftButton);
                QTest::mouseClick(Widget(c.id), Qt::LeftButton);
            } else {
                auto* box = qobject_cast<QComboBox*>(Widget(c.id));
                // Some lists are disabled by the page's state, such as the contact list that the
                // call type does not use. Enabling the box lets its popup open.
                box->setEnabled(true);
                box->showPopup();
                box->hidePopup();
            }
            // Each event must record exactly one help entry, since help was cleared just before
            // it.
            ASSERT_EQ(main.help.size(), 1u);
            // English texts compare as written; Chinese ones are compared after conversion to
            // ANSI.
            EXPECT_EQ(main.help[0].title, english ? std::string(c.enTitle) : A(c.zhTitle));
            EXPECT_EQ(main.help[0].line1, english ? std::string(c.enLine) : A(c.zhLine));
        }
    }
    // The name field and the scan/roam list show none.
    main.help.clear();
    // In the second pass the name click, the scan/roam popup and the language code "0" must all
    // add nothing.
    QTest::mouseClick(Line(IDC_EDIT_NAME), Qt::LeftButton);
    auto* scanRoam = qobject_cast<QComboBox*>(Widget(IDC_COMBO_SCAN_ROAM));
    scanRoam->showPopup();
    scanRoam->hidePopup();
    EXPECT_TRUE(main.help.empty());

    // Without a main form the focus is still noted.
    page->m_pMainDlg = nullptr;
    // With m_pMainDlg null there is nowhere to show help, yet the focus still sets m_nFreqFocus: 1
    // for the TX field, where the RX field gives 0.
    QTest::mouseClick(Line(IDC_EDIT_TX_FREQ), Qt::LeftButton);
    EXPECT_EQ(page->m_nFreqFocus, 1);
}

} // namespace
