/*
 * Runs the roam list page: a roam switch, an active-site-roam switch, a beacon interval with spin,
 * and four roam lists, each with a name, RSSI threshold and member list, all kept in
 * theApp.ADData.roamList. RefreshData shows the image, bringing values the controls would refuse
 * into range, and RefreshMembers lists only members that pass the table and IP Site Connect
 * checks. SaveData writes the switches through m_kept, the beacon interval through
 * NormalizeBeaconInterval, names through list_names and thresholds through RssiRule. The beacon
 * edit and spin are kept in step, with the spin position equal to the interval divided by 10. A
 * setup button stores the typed thresholds first, because the refresh after the picker reloads
 * them.
 */
#include "pages/channels/Dlg11.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/channels/DlgSetZoneCh.h"
#include "pages/channels/ListNames.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CRuntime.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ChannelListDialogs.h"

#include <algorithm>
#include <array>
#include <string>

using namespace plat;
using namespace res::dlg326;
using settings_text::Pick;

namespace {

// Control ids of one roam list's group, labels, name and RSSI edits, setup button and member list.
struct ListIds {
    int group, nameLabel, name, rssiLabel, rssi, setup, list;
};

constexpr ListIds kIds[CDlg11::kLists] = {
    {IDC_GROUP_ROAM1, IDC_STATIC_ROAM_NAME1, IDC_EDIT_ROAM_NAME1, IDC_STATIC_RSSI1, IDC_EDIT_RSSI1,
     IDC_BTN_SETUP_ROAM1, IDC_LIST_ROAM1},
    {IDC_GROUP_ROAM2, IDC_STATIC_ROAM_NAME2, IDC_EDIT_ROAM_NAME2, IDC_STATIC_RSSI2, IDC_EDIT_RSSI2,
     IDC_BTN_SETUP_ROAM2, IDC_LIST_ROAM2},
    {IDC_GROUP_ROAM3, IDC_STATIC_ROAM_NAME3, IDC_EDIT_ROAM_NAME3, IDC_STATIC_RSSI3, IDC_EDIT_RSSI3,
     IDC_BTN_SETUP_ROAM3, IDC_LIST_ROAM3},
    {IDC_GROUP_ROAM4, IDC_STATIC_ROAM_NAME4, IDC_EDIT_ROAM_NAME4, IDC_STATIC_RSSI4, IDC_EDIT_RSSI4,
     IDC_BTN_SETUP_ROAM4, IDC_LIST_ROAM4},
};

// Passed with the list index to list_names, which uses them for the name of a list that has none.
constexpr const char* kDefaultPrefix = "Roam list"; // the same in both languages
// This range is accepted when an RSSI edit is left; saves clamp into it, and refresh shows -120
// for a stored value outside it.
constexpr int kRssiMin = -120;
constexpr int kRssiMax = -80;
// The beacon interval is in seconds on a grid of 10, and the spin counts steps of 10, so its top
// position is 600 / 10 = 60.
constexpr int kBeaconMin = 10;
constexpr int kBeaconMax = 600;
constexpr int kBeaconStep = 10;

// What a save stores for an RSSI edit's text: -120 when empty, else its leading number clamped.
std::int16_t RssiRule(const std::string& text) {
    const std::string trimmed = cp::Trim(text);
    if (trimmed.empty())
        return kRssiMin;
    return static_cast<std::int16_t>(std::clamp<long>(plat::AtoL(trimmed), kRssiMin, kRssiMax));
}

} // namespace

CDlg11::CDlg11() : CDialog(res::RoamListPageTemplate()) {}

CDlg11::~CDlg11() = default;

// Only "1" counts as English; the empty-name message in OnBnClickedSetupRoamChannel instead shows
// Chinese only for "0".
bool CDlg11::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

void CDlg11::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The two switches, the beacon edit and spin, and each list's member list, RSSI and name edits
    // are bound.
    DDX_Control(pDX, IDC_CHECK_ROAM_ENABLE, m_chkRoamEnable);
    for (int k = 0; k < kLists; ++k) {
        DDX_Control(pDX, kIds[k].list, m_list[k]);
        DDX_Control(pDX, kIds[k].rssi, m_edtRssi[k]);
        DDX_Control(pDX, kIds[k].name, m_edtName[k]);
    }
    DDX_Control(pDX, IDC_CHECK_ACTIVE_SITE_ROAM, m_chkActiveSiteRoam);
    DDX_Control(pDX, IDC_EDIT_BEACON, m_edtBeacon);
    DDX_Control(pDX, IDC_SPIN_BEACON, m_spinBeacon);
}

