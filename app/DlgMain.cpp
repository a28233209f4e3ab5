#include "app/DlgMain.h"

#include "app/HelpBar.h"
#include "app/MainFrame.h"
#include "app/PageArea.h"
#include "app/PageTable.h"
#include "core/App.h"
#include "image/ADData.h"
#include "image/ImageFile.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/AnsiText.h"
#include "platform/CodePage.h"
#include "platform/FileDialog.h"
#include "platform/Ini.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "res/Menus.h"
#include "res/Strings.h"
#include "res/dialogs/MainDialogs.h"
#include "res/dialogs/SettingsDialogs.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <new>

using namespace plat;

namespace {

// Tree indexes that stand for no page: the root and the "Basic setup" group node.
constexpr int kRootIndex = 0;
constexpr int kBasicSetupIndex = 13;
constexpr int kLastTreeIndex = 15;

const COLORREF kTreeMask = RGB(0, 255, 255);

// The framework's margin around the controls of a dialog, in dialog units.
constexpr int kDialogMarginDlu = 7;

// What a page's controls need, measured as its template has just placed them: from the page's top-left
// corner to the right and bottom edges of its controls (shown or not yet), with the framework's dialog
// margin beyond, and never more than the template's own size. Several templates are drawn larger than
// their controls; the empty rest of a template is no reason for a scroll bar.
QSize NaturalSize(const QWidget* page) {
    int right = 0;
    int bottom = 0;
    for (const QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        right = std::max(right, c->geometry().right() + 1);
        bottom = std::max(bottom, c->geometry().bottom() + 1);
    }
    return QSize(std::min(page->width(), right + DluToPixelsX(kDialogMarginDlu)),
                 std::min(page->height(), bottom + DluToPixelsY(kDialogMarginDlu)));
}

// Creates the page of a table row inside the page area; a failure names the page in an English message.
std::unique_ptr<CDialog> CreatePage(const page_table::PageEntry& entry, CDlgMain* main, QWidget* area) {
    std::unique_ptr<CDialog> page = entry.make();
    if (!page) {
        MessageBox(main->widget(), std::string("Failed to new ") + entry.name + " !");
        return nullptr;
    }
    // The page's window lies in the form's page area; the form stays its parent window for the
    // framework (GetParent), as the area and its host are no windows of the program's.
    const DialogTemplate* tpl = page->GetTemplate();
    if (!tpl || !page->Create(*tpl, area)) {
        MessageBox(main->widget(), std::string("Failed to create ") + entry.name + " !");
        return nullptr;
    }
    entry.bind(*main, page.get());
    return page;
}

CHARFORMAT HelpFormat(bool bold, COLORREF colour) {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_SIZE | CFM_FACE; // 0xE0000007
    cf.dwEffects = bold ? DWORD(CFE_BOLD) : DWORD(0);
    cf.crTextColor = colour;
    cf.yHeight = 0;
    cf.szFaceName[0] = '\0';
    return cf;
}

} // namespace

// The views the radio link reaches the pages through (core/DlgMainBase.h), here before the destructor
// that destroys them. Each view passes its operations on to the page of the same names. A view holds
// the main form's page pointer, not the page, and is handed out only while that pointer gives a page.
struct CDlgMain::LinkViews {
    struct System final : LinkSystemPage {
        explicit System(const PageRef<CDlg01>& p) : page(p) {}
        void SetFreqRange(int nBandType) override { page->SetFreqRange(nBandType); }
        void ApplyRadioFeatures(std::string strFeatures) override {
            page->ApplyRadioFeatures(std::move(strFeatures));
        }
        bool SetRadioLanguages(std::string strLanguages, bool bWarn) override {
            return page->SetRadioLanguages(std::move(strLanguages), bWarn);
        }
        bool CheckPasswordConsistency() override { return page->CheckPasswordConsistency(); }
        void UpdateMainPassword() override { page->UpdateMainPassword(); }
        const PageRef<CDlg01>& page;
    };
    struct MachineInfo final : LinkMachineInfoPage {
        explicit MachineInfo(const PageRef<CDlgMachineInfo>& p) : page(p) {}
        void SetFreqBand(std::string strText) override { page->SetFreqBand(std::move(strText)); }
        void SetHardwareVersion(std::string strText) override {
            page->SetHardwareVersion(std::move(strText));
        }
        void SetSerialNumber(std::string strText) override { page->SetSerialNumber(std::move(strText)); }
        void SetSoftwareVersion(std::string strText) override {
            page->SetSoftwareVersion(std::move(strText));
        }
        void SetFeatures(std::string strText) override { page->SetFeatures(std::move(strText)); }
        void SetLanguages(std::string strText) override { page->SetLanguages(std::move(strText)); }
        void EnableReadButton(bool enable) override {
            if (CWnd* button = page->GetDlgItem(res::dlg327::IDC_BTN_READ))
                button->EnableWindow(enable);
        }
        const PageRef<CDlgMachineInfo>& page;
    };
    template <class Page> struct Channel final : LinkChannelPage {
        explicit Channel(const PageRef<Page>& p) : page(p) {}
        bool CheckChannelNameUnique() override { return page->CheckChannelNameUnique(); }
        const PageRef<Page>& page;
    };

