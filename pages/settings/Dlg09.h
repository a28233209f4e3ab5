// The encryption key page (dialog 324): five keys, each a cipher mode and the key as hexadecimal
// digits, in the five key records at the end of the system settings block.
//
// A key record the page shows without the user changing it is saved back byte for byte: a mode word
// with a code the list lacks or with other bits set, and key bytes past the digits the mode shows,
// survive a refresh and a save. A code the list lacks (0, 2, 3, 6, 7) shows no mode, never another
// one, and is kept until the user picks a mode.
#pragma once

#include "controls/HexEditEx.h"
#include "image/ADData.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <string>

class CDlgMainBase;

class CDlg09 : public plat::CDialog {
public:
    enum { IDD = 324 };
    static constexpr int kKeyCount = 5;

    CDlg09();
    ~CDlg09() override;

    // Captions; each mode combo refilled with ARC4, AES128, AES256 and set to ARC4; key limits 10.
    void InitEncryptPage();
    // Writes the five rows into the five key records: mode word and all 32 key bytes.
    void SaveData();
    // Shows the five key records, then applies each row's mode (limit and cut).
    void RefreshData();

    // The mode change of row `row` (0..4): the key's limit by the mode, its text trimmed and cut.
    void OnCbnSelchangeKeyMode(int row);
    void OnCbnSelchangeKeyMode1() { OnCbnSelchangeKeyMode(0); }
    void OnCbnSelchangeKeyMode2() { OnCbnSelchangeKeyMode(1); }
    void OnCbnSelchangeKeyMode3() { OnCbnSelchangeKeyMode(2); }
    void OnCbnSelchangeKeyMode4() { OnCbnSelchangeKeyMode(3); }
    void OnCbnSelchangeKeyMode5() { OnCbnSelchangeKeyMode(4); }
    void OnCbnDropdownKeyMode();
    void OnEnSetfocusKey();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CComboBox m_cmbMode[kKeyCount]; // 1253, 1267, 1279, 1294, 1309
    CHexEditEx m_edtKey[kKeyCount];       // 1251, 1265, 1276, 1291, 1306

private:
    // A record as the last refresh found it, and the key text the row showed then.
    struct Shown {
        bool valid = false;
        bool modeChanged = false; // the user picked a mode since
        ADEncryptKey record{};
        std::string keyText;
    };
    Shown m_shown[kKeyCount];
};
