// The main form: the single view of the frame, on dialog 315.
//
// On the left the navigation tree; right of it, in a scroll area, one of the fourteen pages at a time
// (the area scrolls only when the window leaves a page less room than its controls need); along the
// bottom the help bar and, above it, the progress label and bar of the radio link. The main form builds
// each page once, the first time it is needed, switches between them (saving the page left into the image
// and refreshing the page shown), loads and saves whole images, and offers the pages the help bar and
// the name-width limiter. The radio link runs on this window too: its step machine (the base class)
// gets the form's timers, the frame's status bar and menu, the progress bar and the whole-image file
// operations.
#pragma once

#include "app/CmdUI.h"
#include "app/Doc.h"
#include "link/DlgMainLink.h"
#include "platform/Dialog.h"

#include <QMetaObject>
#include <QPointer>
#include <QSize>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CMainFrame;
struct ADData;
class PageArea;
namespace page_table {
struct FileStep;
}

class CDlgMain : public plat::CDialog, public CDlgMainLink, public CDocView {
public:
    enum { IDD = 315 };

    CDlgMain();
    ~CDlgMain() override;

    // Creates the form as a child of `parent` (the frame's client), then runs OnCreate: the pages
    // are created and page 1 is shown. False when the form itself cannot be created.
    bool CreateView(QWidget* parent);

    // ---- page hosting --------------------------------------------------------------------------
    // A page is built the first time it is asked for (shown, saved by a whole-image write, or read
    // through its `m_pDlgNN`), not before: its widgets cost start-up time and memory. Built, it is
    // captioned and laid out as the pages built before it, and refreshed from the image when a load
    // has refreshed the pages since it was made, then stores what it shows as the pages built then did
    // after the load, so it stands as if it had been there all along.
    //
    // Builds the page of a tree index when it is not built yet. A page that cannot be made is named in
    // a message once and not tried again.
    void BuildPage(int treeIndex) override;
    // Builds every page not built yet, in the page table's order (app/PageTable.h). False when one
    // cannot be made; the pages after it are then not built.
    bool CreatePages();
    // The page of a tree index, built now when it is not yet; null for the root, the "Basic setup"
    // node, any other index and a page that cannot be built.
    plat::CDialog* PageAt(int treeIndex);
    // The page of a tree index when it has been built; null otherwise.
    plat::CDialog* BuiltPageAt(int treeIndex) const;
    // Shows the page of tree index 1..15 (13, the "Basic setup" node, shows none). The page left is
    // saved first (also when it is the page shown: what the user typed must not be lost to the refresh).
    void ShowPage(int index) override;
    // The scroll area the pages lie in, right of the tree: a page larger than the room left to it can
    // be scrolled, and the area follows the focus (app/PageArea.h).
    PageArea* GetPageArea() const { return m_pageArea; }
    void LayoutControls();
    void BuildTreeImages();
    // Captions, tree, help titles, the pages' own captioning, the radio commands greyed, and the
    // image-record sizes in the log.
    void InitMainPage();

    // ---- framework entries -------------------------------------------------------------------
    void OnInitialUpdate() override;
    void OnUpdate(CDocView* sender, long hint, void* hintObject) override;
    void OnSize(int cx, int cy) override;
    void OnDestroy() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;
    // The link's timers first; any other id goes to the framework.
    void OnTimer(plat::UINT_PTR id) override;
    void OnDblclkTree();
    void OnGetInfoTipTree(plat::NMTVGETINFOTIP* tip);
    // Update handler of 32775 and 32776: enabled exactly when a COM port is chosen.
    void OnUpdateReadWrite(CCmdUI* pCmdUI);
    // A menu, toolbar or accelerator command routed to the view; false when it is not the view's.
    bool OnCmdMsg(unsigned id);

    // ---- services of the pages ----------------------------------------------------------------
    void ShowHelpText(std::string title, std::string line1, std::string line2, std::string line3,
                      std::string line4) override;
    // The page's own help: its title, as when it is shown. A control of the page on view that takes the
    // focus without showing a help of its own shows it too, so no control is left under the help of the
    // control before it.
    void ShowPageHelp();
    static int CountChars(const std::string& text);
    int LimitEditWidth(plat::CEdit* edit) override;
    std::string GetDealerPassword() const override;
    void SetDealerPassword(const std::string& password) override;

