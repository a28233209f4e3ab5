// The analog channel page's panel: captions, option lists with the tone list, the transfer between
// panel and record, the frequency fields' rules and the name check.
#include "pages/channels/Dlg05.h"

#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/dialogs/Dlg319.h"

#include <cstdio>
#include <unordered_map>

using namespace plat;
using namespace res::dlg319;
using settings_text::Caption;
using settings_text::Pick;

namespace {

// Each entry pairs a control id with its English and Chinese caption; SetCaptions sets one or the
// other on every listed control, depending on `english`.
constexpr Caption kCaptions[] = {
    {IDC_BTN_ADD, "add", "新增"},
    {IDC_BTN_DELETE, "delete", "删除"},
    {IDC_BTN_DELETE_ALL, "delete all", "全部删除"},
    {IDC_STATIC_NAME, "Channel Name", "信道名称"},
    {IDC_STATIC_RX_FREQ, "RX Freq(MHz)", "接收频率(MHz)"},
    {IDC_STATIC_RX_TONE, "CTC/DCS DEC", "CTC/DCS解码"},
    {IDC_STATIC_TX_FREQ, "TX Freq(MHz)", "发射频率(MHz)"},
    {IDC_STATIC_TX_TONE, "CTC/DCS ENC", "CTC/DCS编码"},
    {IDC_STATIC_SCAN_LIST, "Scan List", "扫描列表"},
    {IDC_STATIC_BANDWIDTH, "Channel Spacing", "带宽"},
    {IDC_STATIC_SCRAMBLE, "Scramble", "扰频"},
    {IDC_STATIC_COMPANDER, "Compander", "压扩"},
    {IDC_STATIC_SPEC_CODE, "Spec Code", "跳频"},
    {IDC_STATIC_TAIL_REVERT, "CTCSS Tail Revert Option", "CTCSS尾音消除"},
    {IDC_STATIC_TX_POWER, "TX Power", "发射功率"},
    {IDC_STATIC_SQUELCH, "Squelch Level", "静噪等级"},
    {IDC_STATIC_VOX_DELAY, "Vox Delay Time[s]", "声控延迟时间[秒]"},
    {IDC_STATIC_TAIL_AUDIO, "Tail Audio", "尾音消除"},
};

// Sync note: the tone list's order is what the combos' positions mean nowhere else (the record
// stores the code, not the position), but it is the order the user sees.
constexpr const char* kCtcssTones[50] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

// ToneTexts adds each code twice, as "D" + code + "N" and then as "D" + code + "I". With "OFF" at
// 0 and the CTCSS tones at 1..50, "023" becomes "D023N" at position 51 and "D023I" at position
// 155, and the list ends at 258.
constexpr const char* kDcsCodes[104] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145", "152", "155", "156", "162",
    "165", "172", "174", "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255",
    "261", "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346", "351",
    "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446", "452", "454", "455",
    "462", "464", "465", "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624",
    "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// Position of each tone text in the list.
const std::unordered_map<std::string, int>& TonePositions() {
    // The map is built on the first call and then reused. Should a text repeat, emplace keeps its
    // first position.
    static const std::unordered_map<std::string, int> positions = [] {
        std::unordered_map<std::string, int> m;
        const auto& texts = CDlg05::ToneTexts();
        for (size_t i = 0; i < texts.size(); ++i)
            m.emplace(texts[i], static_cast<int>(i));
        return m;
    }();
    return positions;
}

// This always empties the list before adding items, so any selection is lost. ShowChannel sets a
// fresh selection in each list filled this way.
void Fill(CComboBox& combo, std::initializer_list<std::string> items) {
    combo.ResetContent();
    for (const std::string& item : items)
        combo.AddString(item);
}

// Fills a list with fixed texts, or, when it holds them already, only clears its selection.
void FillFixed(CComboBox& combo, const std::vector<std::string>& items) {
    // Only the count, the first item and the last item are compared. The step max(1, count-1)
    // visits index 0 and then count-1, so with 10 items it checks 0 and 9 and stops at 18. With
    // one item it checks only 0.
    bool same = combo.GetCount() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo.GetCount(); i += std::max(1, combo.GetCount() - 1))
        same = combo.GetLBText(i) == items[static_cast<size_t>(i)];
    // An unchanged list keeps its items but loses its selection and any shown override, so no text
    // from an earlier channel stays in the box.
    if (same) {
        combo.SetCurSel(-1);
        combo.ClearDisplayOverride();
        return;
    }
    combo.ResetContent();
    for (const std::string& item : items)
        combo.AddString(item);
}

} // namespace