    explicit LinkViews(CDlgMain& main)
        : system(main.m_pDlg01), info(main.m_pDlgMachineInfo), digital(main.m_pDlg04), analog(main.m_pDlg05) {
    }
    System system;
    MachineInfo info;
    Channel<CDlg04> digital;
    Channel<CDlg05> analog;
};

CDlgMain::CDlgMain()
    : plat::CDialog(res::MainFormTemplate()), m_pages(page_table::PageTable().size()),
      m_naturalSizes(m_pages.size()), m_refreshPending(m_pages.size()), m_buildFailed(m_pages.size()),
      m_building(m_pages.size()) {}

CDlgMain::~CDlgMain() {
    m_closing = true;
    QObject::disconnect(m_focusWatch); // the pages' widgets go before the form's, moving the focus
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    // Pages first, in the table's order: their widgets are children of the form's.
    const auto table = page_table::PageTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        table[row].bind(*this, nullptr);
        m_pages[row].reset();
    }
}

bool CDlgMain::CreateView(QWidget* parent) {
    if (!Create(res::MainFormTemplate(), parent))
        return false;
    return OnCreate() == 0;
}

void CDlgMain::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, res::dlg315::IDC_TREE_MAIN, m_treeCtrl);
    DDX_Control(pDX, res::dlg315::IDC_STATIC_HELP, m_staticHelp);
    DDX_Control(pDX, res::dlg315::IDC_RICHEDIT_HELP, m_richHelp);
    DDX_Control(pDX, res::dlg315::IDC_STATIC_PROGRESS, m_staticProgress);
    DDX_Control(pDX, res::dlg315::IDC_PROGRESS, m_progress);
    DDX_Control(pDX, res::dlg315::IDC_EDIT_DEALER_PASSWORD, m_editDealerPassword);
}

