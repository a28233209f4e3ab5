// The analog channel page (dialog 319): the analog channel table of the image (its head and up to
// 512 records), shown as a list with one row per channel, a panel for the current channel, the
// buttons add, delete and delete all, and a right-click menu with Copy and Paste. The page also holds
// three settings of the whole radio that live in `ADSysUserSet`: squelch level, VOX delay and tail
// audio.
//
// Row i of the list always stands for record i. The page holds no copy of the records: `SaveData`
// writes the panel into a record, `ShowChannel` shows one, `RefreshChannelList` refills the list.
// What the panel cannot show is kept: a stored tone that is not in the tone list, a tail revert
// position past its list, a scan list the offer lacks, a frequency word whose text is not canonical
// (0, 0xFFFFFFFF, words that are not BCD) and a name the interface cannot show exactly are written
// back unchanged unless the user changed that control; a squelch or VOX byte past its list stays
// when its list has no selection. A frequency field the user typed into is normalised before it is stored,
// also when the save comes without a change of focus (a toolbar button, a menu command, the radio link).
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "controls/EditEx.h"
#include "image/ADData.h"
#include "pages/KeptValues.h"
#include "pages/channels/ChannelCommon.h"
#include "platform/Dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CDlgMainBase;

class CDlg05 : public plat::CDialog {
public:
    enum { IDD = 319 };

    CDlg05();
    ~CDlg05() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Columns, captions and option lists in the current UI language; empties and disables the panel
    // (no rows). The three radio-wide lists keep their selections.
    void InitChannelPage();
    // Refills the list from the analog channel table and selects the three radio-wide settings from
    // `ADSysUserSet` (squelch level 5 while the table is empty; tail audio always its first item).
    // Leaves the current row and the panel as they are.
    void RefreshChannelList();
    // Writes columns 1..12 of an existing row from its record.
    void FillChannelRow(int nRow);
    // Loads record `nRow` into the panel and makes it the current row; nothing when `nRow` is not
    // below the count.
    void ShowChannel(int nRow);
    // Writes the panel into record `nRow` (0..511, else nothing). `nMode` 0: the RX field's leave
    // handling runs first; 1: the TX field's leave handling runs after the RX word is stored; -1:
    // neither (a field the user typed into is still normalised first when its text is not canonical).
    void SaveData(int nRow, int nMode);
    // Stamps the head's tag 53, saves the current row, clears bits 1 and 6 of `ADSysUserSet` byte 110
    // and stores squelch level, VOX delay and tail audio.
    void SavePage();
    // Lays the list out after the main form moved the page.
    void ResizeControls();
    // True when the name field may stay (the name is then stored); false after the duplicate-name
    // message, with the old name back in the field and the focus in it.
    bool CheckChannelNameUnique();
    // Enables or disables the panel's channel controls (never the three radio-wide lists).
    void EnableChannelControls(bool bEnable);

    // ---- handlers ---------------------------------------------------------------------------------
    void OnBnClickedAddChannel();
    void OnBnClickedDeleteChannel();
    void OnBnClickedDeleteAll();
    void OnLvnItemchangedChannelList();
    void OnNMRClickChannelList(int nItem);
    // Non-zero refuses the drag of a column divider (the zero-width columns 8, 9 and 10).
    int OnHdnBegintrackChannelList(int nColumn);
    void OnCopyChannel();
    void OnPasteChannel();
    void OnEnKillfocusName();
    void OnEnSetfocusRxFreq();
    void OnEnKillfocusRxFreq();
    void OnEnSetfocusTxFreq();
    void OnEnKillfocusTxFreq();
    // A selection by the user in one of the panel's lists: the row's column follows at once.
    void OnCbnSelchangeOption(int nId);

    // ---- framework ----------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
    int m_nCurRow = -1;
    int m_nFreqFocus = -1;
    int m_nCopySrc = -1;
    channel::ChannelCopyBuffer<ADAnalogChannel> m_CopyBuf;

    plat::CListCtrl m_listChannels;  // 1117
    plat::CEdit m_edtName;           // 1125
    CEditEx m_edtRxFreq;             // 1132
    CEditEx m_edtTxFreq;             // 1337
    plat::CComboBox m_cmbRxTone;     // 1360
    plat::CComboBox m_cmbTxTone;     // 1153
    plat::CComboBox m_cmbScanList;   // 1164
    plat::CComboBox m_cmbBandwidth;  // 1172
    plat::CComboBox m_cmbScramble;   // 1182 (hidden)
    plat::CComboBox m_cmbCompander;  // 1190 (hidden)
    plat::CComboBox m_cmbSpecCode;   // 1196 (hidden)
    plat::CComboBox m_cmbTailRevert; // 1202
    plat::CComboBox m_cmbTxPower;    // 1174
    plat::CComboBox m_cmbSquelch;    // 1208
    plat::CComboBox m_cmbVoxDelay;   // 1213 (hidden)
    plat::CComboBox m_cmbTailAudio;  // 1218 (disabled)

    // The 259 texts of the tone lists: "OFF", 50 CTCSS tones, 104 DCS codes normal, then inverted.
    static const std::vector<std::string>& ToneTexts();

private:
    bool IsEnglish() const;
    void SetCaptions(bool english);
    void FillOptionLists(bool english);
    // Normalises the RX or TX field and, with a current row, puts the new text into its column.
    void NormaliseRxField();
    void NormaliseTxField();
    // The TX rule shared by the leave handling and a save: an empty TX field beside a non-empty RX
    // field takes the RX text as it stands (false), otherwise the field is normalised (true).
    bool ApplyTxRule();
    // Selects the tone of a stored word; a word outside the list leaves no selection and is kept.
    void ShowTone(plat::CComboBox& combo, std::uint16_t code);
    std::uint16_t SavedTone(const plat::CComboBox& combo, bool showing) const;
    ADAnalogChannel& Record(int row);

    // The frequency fields with the words ShowChannel put into them, so a save keeps a stored word
    // the user did not change.
    channel::FreqField m_rxField{m_edtRxFreq};
    channel::FreqField m_txField{m_edtTxFreq};
    // The row ShowChannel last loaded (-1 none); the values it kept (tones, scan list, tail revert)
    // and the frequency words stand for that row only.
    int m_nShownRow = -1;
    CKeptValues m_kept;
};
