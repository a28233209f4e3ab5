/*
 * Runs the Rx group page. Each control is found by its group's place in the `res::dlg316` id
 * tables, and `OnCommand` routes notifications to the handler for that group. A refresh fills the
 * edits through `m_kept` and tells `m_frontNames` what each one shows. A save then writes each
 * edit through `m_kept`, so a name left as the refresh showed it keeps its stored bytes.
 */
#include "pages/settings/Dlg03.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/settings/Dlg02Names.h"
#include "pages/settings/DlgSetRcvGroup.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/MessageBox.h"
#include "res/dialogs/ContactDialogs.h"

#include <algorithm>

using namespace plat;
using namespace res::dlg316;
using settings_text::Pick;

namespace {

constexpr int kNameLimit = 16; // ANSI bytes a name edit takes

// The group whose control `id` is in table `ids`, or -1.
int GroupOf(const int (&ids)[kGroupCount], int id) {
    const auto it = std::find(std::begin(ids), std::end(ids), id);
    // For example, the id `kNameEdits[2]` gives 2. An id in no table gives -1, which every handler
    // drops through its range check.
    return it == std::end(ids) ? -1 : static_cast<int>(it - std::begin(ids));
}

} // namespace

// One group index `k` serves the edits, the resource id tables and `image.rcvGroups`, so all three
// must have the same length.
static_assert(CDlg03::kGroups == kGroupCount && CDlg03::kGroups == kRcvGroupMax);

CDlg03::CDlg03() : CDialog(res::RxGroupTemplate()) {}

CDlg03::~CDlg03() = default;

bool CDlg03::IsEnglish() const {
    // The page is English only when the setting is "1".
    return theApp.m_strLanguageType == "1";
}

std::string CDlg03::TrimmedName(int nGroup) const {
    return cp::Trim(m_editName[nGroup].GetWindowText());
}

void CDlg03::ShowOrderMessage() {
    // This message is in English for any setting other than "0".
    MessageBox(widget(), Pick(theApp.m_strLanguageType != "0",
                              "The previous receiving group cannot be empty!", "前面的接收组不能为空！"));
}

void CDlg03::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < kGroups; ++k) {
        DDX_Control(pDX, kNameEdits[k], m_editName[k]);
        DDX_Control(pDX, kMemberLists[k], m_listMembers[k]);
    }
}

bool CDlg03::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CListCtrl& list : m_listMembers)
        list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Captions and columns go in before the name limits are set.
    InitRxGroupPage();
    // 16 ANSI bytes, and no more than the 32-byte UTF-8 field holds.
    for (CEdit& edit : m_editName) {
        edit.LimitText(kNameLimit);
        edit.SetTypingRule([](const std::string& ansi) { return NameFits(ansi, kChannelNameBytes); });
    }
    return true;
}

// ---- the page contract ------------------------------------------------------------------------------

void CDlg03::InitRxGroupPage() {
    const bool english = IsEnglish();
    for (int k = 0; k < kGroups; ++k) {
        SetDlgItemText(kGroupBoxes[k], Pick(english, "Rx group", "接收组") + " " + std::to_string(k + 1));
        SetDlgItemText(kNameLabels[k], Pick(english, "Name", "名称"));
        SetDlgItemText(kConfigButtons[k], Pick(english, "Contacts list", "配置联系人"));
        CListCtrl& list = m_listMembers[k];
        list.DeleteAllItems();
        // Columns are removed until none is left, so a second call, after a language change, does
        // not add columns twice.
        while (list.DeleteColumn(0)) {
        }
        list.InsertColumn(0, Pick(english, "No.", "序号"), LVCFMT_LEFT, 40);
        list.InsertColumn(1, Pick(english, "Call type", "类型"), LVCFMT_LEFT, 80);
        list.InsertColumn(2, Pick(english, "Contact name", "联系人名称"), LVCFMT_LEFT, 140);
    }
}

void CDlg03::SaveData() {
    // This runs before the names are read, so a name that `PutBackEmptied` puts back counts in the
    // loop below.
    m_frontNames.PutBackEmptied();
    ADData& image = theApp.ADData;
    for (int k = 0; k < kGroups; ++k) {
        const std::string name = TrimmedName(k);
        // A name the edit shows as the refresh left it (cut to 16 columns, '?' for what GBK lacks,
        // empty while no group is in use) keeps its stored bytes.
        m_kept.StoreName(m_editName[k], image.rcvGroups[k].name, name);
        // The first empty name is itself stored as empty before the loop stops. For example, with
        // names "A", "B" and "" the count becomes 2.
        if (name.empty()) {
            // The groups after the first empty name keep their stored names.
            image.rcvGroupHead.groupsInUse = static_cast<std::uint8_t>(k);
            return;
        }
    }
    // Reached only when all eight names are non-empty.
    image.rcvGroupHead.groupsInUse = kGroups;
}