    // ---- the pages as the radio link reaches them (views over `m_pDlgNN`) -----------------------
    LinkSystemPage* SystemPageForLink() override;
    LinkMachineInfoPage* MachineInfoPageForLink() override;
    LinkChannelPage* DigitalPageForLink() override;
    LinkChannelPage* AnalogPageForLink() override;

    // ---- whole-image files ----------------------------------------------------------------------
    // File Save: the Save As dialog, then the write; true when the image was written whole.
    bool SaveConfigFileDialog();
    // Stamps the header, saves every page into the image (in the order below) and writes the image.
    // Written whole, it is the configuration as last saved, and the file is where Yes saves to.
    void WriteConfigFile(std::string path);
    // The same, telling whether the file was written whole (the radio link goes on only then).
    bool WriteConfigFileChecked(const std::string& path);
    void OpenConfigFileDialog();
    // Reads the image whole; on success derives the band and refreshes every page. A missing or short
    // file leaves image and pages as they were (after the message).
    void ReadConfigFile(std::string path);
    // The same, telling whether the image was replaced (and the pages refreshed).
    bool ReadConfigFileChecked(const std::string& path);
    // The default image of the current language beside the executable.
    std::string DefaultImagePath() const;

    // The frame; null when the form stands alone (tests).
    CMainFrame* m_pFrame = nullptr;

    // ---- controls -----------------------------------------------------------------------------
    plat::CTreeCtrl m_treeCtrl;       // 1000
    plat::CButton m_staticHelp;       // 1004, the help group box
    plat::CRichEditCtrl m_richHelp;   // 1007
    plat::CStatic m_staticProgress;   // 1008
    plat::CProgressCtrl m_progress;   // 1009
    plat::CEdit m_editDealerPassword; // 1018

    // ---- shell state ----------------------------------------------------------------------------
    int m_nCurPage = 1;
    std::vector<plat::HTREEITEM> m_vecTreeItems; // position = tree index
    std::string m_strHelpTitle[20];              // ANSI, tree index 1..15
    plat::CImageList m_imageList;

protected:
    int OnCreate();
    // The page operations ShowPage runs: the save of a page being left and the refresh of a page
    // about to be shown (tables of the page contract). Virtual so a test can watch the order.
    virtual void SavePageOnLeave(int index);
    virtual void RefreshPageOnShow(int index);

    // ---- what the window gives the radio link -------------------------------------------------
    void SetLinkTimer(int id, unsigned periodMs) override;
    void KillLinkTimer(int id) override;
    QWidget* LinkWindow() override;
    void SetStatusPaneText(int paneId, const std::string& text) override;
    void EnableMenuCommand(int commandId, bool enable) override;
    void SetProgressRange(int lower, int upper) override;
    void SetProgressPos(int pos) override;
    void SetLinkStatusLine(const std::string& text) override;
    bool LinkWriteConfigFile(const std::string& path) override;
    bool LinkReadConfigFile(const std::string& path) override;

private:
    bool IsEnglish() const;
    void ShowFileFailure(int failure);
    // The page operations of a whole-image write and read, in their lists' orders. The write builds the
    // pages not built yet first unless `buildPages` is false (a page never built holds nothing typed).
    void SaveAllPages(bool buildPages = true);
    void RefreshAllPages();

    // The row of a tree index in the page table; -1 for an index without a page.
    static int RowOf(int treeIndex);
    // Sizes a built page for the page area of the last layout (at its top-left corner) and runs its own
    // layout step; nothing before the first layout.
    void LayOutPage(std::size_t row);
    // The page area as the last layout placed it: left, width, height (0 before the first layout).
    int m_pageLeft = 0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    // The scroll area the pages lie in (a child of the form's widget).
    PageArea* m_pageArea = nullptr;
    // The progress bar's own width, which it keeps where the form has room for it.
    int m_progressWidth = 0;
    // The focus moved: a control of the page on view that showed no help as it took it shows the page's.
    void OnFocusChanged(QWidget* now);
    QMetaObject::Connection m_focusWatch;
    // The control that had the focus when the help bar was last written.
    QPointer<QWidget> m_helpFocus;