// Built once. The order gives the positions that TonePositions maps and that ShowTone selects.
const std::vector<std::string>& CDlg05::ToneTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> v;
        v.reserve(259);
        v.emplace_back("OFF");
        for (const char* tone : kCtcssTones)
            v.emplace_back(tone);
        for (const char* code : kDcsCodes)
            v.push_back(std::string("D") + code + "N");
        for (const char* code : kDcsCodes)
            v.push_back(std::string("D") + code + "I");
        return v;
    }();
    return texts;
}

void CDlg05::SetCaptions(bool english) {
    settings_text::SetCaptions(*this, kCaptions, english);
}

// `english` sets the captions of most lists, while scramble, compander and spec code show English
// items for any language code other than "0".
void CDlg05::FillOptionLists(bool english) {
    // Scramble, compander and spec code are Chinese only for the language code "0".
    const bool chineseItems = theApp.m_strLanguageType == "0";
    FillFixed(m_cmbRxTone, ToneTexts());
    FillFixed(m_cmbTxTone, ToneTexts());
    channel::FillScanListOffer(m_cmbScanList, theApp.ADData.scan, kChannelTypeDigital,
                               Pick(english, "None", "无"));
    Fill(m_cmbBandwidth, {"25K", "12.5K"});
    Fill(m_cmbScramble, {Pick(!chineseItems, "Yes", "是"), Pick(!chineseItems, "No", "否")});
    Fill(m_cmbCompander, {Pick(!chineseItems, "Yes", "是"), Pick(!chineseItems, "No", "否")});
    Fill(m_cmbSpecCode, {Pick(!chineseItems, "ON", "打开"), Pick(!chineseItems, "OFF", "关闭")});
    Fill(m_cmbTailRevert, {Pick(english, "None", "无"), Pick(english, "Revert 120 Radians", "亚音反转120度"),
                           Pick(english, "Revert 180 Radians", "亚音反转180度")});
    Fill(m_cmbTxPower, {Pick(english, "Low", "低"), Pick(english, "High", "高")});

    // The three settings of the whole radio keep their selections across a refill.
    const int squelch = m_cmbSquelch.GetCurSel();
    // FillFixed clears the selection even on an unchanged list, so the three selections are read
    // here and set back after the refill.
    const int vox = m_cmbVoxDelay.GetCurSel();
    const int tail = m_cmbTailAudio.GetCurSel();
    static const std::vector<std::string> kSquelch = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const std::vector<std::string> kVox = [] {
        std::vector<std::string> v;
        for (int k = 1; k <= 6; ++k) {
            char text[16];
            // k runs 1..6, so k * 0.5 gives "0.5", "1.0", "1.5" up to "3.0". For example, k = 3
            // gives "1.5".
            std::snprintf(text, sizeof text, "%.1f", k * 0.5);
            v.emplace_back(text);
        }
        return v;
    }();
    static const std::vector<std::string> kTailAudio = {"55.0Hz", "259.3Hz", "45.5Hz"};
    FillFixed(m_cmbSquelch, kSquelch);
    FillFixed(m_cmbVoxDelay, kVox);
    FillFixed(m_cmbTailAudio, kTailAudio);
    m_cmbSquelch.SetCurSel(squelch);
    m_cmbVoxDelay.SetCurSel(vox);
    m_cmbTailAudio.SetCurSel(tail);
}

// The squelch, VOX delay and tail audio lists are not in this list, so they stay as they are for
// an empty table.
void CDlg05::EnableChannelControls(bool bEnable) {
    for (CWnd* w :
         std::initializer_list<CWnd*>{&m_edtName, &m_edtRxFreq, &m_edtTxFreq, &m_cmbRxTone, &m_cmbTxTone,
                                      &m_cmbScanList, &m_cmbBandwidth, &m_cmbScramble, &m_cmbCompander,
                                      &m_cmbSpecCode, &m_cmbTailRevert, &m_cmbTxPower})
        w->EnableWindow(bEnable);
}