void CDlg03::RefreshRxGroups() {
    const ADData& image = theApp.ADData;
    const bool english = IsEnglish();
    for (int k = 0; k < kGroups; ++k) {
        // Every edit and list is cleared first, so a group past the first empty stored name shows
        // empty instead of stale text.
        m_kept.ShowText(m_editName[k], "");
        m_frontNames.Remember(k);
        m_listMembers[k].DeleteAllItems();
    }
    for (int k = 0; k < kGroups; ++k) {
        const ADRcvGroup& group = image.rcvGroups[k];
        const std::string name = cp::Trim(ReadName(group.name));
        // Stops at the first empty stored name, the same rule the save follows.
        if (name.empty())
            return;
        // The width rule may cut the name as it goes in; the page remembers what the edit shows.
        const bool inUse = image.rcvGroupHead.groupsInUse != 0;
        m_kept.ShowText(m_editName[k], inUse ? name : std::string());
        m_frontNames.Remember(k);
        // When no group is in use, the name is hidden and no members are listed.
        const int count = inUse ? ClippedMemberCount(group) : 0;
        // A member the group-contact table does not hold shows without a name.
        CListCtrl& list = m_listMembers[k];
        // The stored member count is clipped first, and at most 15 rows are shown.
        for (int i = 0; i < std::min(count, kShownMembers); ++i) {
            const std::optional<int> member = contact_text::RxGroupMember(image, k, i);
            // The row `InsertItem` returns is the one that gets the other two columns.
            const int row = list.InsertItem(i, std::to_string(i + 1));
            list.SetItemText(row, 1, contact_text::GroupCallText(english));
            list.SetItemText(
                row, 2, member ? contact_text::GroupContactName(image, *member, english) : std::string());
        }
    }
}

// ---- handlers ---------------------------------------------------------------------------------------

void CDlg03::OnBnClickedConfigContacts(int nGroup) {
    if (nGroup < 0 || nGroup >= kGroups)
        return;
    // The check reads the edit's text, not the stored name.
    if (TrimmedName(nGroup).empty()) {
        MessageBox(widget(), Pick(theApp.m_strLanguageType != "0",
                                  "The receiving group name cannot be empty !", "接收组名称不能为空！"));
        m_editName[nGroup].SetFocus();
        return;
    }
    // The picker shows the group's stored name: the image gets the names as they stand.
    SaveData();
    // The picker takes no argument; the group reaches it through `theApp.m_nCurRxGroup`, which is
    // set before `DoModal`.
    theApp.m_nCurRxGroup = nGroup;
    CDlgSetRcvGroup picker;
    // Cancel leaves the edits as they stand.
    if (picker.DoModal() == IDOK)
        RefreshRxGroups();
}

void CDlg03::OnEnChangeRxGroupName(int nGroup) {
    if (m_pMainDlg && nGroup >= 0 && nGroup < kGroups)
        m_pMainDlg->LimitEditWidth(&m_editName[nGroup]);
}

void CDlg03::OnEnSetfocusRxGroupName(int nGroup) {
    if (nGroup < 0 || nGroup >= kGroups)
        return;
    // The name is remembered before the main-form check, so a refusal can put it back even without
    // a main form.
    m_frontNames.Remember(nGroup);
    if (!m_pMainDlg)
        return;
    const bool english = IsEnglish();
    const std::string number = std::to_string(nGroup + 1);
    // The title comes out as "Rx group 3" in English and as "接收组3" in Chinese, with no space.
    m_pMainDlg->ShowHelpText(Pick(english, "Rx group ", "接收组") + number,
                             Pick(english, "Please input Rx group name", "请输入接收组名称"), "", "", "");
}

void CDlg03::OnEnKillfocusRxGroupName(int nGroup) {
    if (nGroup >= 0 && nGroup < kGroups)
        m_frontNames.CheckLeft(nGroup);
}

void CDlg03::OnCommand(int id, int code) {
    switch (code) {
    // A click from any button other than a config button falls through to the base class.
    case BN_CLICKED:
        if (const int k = GroupOf(kConfigButtons, id); k >= 0) {
            OnBnClickedConfigContacts(k);
            return;
        }
        break;
    case EN_CHANGE:
        // Edit notifications end here for every control. A control outside the name edits gives
        // -1, which the handler ignores.
        OnEnChangeRxGroupName(GroupOf(kNameEdits, id));
        return;
    case EN_SETFOCUS:
        OnEnSetfocusRxGroupName(GroupOf(kNameEdits, id));
        return;
    case EN_KILLFOCUS:
        OnEnKillfocusRxGroupName(GroupOf(kNameEdits, id));
        return;
    default:
        break;
    }
    CDialog::OnCommand(id, code);
}