// The page shows the image as soon as it is created, then the edit limits are set. The beacon spin
// and edit are then set to position 6 and "60", which replaces the interval the refresh just
// showed.
bool CDlg11::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CListCtrl& list : m_list)
        list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InitRoamPage();
    RefreshData(-1);
    for (int k = 0; k < kLists; ++k) {
        // Four characters fit a sign and three digits, as in -120.
        m_edtRssi[k].LimitText(4);
        // No byte limit of its own, but a name never grows past what its field holds.
        m_edtName[k].SetTypingRule([](const std::string& ansi) { return NameFits(ansi, kChannelNameBytes); });
    }
    // Spin positions 1..60 stand for 10..600 seconds.
    m_spinBeacon.SetRange(1, kBeaconMax / kBeaconStep);
    m_spinBeacon.SetPos(6);
    m_edtBeacon.SetWindowText("60");
    return true;
}

void CDlg11::InitRoamPage() {
    const bool english = IsEnglish();
    m_chkRoamEnable.SetWindowText(Pick(english, "Roam enable", "漫游使能"));
    m_chkActiveSiteRoam.SetWindowText(Pick(english, "Active site roam", "主动漫游"));
    SetDlgItemText(IDC_STATIC_BEACON, Pick(english, "Beacon interval(s)", "测机码间隔(秒)"));
    for (int k = 0; k < kLists; ++k) {
        SetDlgItemText(kIds[k].group, Pick(english, "Roam list", "漫游列表") + " " + std::to_string(k + 1));
        SetDlgItemText(kIds[k].nameLabel, Pick(english, "Name", "名称"));
        SetDlgItemText(kIds[k].rssiLabel, Pick(english, "Rssi threshold", "信号强度阈值"));
        SetDlgItemText(kIds[k].setup, Pick(english, "Setup roam channel", "配置漫游信道"));

        CListCtrl& list = m_list[k];
        list.DeleteAllItems();
        while (list.DeleteColumn(0)) {
        }
        // Only position and name columns are shown, since roam members are listed as digital
        // channels.
        list.InsertColumn(0, Pick(english, "No.", "序号"), LVCFMT_LEFT, 40);
        list.InsertColumn(1, Pick(english, "Channel name", "信道名称"), LVCFMT_LEFT, 180);
    }
}

void CDlg11::RefreshData(int nList) {
    const ADRoamList& roam = theApp.ADData.roamList;
    if (nList == -1) {
        // A byte above 1 shows as checked and is kept by control id, so a save writes it back
        // until the box is clicked. A byte of 0 or 1 drops any kept value.
        auto showSwitch = [this](CButton& box, std::uint8_t stored) {
            box.SetCheck(stored != 0 ? BST_CHECKED : BST_UNCHECKED);
            if (stored > 1)
                m_kept.Keep(box.GetDlgCtrlID(), stored);
            else
                m_kept.Forget(box.GetDlgCtrlID());
        };
        showSwitch(m_chkRoamEnable, roam.head.roaming);
        showSwitch(m_chkActiveSiteRoam, roam.head.activeSiteRoam);
        // Shown clamped, not put on the grid: the next save does that.
        const int beacon = std::clamp<int>(roam.head.beaconInterval, kBeaconMin, kBeaconMax);
        m_spinBeacon.SetPos(beacon / kBeaconStep);
        m_edtBeacon.SetWindowText(std::to_string(beacon));
    }
    for (int k = 0; k < kLists; ++k) {
        const ADRoamListItem& item = roam.items[k];
        m_edtName[k].SetWindowText(list_names::ShownName(item.name, kDefaultPrefix, k));
        // A threshold outside -120..-80 shows as -120; example: a stored -70 shows -120.
        const int rssi = item.rssiThreshold;
        m_edtRssi[k].SetWindowText(std::to_string(rssi < kRssiMin || rssi > kRssiMax ? kRssiMin : rssi));
    }
    RefreshMembers();
}