// ---- panel and record ---------------------------------------------------------------------------

void CDlg05::ShowTone(CComboBox& combo, std::uint16_t code) {
    // The match goes through the text: a stored word is found only when ToneCodeToText returns
    // exactly one of the list's texts.
    const std::string text = ToneCodeToText(code);
    const auto& positions = TonePositions();
    if (const auto it = positions.find(text); it != positions.end()) {
        combo.SetCurSel(it->second);
        combo.ClearDisplayOverride();
        m_kept.Forget(combo.GetDlgCtrlID());
        return;
    }
    // A stored word the list cannot show: no selection (never the previous channel's tone), its
    // text in the box, and the word kept until the user picks a tone.
    combo.SetCurSel(-1);
    combo.SetDisplayOverride(text);
    m_kept.Keep(combo.GetDlgCtrlID(), code);
}

// A kept word is used only while saving the row it was kept for. Otherwise the selection is
// converted back to a code, and no selection falls back to position 0, "OFF".
std::uint16_t CDlg05::SavedTone(const CComboBox& combo, bool showing) const {
    if (const auto kept = m_kept.Kept(combo.GetDlgCtrlID()); showing && kept)
        return static_cast<std::uint16_t>(*kept);
    const int sel = combo.GetCurSel();
    return TextToToneCode(combo.GetLBText(sel < 0 ? 0 : sel));
}

void CDlg05::ShowChannel(int nRow) {
    // The bound is the clipped channel count, so a row past the table's records is never loaded.
    if (nRow < 0 || nRow >= ClippedAnalogChannelCount(theApp.ADData))
        return;
    const ADAnalogChannel& rec = Record(nRow);
    // Kept values are cleared before the tones, scan list and tail revert are shown, so values
    // from the previous row cannot be saved into this one.
    m_kept.Clear();
    m_edtName.SetWindowText(ReadName(rec.name));
    m_rxField.Show(rec.rxFrequency);
    m_txField.Show(rec.txFrequency);
    ShowTone(m_cmbRxTone, rec.rxTone);
    ShowTone(m_cmbTxTone, rec.txTone);
    const std::uint8_t flags = rec.flags;
    // Without the saved flag, both tone boxes show "Encrypted" over whatever ShowTone selected.
    // SaveData always sets kAnalogFlagSaved, so a record shows this only until its first save.
    if (!(flags & kAnalogFlagSaved)) {
        const std::string& encrypted = Pick(theApp.m_strLanguageType != "0", "Encrypted", "加密");
        m_cmbRxTone.SetDisplayOverride(encrypted);
        m_cmbTxTone.SetDisplayOverride(encrypted);
    }
    // A scan list the offer lacks (one holding a digital channel, an empty one, a number past the
    // four lists) shows no selection and is kept until the user picks a list.
    const int scanItem = channel::FindItemData(m_cmbScanList, rec.scanList);
    m_cmbScanList.SetCurSel(scanItem);
    if (scanItem < 0)
        m_kept.Keep(m_cmbScanList.GetDlgCtrlID(), rec.scanList);
    // Each flag selects position 0 or 1. For example, a record with kAnalogFlagNarrow and
    // kAnalogFlagTxPower set shows "12.5K" and "High".
    auto bit = [flags](std::uint8_t mask) { return (flags & mask) ? 1 : 0; };
    m_cmbBandwidth.SetCurSel(bit(kAnalogFlagNarrow));
    m_cmbTxPower.SetCurSel(bit(kAnalogFlagTxPower));
    m_cmbScramble.SetCurSel(bit(kAnalogFlagScramble));
    m_cmbCompander.SetCurSel(bit(kAnalogFlagCompander));
    m_cmbSpecCode.SetCurSel(bit(kAnalogFlagSpecCode));
    // A position past the list shows no selection and is kept.
    m_kept.Show(m_cmbTailRevert, rec.tailRevert);
    // m_nShownRow tells SaveData which record the kept values and frequency words belong to.
    m_nCurRow = nRow;
    m_nShownRow = nRow;
}

