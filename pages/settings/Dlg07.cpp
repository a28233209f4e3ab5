#include "pages/settings/Dlg07.h"

#include "controls/GridWidget.h"
#include "core/App.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/QtText.h"
#include "res/dialogs/MessageDialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace plat;
using namespace res::dlg322;
using settings_text::Pick;

namespace {

constexpr int kDraftRows = kShortMsgBoxMax + 1; // the heading row and the 25 drafts
constexpr int kDraftCol = 1;
// What the overlay takes: 24 ANSI bytes always fit the 25 UTF-16 units of a message text.
constexpr int kOverlayLimit = 24;

bool English() {
    return theApp.m_strLanguageType == "1";
}

void SetColumns(CListCtrl& list, bool english) {
    list.DeleteAllItems();
    while (list.DeleteColumn(0)) {
    }
    list.InsertColumn(0, Pick(english, "No.", "序号"), LVCFMT_LEFT, 60);
    list.InsertColumn(1, Pick(english, "Sender", "发送方"), LVCFMT_LEFT, 120);
    list.InsertColumn(2, Pick(english, "Receiver type", "消息对象类型"), LVCFMT_LEFT, 120);
    list.InsertColumn(3, Pick(english, "Receiver ID", "发送对象号码"), LVCFMT_LEFT, 120);
    list.InsertColumn(4, Pick(english, "Send time", "发送时间"), LVCFMT_LEFT, 120);
    list.InsertColumn(5, Pick(english, "Content", "消息内容"), LVCFMT_LEFT, 400);
}

// The message text: its UTF-16 units up to the first zero unit, converted straight to ANSI (a unit
// without a GBK form, an unpaired surrogate included, shows as '?'), trimmed.
std::string DecodeMessageText(const std::uint8_t (&field)[kShortMsgTextBytes]) {
    std::u16string units;
    for (int i = 0; i < kShortMsgTextUnits; ++i) {
        const char16_t u = static_cast<char16_t>(field[2 * i] | (field[2 * i + 1] << 8));
        if (u == 0)
            break;
        units.push_back(u);
    }
    return cp::Trim(cp::Utf16ToAnsi(units));
}

// The draft as stored: the longest front of the text, in whole characters, that fits the 25 units,
// zero-filled behind it; an empty text is 50 zero bytes.
void EncodeMessageText(const std::string& ansi, std::uint8_t (&field)[kShortMsgTextBytes]) {
    std::memset(field, 0, sizeof field);
    const std::u16string units = cp::AnsiToUtf16(FitAnsiToMessageField(ansi));
    for (std::size_t i = 0; i < units.size() && i < static_cast<std::size_t>(kShortMsgTextUnits); ++i) {
        field[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
    }
}

// yyyymmddhhmmss as "yyyy-mm-dd hh:mm:ss"; the pieces past the end of a shorter text are empty and
// the separators stay.
std::string SendTimeText(const std::string& t) {
    auto piece = [&t](std::size_t from, std::size_t n) {
        return from < t.size() ? t.substr(from, n) : std::string();
    };
    return piece(0, 4) + "-" + piece(4, 2) + "-" + piece(6, 2) + " " + piece(8, 2) + ":" + piece(10, 2) +
           ":" + piece(12, 2);
}

std::string ReceiverTypeText(int type, bool english) {
    switch (type) {
    case 0:
        return Pick(english, "point to point", "点对点");
    case 1:
        return Pick(english, "point to many", "点对多");
    default:
        return {};
    }
}

void FillBox(CListCtrl& list, unsigned storedCount, const ADShortMsgContent* first, bool english) {
    const int n = ClippedCount(storedCount, kShortMsgBoxMax);
    for (int i = 0; i < n; ++i) {
        const ADShortMsgContent& m = first[i];
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", i + 1);
        list.InsertItem(i, buf);
        list.SetItemText(i, 1, ReadName(m.sender));
        list.SetItemText(i, 2, ReceiverTypeText(m.receiverType, english));
        list.SetItemText(i, 3, ReadName(m.receiverId));
        list.SetItemText(i, 4, SendTimeText(ReadName(m.sendTime)));
        list.SetItemText(i, 5, DecodeMessageText(m.text));
    }
}

} // namespace

CDlg07::CDlg07() : CDialog(res::ShortMessageTemplate()) {}

CDlg07::~CDlg07() = default;

void CDlg07::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID_DRAFTS, m_Grid);
    DDX_Control(pDX, IDC_EDIT_DRAFT, m_editDraft);
    DDX_Control(pDX, IDC_LIST_INBOX, m_listInbox);
    DDX_Control(pDX, IDC_LIST_OUTBOX, m_listOutbox);
    DDX_Control(pDX, IDC_GROUP_DRAFTS, m_groupDrafts);
    DDX_Control(pDX, IDC_GROUP_INBOX, m_groupInbox);
    DDX_Control(pDX, IDC_GROUP_OUTBOX, m_groupOutbox);
}

bool CDlg07::OnInitDialog() {
    CDialog::OnInitDialog();
    for (CListCtrl* list : {&m_listInbox, &m_listOutbox})
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    InitMessagePage();
    return true;
}

