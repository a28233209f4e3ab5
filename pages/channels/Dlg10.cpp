/*
 * Runs the scan list page for four lists, whose name, stay time, talk-back check and member list
 * are found by list index through kIds. The page reads and writes theApp.ADData.scan. RefreshData
 * fills the controls and RefreshMembers refills the member rows, while SaveData writes names, stay
 * times and switches back and recounts the lists with members. A setup button passes its list
 * number to the channel picker through theApp.m_nChSelMode and refreshes only the member lists
 * after OK. Names go through list_names, as on the roam page, and m_kept holds talk-back bytes the
 * check box cannot show.
 */
#include "pages/channels/Dlg10.h"

#include "core/App.h"
#include "image/Codecs.h"
#include "pages/channels/DlgSetZoneCh.h"
#include "pages/channels/ListNames.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CRuntime.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ChannelListDialogs.h"

#include <array>
#include <string>

using namespace plat;
using namespace res::dlg325;
using settings_text::Pick;

namespace {

// Control ids of one scan list's group, labels, name and stay edits, talk-back box, setup button
// and member list.
struct ListIds {
    int group, nameLabel, name, stayLabel, stay, talkBack, setup, list;
};

constexpr ListIds kIds[CDlg10::kLists] = {
    {IDC_GROUP_SCAN1, IDC_STATIC_SCAN_NAME1, IDC_EDIT_SCAN_NAME1, IDC_STATIC_STAY_TIME1, IDC_EDIT_STAY_TIME1,
     IDC_CHECK_TALK_BACK1, IDC_BTN_SETUP_SCAN1, IDC_LIST_SCAN1},
    {IDC_GROUP_SCAN2, IDC_STATIC_SCAN_NAME2, IDC_EDIT_SCAN_NAME2, IDC_STATIC_STAY_TIME2, IDC_EDIT_STAY_TIME2,
     IDC_CHECK_TALK_BACK2, IDC_BTN_SETUP_SCAN2, IDC_LIST_SCAN2},
    {IDC_GROUP_SCAN3, IDC_STATIC_SCAN_NAME3, IDC_EDIT_SCAN_NAME3, IDC_STATIC_STAY_TIME3, IDC_EDIT_STAY_TIME3,
     IDC_CHECK_TALK_BACK3, IDC_BTN_SETUP_SCAN3, IDC_LIST_SCAN3},
    {IDC_GROUP_SCAN4, IDC_STATIC_SCAN_NAME4, IDC_EDIT_SCAN_NAME4, IDC_STATIC_STAY_TIME4, IDC_EDIT_STAY_TIME4,
     IDC_CHECK_TALK_BACK4, IDC_BTN_SETUP_SCAN4, IDC_LIST_SCAN4},
};

// Passed with the list index to list_names, which uses them for the name of a list that has none.
constexpr const char* kDefaultPrefix = "Scan list"; // the same in both languages
// This upper bound is checked when a stay time edit is left. LimitText(2) allows up to two typed
// characters.
constexpr int kStayTimeMax = 10;

} // namespace

CDlg10::CDlg10() : CDialog(res::ScanListPageTemplate()) {}

CDlg10::~CDlg10() = default;

// Only "1" counts as English; the empty-name message in OnBnClickedSetupScanChannel instead shows
// Chinese only for "0".
bool CDlg10::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

// The group boxes are bound as buttons so their titles can be set through the control.
void CDlg10::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < kLists; ++k) {
        DDX_Control(pDX, kIds[k].group, m_grpList[k]);
        DDX_Control(pDX, kIds[k].stay, m_edtStayTime[k]);
        DDX_Control(pDX, kIds[k].talkBack, m_chkTalkBack[k]);
        DDX_Control(pDX, kIds[k].list, m_list[k]);
        DDX_Control(pDX, kIds[k].name, m_edtName[k]);
    }
}

