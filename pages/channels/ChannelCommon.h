// What the digital and the analog channel pages do the same way: frequency texts and their
// normalisation, the band's default word, the channel list's columns and first selected row, the
// name check against the list, the name edit's typing rule, the copy buffer, the table operations
// (add, delete, delete all, copy, paste, the right-click menu, the refill), the scan-list offer and
// the frequency fields' help texts.
//
// Each page keeps its own rules (its record's fields, option lists, columns and texts) in its own
// files; only what is the same on both pages is here. Texts are ANSI (GBK) bytes.
#pragma once

#include "image/ADData.h"
#include "image/Codecs.h"
#include "image/Fixups.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

class CDlgMainBase;

namespace channel {

// ---- frequency texts ------------------------------------------------------------------------------

// The text a frequency field shows for a stored word: empty for 0, else the word's text
// (0x40052500 -> "400.525000"; a word that is not BCD shows its hexadecimal letters).
std::string FreqFieldText(std::uint32_t word);

// The word a field's text stores: every '.' removed, the first eight characters read as a
// hexadecimal number ("400.525000" -> 0x40052500); an empty text gives 0.
std::uint32_t FreqFieldWord(std::string_view text);

// The frequency normalisation of both pages: the text trimmed; empty gives the low limit, anything
// else its leading decimal number (no number gives 0; "nan" and "inf" are no number); clamped to
// [low, high]; rounded to 10 Hz (half up, then cut toward zero); "%.6f" ("400.525000").
std::string NormalisedFreqText(std::string_view text, double low, double high);
// The same with the band limits of the application object.
std::string NormalisedFreqText(std::string_view text);

// True when the text is already what the normalisation gives (inside the band, six decimals, on
// the 10 Hz grid).
bool IsCanonicalFreqText(std::string_view text);

// The RX and TX word of a record that Delete All resets (136.000 MHz).
inline constexpr std::uint32_t kResetFreqWord = 0x13600000;

// A frequency edit together with what the page last put into it: the text and the word it stands for.
// While the text is as the page put it, Word() is that word, so a stored word the field cannot give
// back exactly (fewer than eight hexadecimal digits, say) is saved unchanged, and a save that finds
// the text untouched normalises nothing. Once the user has changed the text, Word() reads it
// (FreqFieldWord) and Edited() is true until the page puts a text there again.
class FreqField {
public:
    explicit FreqField(plat::CEdit& edit) : m_edit(edit) {}

    // Shows a stored word (empty for 0).
    void Show(std::uint32_t word);
    void Clear() { Show(0); }
    // Puts the other field's text and word here (an empty TX field takes the RX field's text).
    void CopyFrom(const FreqField& other);
    // The TX field's rule when it is left or saved: empty beside a non-empty RX field, it takes the RX
    // field's text as it stands (true); otherwise nothing happens here (false).
    bool TakeIfEmpty(const FreqField& rx);
    // Replaces the text by its normalisation in [low, high].
    void Normalise(double low, double high);

    std::string Text() const; // trimmed
    bool Edited() const;
    std::uint32_t Word() const;

private:
    void Put(const std::string& text, std::uint32_t word);