int CDlgMain::OnCreate() {
    // The pages' area, where the framework placed the pages until the form is first laid out.
    m_pageArea = new PageArea(widget());
    CRect rc;
    GetClientRect(&rc);
    m_pageArea->setGeometry(rc.left + 300, rc.top + 30, std::max(0, rc.Width() - 300),
                            std::max(0, rc.Height() - 30));
    m_pageArea->show();
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, widget(),
                                    [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    // The system page is shown at start; the others are built when they are first needed.
    if (CDialog* system = PageAt(1))
        system->ShowWindow(SW_SHOWNORMAL);
    // The limits of band 2 until a load or the system page chooses the band.
    const FreqBand band = FreqBandLimits(kBand400To470);
    theApp.m_dBandLow = band.lowMHz;
    theApp.m_dBandHigh = band.highMHz;
    return 0;
}

int CDlgMain::RowOf(int treeIndex) {
    const page_table::PageEntry* entry = page_table::EntryAt(treeIndex);
    return entry ? static_cast<int>(entry - page_table::PageTable().data()) : -1;
}

void CDlgMain::BuildPage(int treeIndex) {
    const int found = RowOf(treeIndex);
    if (found < 0 || m_closing)
        return;
    const auto row = static_cast<std::size_t>(found);
    if (m_pages[row] || m_buildFailed[row] || m_building[row])
        return;
    const page_table::PageEntry& entry = page_table::PageTable()[row];
    m_building[row] = 1;
    std::unique_ptr<CDialog> made = CreatePage(entry, this, m_pageArea ? m_pageArea->Host() : widget());
    m_building[row] = 0;
    if (!made) {
        m_buildFailed[row] = 1;
        return;
    }
    m_pages[row] = std::move(made);
    CDialog& page = *m_pages[row];
    m_naturalSizes[row] = NaturalSize(page.widget());
    if (m_pageArea) {
        const QSize size = m_pageArea->PageSize(m_naturalSizes[row]);
        page.MoveWindow(0, 0, size.width(), size.height(), true);
    }
    // What the pages built with the form went through since: captions, layout, the last load.
    if (m_captioned)
        entry.caption(*this, page);
    LayOutPage(row);
    if (m_refreshPending[row]) {
        m_refreshPending[row] = 0;
        page_table::RunPageSteps(page_table::FileRefreshSteps(), treeIndex, *this, page);
        StoreBuiltPage(treeIndex, page);
    }
}

bool CDlgMain::CreatePages() {
    for (const page_table::PageEntry& entry : page_table::PageTable()) {
        if (!PageAt(entry.treeIndex))
            return false; // the pages after it are not built
    }
    return true;
}

CDialog* CDlgMain::PageAt(int treeIndex) {
    BuildPage(treeIndex);
    return BuiltPageAt(treeIndex);
}

CDialog* CDlgMain::BuiltPageAt(int treeIndex) const {
    const int row = RowOf(treeIndex);
    return row < 0 ? nullptr : m_pages[static_cast<std::size_t>(row)].get();
}

bool CDlgMain::IsEnglish() const {
    return theApp.m_strLanguageType == "1";
}

// ---- initial update and document requests ----------------------------------------------------------

void CDlgMain::OnInitialUpdate() {
    // The framework's initial update asks for an update with no request set: nothing happens.
    OnUpdate(nullptr, 0, nullptr);
    // The compatibility layer is written for an ".exe" only, so here it stays unwritten.
    WriteCompatibilityLayer(QCoreApplication::applicationFilePath().toStdString());
    BuildTreeImages();
    InitMainPage();
    LayoutControls();
    m_nCurPage = 1;
    m_editDealerPassword.SetWindowText(kDefaultDealerPassword);
    ReadConfigFile(DefaultImagePath());
    // Without a default image at start, the configuration not changed yet is the one the image holds.
    if (!m_savedImage)
        MarkUnmodified({});
}

std::string CDlgMain::DefaultImagePath() const {
    return GetExeDirectory() + (IsEnglish() ? "DefaultEnglish.bin" : "DefaultChinese.bin");
}

void CDlgMain::OnUpdate(CDocView*, long, void*) {
    CQV5208VivozeZirorDoc* doc = m_pDocument;
    if (!doc)
        return;
    if (doc->m_bLanguageChanged) {
        InitMainPage();
        ReadConfigFile(DefaultImagePath());
    }
    if (doc->m_bSaveRequested)
        SaveConfigFileDialog();
    if (doc->m_bOpenRequested)
        OpenConfigFileDialog();
}

// ---- captions and tree ---------------------------------------------------------------------------------

void CDlgMain::BuildTreeImages() {
    m_imageList.DeleteImageList();
    m_imageList.Create(24, 24, ILC_COLOR32 | ILC_MASK, 13, 1);
    const std::string dir = GetExeDirectory();
    for (int n = 0; n < res::kTreeItemCount; ++n)
        m_imageList.AddBitmapFile(ResolvePath(dir + res::TreePictureFile(n)), kTreeMask);
    m_treeCtrl.SetImageList(&m_imageList, TVSIL_NORMAL);
}

void CDlgMain::InitMainPage() {
    // Toolbar: Open Save | Port Read Write | About.
    if (m_pFrame) {
        m_pFrame->HideToolbarButton(1, true);
        m_pFrame->HideToolbarButton(5, true);
        m_pFrame->HideToolbarButton(7, true);
    }
    EnableProgramMenu(false);

    const bool english = IsEnglish();
    auto text = [english](int i) { return cp::Utf8ToAnsi(res::TreeText(i, english)); };
    for (int i = 1; i <= kLastTreeIndex; ++i)
        m_strHelpTitle[i] = text(i);
    m_staticProgress.SetWindowText(cp::Utf8ToAnsi(res::ProgressLabel(english)));
    m_staticHelp.SetWindowText(cp::Utf8ToAnsi(res::HelpGroupTitle(english)));

    m_vecTreeItems.clear();
    m_treeCtrl.DeleteAllItems();
    auto add = [&](int index, int picture, HTREEITEM parent) {
        m_vecTreeItems.push_back(m_treeCtrl.InsertItem(text(index), picture, picture, parent, TVI_LAST));
    };
    add(0, 0, TVI_ROOT);
    const HTREEITEM root = m_vecTreeItems[0];
    for (int i = 1; i <= 11; ++i)
        add(i, i, root);
    add(12, 13, root);
    add(13, 14, root);
    add(14, 15, m_vecTreeItems[13]);
    add(15, 12, root);
    m_treeCtrl.Expand(m_vecTreeItems[0], TVE_EXPAND);
    m_treeCtrl.Expand(m_vecTreeItems[13], TVE_EXPAND);

    // Pages not built yet are captioned when they are built.
    for (int index : page_table::CaptionOrder()) {
        if (CDialog* page = BuiltPageAt(index))
            page_table::EntryAt(index)->caption(*this, *page);
    }
    m_captioned = true;

    if (theApp.m_bWriteLog) {
        struct SizeLine {
            const char* format;
            int size;
            int count; // 0: the format has one number
        };
        const SizeLine lines[] = {
            {"数据块地址描述 sizeof(ADDBDescription):%d\r\n", int(sizeof(ADDBDescription)), 0},
            {"专网写码系统用户设置数据 sizeof(ADSysUserSet):%d\r\n", int(sizeof(ADSysUserSet)), 0},
            {"POC设置 sizeof(ADPocSetting):%d\r\n", int(sizeof(ADPocSetting)), 0},
            {"数字信道头 sizeof(ADDigitalChannelHead):%d\r\n", int(sizeof(ADDigitalChannelHead)), 0},
            {"数字信道 sizeof(ADDigitalChannel):%d * %d\r\n", int(sizeof(ADDigitalChannel)),
             kDigitalChannelMax},
            {"模拟信道头 sizeof(ADAnalogChannelHead):%d\r\n", int(sizeof(ADAnalogChannelHead)), 0},
            {"模拟信道 sizeof(ADAnalogChannel):%d * %d\r\n", int(sizeof(ADAnalogChannel)), kAnalogChannelMax},
            {"区域管理头 sizeof(ADZoneHead):%d\r\n", int(sizeof(ADZoneHead)), 0},
            {"区域管理 sizeof(ADZone):%d * %d\r\n", int(sizeof(ADZone)), kZoneRecords},
            {"联系人头 sizeof(ADContactsHead):%d\r\n", int(sizeof(ADContactsHead)), 0},
            {"联系人 sizeof(ADContact):%d * %d\r\n", int(sizeof(ADContact)), kContactRecords},
            {"接收组头 sizeof(ADRcvGroupHead):%d\r\n", int(sizeof(ADRcvGroupHead)), 0},
            {"接收组 sizeof(ADRcvGroup):%d * %d\r\n", int(sizeof(ADRcvGroup)), kRcvGroupMax},
            {"短消息头 sizeof(ADShortMsgHead):%d\r\n", int(sizeof(ADShortMsgHead)), 0},
            {"短消息 sizeof(ADShortMsgContent):%d * %d\r\n", int(sizeof(ADShortMsgContent)),
             kShortMsgRecords},
            {"通话记录头 sizeof(ADCallRecordHead):%d\r\n", int(sizeof(ADCallRecordHead)), 0},
            {"通话记录 sizeof(ADCallRecord):%d * %d\r\n", int(sizeof(ADCallRecord)), kCallRecords},
            {"电话联系人通话记录 sizeof(ADPhoneCallRecord):%d * %d\r\n", int(sizeof(ADPhoneCallRecord)),
             kPhoneCallRecords},
            {"快捷键 sizeof(ADShortcutKey):%d\r\n", int(sizeof(ADShortcutKey)), 0},
            {"扫描 sizeof(DBScan):%d\r\n", int(sizeof(DBScan)), 0},
            {"漫游 sizeof(ADRoamList):%d\r\n", int(sizeof(ADRoamList)), 0},
            {"专网写码数据 sizeof(ADData):%d\r\n", int(sizeof(ADData)), 0},
        };
        std::string all;
        for (const SizeLine& l : lines) {
            char buf[160];
            if (l.count)
                std::snprintf(buf, sizeof buf, l.format, l.size, l.count);
            else
                std::snprintf(buf, sizeof buf, l.format, l.size);
            all += buf;
        }
        theApp.WriteLogText(cp::Utf8ToAnsi(all));
    }
}

// ---- page switching -------------------------------------------------------------------------------

void CDlgMain::SavePageOnLeave(int index) {
    const page_table::PageEntry* entry = page_table::EntryAt(index);
    CDialog* page = BuiltPageAt(index); // a page never built holds nothing typed
    if (entry && page && entry->leave)
        entry->leave(*this, *page);
}

void CDlgMain::RefreshPageOnShow(int index) {
    const page_table::PageEntry* entry = page_table::EntryAt(index);
    CDialog* page = PageAt(index);
    if (entry && page && entry->show)
        entry->show(*this, *page);
}

void CDlgMain::ShowPage(int index) {
    if (index < 1 || index > kLastTreeIndex)
        return;
    SavePageOnLeave(m_nCurPage);
    m_nCurPage = index;
    for (const std::unique_ptr<CDialog>& page : m_pages) {
        if (page)
            page->ShowWindow(SW_HIDE);
    }
    RefreshPageOnShow(index);
    CDialog* page = PageAt(index);
    if (m_pageArea)
        m_pageArea->Present(page ? page->widget() : nullptr);
    if (page)
        page->ShowWindow(SW_SHOW);
    ShowPageHelp();
}

void CDlgMain::ShowPageHelp() {
    if (m_nCurPage >= 1 && m_nCurPage <= kLastTreeIndex)
        ShowHelpText(m_strHelpTitle[m_nCurPage], "", "", "", "");
}

void CDlgMain::OnFocusChanged(QWidget* now) {
    // Qt reports the move after the control has had its focus-in, where a page writes the control's
    // own help.
    const CDialog* page = BuiltPageAt(m_nCurPage);
    if (now && now != m_helpFocus && page && page->widget()->isAncestorOf(now))
        ShowPageHelp();
}

LRESULT CDlgMain::OnNotify(int id, int code, void* payload) {
    if (id == res::dlg315::IDC_TREE_MAIN) {
        // Enter on an item opens it as a double click does, so the pages can be reached by keyboard.
        if (code == NM_DBLCLK || code == NM_RETURN) {
            OnDblclkTree();
            return 0;
        }
        if (code == TVN_GETINFOTIP) {
            OnGetInfoTipTree(static_cast<NMTVGETINFOTIP*>(payload));
            return 0;
        }
    }
    return CDialog::OnNotify(id, code, payload);
}

void CDlgMain::OnDblclkTree() {
    const HTREEITEM item = m_treeCtrl.GetSelectedItem();
    if (!item)
        return;
    for (int i = 0; i < static_cast<int>(m_vecTreeItems.size()); ++i) {
        if (m_vecTreeItems[i] == item) {
            if (i != kRootIndex && i != kBasicSetupIndex)
                ShowPage(i);
            return;
        }
    }
}

void CDlgMain::OnGetInfoTipTree(NMTVGETINFOTIP* tip) {
    if (!tip)
        return;
    CPoint pt;
    GetCursorPos(&pt);
    m_treeCtrl.ScreenToClient(&pt);
    const HTREEITEM item = m_treeCtrl.HitTest(pt);
    if (!item)
        return;
    for (int i = 0; i < static_cast<int>(m_vecTreeItems.size()); ++i) {
        if (m_vecTreeItems[i] == item) {
            if (i != kRootIndex && i != kBasicSetupIndex)
                tip->text = cp::Utf8ToAnsi(res::TreeInfoTip(theApp.m_strLanguageType == "0"));
            return;
        }
    }
}

void CDlgMain::OnUpdateReadWrite(CCmdUI* pCmdUI) {
    if (pCmdUI)
        pCmdUI->Enable(theApp.m_nComPort >= 0);
}

bool CDlgMain::OnCmdMsg(unsigned id) {
    switch (id) {
    case res::ID_COMMUNICATION_PORT:
        OnCommunicationPort();
        return true;
    case res::ID_READ_FROM_RADIO:
        OnReadFromRadio();
        return true;
    case res::ID_WRITE_TO_RADIO:
        OnWriteToRadio();
        return true;
    case res::ID_UPGRADE_APP:
        OnUpgradeApp();
        return true;
    default:
        return false;
    }
}

void CDlgMain::OnTimer(UINT_PTR id) {
    if (!OnLinkTimer(static_cast<int>(id)))
        CDialog::OnTimer(id);
}

// ---- what the window gives the radio link -----------------------------------------------------------

void CDlgMain::SetLinkTimer(int id, unsigned periodMs) {
    SetTimer(static_cast<UINT_PTR>(id), periodMs);
}

void CDlgMain::KillLinkTimer(int id) {
    KillTimer(static_cast<UINT_PTR>(id));
}

QWidget* CDlgMain::LinkWindow() {
    return widget();
}

void CDlgMain::SetStatusPaneText(int paneId, const std::string& text) {
    if (!m_pFrame)
        return;
    if (paneId == kPaneMessage)
        m_pFrame->SetMessageText(text);
    else if (paneId == kPanePort)
        m_pFrame->SetPaneText(4, text);
}

void CDlgMain::EnableMenuCommand(int commandId, bool enable) {
    // The commands of the third submenu ("Program") of the menu shown now.
    if (m_pFrame)
        m_pFrame->EnableMenuCommand(2, static_cast<unsigned>(commandId), enable);
}

void CDlgMain::SetProgressRange(int lower, int upper) {
    m_progress.SetRange32(lower, upper);
}

void CDlgMain::SetProgressPos(int pos) {
    m_progress.SetPos(pos);
}

void CDlgMain::SetLinkStatusLine(const std::string& text) {
    SetDlgItemText(res::dlg315::IDC_STATIC_LINK_STATUS, text);
}

bool CDlgMain::LinkWriteConfigFile(const std::string& path) {
    if (!WriteConfigFileChecked(path))
        return false;
    // What the radio holds once a write completes (OnConfigWrittenToRadio); a read commits its sizing
    // file the same way and then loads what it read.
    m_radioImage = std::make_unique<ADData>(theApp.ADData);
    return true;
}

bool CDlgMain::LinkReadConfigFile(const std::string& path) {
    return ReadConfigFileChecked(path);
}

// ---- the pages as the radio link reaches them ---------------------------------------------------------

CDlgMain::LinkViews& CDlgMain::LinkViewsOfPages() {
    if (!m_linkViews)
        m_linkViews = std::make_unique<LinkViews>(*this);
    return *m_linkViews;
}

// Reading `m_pDlgNN` builds the page when it has not been yet, as the link's reads of it always did.
LinkSystemPage* CDlgMain::SystemPageForLink() {
    return m_pDlg01 ? &LinkViewsOfPages().system : nullptr;
}

LinkMachineInfoPage* CDlgMain::MachineInfoPageForLink() {
    return m_pDlgMachineInfo ? &LinkViewsOfPages().info : nullptr;
}

LinkChannelPage* CDlgMain::DigitalPageForLink() {
    return m_pDlg04 ? &LinkViewsOfPages().digital : nullptr;
}

LinkChannelPage* CDlgMain::AnalogPageForLink() {
    return m_pDlg05 ? &LinkViewsOfPages().analog : nullptr;
}

// ---- layout ---------------------------------------------------------------------------------------

void CDlgMain::OnSize(int cx, int cy) {
    CDialog::OnSize(cx, cy);
    if (m_pFrame && m_pFrame->isMinimized())
        return;
    if (m_treeCtrl.GetSafeHwnd())
        LayoutControls();
}

void CDlgMain::LayoutControls() {
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    if (w < 10 || h < 10 || !m_treeCtrl.GetSafeHwnd())
        return;

    // Sizes kept from the controls as they stand (the framework's window rectangles).
    auto size = [](const CWnd& c) {
        QWidget* wdg = c.GetSafeHwnd();
        return wdg ? CSize(wdg->width(), wdg->height()) : CSize();
    };
    const int treeWidth = size(m_treeCtrl).cx;
    m_treeCtrl.MoveWindow(5, 5, treeWidth, h - 100, true);

    const int g = size(m_staticHelp).cy;
    const int y = h - g - 5;
    m_staticHelp.MoveWindow(5, y, w - 10, g, true);
    m_richHelp.MoveWindow(10, y + 18, w - 20, g - 22, true);

    const CSize label = size(m_staticProgress);
    m_staticProgress.MoveWindow(305, y - label.cy - 10, label.cx, label.cy, true);
    // The bar keeps its own width where the form has room for it, else it ends where the help bar's
    // frame ends, so the whole of it stays in the window.
    const CSize bar = size(m_progress);
    if (m_progressWidth == 0)
        m_progressWidth = bar.cx;
    const int barLeft = 305 + label.cx + 5;
    const int barWidth = std::max(0, std::min(m_progressWidth, w - 5 - barLeft));
    m_progress.MoveWindow(barLeft, y - bar.cy - 5, barWidth, bar.cy, true);

    m_pageLeft = treeWidth + 30;
    m_pageWidth = w - treeWidth - 35;
    m_pageHeight = h - g - bar.cy - 45;
    if (m_pageArea)
        m_pageArea->setGeometry(m_pageLeft, 30, std::max(0, m_pageWidth), std::max(0, m_pageHeight));
    for (std::size_t row = 0; row < m_pages.size(); ++row)
        LayOutPage(row);
    if (m_pageArea) {
        const CDialog* shown = BuiltPageAt(m_nCurPage);
        m_pageArea->Present(shown ? shown->widget() : nullptr);
    }
}

void CDlgMain::LayOutPage(std::size_t row) {
    CDialog* page = m_pages[row].get();
    if (!page || m_pageWidth == 0 || !m_pageArea)
        return;
    // The area's view, or what the page's controls need where the view is smaller.
    const QSize size = m_pageArea->PageSize(m_naturalSizes[row]);
    page->MoveWindow(0, 0, size.width(), size.height(), true);
    if (const page_table::PageOp laidOut = page_table::PageTable()[row].laidOut)
        laidOut(*this, *page);
}

void CDlgMain::OnDestroy() {
    StopLink(); // an exchange in course ends with the window
    CDialog::OnDestroy();
    // The pages still exist here: the window goes only after this handler.
    const int sel = m_pDlg01.IfBuilt() ? m_pDlg01.IfBuilt()->GetFreqRangeSel() : 0;
    WritePrivateProfileString(kIniSection, "FreqRangeType", std::to_string(sel), g_strIniPath);
}

// ---- help bar and name width ----------------------------------------------------------------------

int CDlgMain::CountChars(const std::string& text) {
    return helpbar::CountChars(text);
}

void CDlgMain::ShowHelpText(std::string title, std::string line1, std::string line2, std::string line3,
                            std::string line4) {
    const helpbar::HelpText h = helpbar::BuildHelpText(title, line1, line2, line3, line4);
    m_richHelp.SetWindowText(h.text);
    const struct {
        helpbar::Range range;
        bool bold;
        COLORREF colour;
    } formats[] = {
        {h.title, true, RGB(255, 0, 0)},
        {h.rule, false, RGB(0, 255, 0)},
        {h.line2, true, RGB(0, 0, 0)},
    };
    for (const auto& f : formats) {
        m_richHelp.SetSel(f.range.start, f.range.end);
        m_richHelp.SetSelectionCharFormat(HelpFormat(f.bold, f.colour));
    }
    m_richHelp.SetSel(-1, -1);
    m_helpFocus = QApplication::focusWidget();
}

int CDlgMain::LimitEditWidth(CEdit* edit) {
    if (!edit)
        return 0;
    const std::string trimmed = cp::Trim(edit->GetWindowText());
    if (trimmed.empty())
        return 0;
    const std::string cut = helpbar::CutLastCharIfTooWide(trimmed);
    if (cut != trimmed) {
        int start = 0;
        int end = 0;
        edit->GetSel(start, end);
        // Setting the text raises the edit's change notification, whose handler calls this again
        // until the name fits.
        edit->SetWindowText(cut);
        const int caret = std::min(start, helpbar::CountChars(cut));
        edit->SetSel(caret, caret);
        edit->ScrollCaret();
    }
    return 1;
}

std::string CDlgMain::GetDealerPassword() const {
    return m_editDealerPassword.GetWindowText();
}

void CDlgMain::SetDealerPassword(const std::string& password) {
    m_editDealerPassword.SetWindowText(password);
}

// ---- whole-image files ----------------------------------------------------------------------------

void CDlgMain::ShowFileFailure(int failure) {
    const res::FileMessage m =
        res::FileFailureMessage(static_cast<res::FileFailure>(failure), theApp.m_strLanguageType);
    const std::string caption = m.caption ? cp::Utf8ToAnsi(m.caption) : std::string();
    // "Failed to read file!" carries no icon and the application title; the others an error icon.
    const unsigned icon = m.caption ? MB_ICONERROR : 0u;
    MessageBox(widget(), cp::Utf8ToAnsi(m.text), m.caption ? caption.c_str() : nullptr, MB_OK | icon);
}

namespace {

// The Save As or Open dialog of a configuration file, both alike but for the proposed name; the chosen
// path exactly as chosen, blanks included ("keep.bin " names another file than "keep.bin"), empty when
// cancelled.
constexpr const char* kConfigFileExt = "bin";

// True when the last part of a path holds nothing but blanks, before the extension the dialog adds
// to a name without one: typing three blanks as the name gives "   .bin", which names no file.
bool IsBlankFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string ext = std::string(".") + kConfigFileExt;
    if (name.size() >= ext.size() && QString::fromStdString(name.substr(name.size() - ext.size()))
                                             .compare(QString::fromStdString(ext), Qt::CaseInsensitive) == 0)
        name.resize(name.size() - ext.size());
    return cp::Trim(name).empty();
}

std::string AskConfigFilePath(CWnd* owner, bool open) {
    CFileDialog dlg(open, kConfigFileExt, open ? "*.bin" : "ADData.bin",
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    cp::Utf8ToAnsi(res::ConfigFileFilter(theApp.m_strLanguageType)).c_str(), owner);
    dlg.m_request.initialDir = GetExeDirectory();
    if (dlg.DoModal() != IDOK)
        return {};
    const std::string path = dlg.GetPathName();
    // A blank name is no name: nothing is opened or saved, as on a cancel.
    if (IsBlankFileName(path))
        return {};
    return path;
}

} // namespace

