// The roam list page (dialog 326): roam enable, active site roam, the beacon interval, and four roam
// lists, each with a name, an RSSI threshold in dBm and up to ten digital channels with IP Site
// Connect on.
//
// The page holds no copy of the lists: `SaveData` writes the switches, the beacon interval (10..600
// seconds on a 10-second grid), the names and the thresholds (-120..-80 dBm); `RefreshData` shows
// them. A name is also stored the moment its edit is left (after the duplicate check), and the
// thresholds before the channel picker opens, so the refresh after the picker shows what the user
// typed. Members are chosen in the picker, which writes them into the image itself; the page shows
// those whose channel has IP Site Connect on. A refresh never writes the image.
//
// The beacon interval's spin holds the interval / 10 (1..60) and wraps at both ends; each step first
// puts the edit's value on the 10-second grid.
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "pages/KeptValues.h"
#include "platform/Dialog.h"

class CDlgMainBase;

class CDlg11 : public plat::CDialog {
public:
    enum { IDD = 326 };
    static constexpr int kLists = 4;

    CDlg11();
    ~CDlg11() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Captions, group titles and member-list columns; the lists stay empty until the next refresh.
    void InitRoamPage();
    // Writes the switches, the beacon interval (normalised), the names and the RSSI thresholds.
    void SaveData();
    // -1 also reloads the switches and the beacon interval; every call reloads the names, the RSSI
    // thresholds and the four member lists.
    void RefreshData(int nList);
    // The four member lists alone, after the channel tables changed under the page; what the other
    // controls show stays.
    void RefreshMembers();

    // ---- handlers -----------------------------------------------------------------------------------
    // Setup of list `list` (0..3): needs a name and, from list 2 on, members in the list before; then
    // stores the RSSI thresholds, runs the channel picker and refreshes the lists when it ends with OK.
    void OnBnClickedSetupRoamChannel(int list);
    // Leaving an RSSI edit: outside -120..-80 is refused (message, emptied, focus back).
    void OnEnKillfocusRssiThreshold(int list);
    // Leaving a name: a duplicate brings the stored name back; otherwise the name (or the default
    // name for an empty edit) is stored at once.
    void OnEnKillfocusName(int list);
    // True when two lists share a name (after its message).
    bool CheckDuplicateNames();
    // The beacon edit's leading number clamped to 10..600 and put on the 10-second grid (a value
    // ending in 5 goes down); written back into the edit and the spin (value / 10). The result.
    int NormalizeBeaconInterval();
    void OnEnSetfocusBeaconInterval();
    void OnEnKillfocusBeaconInterval();
    void OnDeltaposBeaconSpin();

    // ---- framework ----------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;
    void OnVScroll(plat::UINT code, plat::UINT pos, plat::CWnd* scrollBar) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CButton m_chkRoamEnable;      // 1278
    plat::CButton m_chkActiveSiteRoam;  // 1280
    plat::CEdit m_edtBeacon;            // 1372
    plat::CSpinButtonCtrl m_spinBeacon; // 1357
    plat::CEdit m_edtName[kLists];      // 1380, 1340, 1348, 1355
    plat::CEdit m_edtRssi[kLists];      // 1133, 1137, 1143, 1150
    plat::CListCtrl m_list[kLists];     // 1284, 1285, 1286, 1288

private:
    bool IsEnglish() const;
    void ShowBeaconHelp();
    // The thresholds of the four RSSI edits into the image, clamped.
    void StoreRssiThresholds();
    // Stored switch bytes other than 0 and 1, kept by check box until the user clicks it.
    CKeptValues m_kept;
};