    plat::CEdit& m_edit;
    std::string m_shownText;
    std::uint32_t m_shownWord = 0;
};

// ---- the channel list -------------------------------------------------------------------------

struct ListColumn {
    const char* zh; // UTF-8
    const char* en;
    int width; // pixels; 0: a hidden column the user cannot widen
};

// Deletes every row and every column, then inserts the columns in order, left-aligned, with the
// English headings when `english`. Columns of width 0 refuse a drag of their divider. Columns that
// already stand so (headings and widths) are left in place, rows deleted.
void ResetListColumns(plat::CListCtrl& list, std::span<const ListColumn> columns, bool english);

// The name column of both lists (column 0 holds the row's number).
inline constexpr int kNameColumn = 1;

// "%d" of row + 1: the text of a row's first column.
std::string RowNumberText(int row);

// Deletes every row, then inserts `count` rows numbered from 1, each filled by fillRow(row), with the
// list's painting off meanwhile, so it paints once when all are in.
template <typename FillRow> void RefillRows(plat::CListCtrl& list, int count, FillRow&& fillRow) {
    list.SetRedraw(false);
    list.DeleteAllItems();
    for (int i = 0; i < count; ++i) {
        list.InsertItem(i, RowNumberText(i));
        fillRow(i);
    }
    list.SetRedraw(true);
}

// The list's style (full-row selection, grid lines) on the page's list.
void SetListStyle(plat::CListCtrl& list);

// Lays the list out in the page's client area, `left` and `top` pixels from its left and top edge
// and `right` and `bottom` from the other two; nothing while the page is under 10 pixels either way
// or the list has no window.
void PlaceList(const plat::CWnd& page, plat::CListCtrl& list, int left, int top, int right, int bottom);

// The first row, from row 0, whose state has the selected bit; -1 when none.
int FirstSelectedRow(const plat::CListCtrl& list);

// The current row's name against the list's column 1.
struct NameCheck {
    bool currentIsRow = false; // `curRow` is a row of the list
    bool duplicate = false;    // another row's column 1 equals the name exactly (byte-wise)
    std::string oldName;       // column 1 of `curRow`
};
NameCheck CheckNameAgainstList(const plat::CListCtrl& list, int curRow, std::string_view name);

// "模拟信道%03d" style names: the prefix (ANSI) followed by the number on three digits.
std::string NumberedName(std::string_view prefix, int number);

// The name Add gives channel `number` (from 1): the Chinese prefix for the language code "0", the
// English one for any other, then the number on three digits.
std::string NewChannelName(const char* zhPrefix, const char* enPrefix, int number);

// The name Add gives a channel going in after the list's rows: NewChannelName of the first number from
// the row count + 1 up whose name no row of the list holds, so a name freed by a Delete further up
// never makes Add repeat the name of a later channel (which the name check would then refuse).
std::string FreeChannelName(const plat::CListCtrl& list, const char* zhPrefix, const char* enPrefix);

// ---- records ------------------------------------------------------------------------------------

// What Copy takes, Paste gives and Add takes over from the previous channel: every field of the
// record except the name and the bytes no page writes.
void CopyChannelSettings(const ADAnalogChannel& from, ADAnalogChannel& to);
void CopyChannelSettings(const ADDigitalChannel& from, ADDigitalChannel& to);

// What Delete moves down a place: the name and the settings (the kept bytes stay).
template <typename Record> void MoveChannel(const Record& from, Record& to) {
    std::copy(std::begin(from.name), std::end(from.name), std::begin(to.name));
    CopyChannelSettings(from, to);
}

// The copy buffer of a channel page: the settings of the channel last copied.
template <typename Record> class ChannelCopyBuffer {
public:
    void Take(const Record& from) { CopyChannelSettings(from, m_settings); }
    void PutInto(Record& to) const { CopyChannelSettings(m_settings, to); }
    // Runs a fix-up of the image's records over the settings held too, so that what a later Paste
    // gives still means what was copied.
    template <typename Fix> void Follow(Fix&& fix) { fix(m_settings); }

private:
    Record m_settings{};
};

// What Add gives the first channel of an empty table besides its name: both frequencies the band's
// first channel's word (the band table's, for the application's frequency-range type) and the settings a
// new channel starts from. A digital channel starts on slot 1, group call to the all-call contact,
// with every option at its first item and IP Site Connect and Dual Capacity Direct Mode off; an
// analog channel with both tones off, the flags "saved" and "added" alone, no tail revert and no
// scan list.
void SetFirstChannel(ADDigitalChannel& ch);
void SetFirstChannel(ADAnalogChannel& ch);

// What Delete All leaves in every record of the table: the name zero-filled, both frequencies
// kResetFreqWord and the settings as SetFirstChannel puts them, except that a digital record keeps
// its IP Site Connect and Dual Capacity Direct Mode bytes and an analog record's flags are 0. The
// bytes no page writes keep their values.
void ResetDeletedChannel(ADDigitalChannel& ch);
void ResetDeletedChannel(ADAnalogChannel& ch);

// ---- what a paste follows ----------------------------------------------------------------------

// The word a frequency field would store after its text was typed in and the field left: the word
// itself when its text is already what the normalisation gives (in the band of the application), else
// the word of the normalised text (an empty field, 0, gives the band's low limit).
std::uint32_t TypedFreqWord(std::uint32_t word);

// A paste puts the copy buffer's settings into record `row` (`before` is the record as it was), then
// holds them to the rules a channel typed in follows: both frequencies are brought into the band
// (TypedFreqWord; an empty TX frequency takes the RX one, as leaving an empty TX field does). A digital
// channel that the band made simplex loses IP Site Connect, and one whose IP Site Connect the paste
// turned off leaves the roam lists (DelRoamCha, only when `followLists`), as unchecking the box does.
void FollowPasteRules(ADData& image, int row, const ADDigitalChannel& before, ADDigitalChannel& ch,
                      bool followLists);
void FollowPasteRules(ADData& image, int row, const ADAnalogChannel& before, ADAnalogChannel& ch,
                      bool followLists);

// ---- the table operations -----------------------------------------------------------------------
//
// Row i of a page's list stands for record i of its table, and both pages add, delete, copy and
// paste channels the same way. `Page` is the digital or the analog channel page; these steps use its
// list `m_listChannels`, current row `m_nCurRow`, row last copied `m_nCopySrc`, copy buffer
// `m_CopyBuf` and main form `m_pMainDlg`, and its InitChannelPage, FillChannelRow, ShowChannel,
// SaveData and EnableChannelControls. Without a main form the zones and lists are not followed.

// A page's table in the image.
template <typename Record> struct ChannelTable {
    ADData& image;
    std::span<Record> records; // every slot, whatever the count
    le16& count;               // the head's count
    std::uint8_t type;         // kChannelTypeDigital or kChannelTypeAnalog, as the lists name it

    Record& operator[](int row) const { return records[static_cast<std::size_t>(row)]; }
    int Slots() const { return static_cast<int>(records.size()); }
};

inline ChannelTable<ADDigitalChannel> DigitalTable(ADData& image) {
    return {image, image.digitalChannels, image.digitalHead.count, kChannelTypeDigital};
}
inline ChannelTable<ADAnalogChannel> AnalogTable(ADData& image) {
    return {image, image.analogChannels, image.analogHead.count, kChannelTypeAnalog};
}

// The page's list style, its columns and panel (InitChannelPage), then the edits' limits in ANSI
// bytes: 20 for the name, 10 for each frequency. Typing into the name and pasting into it also stop
// where its UTF-8 form would no longer fit the record's field, so what the user sees is what is
// stored.
template <typename Page> void SetUpChannelPage(Page& page) {
    SetListStyle(page.m_listChannels);
    page.InitChannelPage();
    page.m_edtName.LimitText(20);
    page.m_edtName.SetTypingRule([](const std::string& ansi) { return NameFits(ansi, kChannelNameBytes); });
    page.m_edtRxFreq.LimitText(10);
    page.m_edtTxFreq.LimitText(10);
}

// Add: nothing when the table is full. The current row is saved, a row and a record go at the end
// with the name FreeChannelName gives; the first channel of an empty table gets
// SetFirstChannel and enables the panel, any other the previous channel's settings. Then the count
// grows and the new row is selected, which saves the old row again and shows the new one. True
// when a channel was added.
template <typename Page, typename Record>
bool AddChannel(Page& page, const ChannelTable<Record>& table, const char* zhPrefix, const char* enPrefix) {
    plat::CListCtrl& list = page.m_listChannels;
    const int n = list.GetItemCount();
    if (n >= table.Slots())
        return false;
    if (page.m_nCurRow >= 0)
        page.SaveData(page.m_nCurRow, -1);

    const std::string name = FreeChannelName(list, zhPrefix, enPrefix);
    list.InsertItem(n, RowNumberText(n));
    list.SetItemText(n, kNameColumn, name);
    Record& rec = table[n];
    StoreName(rec.name, name);
    if (n == 0) {
        SetFirstChannel(rec);
        page.EnableChannelControls(true);
    } else {
        CopyChannelSettings(table[n - 1], rec);
    }
    page.FillChannelRow(n);
    table.count = static_cast<std::uint16_t>(n + 1);

    list.SetItemState(page.m_nCurRow, 0, plat::LVIS_SELECTED | plat::LVIS_FOCUSED);
    list.SetItemState(n, plat::LVIS_SELECTED | plat::LVIS_FOCUSED, plat::LVIS_SELECTED | plat::LVIS_FOCUSED);
    list.EnsureVisible(page.m_nCurRow);
    return true;
}

// Delete: the current row's channel leaves the zones and lists (with a main form), every later
// channel moves up a place with its name, and the last row goes. The row now in its place is shown;
// when the last row went, the one above it is selected. An emptied table resets the page.
template <typename Page, typename Record>
void DeleteCurrentChannel(Page& page, const ChannelTable<Record>& table) {
    plat::CListCtrl& list = page.m_listChannels;
    const int n = list.GetItemCount();
    const int r = page.m_nCurRow;
    if (n == 0 || r < 0 || r >= n)
        return;
    if (page.m_pMainDlg)
        DelCha(table.image, table.type, r);
    for (int i = r; i < n - 1; ++i) {
        list.SetItemText(i, kNameColumn, list.GetItemText(i + 1, kNameColumn));
        MoveChannel(table[i + 1], table[i]);
        page.FillChannelRow(i);
    }
    list.DeleteItem(n - 1);
    table.count = static_cast<std::uint16_t>(n - 1);
    if (r < n - 1)
        page.ShowChannel(r);
    else if (r > 0)
        list.SetItemState(r - 1, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
    if (n - 1 == 0)
        page.InitChannelPage();
}

// Delete All: after a yes to `question`, the rows go from the last, each channel leaving the zones
// and lists (with a main form) and its record reset (ResetDeletedChannel); the count becomes 0 and
// the page is reset. Nothing without rows.
template <typename Page, typename Record>
void DeleteAllChannels(Page& page, const ChannelTable<Record>& table, const std::string& question) {
    plat::CListCtrl& list = page.m_listChannels;
    const int n = list.GetItemCount();
    if (n == 0)
        return;
    if (plat::MessageBox(page.widget(), question, nullptr, plat::MB_YESNO | plat::MB_ICONQUESTION) !=
        plat::IDYES)
        return;
    for (int i = n - 1; i >= 0; --i) {
        list.DeleteItem(i);
        if (page.m_pMainDlg)
            DelCha(table.image, table.type, i);
        ResetDeletedChannel(table[i]);
    }
    table.count = 0;
    page.InitChannelPage();
}

// Copy: the current row is saved and its settings go into the copy buffer.
template <typename Page, typename Record>
void CopyCurrentChannel(Page& page, const ChannelTable<Record>& table) {
    if (page.m_nCurRow < 0 || page.m_nCurRow >= page.m_listChannels.GetItemCount())
        return;
    page.SaveData(page.m_nCurRow, -1);
    page.m_nCopySrc = page.m_nCurRow;
    page.m_CopyBuf.Take(table[page.m_nCurRow]);
}

// Paste: after a Copy, the buffer's settings go into the current row's record, held to the rules of a
// channel typed in (FollowPasteRules; the zones and lists followed with a main form), and the record is
// shown again.
template <typename Page, typename Record>
void PasteIntoCurrentChannel(Page& page, const ChannelTable<Record>& table) {
    if (page.m_nCopySrc < 0 || page.m_nCurRow < 0 || page.m_nCurRow >= page.m_listChannels.GetItemCount())
        return;
    Record& rec = table[page.m_nCurRow];
    const Record before = rec;
    page.m_CopyBuf.PutInto(rec);
    FollowPasteRules(table.image, page.m_nCurRow, before, rec, page.m_pMainDlg != nullptr);
    page.ShowChannel(page.m_nCurRow);
    page.FillChannelRow(page.m_nCurRow);
    page.m_listChannels.Invalidate();
}

// ---- option lists -------------------------------------------------------------------------------

// The scan lists a channel may choose: item `noneText` with data 0, then each scan list k = 1..4
// with data k whose member count is not 0 and none of whose ten member slots (all ten, whatever the
// count) holds the type word `excludedType`. An item's text is the list's name (converted,
// trimmed), or "Scan list %d" of k when that is empty.
void FillScanListOffer(plat::CComboBox& combo, const DBScan& scan, std::uint16_t excludedType,
                       const std::string& noneText);

// The first item whose data equals `data`; -1 when none.
int FindItemData(const plat::CComboBox& combo, plat::DWORD_PTR data);

// ---- the list's right-click menu ----------------------------------------------------------------

// Shows the popup (first submenu) of menu resource `menuId` at the cursor, tracked with the right
// button: its items `copyId` and `pasteId` titled "Copy" and "Paste" (Chinese "复制" and "粘贴"
// unless `english`), Paste greyed and disabled unless `canPaste`. The chosen command reaches `page`
// as a menu command (OnCommand(id, 0)) from the event loop, after the caller has returned.
void TrackCopyPasteMenu(plat::CWnd& page, int menuId, plat::UINT copyId, plat::UINT pasteId, bool canPaste,
                        bool english);

// A right click on the list (`item` the row under the cursor, -1 none): the page and then its list
// take the focus; on a row the Copy and Paste menu opens, Paste enabled once something was copied.
template <typename Page>
void OnListRightClick(Page& page, int item, int menuId, plat::UINT copyId, plat::UINT pasteId, bool english) {
    page.SetFocus();
    page.m_listChannels.SetFocus();
    if (item < 0)
        return;
    TrackCopyPasteMenu(page, menuId, copyId, pasteId, page.m_nCopySrc >= 0, english);
}

// ---- help texts ---------------------------------------------------------------------------------

// The help bar when the RX (`tx` false) or TX frequency field takes the focus; nothing without a
// main form.
void ShowFreqHelp(CDlgMainBase* mainDlg, bool tx, bool english);

} // namespace channel
