#include "app/DlgMain.h"

#include "app/HelpBar.h"
#include "app/MainFrame.h"
#include "core/App.h"
#include "image/ADData.h"
#include "image/ImageFile.h"
#include "pages/channels/Dlg04.h"
#include "pages/channels/Dlg05.h"
#include "pages/channels/Dlg06.h"
#include "pages/channels/Dlg10.h"
#include "pages/channels/Dlg11.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg02.h"
#include "pages/settings/Dlg03.h"
#include "pages/settings/Dlg07.h"
#include "pages/settings/Dlg08.h"
#include "pages/settings/Dlg09.h"
#include "pages/settings/Dlg12.h"
#include "pages/settings/Dlg13.h"
#include "pages/settings/DlgMachineInfo.h"
#include "platform/CodePage.h"
#include "platform/FileDialog.h"
#include "platform/Ini.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "res/Dialogs.h"
#include "res/Menus.h"
#include "res/Strings.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <new>

using namespace plat;

namespace {

// Tree indexes that stand for no page: the root and the "Basic setup" group node.
constexpr int kRootIndex = 0;
constexpr int kBasicSetupIndex = 13;
constexpr int kPageCount = 15;

constexpr int kListGroupContacts = 1028; // contacts page
constexpr int kListDigitalChannels = 1076;
constexpr int kListAnalogChannels = 1117;

const COLORREF kTreeMask = RGB(0, 255, 255);

// Creates page `T`; a failure names the page in an English message, as every page's does.
template <typename T> bool CreatePage(T*& page, const char* name, CDlgMain* main, const CRect& client) {
    page = new (std::nothrow) T;
    if (!page) {
        MessageBox(main->widget(), std::string("Failed to new ") + name + " !");
        return false;
    }
    if (!page->Create(main)) {
        MessageBox(main->widget(), std::string("Failed to create ") + name + " !");
        delete page;
        page = nullptr;
        return false;
    }
    page->SetParent(main);
    page->m_pMainDlg = main;
    page->MoveWindow(client.left + 300, client.top + 30, client.Width() - 300, client.Height() - 30, true);
    return true;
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

// Selects row 0 of list `listId` of a page, when the page has that list and the list a row.
void SelectFirstRow(CDialog* page, int listId) {
    auto* list = dynamic_cast<CListCtrl*>(page ? page->GetDlgItem(listId) : nullptr);
    if (list && list->GetItemCount() > 0)
        list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
}

// The digital or the analog channel page shown afresh: its controls reset, its list refilled, and row 0
// shown and selected when the table holds channels.
template <typename ChannelPage> void RefillChannelPage(ChannelPage* page, int channelCount, int listId) {
    if (!page)
        return;
    page->InitChannelPage();
    page->RefreshChannelList();
    if (channelCount > 0) {
        page->ShowChannel(0);
        SelectFirstRow(page, listId);
    }
}

} // namespace

CDlgMain::CDlgMain() : plat::CDialog(res::MainFormTemplate()) {}

CDlgMain::~CDlgMain() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    // Pages first: their widgets are children of the form's.
    delete m_pDlg01;
    delete m_pDlg02;
    delete m_pDlg03;
    delete m_pDlg04;
    delete m_pDlg05;
    delete m_pDlg06;
    delete m_pDlg07;
    delete m_pDlg08;
    delete m_pDlg09;
    delete m_pDlg10;
    delete m_pDlg11;
    delete m_pDlg12;
    delete m_pDlg13;
    delete m_pDlgMachineInfo;
}

bool CDlgMain::CreateView(QWidget* parent) {
    if (!Create(res::MainFormTemplate(), parent))
        return false;
    return OnCreate() == 0;
}

void CDlgMain::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, res::IDC_TREE_MAIN, m_treeCtrl);
    DDX_Control(pDX, res::IDC_STATIC_HELP, m_staticHelp);
    DDX_Control(pDX, res::IDC_RICHEDIT_HELP, m_richHelp);
    DDX_Control(pDX, res::IDC_STATIC_PROGRESS, m_staticProgress);
    DDX_Control(pDX, res::IDC_PROGRESS, m_progress);
    DDX_Control(pDX, res::IDC_EDIT_DEALER_PASSWORD, m_editDealerPassword);
}