void CDlg07::InitMessagePage() {
    // A reload throws away what is being typed: the overlay goes, a grid edit ends uncommitted.
    if (m_editDraft.GetSafeHwnd())
        m_editDraft.ShowWindow(SW_HIDE);
    m_Grid.CancelEditing();
    SetupDraftGrid();
    const bool english = English();
    m_groupDrafts.SetWindowText(Pick(english, "Draft", "草稿箱"));
    m_groupInbox.SetWindowText(Pick(english, "Inbox", "收件箱"));
    m_groupOutbox.SetWindowText(Pick(english, "Outbox", "发件箱"));
    // The overlay has no label of its own: it is read out as the drafts' column.
    if (QWidget* w = m_editDraft.GetSafeHwnd())
        w->setAccessibleName(plat::AnsiToQString(Pick(english, "Content", "消息内容")));
    SetColumns(m_listInbox, english);
    SetColumns(m_listOutbox, english);
    std::fill(std::begin(m_loadedDraft), std::end(m_loadedDraft), false);
}

void CDlg07::SetupDraftGrid() {
    const bool english = English();
    m_Grid.GetDefaultCellObject(false, false)->SetBackClr(0xFFFFFF);
    // The grid's own background, grey, fills what lies past the drafts: here it is white as the
    // drafts are, or it reads as a dark strip before the scroll bar.
    m_Grid.SetGridBkColor(0xFFFFFF);
    m_Grid.EnableDragAndDrop(true);
    m_Grid.SetFixedRowSelection(true);
    m_Grid.SetFixedColumnSelection(true);
    m_Grid.SetColumnMayShrinkToZero(true);
    m_Grid.SetCompareFunction(&CGridCtrl::CompareItemNumber);
    m_Grid.EnableSelection(false);
    // Whatever the grid's own editor, paste or a drop put into a draft fits its field.
    m_Grid.SetColumnTextLimit(kDraftCol, kOverlayLimit);

    m_Grid.SetColumnCount(2);
    m_Grid.SetRowCount(kDraftRows);
    m_Grid.SetFixedColumnCount(1);
    m_Grid.SetFixedRowCount(1);

    auto write = [this](int r, int c, const std::string& text) {
        if (CGridCellBase* cell = m_Grid.GetCell(r, c)) {
            cell->SetText(text.c_str());
            m_Grid.SetModified(r, c);
        }
    };
    write(0, 0, Pick(english, "No.", "序号"));
    m_Grid.SetColumnWidth(0, 50);
    m_Grid.ResetScrollBars();
    write(0, 1, Pick(english, "Content", "消息内容"));
    m_Grid.SetColumnWidth(1, 520);
    m_Grid.ResetScrollBars();
    for (int r = 1; r < kDraftRows; ++r) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%2d", r);
        write(r, 0, buf);
        write(r, kDraftCol, "");
    }
    m_Grid.Invalidate();
    if (m_editDraft.GetSafeHwnd())
        m_editDraft.LimitText(kOverlayLimit);
}

void CDlg07::SetDraftCell(int nRow, const std::string& text) {
    if (CGridCellBase* cell = m_Grid.GetCell(nRow, kDraftCol)) {
        cell->SetText(text.c_str());
        m_Grid.SetModified(nRow, kDraftCol);
    }
}

void CDlg07::ClearDraftCells() {
    for (int r = 1; r < kDraftRows; ++r)
        SetDraftCell(r, "");
    m_Grid.Invalidate();
}

void CDlg07::RefreshMessages() {
    const ADData& d = theApp.ADData;
    const bool english = English();
    m_listInbox.DeleteAllItems();
    m_listOutbox.DeleteAllItems();
    ClearDraftCells();

    // Every draft row is loaded: those within the count with their texts, those past it empty.
    const int drafts = ClippedCount(d.shortMsgHead.draftCount, kShortMsgBoxMax);
    for (int k = 0; k < kShortMsgBoxMax; ++k) {
        m_shownDraft[k] =
            k < drafts ? DecodeMessageText(d.shortMsgs[kFirstDraftMsg + k].text) : std::string();
        m_loadedDraft[k] = true;
        SetDraftCell(k + 1, m_shownDraft[k]);
    }
    m_Grid.Invalidate();

    FillBox(m_listInbox, d.shortMsgHead.inboxCount, &d.shortMsgs[kFirstInboxMsg], english);
    FillBox(m_listOutbox, d.shortMsgHead.outboxCount, &d.shortMsgs[kFirstOutboxMsg], english);
}