bool CDlg10::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int k = 0; k < kLists; ++k) {
        m_list[k].SetExtendedStyle(m_list[k].GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // Two characters allow values up to 10 and also text such as 99, which the leave check
        // then refuses.
        m_edtStayTime[k].LimitText(2);
        // No byte limit of its own, but a name never grows past what its field holds.
        m_edtName[k].SetTypingRule([](const std::string& ansi) { return NameFits(ansi, kChannelNameBytes); });
    }
    InitScanPage();
    return true;
}

// The member lists are emptied and their columns rebuilt; DeleteColumn(0) loops until it fails, so
// repeated calls never stack columns.
void CDlg10::InitScanPage() {
    const bool english = IsEnglish();
    for (int k = 0; k < kLists; ++k) {
        m_grpList[k].SetWindowText(Pick(english, "Scan list", "扫描列表") + " " + std::to_string(k + 1));
        SetDlgItemText(kIds[k].nameLabel, Pick(english, "Name", "名称"));
        SetDlgItemText(kIds[k].stayLabel, Pick(english, "Stay Time(s)", "停留时间（秒）"));
        m_chkTalkBack[k].SetWindowText(Pick(english, "Talk back", "扫描回呼"));
        SetDlgItemText(kIds[k].setup, Pick(english, "Setup scan channel", "配置扫描信道"));

        CListCtrl& list = m_list[k];
        list.DeleteAllItems();
        while (list.DeleteColumn(0)) {
        }
        list.InsertColumn(0, Pick(english, "No.", "序号"), LVCFMT_LEFT, 36);
        list.InsertColumn(1, Pick(english, "Type", "信道类型"), LVCFMT_LEFT, 60);
        list.InsertColumn(2, Pick(english, "Channel name", "信道名称"), LVCFMT_LEFT, 136);
    }
}

// Name, stay time and talk-back are filled only for -1; any other value refreshes the member lists
// alone.
void CDlg10::RefreshData(int nList) {
    const DBScan& scan = theApp.ADData.scan;
    if (nList == -1) {
        for (int k = 0; k < kLists; ++k) {
            const ADScanList& list = scan.lists[k];
            m_edtName[k].SetWindowText(list_names::ShownName(list.name, kDefaultPrefix, k));
            m_edtStayTime[k].SetWindowText(std::to_string(list.stayTime));
            m_chkTalkBack[k].SetCheck(list.talkBack != 0 ? BST_CHECKED : BST_UNCHECKED);
            // A byte above 1 shows as checked but is kept, so a save writes it back unchanged
            // until the box is clicked. A byte of 0 or 1 drops any kept value.
            if (list.talkBack > 1)
                m_kept.Keep(kIds[k].talkBack, list.talkBack);
            else
                m_kept.Forget(kIds[k].talkBack);
        }
    }
    RefreshMembers();
}

void CDlg10::RefreshMembers() {
    const ADData& data = theApp.ADData;
    const bool english = IsEnglish();
    for (int k = 0; k < kLists; ++k) {
        const ADScanList& stored = data.scan.lists[k];
        CListCtrl& list = m_list[k];
        list.DeleteAllItems();
        const int count = ClippedMemberCount(stored);
        for (int i = 0; i < count; ++i) {
            // Every stored member gets a row, so row numbers always equal member positions.
            const int row = list.InsertItem(i, std::to_string(i + 1));
            // A member that names no channel keeps its number with empty cells.
            const std::optional<ChannelRef> channel = CheckedScanMember(data, k, i);
            if (!channel)
                continue;
            list.SetItemText(row, 1, ChannelTypeText(channel->type, english));
            list.SetItemText(row, 2, ListedChannelName(data, *channel));
        }
    }
}