int CDlgMain::OnCreate() {
    CreatePages();
    if (m_pDlg01)
        m_pDlg01->ShowWindow(SW_SHOWNORMAL);
    theApp.m_dBandLow = 400.0;
    theApp.m_dBandHigh = 470.0;
    return 0;
}

std::vector<CDialog*> CDlgMain::Pages() const {
    return {m_pDlg01, m_pDlg02, m_pDlg03, m_pDlg04, m_pDlg05, m_pDlg06, m_pDlg07,
            m_pDlg08, m_pDlg09, m_pDlg10, m_pDlg11, m_pDlg12, m_pDlg13, m_pDlgMachineInfo};
}

bool CDlgMain::CreatePages() {
    CRect rc;
    GetClientRect(&rc);
    // Pages already created stay; a failure stops the ones after it.
    return (m_pDlg01 || CreatePage(m_pDlg01, "Dlg01", this, rc)) &&
           (m_pDlg02 || CreatePage(m_pDlg02, "Dlg02", this, rc)) &&
           (m_pDlg03 || CreatePage(m_pDlg03, "Dlg03", this, rc)) &&
           (m_pDlg04 || CreatePage(m_pDlg04, "Dlg04", this, rc)) &&
           (m_pDlg05 || CreatePage(m_pDlg05, "Dlg05", this, rc)) &&
           (m_pDlg06 || CreatePage(m_pDlg06, "Dlg06", this, rc)) &&
           (m_pDlg07 || CreatePage(m_pDlg07, "Dlg07", this, rc)) &&
           (m_pDlg08 || CreatePage(m_pDlg08, "Dlg08", this, rc)) &&
           (m_pDlg09 || CreatePage(m_pDlg09, "Dlg09", this, rc)) &&
           (m_pDlg10 || CreatePage(m_pDlg10, "Dlg10", this, rc)) &&
           (m_pDlg11 || CreatePage(m_pDlg11, "Dlg11", this, rc)) &&
           (m_pDlg12 || CreatePage(m_pDlg12, "Dlg12", this, rc)) &&
           (m_pDlg13 || CreatePage(m_pDlg13, "Dlg13", this, rc)) &&
           (m_pDlgMachineInfo || CreatePage(m_pDlgMachineInfo, "DlgMachineInfo", this, rc));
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
    for (int i = 1; i <= kPageCount; ++i)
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

    if (m_pDlg01)
        m_pDlg01->InitSystemPage();
    if (m_pDlg02) {
        m_pDlg02->InitContactPage();
        m_pDlg02->RefreshContacts();
        m_pDlg02->ShowGroupContact(0);
        SelectFirstRow(m_pDlg02, kListGroupContacts);
    }
    if (m_pDlg03)
        m_pDlg03->InitRxGroupPage();
    if (m_pDlg04)
        m_pDlg04->InitChannelPage();
    if (m_pDlg05)
        m_pDlg05->InitChannelPage();
    if (m_pDlg06)
        m_pDlg06->InitZonePage();
    if (m_pDlg07)
        m_pDlg07->InitMessagePage();
    if (m_pDlg08)
        m_pDlg08->InitCallLogPage();
    if (m_pDlg09)
        m_pDlg09->InitEncryptPage();
    if (m_pDlg10)
        m_pDlg10->InitScanPage();
    if (m_pDlgMachineInfo)
        m_pDlgMachineInfo->InitMachineInfoPage();
    if (m_pDlg11)
        m_pDlg11->InitRoamPage();
    if (m_pDlg12)
        m_pDlg12->InitRemotePage();
    if (m_pDlg13)
        m_pDlg13->InitButtonPage();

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
    switch (index) {
    case 1:
        if (m_pDlg01)
            m_pDlg01->SaveData();
        break;
    case 2:
        if (m_pDlg02)
            m_pDlg02->SaveData();
        break;
    case 3:
        if (m_pDlg03)
            m_pDlg03->SaveData();
        break;
    case 4:
        if (m_pDlg04)
            m_pDlg04->SavePage();
        break;
    case 5:
        if (m_pDlg05)
            m_pDlg05->SavePage();
        break;
    case 6:
        if (m_pDlg06)
            m_pDlg06->SaveData();
        break;
    case 7:
        if (m_pDlg07)
            m_pDlg07->SaveData();
        break;
    case 9:
        if (m_pDlg09)
            m_pDlg09->SaveData();
        break;
    case 10:
        if (m_pDlg10)
            m_pDlg10->SaveData();
        break;
    case 11:
        if (m_pDlg11)
            m_pDlg11->SaveData();
        break;
    case 12:
        if (m_pDlg12)
            m_pDlg12->SaveData();
        break;
    case 14:
        if (m_pDlg13)
            m_pDlg13->SaveData();
        break;
    default:
        break; // call logs, radio information and the group node save nothing
    }
}

