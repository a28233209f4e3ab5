// What the pages, the pickers and the radio link use of the main form.
//
// `CDlgMain` (app/) derives from this class; every page keeps `m_pMainDlg` as a pointer to it, so the
// pages and the link depend on nothing above them. The page pointers are owned by `CDlgMain`: they are
// null until `CDlgMain::CreatePages` has created the page, and a page that calls another one through
// them checks for null first.
#pragma once

#include <string>

namespace plat {
class CEdit;
}

class CDlg01;
class CDlg02;
class CDlg03;
class CDlg04;
class CDlg05;
class CDlg06;
class CDlg07;
class CDlg08;
class CDlg09;
class CDlg10;
class CDlg11;
class CDlg12;
class CDlg13;
class CDlgMachineInfo;

// The dealer password the main form starts with and falls back to.
inline constexpr const char* kDefaultDealerPassword = "k7w3p9";

class CDlgMainBase {
public:
    virtual ~CDlgMainBase() = default;

    // Help bar: the title in bold red, a rule, then the lines up to the first empty one. ANSI texts.
    virtual void ShowHelpText(std::string title, std::string line1, std::string line2, std::string line3,
                              std::string line4) = 0;
    // Cuts a name edit to a width of 16 columns (a double-byte character counts 2); FALSE for a blank text.
    virtual int LimitEditWidth(plat::CEdit* edit) = 0;
    // Shows the page of a tree index (1 to 15), saving the page left.
    virtual void ShowPage(int index) = 0;
    // Opens the chosen port and starts the information queries; false after the link's own message.
    virtual bool QueryRadioInfo() = 0;

    // The hidden dealer-password field (edit 1018): what the link sends after "cps d 1 " and "cps u 1 ".
    virtual std::string GetDealerPassword() const = 0;
    virtual void SetDealerPassword(const std::string& password) = 0;

    // Band type (0 136-174 MHz, 1 350-400 MHz, 2 400-470 MHz) of the configuration being edited.
    int m_nFreqBand = 2;
    // Set the first time the analog / digital channel page is shown.
    bool m_bAnalogPageShown = false;
    bool m_bDigitalPageShown = false;
    // Direction of the query chain (1 write, 0 read) and the information-only flag.
    unsigned char m_bWriteMode = 0;
    unsigned char m_bInfoOnly = 0;

    CDlg01* m_pDlg01 = nullptr;
    CDlg02* m_pDlg02 = nullptr;
    CDlg03* m_pDlg03 = nullptr;
    CDlg04* m_pDlg04 = nullptr;
    CDlg05* m_pDlg05 = nullptr;
    CDlg06* m_pDlg06 = nullptr;
    CDlg07* m_pDlg07 = nullptr;
    CDlg08* m_pDlg08 = nullptr;
    CDlg09* m_pDlg09 = nullptr;
    CDlg10* m_pDlg10 = nullptr;
    CDlg11* m_pDlg11 = nullptr;
    CDlg12* m_pDlg12 = nullptr;
    CDlg13* m_pDlg13 = nullptr;
    CDlgMachineInfo* m_pDlgMachineInfo = nullptr;
};
