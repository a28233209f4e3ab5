/*
 * Runs the zone page for five zones, whose controls are found by zone index through the kIds
 * table. OnInitDialog styles the lists, then InitZonePage sets captions and columns, and only
 * after that are the name limits and typing rules installed. SaveData writes the current zone,
 * names and zone count into theApp.ADData, and RefreshZones and RefreshMembers show them again.
 * The configure button saves first and then runs the channel picker, passing the zone through
 * theApp. It refreshes the page only when the picker ends with OK. m_kept and m_frontNames are
 * shared by save, refresh and the focus handlers.
 */
#include "pages/channels/Dlg06.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/channels/DlgSetZoneCh.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ChannelListDialogs.h"

#include <string>

using namespace plat;
using namespace res::dlg320;
using settings_text::Pick;

namespace {

// Control ids of one zone's group box, name caption, name edit, configure button and member list.
struct ZoneIds {
    int group, caption, edit, button, list;
};

// Indexed by zone number minus one: DoDataExchange binds m_edtName[k] and m_list[k] by it, and
// OnCommand scans it to map a notification's id back to its zone.
constexpr ZoneIds kIds[CDlg06::kZones] = {
    {IDC_GROUP_ZONE1, IDC_STATIC_ZONE_NAME1, IDC_EDIT_ZONE_NAME1, IDC_BTN_CONFIG_ZONE1, IDC_LIST_ZONE1},
    {IDC_GROUP_ZONE2, IDC_STATIC_ZONE_NAME2, IDC_EDIT_ZONE_NAME2, IDC_BTN_CONFIG_ZONE2, IDC_LIST_ZONE2},
    {IDC_GROUP_ZONE3, IDC_STATIC_ZONE_NAME3, IDC_EDIT_ZONE_NAME3, IDC_BTN_CONFIG_ZONE3, IDC_LIST_ZONE3},
    {IDC_GROUP_ZONE4, IDC_STATIC_ZONE_NAME4, IDC_EDIT_ZONE_NAME4, IDC_BTN_CONFIG_ZONE4, IDC_LIST_ZONE4},
    {IDC_GROUP_ZONE5, IDC_STATIC_ZONE_NAME5, IDC_EDIT_ZONE_NAME5, IDC_BTN_CONFIG_ZONE5, IDC_LIST_ZONE5},
};

// A zone name is typed up to 32 ANSI bytes, and no further than its UTF-8 form fits the field.
constexpr int kNameEditBytes = 32;

// Messages whose Chinese text is shown only for the language code "0".
std::string ChineseFor0(const char* en, const char* zh) {
    // Pick returns the English text when its flag is true, so every language code except "0" gets
    // English, "1" and "2" alike.
    return Pick(theApp.m_strLanguageType != "0", en, zh);
}

} // namespace

CDlg06::CDlg06() : CDialog(res::ZonePageTemplate()) {}

CDlg06::~CDlg06() = default;

// Only "1" counts as English here, so a code such as "2" shows Chinese captions while ChineseFor0
// messages and type texts come out in English.
bool CDlg06::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

// Only the combo, the name edits and the lists are bound; group boxes, captions and buttons are
// reached by id.
void CDlg06::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_CURRENT_ZONE, m_cmbCurrentZone);
    for (int k = 0; k < kZones; ++k) {
        DDX_Control(pDX, kIds[k].edit, m_edtName[k]);
        DDX_Control(pDX, kIds[k].list, m_list[k]);
    }
}

// The base call comes first so the controls are bound before they are styled.
bool CDlg06::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CListCtrl& list : m_list)
        list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InitZonePage();
    // Each edit takes at most kNameEditBytes bytes, and the typing rule rejects input whose text
    // fails NameFits for kChannelNameBytes.
    for (CEdit& edit : m_edtName) {
        edit.LimitText(kNameEditBytes);
        edit.SetTypingRule([](const std::string& ansi) { return NameFits(ansi, kChannelNameBytes); });
    }
    return true;
}