bool CDlgMain::SaveConfigFileDialog() {
    const std::string path = AskConfigFilePath(this, false);
    return !path.empty() && SaveConfigFile(path);
}

void CDlgMain::OpenConfigFileDialog() {
    const std::string path = AskConfigFilePath(this, true);
    if (!path.empty() && ReadConfigFileChecked(path))
        m_strConfigFile = path; // the file a later Yes to the save question writes
}

void CDlgMain::SaveAllPages(bool buildPages) {
    // Every page stores what it shows, built now if it was not (a page that cannot be built is skipped).
    for (const page_table::FileStep& step : page_table::FileSaveSteps()) {
        if (CDialog* page = buildPages ? PageAt(step.treeIndex) : BuiltPageAt(step.treeIndex))
            step.op(*this, *page);
    }
}

void CDlgMain::RefreshAllPages() {
    // A page not built yet is refreshed when it is built, from the image as it is then.
    for (std::size_t row = 0; row < m_pages.size(); ++row)
        m_refreshPending[row] = m_pages[row] ? 0 : 1;
    for (const page_table::FileStep& step : page_table::FileRefreshSteps()) {
        if (CDialog* page = BuiltPageAt(step.treeIndex))
            step.op(*this, *page);
    }
}

void CDlgMain::WriteConfigFile(std::string path) {
    SaveConfigFile(path);
}