    // The pages, owned, by row of the page table (null until built). The `m_pDlgNN` members the
    // pages and the link call point at them.
    std::vector<std::unique_ptr<plat::CDialog>> m_pages;
    // By row: what the page's controls need (its size where the area is smaller).
    std::vector<QSize> m_naturalSizes;
    // By row: a load refreshed the pages while this one was not built, so its build refreshes it.
    std::vector<char> m_refreshPending;
    // By row: the page could not be made (its message was shown) or is being made now.
    std::vector<char> m_buildFailed;
    std::vector<char> m_building;
    bool m_captioned = false; // the pages have been captioned once (InitMainPage)
    bool m_closing = false;   // the form is going: no page is built any more

    // The views the radio link works through, made when the link first asks for one.
    struct LinkViews;
    LinkViews& LinkViewsOfPages();
    std::unique_ptr<LinkViews> m_linkViews;

    // ---- edits not saved yet (app/DlgMainUnsaved.cpp) ------------------------------------------------
public:
    // True when the configuration as a save would write it differs from the one last loaded from a
    // file (a default image included), saved to a file, read from the radio or written to it; a load
    // counts as a save would have written it right after the load (what the pages rewrite on their
    // own, pages built later included, is no change). The
    // built pages' save operations of a whole-image save run for it (the page on view may hold typed
    // text not stored yet) and store into the image what they show, as leaving them does, the time
    // of the save excepted; no page is built for it. The bytes every save stamps anew (header,
    // digital head tag, save time) do not count. Nothing is modified before the first initial update.
    bool IsModified();
    // Asked before the configuration is thrown away. First the control of a page that holds the focus
    // is left, as a dialog taking the focus would leave it (LeaveFocusedField); a refusal there ends
    // the command. Then, when the configuration is modified, the question (Yes, No, Cancel, in the
    // interface language). Yes saves it first, to the file it came from or was last saved to, else
    // through the Save As dialog. True when the caller may go on: nothing modified, saved, or No;
    // false on a refusal, on Cancel and when the save failed or its dialog was cancelled.
    bool SaveModified() override;
    // The control of a page that holds the focus gets its leave (kill-focus) check now, before a
    // command stores the pages without moving the focus: the check a save's file dialog runs as it
    // takes the focus. False when the check refused what the control holds: it took the focus back
    // into the page (every refusal keeps the user at the field its message is about, the value put
    // back). Otherwise the focus goes back to the control without a second notification. True at
    // once when no control of a page has the focus.
    bool LeaveFocusedField();
    // The file the configuration came from or was last saved to; empty when there is none (a default
    // image, a read from the radio).
    const std::string& ConfigFilePath() const { return m_strConfigFile; }
    // Stamps what a whole-image save writes whatever the pages hold: the header and the digital
    // channel head's tag.
    static void StampForSave(ADData& image);

protected:
    void OnConfigWrittenToRadio() override;

private:
    // The image as it stands becomes the configuration last loaded or saved; `file` is the user's
    // file it came from or went to (empty: none).
    void MarkUnmodified(const std::string& file);
    // After a load has refreshed the pages: the built pages store what they show, and the image as
    // they leave it becomes the configuration last loaded (from no file of the user's yet).
    void MarkLoaded();
    // The built pages store what they show into the image, as leaving them does; the time of the last
    // save stays as it was.
    void StoreShownPages();
    // A page built after a load, just refreshed: it stores what it shows, before the user can edit it.
    // A byte this store changes where the image still held the configuration last loaded is the page's
    // own rewrite of what it was refreshed with, and changes in the configuration last loaded too.
    void StoreBuiltPage(int treeIndex, plat::CDialog& page);
    // Writes the whole image to the user's file `path`; true when it was written whole.
    bool SaveConfigFile(const std::string& path);

    std::unique_ptr<ADData> m_savedImage; // the configuration last loaded, saved, read or written
    std::unique_ptr<ADData> m_radioImage; // committed by a write to the radio until it completes
    std::string m_strConfigFile;
};