void CDlgMain::ShowDigitalChannels() {
    RefillChannelPage(m_pDlg04, ClippedDigitalChannelCount(theApp.ADData), kListDigitalChannels);
}

void CDlgMain::ShowAnalogChannels() {
    RefillChannelPage(m_pDlg05, ClippedAnalogChannelCount(theApp.ADData), kListAnalogChannels);
}

void CDlgMain::RefreshPageOnShow(int index) {
    switch (index) {
    case 3:
        if (m_pDlg03)
            m_pDlg03->RefreshRxGroups();
        break;
    case 4:
        ShowDigitalChannels();
        m_bDigitalPageShown = true;
        break;
    case 5:
        ShowAnalogChannels();
        m_bAnalogPageShown = true;
        break;
    case 6:
        if (m_pDlg06)
            m_pDlg06->RefreshZones();
        break;
    case 10:
        if (m_pDlg10)
            m_pDlg10->RefreshData(-1);
        break;
    case 11:
        if (m_pDlg11)
            m_pDlg11->RefreshData(-1);
        break;
    case 12:
        if (m_pDlg12)
            m_pDlg12->RefreshData();
        break;
    case 14:
        if (m_pDlg13)
            m_pDlg13->RefreshData();
        break;
    default:
        break; // the other pages are shown as they were left
    }
}

void CDlgMain::ShowPage(int index) {
    if (index < 1 || index > kPageCount)
        return;
    SavePageOnLeave(m_nCurPage);
    m_nCurPage = index;
    for (CDialog* page : Pages()) {
        if (page)
            page->ShowWindow(SW_HIDE);
    }
    RefreshPageOnShow(index);
    CDialog* const byIndex[kPageCount + 1] = {
        nullptr,  m_pDlg01, m_pDlg02, m_pDlg03, m_pDlg04, m_pDlg05, m_pDlg06, m_pDlg07,
        m_pDlg08, m_pDlg09, m_pDlg10, m_pDlg11, m_pDlg12, nullptr,  m_pDlg13, m_pDlgMachineInfo};
    if (byIndex[index])
        byIndex[index]->ShowWindow(SW_SHOW);
    ShowHelpText(m_strHelpTitle[index], "", "", "", "");
}