void CDlg10::SaveData() {
    DBScan& scan = theApp.ADData.scan;
    for (int k = 0; k < kLists; ++k) {
        ADScanList& list = scan.lists[k];
        // An empty edit is stored as the default name built from the prefix and index.
        list_names::StoreListName(list.name, m_edtName[k].GetWindowText(), kDefaultPrefix, k);
        const std::string stay = cp::Trim(m_edtStayTime[k].GetWindowText());
        // An empty edit stores 0; otherwise only the low byte of AtoL's value is kept. Example:
        // "7" stores 7.
        list.stayTime = stay.empty() ? 0 : static_cast<std::uint8_t>(plat::AtoL(stay) & 0xFF);
        list.talkBack = static_cast<std::uint8_t>(
            m_kept.Kept(kIds[k].talkBack).value_or(m_chkTalkBack[k].GetCheck() == BST_CHECKED ? 1 : 0));
    }
    // Lists with a nonzero memberCount are counted wherever they sit; example: members in lists 1
    // and 3 alone give 2.
    std::uint32_t withMembers = 0;
    for (const ADScanList& list : scan.lists)
        withMembers += list.memberCount != 0 ? 1 : 0;
    scan.listsWithMembers = withMembers;
}

void CDlg10::OnBnClickedSetupScanChannel(int list) {
    if (list < 0 || list >= kLists)
        return;
    if (cp::Trim(m_edtName[list].GetWindowText()).empty()) {
        MessageBox(widget(), Pick(theApp.m_strLanguageType != "0", "Scan list name cannot be empty !",
                                  "扫描列表名称不能为空！"));
        m_edtName[list].SetFocus();
        return;
    }
    // Lists are set up in order, by the image's memberCount. Example: setting up list 3 while list
    // 2 is empty shows the message and moves the focus to list 2's setup button.
    if (list > 0 && theApp.ADData.scan.lists[list - 1].memberCount == 0) {
        MessageBox(widget(), Pick(IsEnglish(), "Please configure the scanning channels in order !",
                                  "请按顺序配置扫描信道！"));
        if (CWnd* previous = GetDlgItem(kIds[list - 1].setup))
            previous->SetFocus();
        return;
    }
    // The picker takes the list number 0..3 as its mode. After OK the same field is handed to
    // RefreshData, and any value but -1 refills the member lists only.
    theApp.m_nChSelMode = list;
    CDlgSetZoneCh picker;
    if (picker.DoModal() == IDOK)
        RefreshData(theApp.m_nChSelMode);
}

void CDlg10::OnEnKillfocusStayTime(int list) {
    if (list < 0 || list >= kLists)
        return;
    const std::string text = cp::Trim(m_edtStayTime[list].GetWindowText());
    // An empty stay time passes here and is saved as 0.
    if (text.empty())
        return;
    const long value = plat::AtoL(text);
    if (value >= 0 && value <= kStayTimeMax)
        return;
    MessageBox(widget(), Pick(IsEnglish(), "Range: 0 - 10", "范围: 0 - 10"));
    // The emptied edit saves as 0 if left that way.
    m_edtStayTime[list].SetWindowText("");
    m_edtStayTime[list].SetFocus();
}

bool CDlg10::CheckDuplicateNames() {
    // The name edits are compared through list_names, which shows the message itself.
    return list_names::CheckDuplicateNames(m_edtName, widget(), IsEnglish());
}

void CDlg10::OnEnKillfocusName(int list) {
    if (list < 0 || list >= kLists)
        return;
    // The stored name is handed over so that a duplicate can be replaced by it.
    list_names::OnNameLeft(m_edtName, list, theApp.ADData.scan.lists[list].name, kDefaultPrefix, widget(),
                           IsEnglish());
}

// Each list's setup button, talk-back box, stay edit and name edit are matched through kIds;
// anything else goes to the base class.
void CDlg10::OnCommand(int id, int code) {
    for (int k = 0; k < kLists; ++k) {
        if (code == BN_CLICKED && id == kIds[k].setup) {
            OnBnClickedSetupScanChannel(k);
            return;
        }
        if (code == BN_CLICKED && id == kIds[k].talkBack) {
            // The box's own state is then read at the next save.
            m_kept.Forget(id); // the user's choice replaces a stored value the box could not show
            return;
        }
        if (code == EN_KILLFOCUS && id == kIds[k].stay) {
            OnEnKillfocusStayTime(k);
            return;
        }
        if (code == EN_KILLFOCUS && id == kIds[k].name) {
            OnEnKillfocusName(k);
            return;
        }
    }
    CDialog::OnCommand(id, code);
}
