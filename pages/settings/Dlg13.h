// The button page (dialog 333): the function of the short and the long press of the five keys, and
// how long a press must last to count as long (0.5 s to 5.0 s in steps of 0.5 s, with a wrapping spin).
//
// A function code the list has no item for shows no selection and is kept as stored until the user
// picks a function for that key.
#pragma once

#include "pages/KeptValues.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <string_view>

class CDlgMainBase;

class CDlg13 : public plat::CDialog {
public:
    enum { IDD = 333 };
    static constexpr int kKeyCount = 10;

    CDlg13();
    ~CDlg13() override;

    // Captions; each function combo refilled in the UI language and set to "None".
    void InitButtonPage();
    // Writes the ten function codes and the long-press duration.
    void SaveData();
    // Shows them.
    void RefreshData();
    // Brings the duration edit to a valid duration, sets the spin to it and returns it in 0.5 s
    // units (1..10).
    int NormalizeLongPressDuration();
    // The duration a text stands for, in 0.5 s units (1..10): its leading decimal number, bounded to
    // 0.5..5.0 and taken to the nearest step (the lower one at a tie); 2.0 for an empty text.
    static int DurationSteps(std::string_view text);

    void OnEnSetfocusLongPress();
    void OnEnKillfocusLongPress();
    plat::LRESULT OnDeltaposLongPressSpin(plat::NMUPDOWN* pNMUpDown);

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;
    void OnVScroll(plat::UINT code, plat::UINT pos, plat::CWnd* scrollBar) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CComboBox m_cmbKey[kKeyCount];   // 1150, 1151, 1153, ... 1167
    plat::CEdit m_edtLongPress;            // 1170
    plat::CSpinButtonCtrl m_spinLongPress; // 1171

private:
    void ShowHelp();
    void ShowSteps(int steps);

    CKeptValues m_kept;
};
