/*
 * Shows the radio's group and private call logs from the image in two read-only lists.
 * InitCallLogPage captions the boxes and builds the four columns of each list. RefreshCallLogs
 * fills both lists through FillLog from the call record head and the record array. FillLog empties
 * a list before it fills it, so a refresh can run again without clearing first. ResizeControls
 * sets the two boxes side by side from the group box's current width.
 */
#include "pages/settings/Dlg08.h"

#include "core/App.h"
#include "image/ADData.h"
#include "pages/settings/SettingsText.h"
#include "res/dialogs/LogKeyDialogs.h"

#include <cstdio>

using namespace plat;
using namespace res::dlg323;
using settings_text::Pick;

namespace {

// The language setting holds "1" for English; any other value picks the Chinese captions.
bool English() {
    return theApp.m_strLanguageType == "1";
}

// Rows go first. Deleting column 0 until that fails removes every column, so a repeated call still
// ends with just the four below.
void SetColumns(CListCtrl& list, bool english) {
    list.DeleteAllItems();
    while (list.DeleteColumn(0)) {
    }
    list.InsertColumn(0, Pick(english, "No.", "序号"), LVCFMT_LEFT, 40);
    list.InsertColumn(1, Pick(english, "Call type", "通话类型"), LVCFMT_LEFT, 100);
    list.InsertColumn(2, Pick(english, "Contact number", "联系人号码"), LVCFMT_LEFT, 140);
    list.InsertColumn(3, Pick(english, "Talking time", "通话时间"), LVCFMT_LEFT, 140);
}

// Only 0 and 1 have their own text and any other value reads as missed. FillLog stops above
// kCallTypeLast, so only values up to it arrive here.
std::string CallTypeText(int type, bool english) {
    switch (type) {
    case 0:
        return Pick(english, "Outgoing", "呼出");
    case 1:
        return Pick(english, "Incoming Received", "呼入已接");
    default:
        return Pick(english, "Incoming Missed", "呼入未接");
    }
}

// One log: `count` from the head, the records from `first`.
void FillLog(CListCtrl& list, int count, const ADCallRecord* first, bool english) {
    list.DeleteAllItems();
    const int n = ClippedCount(static_cast<unsigned>(count), kCallLogMax);
    for (int i = 0; i < n; ++i) {
        const ADCallRecord& r = first[i];
        // The first record with year 0 or a call type above kCallTypeLast ends the list, even when
        // the head counts more records.
        if (r.year.get() == 0 || r.callType > kCallTypeLast)
            break;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%d", i + 1);
        list.InsertItem(i, buf);
        list.SetItemText(i, 1, CallTypeText(r.callType, english));
        // The number as an unsigned 32-bit value: a radio ID never reads negative.
        std::snprintf(buf, sizeof buf, "%lu", static_cast<unsigned long>(r.number.get()));
        list.SetItemText(i, 2, buf);
        // The fields are padded with spaces, not zeros: month 5 and minute 7 show as " 5" and "
        // 7".
        std::snprintf(buf, sizeof buf, "%ld-%2d-%2d %2d:%2d:%2d", static_cast<long>(r.year.get()), r.month,
                      r.day, r.hour, r.minute, r.second);
        list.SetItemText(i, 3, buf);
    }
}

} // namespace

CDlg08::CDlg08() : CDialog(res::CallLogTemplate()) {}

CDlg08::~CDlg08() = default;

void CDlg08::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST_GROUP_CALLS, m_listGroup);
    DDX_Control(pDX, IDC_LIST_PRIVATE_CALLS, m_listPrivate);
    DDX_Control(pDX, IDC_GROUP_GROUP_CALLS, m_staticGroup);
    DDX_Control(pDX, IDC_GROUP_PRIVATE_CALLS, m_staticPrivate);
}

bool CDlg08::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CListCtrl* list : {&m_listGroup, &m_listPrivate})
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    InitCallLogPage();
    return true;
}

void CDlg08::InitCallLogPage() {
    const bool english = English();
    m_staticGroup.SetWindowText(Pick(english, "Group call log", "组呼通话记录"));
    m_staticPrivate.SetWindowText(Pick(english, "Private call log", "个呼通话记录"));
    SetColumns(m_listGroup, english);
    SetColumns(m_listPrivate, english);
}

void CDlg08::RefreshCallLogs() {
    const ADData& d = theApp.ADData;
    const bool english = English();
    FillLog(m_listGroup, d.callRecordHead.groupCount, &d.callRecords[kFirstGroupCall], english);
    FillLog(m_listPrivate, d.callRecordHead.privateCount, &d.callRecords[kFirstPrivateCall], english);
}

void CDlg08::ResizeControls() {
    CRect rc;
    GetClientRect(&rc);
    // The layout is left as it is when the client area is 9 pixels or less either way, or before
    // the lists exist.
    if (rc.Width() <= 9 || rc.Height() <= 9 || !m_listGroup.GetSafeHwnd())
        return;
    const int h = rc.Height();
    // For example, a page 300 high with a box 250 wide gives boxes 290 high and lists at y 20 that
    // are 260 high, with the private box at x 270.
    const int w = m_staticGroup.GetSafeHwnd()->width();
    m_staticGroup.MoveWindow(0, 0, w, h - 10, true);
    m_listGroup.MoveWindow(5, 20, w - 10, h - 40, true);
    m_staticPrivate.MoveWindow(w + 20, 0, w, h - 10, true);
    m_listPrivate.MoveWindow(w + 25, 20, w - 10, h - 40, true);
}