LRESULT CDlgMain::OnNotify(int id, int code, void* payload) {
    if (id == res::IDC_TREE_MAIN) {
        if (code == NM_DBLCLK) {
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
    SetDlgItemText(res::IDC_STATIC_LINK_STATUS, text);
}

bool CDlgMain::LinkWriteConfigFile(const std::string& path) {
    return WriteConfigFileChecked(path);
}

bool CDlgMain::LinkReadConfigFile(const std::string& path) {
    return ReadConfigFileChecked(path);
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
    const CSize bar = size(m_progress);
    m_progress.MoveWindow(305 + label.cx + 5, y - bar.cy - 5, bar.cx, bar.cy, true);

    const int pageW = w - treeWidth - 35;
    const int pageH = h - g - bar.cy - 45;
    for (CDialog* page : Pages()) {
        if (!page)
            continue;
        page->MoveWindow(treeWidth + 30, 30, pageW, pageH, true);
        if (page == m_pDlg02)
            m_pDlg02->ResizeControls();
        else if (page == m_pDlg04)
            m_pDlg04->ResizeControls();
        else if (page == m_pDlg05)
            m_pDlg05->ResizeControls();
        else if (page == m_pDlg08)
            m_pDlg08->ResizeControls();
    }
}

void CDlgMain::OnDestroy() {
    StopLink(); // an exchange in course ends with the window
    CDialog::OnDestroy();
    // The pages still exist here: the window goes only after this handler.
    const int sel = m_pDlg01 ? m_pDlg01->GetFreqRangeSel() : 0;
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
}

int CDlgMain::LimitEditWidth(CEdit* edit) {
    if (!edit)
        return 0;
    const std::string trimmed = helpbar::Trim(edit->GetWindowText());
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
// path trimmed, empty when cancelled.
std::string AskConfigFilePath(CWnd* owner, bool open) {
    CFileDialog dlg(open, "bin", open ? "*.bin" : "ADData.bin", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    cp::Utf8ToAnsi(res::ConfigFileFilter(theApp.m_strLanguageType)).c_str(), owner);
    dlg.m_request.initialDir = GetExeDirectory();
    if (dlg.DoModal() != IDOK)
        return {};
    return helpbar::Trim(dlg.GetPathName());
}

} // namespace

void CDlgMain::SaveConfigFileDialog() {
    const std::string path = AskConfigFilePath(this, false);
    if (!path.empty())
        WriteConfigFile(path);
}

void CDlgMain::OpenConfigFileDialog() {
    const std::string path = AskConfigFilePath(this, true);
    if (!path.empty())
        ReadConfigFile(path);
}

void CDlgMain::WriteConfigFile(std::string path) {
    WriteConfigFileChecked(path);
}

bool CDlgMain::WriteConfigFileChecked(const std::string& path) {
    ADData& image = theApp.ADData;
    InitADDBDescription(image);

    // The page saves, in this order; a page that does not exist is skipped.
    if (m_pDlg01)
        m_pDlg01->SaveData();
    image.digitalHead.tag = kDigitalChannelTag;
    if (m_pDlg04 && m_pDlg04->m_nCurRow >= 0)
        m_pDlg04->SaveData(m_pDlg04->m_nCurRow, -1);
    if (m_pDlg05)
        m_pDlg05->SavePage();
    if (m_pDlg06)
        m_pDlg06->SaveData();
    if (m_pDlg02)
        m_pDlg02->SaveData();
    if (m_pDlg03)
        m_pDlg03->SaveData();
    if (m_pDlg07)
        m_pDlg07->SaveData();
    if (m_pDlg09)
        m_pDlg09->SaveData();
    if (m_pDlg10)
        m_pDlg10->SaveData();
    if (m_pDlg11)
        m_pDlg11->SaveData();
    if (m_pDlg12)
        m_pDlg12->SaveData();
    if (m_pDlg13)
        m_pDlg13->SaveData();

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

    // The page refreshes, in this order; a page that does not exist is skipped.
    if (m_pDlg01)
        m_pDlg01->RefreshData();
    if (m_pDlg02)
        m_pDlg02->RefreshContacts();
    if (m_pDlg01 && !m_pDlg01->m_strRadioFeatures.empty())
        m_pDlg01->ApplyRadioFeatures(m_pDlg01->m_strRadioFeatures);
    if (m_pDlg03)
        m_pDlg03->RefreshRxGroups();
    if (m_pDlg06)
        m_pDlg06->RefreshZones();
    ShowDigitalChannels();
    ShowAnalogChannels();
    if (m_pDlg07) {
        m_pDlg07->InitMessagePage();
        m_pDlg07->RefreshMessages();
    }
    if (m_pDlg08)
        m_pDlg08->RefreshCallLogs();
    if (m_pDlg09)
        m_pDlg09->RefreshData();
    if (m_pDlg10)
        m_pDlg10->RefreshData(-1);
    if (m_pDlg11)
        m_pDlg11->RefreshData(-1);
    if (m_pDlg12)
        m_pDlg12->RefreshData();
    if (m_pDlg13)
        m_pDlg13->RefreshData();
    return true;
}
