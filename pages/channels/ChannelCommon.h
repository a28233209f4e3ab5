// What the digital and the analog channel pages do the same way: frequency texts and their
// normalisation, the band's default word, the channel list's columns and first selected row, the
// name check against the list, the name edit that stops at what the record holds, the copy buffer,
// the scan-list offer and the frequency fields' help texts.
//
// Each page keeps its own rules (its record's fields, option lists, columns and texts) in its own
// files; only what is the same on both pages is here. Texts are ANSI (GBK) bytes.
#pragma once

#include "image/ADData.h"
#include "platform/Controls.h"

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

// The RX and TX word of a channel added to an empty table: 136.525, 350.525 or 400.525 MHz for the
// frequency-range type 0, 1, anything else.
std::uint32_t BandDefaultFreqWord(int freqRangeType);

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

// "%d" of row + 1: the text of a row's first column.
std::string RowNumberText(int row);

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

private:
    Record m_settings{};
};

// ---- the name edit --------------------------------------------------------------------------------

// The channel name edit: besides its limit in ANSI bytes (LimitText), typing stops and a paste is
// cut where the name's UTF-8 form would no longer fit the record's field, so what the user sees is
// what is stored.
class CNameEdit : public plat::CEdit {
public:
    explicit CNameEdit(std::size_t fieldBytes = kChannelNameBytes) : m_fieldBytes(fieldBytes) {}

    bool OnChar(plat::UINT nChar, plat::UINT nRepCnt, plat::UINT nFlags) override;
    bool OnPaste(std::string& ansi) override;

private:
    // The text the edit would hold with its selection replaced by `ansi`.
    std::string WithSelectionReplaced(const std::string& ansi) const;
    std::size_t m_fieldBytes;
};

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

// ---- help texts ---------------------------------------------------------------------------------

// The help bar when the RX (`tx` false) or TX frequency field takes the focus; nothing without a
// main form.
void ShowFreqHelp(CDlgMainBase* mainDlg, bool tx, bool english);

} // namespace channel