void CDlg05::SaveData(int nRow, int nMode) {
    // The bound is the table's maximum, not the current count.
    if (nRow < 0 || nRow >= kAnalogChannelMax)
        return;
    ADAnalogChannel& rec = Record(nRow);
    // What the panel shows of this very record and the user has not changed is kept as stored.
    const bool showing = nRow == m_nShownRow;

    // The list gets the trimmed name. StoreNameKept also receives the untrimmed field text, which
    // it needs to keep a stored name the interface cannot show exactly.
    const std::string shownName = m_edtName.GetWindowText();
    const std::string name = cp::Trim(shownName);
    m_listChannels.SetItemText(nRow, 1, name);
    StoreNameKept(rec.name, shownName, name);

    // A field the user typed into is normalised first, also when the save comes without the leave
    // handling (mode -1: a toolbar button, a menu command, the radio link).
    if (nMode == 0)
        OnEnKillfocusRxFreq();
    else if (m_rxField.Edited() && !channel::IsCanonicalFreqText(m_edtRxFreq.GetWindowText()))
        NormaliseRxField();
    // For the shown row, or after an edit, the field's word is used, either the stored one or the
    // normalised one. When the panel holds another row's values, the word is rebuilt from the
    // text.
    rec.rxFrequency =
        showing || m_rxField.Edited() ? m_rxField.Word() : channel::FreqFieldWord(m_rxField.Text());

    // TX is handled after the RX word is stored and the RX field is normalised, so an empty TX
    // field takes the normalised RX text. In mode -1, ApplyTxRule's result is not needed.
    if (nMode == 1)
        OnEnKillfocusTxFreq();
    else if (m_txField.Edited() && !channel::IsCanonicalFreqText(m_edtTxFreq.GetWindowText()))
        ApplyTxRule();
    rec.txFrequency =
        showing || m_txField.Edited() ? m_txField.Word() : channel::FreqFieldWord(m_txField.Text());

    rec.rxTone = SavedTone(m_cmbRxTone, showing);
    rec.txTone = SavedTone(m_cmbTxTone, showing);

    // With no kept list, the selected item's data is stored, and no selection stores the data of
    // item 0.
    const int scan = m_cmbScanList.GetCurSel();
    if (const auto kept = m_kept.Kept(m_cmbScanList.GetDlgCtrlID()); showing && kept)
        rec.scanList = static_cast<std::uint8_t>(*kept);
    else
        rec.scanList = static_cast<std::uint8_t>(m_cmbScanList.GetItemData(scan < 0 ? 0 : scan));
    const int tailRevert = m_cmbTailRevert.GetCurSel();
    // For the shown row, m_kept.Stored supplies the value, so a position kept past the list is
    // written back. For any other row, the selection is stored, with no selection giving 0.
    rec.tailRevert =
        static_cast<std::uint8_t>(showing ? m_kept.Stored(m_cmbTailRevert, 0) : std::max(0, tailRevert));

    auto pos = [](const CComboBox& combo) { return std::max(0, combo.GetCurSel()); };
    // Flags are rebuilt whole from list positions: spec code 128, compander 64, scramble 32, TX
    // power 8, bandwidth 4, plus kAnalogFlagSaved. Bits the record held before are not carried
    // over. For example, "High" and "12.5K" with the rest at position 0 give 8 + 4 +
    // kAnalogFlagSaved.
    rec.flags = static_cast<std::uint8_t>(pos(m_cmbSpecCode) * 128 + pos(m_cmbCompander) * 64 +
                                          pos(m_cmbScramble) * 32 + pos(m_cmbTxPower) * 8 +
                                          pos(m_cmbBandwidth) * 4 + kAnalogFlagSaved);
}