void CDlg07::SaveData() {
    // What the user sees is what is saved: the overlay's text goes into its cell as a focus change
    // would put it there, and an open grid edit ends with its text.
    if (m_editDraft.GetSafeHwnd() && CWnd::GetFocus() == &m_editDraft && m_editDraft.IsWindowVisible())
        CommitOverlay();
    m_Grid.EndEditing();

    ADData& d = theApp.ADData;
    const int n = std::min(m_Grid.GetRowCount(), kDraftRows) - 1;
    int count = kShortMsgBoxMax;
    for (int r = 1; r <= n; ++r) {
        if (cp::Trim(m_Grid.GetItemText(r, kDraftCol)).empty()) {
            count = r - 1;
            break;
        }
    }
    d.shortMsgHead.draftCount = static_cast<std::uint8_t>(std::max(count, 0));
    for (int r = 1; r <= n; ++r) {
        const int k = r - 1;
        const std::string text = m_Grid.GetItemText(r, kDraftCol);
        // A draft row the user left as the refresh showed it keeps its record as it was loaded: a
        // text the page cannot show, and a record past the count (shown empty, which the radio does
        // not read), go back unchanged, so a save of a saved file writes the same drafts again.
        if (m_loadedDraft[k] && text == m_shownDraft[k])
            continue;
        ADShortMsgContent& m = d.shortMsgs[kFirstDraftMsg + k];
        EncodeMessageText(cp::Trim(text), m.text);
        m.type = 1;
        m.receiverType = 0;
    }
}

void CDlg07::OnCommand(int id, int code) {
    if (id == IDC_EDIT_DRAFT && code == EN_KILLFOCUS) {
        OnEnKillfocusDraftEdit();
        return;
    }
    CDialog::OnCommand(id, code);
}

LRESULT CDlg07::OnNotify(int id, int code, void* payload) {
    if (id != IDC_GRID_DRAFTS || !payload)
        return CDialog::OnNotify(id, code, payload);
    const auto* nm = static_cast<const grid::GridNotify*>(payload);
    switch (code) {
    case grid::kGridClick:
        OnNMClickDraftGrid(nm->iRow, nm->iColumn);
        return 0;
    case grid::kGridEndLabelEdit:
        return OnGridEndLabelEdit(nm->iRow, nm->iColumn);
    case grid::kGridScrolled:
        OnGridNotify();
        return 0;
    default:
        return CDialog::OnNotify(id, code, payload);
    }
}

void CDlg07::OnNMClickDraftGrid(int nRow, int nCol) {
    m_editDraft.ShowWindow(SW_HIDE);
    if (nRow < 1 || nCol < 1) {
        m_Grid.SetFocus();
        return;
    }
    m_editDraft.SetWindowText(m_Grid.GetItemText(nRow, nCol));
    int left = 0;
    for (int c = 0; c < nCol; ++c)
        left += std::max(m_Grid.GetColumnWidth(c), 0);
    const int width = std::max(m_Grid.GetColumnWidth(nCol), 0);
    const int height = std::max(m_Grid.GetRowHeight(1), 0);
    CRect cell;
    const int top = m_Grid.GetCellRect(nRow, nCol, &cell) ? cell.top : nRow * height;
    // From the grid's client area to the page.
    QPoint at(left, top);
    if (grid::GridWidget* w = m_Grid.GridWidget())
        at = w->viewport()->mapTo(GetSafeHwnd(), at);
    m_editDraft.MoveWindow(at.x(), at.y(), width, height);
    m_editDraft.BringWindowToTop();
    m_editDraft.ShowWindow(SW_SHOW);
    m_editDraft.Invalidate();
    m_editDraft.SetFocus();
    m_nEditRow = nRow;
    m_nEditCol = nCol;
}

bool CDlg07::PutDraft(int nRow, const std::string& text) {
    if (nRow < 1 || nRow >= kDraftRows)
        return false;
    const std::string t = cp::Trim(text);
    if (t.empty()) {
        for (int r = nRow; r < kDraftRows; ++r)
            SetDraftCell(r, "");
    } else {
        for (int r = 1; r < nRow; ++r)
            if (cp::Trim(m_Grid.GetItemText(r, kDraftCol)).empty())
                return false;
        SetDraftCell(nRow, t);
    }
    m_Grid.Invalidate();
    return true;
}

void CDlg07::CommitOverlay() {
    PutDraft(m_nEditRow, m_editDraft.GetWindowText());
}

void CDlg07::OnEnKillfocusDraftEdit() {
    CommitOverlay();
    // Committed, the overlay goes: left standing, it would go on showing its text over a draft that
    // the grid's own editor, a paste or a cut may change since, or that the commit rule did not take.
    // The focus has left it already, so hiding it moves no focus and raises no second kill-focus; the
    // next click on a draft places it again.
    m_editDraft.ShowWindow(SW_HIDE);
}

LRESULT CDlg07::OnGridEndLabelEdit(int nRow, int nCol) {
    // The grid holds the new text already; a text the rule does not take goes back to the old one.
    if (nCol != kDraftCol)
        return 0;
    return PutDraft(nRow, m_Grid.GetItemText(nRow, nCol)) ? 0 : -1;
}

void CDlg07::OnGridNotify() {
    // The drafts move under the overlay: what it holds goes into the draft it was opened over first,
    // as leaving it would put it there, rather than going with it.
    if (m_editDraft.IsWindowVisible())
        CommitOverlay();
    m_editDraft.ShowWindow(SW_HIDE);
}