void CDlg06::InitZonePage() {
    const bool english = IsEnglish();
    // The items are rebuilt from empty, so a second call after a language change does not add a
    // second set.
    m_cmbCurrentZone.ResetContent();
    for (int k = 1; k <= kZones; ++k)
        m_cmbCurrentZone.AddString(Pick(english, "Zone ", "区域") + std::to_string(k));
    m_cmbCurrentZone.SetCurSel(0);
    // Selecting item 0 in code drops any kept stored current zone, so a save after this writes the
    // combo's selection.
    m_kept.Forget(IDC_COMBO_CURRENT_ZONE);

    SetDlgItemText(IDC_STATIC_CURRENT_ZONE, Pick(english, "Curren zone", "当前区域"));
    for (int k = 0; k < kZones; ++k) {
        // Group titles count from 1 while k counts from 0.
        SetDlgItemText(kIds[k].group, Pick(english, "Zone", "区域") + " " + std::to_string(k + 1));
        SetDlgItemText(kIds[k].caption, Pick(english, "Name", "区域名称"));
        SetDlgItemText(kIds[k].button, Pick(english, "Zone information", "配置信道"));
    }

    for (CListCtrl& list : m_list) {
        list.DeleteAllItems();
        // DeleteColumn(0) repeats until it fails, which removes every column so the three inserted
        // below are never doubled.
        while (list.DeleteColumn(0)) {
        }
        list.InsertColumn(0, Pick(english, "No.", "序号"), LVCFMT_LEFT, 36);
        list.InsertColumn(1, Pick(english, "Type", "信道类型"), LVCFMT_LEFT, 60);
        list.InsertColumn(2, Pick(english, "Channel name", "信道名称"), LVCFMT_LEFT, 136);
    }
}

void CDlg06::ShowOrderMessage() {
    MessageBox(widget(),
               Pick(IsEnglish(), "The area name in front cannot be empty !", "前面的区域名称不能为空！"));
}

void CDlg06::SaveData() {
    // This runs first so that a name emptied while a later zone is named is back before the edits
    // are read. Otherwise the loop below would stop at it and drop the named zones behind it.
    m_frontNames.PutBackEmptied();
    ADData& data = theApp.ADData;
    // A current zone kept from the refresh is written back as it was. Only after Forget drops it
    // (in InitZonePage or on a selection change) does the combo's own selection count.
    data.zoneHead.currentZone = static_cast<std::uint8_t>(m_kept.Stored(m_cmbCurrentZone, kNoCurrentZone));
    for (int k = 0; k < kZones; ++k) {
        ADZone& zone = data.zones[k];
        zone.zero22 = 0;
        const std::string shown = m_edtName[k].GetWindowText();
        // The name is trimmed, so a name of spaces alone counts as empty and ends the save.
        const std::string name = cp::Trim(shown);
        // A name left as the refresh showed it keeps its bytes, also past the zone count, where the
        // edit showed nothing of what the field holds.
        m_kept.StoreName(m_edtName[k], zone.name, name);
        // Example: names A, B, empty, D give zoneCount 2. Zone 2's name still passes through
        // StoreName, and zone 3 is not touched.
        if (name.empty()) {
            // The zones behind the first one without a name are not written at all.
            data.zoneHead.zoneCount = static_cast<std::uint16_t>(k);
            return;
        }
    }
    data.zoneHead.zoneCount = kZones;
}

void CDlg06::RefreshZones() {
    const ADData& data = theApp.ADData;
    // Zones 1..5 are shown; any other stored value leaves no selection and is kept.
    m_kept.Show(m_cmbCurrentZone, data.zoneHead.currentZone);
    // Zones at or past this count show an empty name here and an empty list in RefreshMembers.
    const int zoneCount = ClippedZoneCount(data);
    for (int k = 0; k < kZones; ++k) {
        m_kept.ShowText(m_edtName[k], k < zoneCount ? ReadName(data.zones[k].name) : std::string());
        // Each shown name is recorded as what a refusal puts back, even before the user focuses an
        // edit.
        m_frontNames.Remember(k);
    }
    RefreshMembers();
}

