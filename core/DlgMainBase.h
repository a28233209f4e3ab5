// What the pages, the pickers and the radio link use of the main form.
//
// `CDlgMain` (app/) derives from this class; every page keeps `m_pMainDlg` as a pointer to it, so the
// pages and the link depend on nothing above them. The pages are owned by `CDlgMain`, which builds a
// page the first time anyone asks for it: reading `m_pDlgNN` builds that page (its captions and the
// last image load included) and gives it, or null when it cannot be built. A page that calls another
// one through them checks for null first.
//
// The link sits below the pages: it reaches them only through the views below (`LinkSystemPage` and
// the others), never through their classes.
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

class CDlgMainBase;

// One page of the main form, as its callers see it: a pointer that asks the main form to build the page
// the first time it is read. Assigning it is how the main form (or a test's stand-in) points it at a page.
template <class Page> class PageRef {
public:
    PageRef(CDlgMainBase* owner, int treeIndex) : m_owner(owner), m_treeIndex(treeIndex) {}
    PageRef(const PageRef&) = delete;
    PageRef& operator=(const PageRef&) = delete;
    PageRef& operator=(Page* page) {
        m_page = page;
        return *this;
    }

    // The page, built now when it has not been yet; null when it cannot be built.
    Page* get() const;
    operator Page*() const { return get(); }
    Page* operator->() const { return get(); }
    // The page when it has been built, without building it.
    Page* IfBuilt() const { return m_page; }

private:
    CDlgMainBase* m_owner;
    int m_treeIndex;
    Page* m_page = nullptr;
};

// ---- The pages as the radio link reaches them ------------------------------------------------------
// What the link does to a page goes through these views, which the main form lays over its pages.
// Each operation is the page's own of the same name and does exactly what that one does.

// The system settings page (`CDlg01`).
class LinkSystemPage {
public:
    virtual ~LinkSystemPage() = default;
    virtual void SetFreqRange(int nBandType) = 0;
    virtual void ApplyRadioFeatures(std::string strFeatures) = 0;
    virtual bool SetRadioLanguages(std::string strLanguages, bool bWarn) = 0;
    virtual bool CheckPasswordConsistency() = 0;
    virtual void UpdateMainPassword() = 0;
};

// The radio information page (`CDlgMachineInfo`): its six fields, and its hidden Read button.
class LinkMachineInfoPage {
public:
    virtual ~LinkMachineInfoPage() = default;
    virtual void SetFreqBand(std::string strText) = 0;
    virtual void SetHardwareVersion(std::string strText) = 0;
    virtual void SetSerialNumber(std::string strText) = 0;
    virtual void SetSoftwareVersion(std::string strText) = 0;
    virtual void SetFeatures(std::string strText) = 0;
    virtual void SetLanguages(std::string strText) = 0;
    // Enables or greys the Read button (1314), which the port dialog's choice of a port enables.
    virtual void EnableReadButton(bool enable) = 0;
};

// A channel page (`CDlg04` digital, `CDlg05` analog): its check, before a write, that no two channels
// share a name (the page says what is wrong).
class LinkChannelPage {
public:
    virtual ~LinkChannelPage() = default;
    virtual bool CheckChannelNameUnique() = 0;
};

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
    // Builds the page of a tree index when it has not been built, pointing its `m_pDlgNN` at it.
    // Nothing here: a stand-in main form points them itself.
    virtual void BuildPage(int /*treeIndex*/) {}

    // The pages the radio link works on, as it sees them: the page of `m_pDlg01`, `m_pDlgMachineInfo`,
    // `m_pDlg04` and `m_pDlg05`, built now when it has not been yet (as reading that member builds it);
    // null when it cannot be built, and on a main form that lays no views over its pages (a page
    // test's stand-in), so the link skips the page as it skips one that does not exist.
    virtual LinkSystemPage* SystemPageForLink() { return nullptr; }
    virtual LinkMachineInfoPage* MachineInfoPageForLink() { return nullptr; }
    virtual LinkChannelPage* DigitalPageForLink() { return nullptr; }
    virtual LinkChannelPage* AnalogPageForLink() { return nullptr; }

    // Band type (0 136-174 MHz, 1 350-400 MHz, 2 400-470 MHz) of the configuration being edited.
    int m_nFreqBand = 2;
    // Set the first time the analog / digital channel page is shown.
    bool m_bAnalogPageShown = false;
    bool m_bDigitalPageShown = false;
    // Direction of the query chain (1 write, 0 read) and the information-only flag.
    unsigned char m_bWriteMode = 0;
    unsigned char m_bInfoOnly = 0;

    // The pages, by the tree index of their item in the navigation tree.
    PageRef<CDlg01> m_pDlg01{this, 1};
    PageRef<CDlg02> m_pDlg02{this, 2};
    PageRef<CDlg03> m_pDlg03{this, 3};
    PageRef<CDlg04> m_pDlg04{this, 4};
    PageRef<CDlg05> m_pDlg05{this, 5};
    PageRef<CDlg06> m_pDlg06{this, 6};
    PageRef<CDlg07> m_pDlg07{this, 7};
    PageRef<CDlg08> m_pDlg08{this, 8};
    PageRef<CDlg09> m_pDlg09{this, 9};
    PageRef<CDlg10> m_pDlg10{this, 10};
    PageRef<CDlg11> m_pDlg11{this, 11};
    PageRef<CDlg12> m_pDlg12{this, 12};
    PageRef<CDlg13> m_pDlg13{this, 14};
    PageRef<CDlgMachineInfo> m_pDlgMachineInfo{this, 15};
};

template <class Page> Page* PageRef<Page>::get() const {
    if (!m_page && m_owner)
        m_owner->BuildPage(m_treeIndex);
    return m_page;
}
