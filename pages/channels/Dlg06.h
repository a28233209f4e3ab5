// The zone page (dialog 320): five zones, each with a name and up to 100 member channels, and the
// current zone.
//
// The page holds no zone data of its own: `SaveData` writes the current zone, the names and the zone
// count (the number of leading zones with a name), `RefreshZones` shows them again with each zone's
// members as a read-only list. Members are chosen in the channel picker, which each zone's configure
// button opens after saving the page, and which writes them into the image itself. A refresh never
// writes the image: a stored member the page cannot show (a bad type, a channel outside its table,
// a channel without a name) is only left out, and a stored current zone the combo cannot show is
// written back unchanged unless the user chooses one.
//
// Texts are ANSI (GBK) bytes. Every operation runs on the UI thread.
#pragma once

#include "pages/FrontNames.h"
#include "pages/KeptValues.h"
#include "platform/Dialog.h"

#include <string>

class CDlgMainBase;

class CDlg06 : public plat::CDialog {
public:
    enum { IDD = 320 };
    static constexpr int kZones = 5;

    CDlg06();
    ~CDlg06() override;

    // ---- the page contract ------------------------------------------------------------------------
    // Captions, the current-zone items (item 0 selected) and the member-list columns.
    void InitZonePage();
    // Writes the current zone, then zone by zone the name and the byte after the member count, up to
    // and including the first zone whose trimmed name is empty; the zone count is the number of zones
    // before it. A name edit that still shows what the refresh put there keeps the field's bytes.
    // Members are not written here. A name the user emptied while a later zone is named (the focus
    // still in it) goes back first, with the order message, so no named zone is dropped.
    void SaveData();
    // Shows the current zone, the names (empty past the zone count) and the members of each zone.
    void RefreshZones();
    // Shows the members of each zone alone (none past the zone count), after the channel tables
    // changed under the page; what the other controls show stays.
    void RefreshMembers();

    // ---- handlers -----------------------------------------------------------------------------------
    // Configure zone `zone` (0..4): refused with a message for an empty name; otherwise saves the page,
    // runs the channel picker for the zone and refreshes the page when it ends with OK.
    void OnBnClickedConfigZone(int zone);
    void OnBnClickedConfigZone1() { OnBnClickedConfigZone(0); }
    void OnBnClickedConfigZone2() { OnBnClickedConfigZone(1); }
    void OnBnClickedConfigZone3() { OnBnClickedConfigZone(2); }
    void OnBnClickedConfigZone4() { OnBnClickedConfigZone(3); }
    void OnBnClickedConfigZone5() { OnBnClickedConfigZone(4); }
    // Leaving the name of zone `zone` (0..4): a name behind an empty one is refused (emptied, with a
    // message, and the focus goes to the empty name); a name emptied while a later zone is named is
    // refused too (the order message, the name put back and the focus kept), since a save stops at
    // the first zone without a name. Nothing is stored.
    void OnEnKillfocusZoneName(int zone);
    // The name the user is about to edit: what a refusal puts back.
    void OnEnSetfocusZoneName(int zone);
    // A zone without members cannot be the current zone: zone 1 is chosen instead when it has members,
    // else none.
    void OnCbnSelchangeCurrentZone();
    void OnCbnDropdownCurrentZone();

    // ---- framework ----------------------------------------------------------------------------------
    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CComboBox m_cmbCurrentZone; // 1160
    plat::CEdit m_edtName[kZones];    // 1169, 1187, 1200, 1222, 1232
    // A name cannot be emptied while a later zone is named.
    CFrontNames m_frontNames{m_edtName, [this] { ShowOrderMessage(); }};
    plat::CListCtrl m_list[kZones]; // 1178, 1194, 1206, 1226, 1236

private:
    bool IsEnglish() const;
    void ShowOrderMessage();
    // A stored current zone the combo cannot show, kept until the user chooses one, and what each
    // name edit showed after the last refresh (nothing past the zone count).
    CKeptValues m_kept;
};