void CDlg06::RefreshMembers() {
    const ADData& data = theApp.ADData;
    // Type texts follow the Chinese-for-"0" rule.
    const bool englishTypes = theApp.m_strLanguageType != "0";
    const int zoneCount = ClippedZoneCount(data);
    for (int k = 0; k < kZones; ++k) {
        CListCtrl& list = m_list[k];
        list.DeleteAllItems();
        // A zone past the count stays empty even if member bytes are stored for it.
        if (k >= zoneCount)
            continue;
        const int count = ClippedMemberCount(data.zones[k]);
        for (int i = 0; i < count; ++i) {
            const std::optional<ChannelRef> channel = CheckedZoneMember(data, k, i);
            // Example: members 1, 2 and 3, where member 2 cannot be listed, give rows numbered 1
            // and 3.
            const std::string name = ListedChannelName(data, channel);
            // A member that cannot be shown gets no row; the numbers of the others stay their positions.
            if (name.empty())
                continue;
            // The insert position i can exceed the row count after a skip, so the returned row is
            // used for the cells.
            const int row = list.InsertItem(i, std::to_string(i + 1));
            list.SetItemText(row, 1, ChannelTypeText(channel->type, englishTypes));
            list.SetItemText(row, 2, name);
        }
    }
}

void CDlg06::OnBnClickedConfigZone(int zone) {
    if (zone < 0 || zone >= kZones)
        return;
    // The edit is checked rather than the image, since the name is only saved just below.
    if (cp::Trim(m_edtName[zone].GetWindowText()).empty()) {
        MessageBox(widget(), ChineseFor0("Zone name cannot be empty !", "区域名称不能为空！"));
        m_edtName[zone].SetFocus();
        return;
    }
    // Saving first puts the page's names and zone count into the image before the picker, which
    // writes the members, runs.
    SaveData();
    // The picker gets its zone and mode through theApp, so both must be set before DoModal.
    theApp.m_nCurZone = zone;
    theApp.m_nChSelMode = CDlgSetZoneCh::kZoneMode;
    CDlgSetZoneCh picker;
    // On cancel nothing is refreshed, and the page keeps what it shows.
    if (picker.DoModal() == IDOK)
        RefreshZones();
}

void CDlg06::OnEnSetfocusZoneName(int zone) {
    if (zone >= 0 && zone < kZones)
        m_frontNames.Remember(zone);
}

void CDlg06::OnEnKillfocusZoneName(int zone) {
    if (zone >= 0 && zone < kZones)
        m_frontNames.CheckLeft(zone);
}

void CDlg06::OnCbnSelchangeCurrentZone() {
    // Any selection change, even one refused below, replaces the kept stored current zone.
    m_kept.Forget(IDC_COMBO_CURRENT_ZONE);
    const int sel = m_cmbCurrentZone.GetCurSel();
    // Only an in-range choice of a zone whose raw memberCount is 0 is refused.
    if (sel < 0 || sel >= kZones || theApp.ADData.zones[sel].memberCount != 0)
        return;
    MessageBox(widget(), ChineseFor0("Empty zone cannot be set as current zone !",
                                     "没有添加信道的区域不能设置为当前区域！"));
    // Example: choosing zone 3 with no members selects zone 1 if zone 1 has members, otherwise it
    // clears the selection with -1.
    m_cmbCurrentZone.SetCurSel(theApp.ADData.zones[0].memberCount != 0 ? 0 : -1);
}

void CDlg06::OnCbnDropdownCurrentZone() {
    // Help goes to the main form, so it is skipped until the form has set m_pMainDlg.
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    m_pMainDlg->ShowHelpText(Pick(english, "Zone", "区域管理"),
                             Pick(english, "Please select current zone", "请选择 当前区域"), "", "", "");
}

// Combo notifications are matched first, then each zone's button and name edit through kIds.
// Anything unmatched goes to the base class.
void CDlg06::OnCommand(int id, int code) {
    if (id == IDC_COMBO_CURRENT_ZONE) {
        if (code == CBN_SELCHANGE) {
            OnCbnSelchangeCurrentZone();
            return;
        }
        if (code == CBN_DROPDOWN) {
            OnCbnDropdownCurrentZone();
            return;
        }
    }
    for (int k = 0; k < kZones; ++k) {
        if (code == BN_CLICKED && id == kIds[k].button) {
            OnBnClickedConfigZone(k);
            return;
        }
        if (code == EN_KILLFOCUS && id == kIds[k].edit) {
            OnEnKillfocusZoneName(k);
            return;
        }
        if (code == EN_SETFOCUS && id == kIds[k].edit) {
            OnEnSetfocusZoneName(k);
            return;
        }
    }
    CDialog::OnCommand(id, code);
}
