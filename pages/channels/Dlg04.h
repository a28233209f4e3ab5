// The digital channel page (dialog 318): the digital channel table of the image in a list, one row
// per channel, and a detail panel for the current channel, with add, delete, delete all and a
// right-click menu with Copy and Paste.
//
// Row i of the list always stands for record i of the table. The page keeps no copy of the data: the
// panel reaches the record only through SaveData (selection change, add, copy, leaving the page, file
// save, radio write) and the name also through the uniqueness check. A stored value the panel cannot
// show (an option byte past its list, an index past its table, a name that is no valid UTF-8, a
// frequency word the field cannot give back) shows as nothing and is written back unchanged until the
// user changes that control.
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "image/ADData.h"
#include "pages/channels/ChannelCommon.h"
#include "pages/channels/Dlg04Parts.h"
#include "platform/Dialog.h"

#include <string>

class CDlgMainBase;

class CDlg04 : public plat::CDialog {
public:
    enum { IDD = 318 };

    CDlg04();
    ~CDlg04() override;

    // ---- the page contract --------------------------------------------------------------------------
    // Columns, captions and option lists in the current UI language; no rows, the panel emptied and
    // disabled, no current row. Option lists follow the contacts, Rx groups, scan and roam lists of
    // the image as they stand now.
    void InitChannelPage();
    // Refills the list from the digital channel table (count clipped to 512) and enables the panel
    // when the table holds channels. Never writes the image; keeps the current row and the panel.
    void RefreshChannelList();
    // Loads record `nRow` into the panel and makes it the current row (nothing when nRow >= count).
    void ShowChannel(int nRow);
    // Writes the panel into record `nRow` (0..511). `nMode` 0 normalises the RX field first, 1 runs the
    // TX field's leave handling first; a frequency field the user edited without leaving it is
    // normalised first in any mode.
    void SaveData(int nRow, int nMode);
    // Stamps the head's tag and saves the current row (the page is left).
    void SavePage();
    // Lays the list out after the main form moved the page.
    void ResizeControls();
    // True when the name field's name (as it will be stored) differs from every other channel's; else
    // the warning, the old name back in the field, the focus in it, and false. Stores a changed name.
    bool CheckChannelNameUnique();

    // ---- contacts leaving -------------------------------------------------------------------------
    // Contact `index` of `table` is about to leave it (the contacts page's Delete, or its Delete All
    // once per contact, before the image follows with DelContact): the copy buffer's TX contact
    // follows as the channels' do, so a later Paste still names the contact that was copied.
    void FollowContactDeletion(ContactTable table, int index);
    // After contacts left: the option lists, the rows and the current channel shown again from the
    // image, the current row kept, so the page shows the contacts its channels name now and its next
    // save writes those. Never writes the image.
    void RefreshContacts();

    // ---- panel rules ------------------------------------------------------------------------------
    void EnableChannelControls(bool bEnable);
    // Normalises the RX field alone.
    void StandardizedRxFreq();
    // Simplex (RX text equal to TX text): IP Site Connect disabled, Dual Capacity Direct Mode enabled;
    // otherwise the other way round. The box disabled is unchecked only when the frequencies typed
    // change the channel's mode: a channel shown keeps the check states of its bytes until then.
    void UpdateChannelModeOptions();
    // Writes columns 1..14 of an existing row from its record.
    void FillChannelRow(int nRow);

    // ---- handlers ---------------------------------------------------------------------------------
    void OnBnClickedAddChannel();
    void OnBnClickedDeleteChannel();
    void OnBnClickedDeleteAll();
    void OnLvnItemchangedChannelList();
    void OnNMRClickChannelList(int nItem);
    void OnCopyChannel();
    void OnPasteChannel();
    void OnEnKillfocusEditDigname();
    void OnEnKillfocusEditDigrxfreq();
    void OnEnKillfocusEditDigtxfreq();
    void OnEnSetfocusEditDigrxfreq();
    void OnEnSetfocusEditDigtxfreq();
    void OnCbnSelchangeCallType();
    void OnCbnSelchangeScanRoamList();
    void OnBnClickedIpSiteConnect();
    void OnBnClickedDualCapacityDirectMode();
    // The colour code, TX admit, slot, contact, Rx group, encrypt key and TX power lists: the chosen
    // item's text into the current row's column.
    void OnCbnSelchangeOption(int nId);
    // A list dropped down: its help text.
    void OnCbnDropdownOption(int nId);

    // ---- framework --------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;
    int m_nCurRow = -1;
    int m_nFreqFocus = -1; // -1 none, 0 RX, 1 TX
    int m_nCopySrc = -1;   // the row last copied, -1 before the first Copy
    channel::ChannelCopyBuffer<ADDigitalChannel> m_CopyBuf;

    plat::CListCtrl m_listChannels;      // 1076
    plat::CEdit m_edtName;               // 1084
    plat::CEdit m_edtRxFreq;             // 1092
    plat::CEdit m_edtTxFreq;             // 1099
    plat::CComboBox m_cmbColorCode;      // 1105
    plat::CComboBox m_cmbTxAdmit;        // 1106
    plat::CComboBox m_cmbSlot;           // 1108
    plat::CComboBox m_cmbCallType;       // 1116
    plat::CComboBox m_cmbGroupContact;   // 1124
    plat::CComboBox m_cmbPrivateContact; // 1138
    plat::CComboBox m_cmbRxGroup;        // 1333
    plat::CComboBox m_cmbEncrypt;        // 1359
    plat::CComboBox m_cmbScanList;       // 1158 (hidden)
    plat::CComboBox m_cmbRoamList;       // 1159 (never shown)
    plat::CComboBox m_cmbScanRoamList;   // 1160
    plat::CComboBox m_cmbTxPower;        // 1161
    plat::CButton m_chkIpSiteConnect;    // 1147
    plat::CButton m_chkDualCapacity;     // 1148

private:
    ADDigitalChannel& Record(int row);
    int ChannelCount() const;
    void FillOptionLists(bool english);
    void SetCaptions(bool english);
    void ShowHelp(int id);
    // The texts of columns 1..14 of a record.
    dlg04::RowTexts RowTextsOf(const ADDigitalChannel& ch) const;
    void WriteRow(int row, const dlg04::RowTexts& texts);
    // The leave handling of the two frequency fields.
    void LeaveRxFreq();
    void LeaveTxFreq();
    // Selects the contact of a record in the list of its call type and disables the other list.
    void ShowContact(int callType, int contact);
    // The data of the scan/roam list's selection (0 "None" when nothing is selected).
    int ScanRoamData() const;
    void SetColumnText(int col, const std::string& text);

    // What the panel shows of the current row, so that a save keeps what the user did not change.
    dlg04::ShownChannel m_shown;
    // The mode (simplex or not) the check boxes stand for.
    bool m_bSimplexShown = true;
    channel::FreqField m_rxField{m_edtRxFreq};
    channel::FreqField m_txField{m_edtTxFreq};
    // Texts and data of the option lists, filled with the combos, so a row's texts are found
    // without asking the controls once per cell.
    dlg04::Options m_opt;
};