void CDlg11::RefreshMembers() {
    const ADData& data = theApp.ADData;
    for (int k = 0; k < kLists; ++k) {
        const ADRoamListItem& item = data.roamList.items[k];
        CListCtrl& list = m_list[k];
        list.DeleteAllItems();
        const int count = ClippedMemberCount(item);
        // Only shown rows are counted, so a skipped member leaves no gap: numbers here are row
        // numbers, not member positions.
        int rows = 0;
        for (int i = 0; i < count; ++i) {
            // A member whose channel is not in the table or lost IP Site Connect gets no row; it stays
            // in the image and in the count.
            const std::optional<int> index = CheckedRoamMember(data, k, i);
            if (!index || !HasIpSiteConnect(data, *index))
                continue;
            const int row = list.InsertItem(rows, std::to_string(rows + 1));
            // Roam members hold only a channel index and are looked up as digital channels.
            list.SetItemText(row, 1, ListedChannelName(data, ChannelRef{kChannelTypeDigital, *index}));
            ++rows;
        }
    }
}

// Each edit is stored through RssiRule, so an empty one stores -120 and the rest are clamped.
void CDlg11::StoreRssiThresholds() {
    for (int k = 0; k < kLists; ++k)
        theApp.ADData.roamList.items[k].rssiThreshold = RssiRule(m_edtRssi[k].GetWindowText());
}

void CDlg11::SaveData() {
    ADRoamList& roam = theApp.ADData.roamList;
    // A kept byte above 1 wins over the box; otherwise checked stores 1 and unchecked stores 0.
    auto storedSwitch = [this](const CButton& box) {
        return static_cast<std::uint8_t>(
            m_kept.Kept(box.GetDlgCtrlID()).value_or(box.GetCheck() == BST_CHECKED ? 1 : 0));
    };
    roam.head.roaming = storedSwitch(m_chkRoamEnable);
    roam.head.activeSiteRoam = storedSwitch(m_chkActiveSiteRoam);
    // Normalizing also rewrites the edit and the spin with the stored value.
    roam.head.beaconInterval = static_cast<std::uint16_t>(NormalizeBeaconInterval());
    for (int k = 0; k < kLists; ++k)
        list_names::StoreListName(roam.items[k].name, m_edtName[k].GetWindowText(), kDefaultPrefix, k);
    StoreRssiThresholds();
}

// Examples: "3" gives 10, "700" gives 600, "64" gives (64 + 4) / 10 * 10 = 60, and "66" gives 70.
int CDlg11::NormalizeBeaconInterval() {
    long value = plat::AtoL(m_edtBeacon.GetWindowText());
    if (value < kBeaconMin)
        value = kBeaconMin;
    else if (value > kBeaconMax)
        value = kBeaconMax;
    else
        value = (value + 4) / kBeaconStep * kBeaconStep; // the nearest multiple of 10; 5 goes down
    // The edit and spin are set together so the spin position stays equal to the interval / 10.
    m_edtBeacon.SetWindowText(std::to_string(value));
    m_spinBeacon.SetPos(static_cast<int>(value / kBeaconStep));
    return static_cast<int>(value);
}

void CDlg11::ShowBeaconHelp() {
    // Help goes to the main form, so it is skipped until the form has set m_pMainDlg.
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    m_pMainDlg->ShowHelpText(Pick(english, "Beacon interval", "测机码间隔"),
                             Pick(english, "Value range: 10~600 s", "取值范围:10～600 秒"), "", "", "");
}

void CDlg11::OnEnSetfocusBeaconInterval() {
    ShowBeaconHelp();
}

void CDlg11::OnEnKillfocusBeaconInterval() {
    NormalizeBeaconInterval();
}

// This runs before the spin moves: the interval is put on the grid first so the step starts from a
// matching position.
void CDlg11::OnDeltaposBeaconSpin() {
    ShowBeaconHelp();
    NormalizeBeaconInterval();
}

// While the spin moves, the edit shows position × 10, so position 7 shows 70. The end-of-scroll
// code and other scroll bars are ignored.
void CDlg11::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
    if (scrollBar && scrollBar->GetDlgCtrlID() == IDC_SPIN_BEACON && code != SB_ENDSCROLL)
        m_edtBeacon.SetWindowText(std::to_string(pos * kBeaconStep));
}