bool CDlgMain::WriteConfigFileChecked(const std::string& path) {
    ADData& image = theApp.ADData;
    StampForSave(image);
    SaveAllPages();

    switch (SaveImageFile(path, image)) {
    case SaveImageResult::Ok:
        return true;
    case SaveImageResult::CannotCreate:
        ShowFileFailure(static_cast<int>(res::FileFailure::CreateFile));
        break;
    case SaveImageResult::NotWrittenWhole:
        ShowFileFailure(static_cast<int>(res::FileFailure::WriteContents));
        break;
    }
    return false;
}

void CDlgMain::ReadConfigFile(std::string path) {
    ReadConfigFileChecked(path);
}

bool CDlgMain::ReadConfigFileChecked(const std::string& path) {
    ADData& image = theApp.ADData;
    switch (LoadImageFile(path, image)) {
    case LoadImageResult::Ok:
        break;
    case LoadImageResult::CannotOpen:
        ShowFileFailure(static_cast<int>(res::FileFailure::OpenForRead));
        return false;
    case LoadImageResult::Short:
        ShowFileFailure(static_cast<int>(res::FileFailure::ShortRead));
        return false;
    }

    // The band of the loaded configuration, selected on the system page without applying it (no
    // channel table is emptied by a load).
    const FreqBand band = DeriveFreqBand(image);
    m_nFreqBand = band.band;
    if (m_pDlg01)
        m_pDlg01->SelectFreqRange(band.band);
    theApp.m_nFreqRangeType = band.band;
    theApp.m_dBandLow = band.lowMHz;
    theApp.m_dBandHigh = band.highMHz;

    RefreshAllPages();
    // A load from a file of the user's names it afterwards (OpenConfigFileDialog).
    MarkLoaded();
    return true;
}
