/*
 * Holds the helpers the digital and analog channel pages share: frequency text conversion and
 * clamping, a frequency field that remembers what it showed, list columns and layout, name checks
 * and free names, record copy and reset, the follow-up a paste needs, scan-list offers, the copy
 * and paste popup and the help texts. A frequency goes from a stored word to shown text and back
 * to a word; a field still holding what was put into it gives back the word it was given, and only
 * typed text is parsed or normalised. Several helpers read the application object for band limits,
 * frequency-range type or language.
 */
#include "pages/channels/ChannelCommon.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "image/ImageFile.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CRuntime.h"
#include "platform/CodePage.h"
#include "platform/Menu.h"

#include <cstdio>
#include <unordered_set>

namespace channel {

using settings_text::Pick;

// ---- frequency texts ------------------------------------------------------------------------------

std::string FreqFieldText(std::uint32_t word) {
    // A zero word shows as an empty field, and FreqFieldWord of an empty text gives 0 back, so
    // empty and 0 round-trip.
    return word == 0 ? std::string() : FreqWordToText(word);
}

std::uint32_t FreqFieldWord(std::string_view text) {
    return TextToFreqWord(text);
}

std::string NormalisedFreqText(std::string_view text, double low, double high) {
    const std::string trimmed = cp::Trim(text);
    // An empty or blank text takes the low limit, so a cleared field normalises to the bottom of
    // the band.
    double v = trimmed.empty() ? low : plat::AtoF(trimmed);
    if (v < low)
        v = low;
    if (v > high)
        v = high;
    // Clamped to the band first, so the product stays far inside the range of int.
    v = static_cast<int>(v * 100000.0 + 0.5) / 100000.0;
    char buf[64];
    // With low 400 and high 480, "500" clamps to 480 and prints "480.000000"; "400.525004" becomes
    // 40052500.9 before the cut, so 400.525 and "400.525000".
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

std::string NormalisedFreqText(std::string_view text) {
    return NormalisedFreqText(text, theApp.m_dBandLow, theApp.m_dBandHigh);
}

bool IsCanonicalFreqText(std::string_view text) {
    // The comparison is byte for byte, so "400.525" or a text with surrounding spaces is not
    // canonical even when its value is.
    return NormalisedFreqText(text) == text;
}

void FreqField::Put(const std::string& text, std::uint32_t word) {
    // Text and word are recorded together with the edit's text, so Edited() is false and Word()
    // returns this word until the user types.
    m_shownText = text;
    m_shownWord = word;
    m_edit.SetWindowText(text);
}

void FreqField::Show(std::uint32_t word) {
    Put(FreqFieldText(word), word);
}

void FreqField::CopyFrom(const FreqField& other) {
    // The other field's Word() is taken, not a word parsed from its text, so an untouched source
    // passes on the exact stored word it was shown.
    Put(other.m_edit.GetWindowText(), other.Word());
}

bool FreqField::TakeIfEmpty(const FreqField& rx) {
    // Text() is trimmed, so a TX field holding only spaces counts as empty; an RX field that is
    // itself empty gives nothing to take.
    if (!Text().empty() || rx.Text().empty())
        return false;
    CopyFrom(rx);
    return true;
}

void FreqField::Normalise(double low, double high) {
    const std::string text = NormalisedFreqText(m_edit.GetWindowText(), low, high);
    // Both the text and its parsed word are recorded, so after Normalise the field counts as
    // unedited and Word() is the normalised text's word.
    Put(text, FreqFieldWord(text));
}

std::string FreqField::Text() const {
    return cp::Trim(m_edit.GetWindowText());
}

bool FreqField::Edited() const {
    // The untrimmed text is compared, so adding a space marks the field edited and makes Word()
    // parse the text.
    return m_edit.GetWindowText() != m_shownText;
}

std::uint32_t FreqField::Word() const {
    // Example: shown a word whose text cannot give it back, an unedited field returns that stored
    // word; after typing, the text is parsed instead.
    return Edited() ? FreqFieldWord(m_edit.GetWindowText()) : m_shownWord;
}

// ---- the channel list -------------------------------------------------------------------------

void ResetListColumns(plat::CListCtrl& list, std::span<const ListColumn> columns, bool english) {
    // Rows go in every case, even when the columns are kept.
    list.DeleteAllItems();
    // Columns that stand as they would be put back (headings, widths) stay: the page is shown often.
    bool same = list.GetColumnCount() == static_cast<int>(columns.size());
    for (int col = 0; same && col < static_cast<int>(columns.size()); ++col) {
        const ListColumn& c = columns[static_cast<std::size_t>(col)];
        // Any difference in count, width or heading falls through to a full rebuild of the
        // columns.
        same = list.GetColumnWidth(col) == c.width && list.GetColumnHeading(col) == Pick(english, c.en, c.zh);
    }
    if (same)
        return;
    // DeleteColumn(0) is repeated until it fails, which removes every column whatever the count.
    while (list.DeleteColumn(0)) {
    }
    int col = 0;
    for (const ListColumn& c : columns) {
        list.InsertColumn(col, Pick(english, c.en, c.zh), plat::LVCFMT_LEFT, c.width);
        // A zero-width column is fixed so its divider cannot be dragged open.
        if (c.width == 0)
            list.SetColumnFixedWidth(col);
        ++col;
    }
}

std::string RowNumberText(int row) {
    return std::to_string(row + 1);
}

void SetListStyle(plat::CListCtrl& list) {
    list.SetExtendedStyle(list.GetExtendedStyle() | plat::LVS_EX_FULLROWSELECT | plat::LVS_EX_GRIDLINES);
}

void PlaceList(const plat::CWnd& page, plat::CListCtrl& list, int left, int top, int right, int bottom) {
    plat::CRect rc;
    page.GetClientRect(&rc);
    // The list is left where it is when the client area is under 10 pixels either way or the
    // list's window does not exist yet.
    if (rc.Width() < 10 || rc.Height() < 10 || !list.GetSafeHwnd())
        return;
    list.MoveWindow(rc.left + left, rc.top + top, rc.Width() - left - right, rc.Height() - top - bottom,
                    true);
    list.Invalidate();
}

int FirstSelectedRow(const plat::CListCtrl& list) {
    return list.GetNextItem(-1, plat::LVNI_SELECTED);
}

NameCheck CheckNameAgainstList(const plat::CListCtrl& list, int curRow, std::string_view name) {
    NameCheck out;
    const int rows = list.GetItemCount();
    for (int i = 0; i < rows; ++i) {
        const std::string text = list.GetItemText(i, 1);
        // The current row is never compared with the name, so keeping a name unchanged does not
        // count as a duplicate; a `curRow` outside the list leaves currentIsRow false and oldName
        // empty.
        if (i == curRow) {
            out.currentIsRow = true;
            out.oldName = text;
        } else if (text == name) {
            out.duplicate = true;
        }
    }
    return out;
}

std::string NumberedName(std::string_view prefix, int number) {
    char digits[16];
    // "%03d" pads to at least three digits: 7 gives "007", 1234 gives "1234".
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(prefix) + digits;
}

std::string NewChannelName(const char* zhPrefix, const char* enPrefix, int number) {
    // Only the language code "0" picks the Chinese prefix, which goes through cp::A; any other
    // code uses the English prefix as given.
    return theApp.m_strLanguageType == "0" ? NumberedName(cp::A(zhPrefix), number)
                                           : NumberedName(enPrefix, number);
}

std::string FreeChannelName(const plat::CListCtrl& list, const char* zhPrefix, const char* enPrefix) {
    const int rows = list.GetItemCount();
    std::unordered_set<std::string> held;
    for (int i = 0; i < rows; ++i)
        held.insert(list.GetItemText(i, kNameColumn));
    // The set holds at most `rows` names and each number gives a distinct name, so a free one is
    // found within rows + 1 tries. Example: rows "001", "003", "004" start at 4, find "004" taken
    // and return "005".
    for (int number = rows + 1;; ++number) {
        std::string name = NewChannelName(zhPrefix, enPrefix, number);
        if (!held.count(name))
            return name;
    }
}

// ---- records ------------------------------------------------------------------------------------

void CopyChannelSettings(const ADAnalogChannel& from, ADAnalogChannel& to) {
    to.rxFrequency = from.rxFrequency;
    to.txFrequency = from.txFrequency;
    to.rxTone = from.rxTone;
    to.txTone = from.txTone;
    to.flags = from.flags;
    to.tailRevert = from.tailRevert;
    to.scanList = from.scanList;
}

void CopyChannelSettings(const ADDigitalChannel& from, ADDigitalChannel& to) {
    to.txFrequency = from.txFrequency;
    to.rxFrequency = from.rxFrequency;
    to.colourCode = from.colourCode;
    to.txAdmit = from.txAdmit;
    to.timeSlot = from.timeSlot;
    to.callType = from.callType;
    to.txContact = from.txContact;
    to.rxGroup = from.rxGroup;
    to.encryptKey = from.encryptKey;
    to.scanList = from.scanList;
    to.roamList = from.roamList;
    to.ipSiteConnect = from.ipSiteConnect;
    to.dualCapacityDirectMode = from.dualCapacityDirectMode;
    to.txPower = from.txPower;
}

namespace {

// The settings a digital channel starts from and Delete All leaves, but for IP Site Connect and Dual
// Capacity Direct Mode.
void ClearDigitalSettings(ADDigitalChannel& ch) {
    ch.colourCode = 0;
    ch.txAdmit = 0;
    // Slot 1 is the starting slot; every other setting here is its first item, 0.
    ch.timeSlot = 1;
    ch.callType = 0;
    ch.txContact = 0;
    ch.rxGroup = 0;
    ch.encryptKey = 0;
    ch.scanList = 0;
    ch.roamList = 0;
    ch.txPower = 0;
}

} // namespace

void SetFirstChannel(ADDigitalChannel& ch) {
    // The band table is chosen by the application's frequency-range type, and both frequencies
    // take its first channel word.
    const std::uint32_t word = FreqBandLimits(theApp.m_nFreqRangeType).firstChannelWord;
    ch.rxFrequency = word;
    ch.txFrequency = word;
    ClearDigitalSettings(ch);
    ch.ipSiteConnect = 0;
    ch.dualCapacityDirectMode = 0;
}

void SetFirstChannel(ADAnalogChannel& ch) {
    ch.rxFrequency = FreqBandLimits(theApp.m_nFreqRangeType).firstChannelWord;
    ch.txFrequency = ch.rxFrequency;
    ch.rxTone = kToneOff;
    ch.txTone = kToneOff;
    // These two flags alone are set; ResetDeletedChannel leaves the flags 0.
    ch.flags = kAnalogFlagSaved | kAnalogFlagAdded;
    ch.tailRevert = 0;
    ch.scanList = 0;
}

void ResetDeletedChannel(ADDigitalChannel& ch) {
    // The whole name field is zero-filled, so no byte of the old name remains.
    std::fill(std::begin(ch.name), std::end(ch.name), std::uint8_t{0});
    ch.rxFrequency = kResetFreqWord;
    ch.txFrequency = kResetFreqWord;
    ClearDigitalSettings(ch);
}

void ResetDeletedChannel(ADAnalogChannel& ch) {
    std::fill(std::begin(ch.name), std::end(ch.name), std::uint8_t{0});
    ch.rxFrequency = kResetFreqWord;
    ch.txFrequency = kResetFreqWord;
    ch.rxTone = kToneOff;
    ch.txTone = kToneOff;
    ch.flags = 0;
    ch.tailRevert = 0;
    ch.scanList = 0;
}

// ---- what a paste follows ----------------------------------------------------------------------

std::uint32_t TypedFreqWord(std::uint32_t word) {
    const std::string text = FreqFieldText(word);
    // A word whose text is already normalised is returned unchanged; any other, 0 included,
    // becomes the word of its normalised text, 0 giving the band's low limit.
    return IsCanonicalFreqText(text) ? word : FreqFieldWord(NormalisedFreqText(text));
}

namespace {

template <typename Record> void BringFreqsIntoBand(Record& ch) {
    ch.rxFrequency = TypedFreqWord(ch.rxFrequency);
    // TX is decided after RX is brought into band, so a zero TX copies the adjusted RX word.
    ch.txFrequency = ch.txFrequency == 0 ? ch.rxFrequency.get() : TypedFreqWord(ch.txFrequency);
}

} // namespace

void FollowPasteRules(ADData& image, int row, const ADDigitalChannel& before, ADDigitalChannel& ch,
                      bool followLists) {
    // Simplex is read before the band adjusts anything, so only a pair that the adjustment made
    // equal loses IP Site Connect; a pair pasted equal keeps it.
    const bool simplex = ch.rxFrequency == ch.txFrequency;
    BringFreqsIntoBand(ch);
    // Two frequencies the band limit made one: the simplex rule takes IP Site Connect off, as when the
    // user makes the two fields equal.
    if (!simplex && ch.rxFrequency == ch.txFrequency)
        ch.ipSiteConnect = 0;
    // Roam lists are left whenever the record had IP Site Connect before and not after, whether
    // the pasted settings or the band rule turned it off.
    if (followLists && before.ipSiteConnect != 0 && ch.ipSiteConnect == 0)
        DelRoamCha(image, row);
}

// An analog record has no IP Site Connect or roam lists, so only the frequencies are adjusted.
void FollowPasteRules(ADData&, int, const ADAnalogChannel&, ADAnalogChannel& ch, bool) {
    BringFreqsIntoBand(ch);
}

// ---- option lists -------------------------------------------------------------------------------

void FillScanListOffer(plat::CComboBox& combo, const DBScan& scan, std::uint16_t excludedType,
                       const std::string& noneText) {
    combo.ResetContent();
    combo.SetItemData(combo.AddString(noneText), 0);
    for (int k = 1; k <= kScanListMax; ++k) {
        // List k is stored at index k - 1, and k itself becomes the item data, so the none item's
        // 0 never collides with a list.
        const ADScanList& list = scan.lists[k - 1];
        if (list.memberCount == 0)
            continue;
        bool offered = true;
        // Every member slot of the list is checked, not only the first memberCount, and one match
        // is enough to leave the list out.
        for (const ADScanMember& m : list.members)
            if (m.type == excludedType)
                offered = false;
        if (!offered)
            continue;
        std::string name = cp::Trim(ReadName(list.name));
        // A list with a blank name is offered under its number, so the combo never shows an empty
        // item.
        if (name.empty())
            name = "Scan list " + std::to_string(k);
        combo.SetItemData(combo.AddString(name), static_cast<plat::DWORD_PTR>(k));
    }
}

int FindItemData(const plat::CComboBox& combo, plat::DWORD_PTR data) {
    const int n = combo.GetCount();
    // The items are searched in order and the first match wins when two items carry the same data.
    for (int i = 0; i < n; ++i)
        if (combo.GetItemData(i) == data)
            return i;
    return -1;
}

// ---- the list's right-click menu ----------------------------------------------------------------

void TrackCopyPasteMenu(plat::CWnd& page, int menuId, plat::UINT copyId, plat::UINT pasteId, bool canPaste,
                        bool english) {
    plat::CMenu menu;
    // A menu that does not load, or has no first submenu, shows nothing and returns without a
    // message.
    if (!menu.LoadMenu(static_cast<plat::UINT>(menuId)))
        return;
    plat::CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    popup->ModifyMenu(copyId, plat::MF_BYCOMMAND | plat::MF_STRING, copyId, Pick(english, "Copy", "复制"));
    popup->ModifyMenu(pasteId, plat::MF_BYCOMMAND | plat::MF_STRING, pasteId, Pick(english, "Paste", "粘贴"));
    popup->EnableMenuItem(pasteId, plat::MF_BYCOMMAND |
                                       (canPaste ? plat::MF_ENABLED : plat::MF_GRAYED | plat::MF_DISABLED));
    plat::CPoint at;
    plat::GetCursorPos(&at);
    popup->TrackPopupMenu(plat::TPM_LEFTALIGN | plat::TPM_RIGHTBUTTON, at.x, at.y, &page);
    // The loaded menu is destroyed once tracking returns, so each right click loads a fresh one.
    menu.DestroyMenu();
}

// ---- help texts ---------------------------------------------------------------------------------

void ShowFreqHelp(CDlgMainBase* mainDlg, bool tx, bool english) {
    if (!mainDlg)
        return;
    // Only the title and the prompt differ between RX and TX; the remaining three help fields are
    // passed empty.
    if (tx)
        mainDlg->ShowHelpText(Pick(english, "TX frequency", "发射频率"),
                              Pick(english, "Please input the TX frequency", "请输入发射频率"), "", "", "");
    else
        mainDlg->ShowHelpText(Pick(english, "RX frequency", "接收频率"),
                              Pick(english, "Please input the RX frequency", "请输入接收频率"), "", "", "");
}

} // namespace channel