// The check compares the trimmed name with the list's names. A page with no current row accepts it
// without storing anything.
bool CDlg05::CheckChannelNameUnique() {
    const std::string shown = m_edtName.GetWindowText();
    const std::string name = cp::Trim(shown);
    const channel::NameCheck check = channel::CheckNameAgainstList(m_listChannels, m_nCurRow, name);
    if (!check.currentIsRow)
        return true;
    if (check.duplicate) {
        MessageBox(GetSafeHwnd(),
                   Pick(IsEnglish(), "The channel name cannot be repeated!", "信道名称不能重复!"));
        m_edtName.SetWindowText(check.oldName);
        m_edtName.SetFocus();
        return false;
    }
    // The record is written only when the trimmed name differs from the row's old text, so leaving
    // an unchanged field keeps the stored bytes.
    if (name != check.oldName) {
        m_listChannels.SetItemText(m_nCurRow, 1, name);
        StoreNameKept(Record(m_nCurRow).name, shown, name);
    }
    return true;
}

// ---- handlers ---------------------------------------------------------------------------------------

void CDlg05::OnEnKillfocusName() {
    // The result is not needed here, because on a duplicate the check has already restored the old
    // name and put the focus back.
    CheckChannelNameUnique();
}

void CDlg05::OnEnSetfocusRxFreq() {
    // m_nFreqFocus is 0 for RX and 1 for TX. The leave handlers set it back to -1.
    m_nFreqFocus = 0;
    channel::ShowFreqHelp(m_pMainDlg, false, IsEnglish());
}

void CDlg05::OnEnSetfocusTxFreq() {
    channel::ShowFreqHelp(m_pMainDlg, true, IsEnglish());
    m_nFreqFocus = 1;
}

void CDlg05::NormaliseRxField() {
    // The field is normalised against the band limits held in theApp, and column 2 shows the
    // result.
    m_rxField.Normalise(theApp.m_dBandLow, theApp.m_dBandHigh);
    if (m_nCurRow >= 0)
        m_listChannels.SetItemText(m_nCurRow, 2, m_edtRxFreq.GetWindowText());
}

void CDlg05::NormaliseTxField() {
    m_txField.Normalise(theApp.m_dBandLow, theApp.m_dBandHigh);
    // Column 4 is the TX column of the list.
    if (m_nCurRow >= 0)
        m_listChannels.SetItemText(m_nCurRow, 4, m_edtTxFreq.GetWindowText());
}

bool CDlg05::ApplyTxRule() {
    // TakeIfEmpty copies the RX text into an empty TX field and then returns true, so no
    // normalisation follows.
    if (m_txField.TakeIfEmpty(m_rxField))
        return false;
    NormaliseTxField();
    return true;
}

void CDlg05::OnEnKillfocusRxFreq() {
    NormaliseRxField();
    m_nFreqFocus = -1;
}

void CDlg05::OnEnKillfocusTxFreq() {
    // When the TX field took the RX text, m_nFreqFocus stays 1.
    if (ApplyTxRule())
        m_nFreqFocus = -1;
}

void CDlg05::OnCbnSelchangeOption(int nId) {
    struct Target {
        int id, column;
    };
    // Columns 8, 9 and 10 are the zero-width columns, but they are updated all the same.
    static constexpr Target kTargets[] = {
        {IDC_COMBO_RX_TONE, 3},    {IDC_COMBO_TX_TONE, 5},      {IDC_COMBO_SCAN_LIST, 6},
        {IDC_COMBO_BANDWIDTH, 7},  {IDC_COMBO_SCRAMBLE, 8},     {IDC_COMBO_COMPANDER, 9},
        {IDC_COMBO_SPEC_CODE, 10}, {IDC_COMBO_TAIL_REVERT, 11}, {IDC_COMBO_TX_POWER, 12},
    };
    // The user chose: a kept value of this list gives way to the choice.
    m_kept.Forget(nId);
    // The "Encrypted" or kept-tone text is removed even when the user picks the tone already
    // selected.
    if (nId == IDC_COMBO_RX_TONE || nId == IDC_COMBO_TX_TONE)
        Combo(nId).ClearDisplayOverride(); // also when the same tone is picked again
    // Without a current row, only the kept value and the override are cleared.
    if (m_nCurRow <= -1)
        return;
    for (const Target& t : kTargets) {
        if (t.id != nId)
            continue;
        const CComboBox& combo = Combo(nId);
        // The row's column takes the selected item's text, so the list matches the panel before
        // any save.
        m_listChannels.SetItemText(m_nCurRow, t.column, combo.GetLBText(combo.GetCurSel()));
    }
}