void CDlg11::OnBnClickedSetupRoamChannel(int list) {
    if (list < 0 || list >= kLists)
        return;
    if (cp::Trim(m_edtName[list].GetWindowText()).empty()) {
        MessageBox(widget(), Pick(theApp.m_strLanguageType != "0", "Roam list name cannot be empty !",
                                  "漫游列表名称不能为空！"));
        m_edtName[list].SetFocus();
        return;
    }
    // Lists are set up in order, by the image's memberCount. Example: setting up list 3 while list
    // 2 is empty moves the focus to list 2's setup button.
    if (list > 0 && theApp.ADData.roamList.items[list - 1].memberCount == 0) {
        MessageBox(widget(), Pick(IsEnglish(), "Please configure the roam channels in order !",
                                  "请按顺序配置漫游信道！"));
        if (CWnd* previous = GetDlgItem(kIds[list - 1].setup))
            previous->SetFocus();
        return;
    }
    // The refresh after the picker reloads the thresholds from the image: store what was typed first.
    StoreRssiThresholds();
    // Roam modes for the picker start at kFirstRoamMode, and the list number 0..3 is added to it.
    theApp.m_nChSelMode = CDlgSetZoneCh::kFirstRoamMode + list;
    CDlgSetZoneCh picker;
    if (picker.DoModal() == IDOK)
        RefreshData(theApp.m_nChSelMode);
}

void CDlg11::OnEnKillfocusRssiThreshold(int list) {
    if (list < 0 || list >= kLists)
        return;
    const std::string text = cp::Trim(m_edtRssi[list].GetWindowText());
    // An empty threshold passes here and is saved as -120.
    if (text.empty())
        return;
    const long value = plat::AtoL(text);
    if (value >= kRssiMin && value <= kRssiMax)
        return;
    MessageBox(widget(), Pick(IsEnglish(), "Range: -80 ~ -120", "范围: -80 ~ -120"));
    // The emptied edit saves as -120 if left that way.
    m_edtRssi[list].SetWindowText("");
    m_edtRssi[list].SetFocus();
}

bool CDlg11::CheckDuplicateNames() {
    // The name edits are compared through list_names, which shows the message itself.
    return list_names::CheckDuplicateNames(m_edtName, widget(), IsEnglish());
}

void CDlg11::OnEnKillfocusName(int list) {
    if (list < 0 || list >= kLists)
        return;
    // The stored name is handed over so that a duplicate can be replaced by it.
    list_names::OnNameLeft(m_edtName, list, theApp.ADData.roamList.items[list].name, kDefaultPrefix, widget(),
                           IsEnglish());
}

// Notifications are matched first by code and then by control id; anything unmatched goes to the
// base class.
void CDlg11::OnCommand(int id, int code) {
    switch (code) {
    case BN_CLICKED:
        // The user's choice replaces a stored value the box could not show.
        if (id == IDC_CHECK_ROAM_ENABLE || id == IDC_CHECK_ACTIVE_SITE_ROAM) {
            m_kept.Forget(id);
            return;
        }
        for (int k = 0; k < kLists; ++k)
            if (id == kIds[k].setup) {
                OnBnClickedSetupRoamChannel(k);
                return;
            }
        break;
    case EN_SETFOCUS:
        if (id == IDC_EDIT_BEACON) {
            OnEnSetfocusBeaconInterval();
            return;
        }
        break;
    case EN_KILLFOCUS:
        if (id == IDC_EDIT_BEACON) {
            OnEnKillfocusBeaconInterval();
            return;
        }
        for (int k = 0; k < kLists; ++k) {
            if (id == kIds[k].rssi) {
                OnEnKillfocusRssiThreshold(k);
                return;
            }
            if (id == kIds[k].name) {
                OnEnKillfocusName(k);
                return;
            }
        }
        break;
    default:
        break;
    }
    CDialog::OnCommand(id, code);
}

LRESULT CDlg11::OnNotify(int id, int code, void* payload) {
    // Only the beacon spin's position change is handled here; every other notification goes to the
    // base class.
    if (id == IDC_SPIN_BEACON && code == UDN_DELTAPOS) {
        OnDeltaposBeaconSpin();
        return 0; // the step goes ahead from the position just set
    }
    return CDialog::OnNotify(id, code, payload);
}
