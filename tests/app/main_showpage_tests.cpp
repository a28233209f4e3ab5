// Page switching: which page is saved, refreshed and shown, and what the tree's double click does.
#include "main_fixture.h"

#include "app/DlgMain.h"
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
#include "res/dialogs/MainDialogs.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <map>

using namespace maintest;

namespace {

// The main form with its page operations watched: each save and refresh ShowPage runs is recorded
// before the real one runs.
class WatchedMain : public CDlgMain {
public:
    std::vector<std::string> calls;

protected:
    void SavePageOnLeave(int index) override {
        calls.push_back("save " + std::to_string(index));
        CDlgMain::SavePageOnLeave(index);
    }
    void RefreshPageOnShow(int index) override {
        calls.push_back("refresh " + std::to_string(index));
        CDlgMain::RefreshPageOnShow(index);
    }
};

class ShowPageTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        m_host.resize(1400, 900);
        ASSERT_TRUE(m.CreateView(&m_host));
        m.widget()->resize(1400, 900);
        m.OnInitialUpdate();
        m.calls.clear();
    }

    // The pages that are visible now, by tree index.
    std::vector<int> VisiblePages() {
        const auto pages = PagesByIndex(m);
        std::vector<int> shown;
        for (const auto& [index, page] : pages) {
            if (page && !page->widget()->isHidden())
                shown.push_back(index);
        }
        return shown;
    }

    void DoubleClick(int treeIndex) {
        m.m_treeCtrl.SelectItem(m.m_vecTreeItems.at(treeIndex));
        plat::NMHDR hdr;
        hdr.idFrom = res::dlg315::IDC_TREE_MAIN;
        hdr.code = plat::NM_DBLCLK;
        EXPECT_EQ(m.OnNotify(res::dlg315::IDC_TREE_MAIN, plat::NM_DBLCLK, &hdr), 0);
    }

    std::string HelpText() { return m.m_richHelp.GetWindowText(); }

    QWidget m_host;
    WatchedMain m;
};

TEST_F(ShowPageTest, StartsOnTheSystemPageWithAllFourteenPages) {
    EXPECT_EQ(m.m_nCurPage, 1);
    EXPECT_EQ(VisiblePages(), std::vector<int>{1});
    for (const auto& [index, page] : PagesByIndex(m))
        ASSERT_NE(page, nullptr) << index;
    // The names the pages and the link call stand for the pages of the table.
    const std::pair<int, plat::CDialog*> named[] = {
        {1, m.m_pDlg01},  {2, m.m_pDlg02},  {3, m.m_pDlg03},  {4, m.m_pDlg04},          {5, m.m_pDlg05},
        {6, m.m_pDlg06},  {7, m.m_pDlg07},  {8, m.m_pDlg08},  {9, m.m_pDlg09},          {10, m.m_pDlg10},
        {11, m.m_pDlg11}, {12, m.m_pDlg12}, {14, m.m_pDlg13}, {15, m.m_pDlgMachineInfo}};
    for (const auto& [index, page] : named)
        EXPECT_EQ(m.PageAt(index), page) << index;
    EXPECT_EQ(m.PageAt(0), nullptr);
    EXPECT_EQ(m.PageAt(13), nullptr);
    EXPECT_EQ(m.m_pDlg01->m_pMainDlg, static_cast<CDlgMainBase*>(&m));
    EXPECT_EQ(m.m_pDlgMachineInfo->m_pMainDlg, static_cast<CDlgMainBase*>(&m));
    EXPECT_EQ(m.GetDealerPassword(), "k7w3p9");
}

TEST_F(ShowPageTest, EachIndexSavesThePageLeftThenRefreshesAndShowsItsPage) {
    struct Case {
        int index;
        std::vector<int> visible;
    };
    const Case cases[] = {{2, {2}},   {3, {3}}, {4, {4}},   {5, {5}},   {6, {6}},
                          {7, {7}},   {8, {8}}, {9, {9}},   {10, {10}}, {11, {11}},
                          {12, {12}}, {13, {}}, {14, {14}}, {15, {15}}, {1, {1}}};
    int left = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        m.calls.clear();
        m.ShowPage(c.index);
        const std::vector<std::string> expected = {"save " + std::to_string(left),
                                                   "refresh " + std::to_string(c.index)};
        EXPECT_EQ(m.calls, expected);
        EXPECT_EQ(m.m_nCurPage, c.index);
        EXPECT_EQ(VisiblePages(), c.visible);
        EXPECT_EQ(HelpText(), m.m_strHelpTitle[c.index]);
        left = c.index;
    }
    EXPECT_TRUE(m.m_bDigitalPageShown);
    EXPECT_TRUE(m.m_bAnalogPageShown);
}

TEST_F(ShowPageTest, ThePageShownIsSavedBeforeItIsRefreshedAgain) {
    m.ShowPage(3);
    m.calls.clear();
    m.ShowPage(3);
    EXPECT_EQ(m.calls, (std::vector<std::string>{"save 3", "refresh 3"}));
    EXPECT_EQ(VisiblePages(), std::vector<int>{3});
}

TEST_F(ShowPageTest, LeavingTheSystemPageWritesItIntoTheImage) {
    // The system page's save stamps the save date; a zero year shows whether it ran.
    theApp.ADData.sysUserSet.saveYear = 0;
    m.ShowPage(8);
    EXPECT_NE(theApp.ADData.sysUserSet.saveYear.get(), 0);

    // The call log page saves nothing; the radio information page neither.
    theApp.ADData.sysUserSet.saveYear = 0;
    const std::vector<unsigned char> before = ImageBytes(theApp.ADData);
    m.ShowPage(15);
    m.ShowPage(13);
    EXPECT_EQ(ImageBytes(theApp.ADData), before);
}

TEST_F(ShowPageTest, DoubleClickShowsThePageOfTheSelectedItemOnly) {
    DoubleClick(6);
    EXPECT_EQ(m.m_nCurPage, 6);
    EXPECT_EQ(VisiblePages(), std::vector<int>{6});
    DoubleClick(14);
    EXPECT_EQ(m.m_nCurPage, 14);
    EXPECT_EQ(VisiblePages(), std::vector<int>{14});

    // The root and the "Basic setup" node change nothing, not even the help bar.
    const std::string help = HelpText();
    m.calls.clear();
    DoubleClick(0);
    DoubleClick(13);
    EXPECT_TRUE(m.calls.empty());
    EXPECT_EQ(m.m_nCurPage, 14);
    EXPECT_EQ(VisiblePages(), std::vector<int>{14});
    EXPECT_EQ(HelpText(), help);

    // No selection: nothing either.
    m.m_treeCtrl.SelectItem(nullptr);
    m.OnDblclkTree();
    EXPECT_TRUE(m.calls.empty());
}

// A dealer on the keyboard: the arrow keys move through the tree, and Return (or the keypad's Enter)
// opens the selected item as a double click does.
TEST_F(ShowPageTest, ReturnOnATreeItemOpensItsPage) {
    m_host.show();
    QWidget* tree = m.m_treeCtrl.widget();
    m.m_treeCtrl.SelectItem(m.m_vecTreeItems[1]);
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(m.m_treeCtrl.GetSelectedItem(), m.m_vecTreeItems[2]);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(m.calls, (std::vector<std::string>{"save 1", "refresh 2"}));
    EXPECT_EQ(VisiblePages(), std::vector<int>{2});

    struct Case {
        int index;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int shown; // the page shown after the key
    };
    const Case cases[] = {
        {6, Qt::Key_Enter, Qt::KeypadModifier, 6},
        {14, Qt::Key_Return, Qt::NoModifier, 14},
        // The root and "Basic setup" open nothing and save nothing.
        {0, Qt::Key_Return, Qt::NoModifier, 14},
        {13, Qt::Key_Enter, Qt::KeypadModifier, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        m.m_treeCtrl.SelectItem(m.m_vecTreeItems[c.index]);
        const int before = m.m_nCurPage;
        m.calls.clear();
        QTest::keyClick(tree, c.key, c.modifiers);
        EXPECT_EQ(m.m_nCurPage, c.shown);
        EXPECT_EQ(VisiblePages(), std::vector<int>{c.shown});
        if (c.shown == c.index)
            EXPECT_EQ(m.calls, (std::vector<std::string>{"save " + std::to_string(before),
                                                         "refresh " + std::to_string(c.index)}));
        else
            EXPECT_TRUE(m.calls.empty());
    }
}

TEST_F(ShowPageTest, TreeHoldsSixteenItemsWithTheirPictures) {
    ASSERT_EQ(m.m_vecTreeItems.size(), 16u);
    EXPECT_EQ(m.m_treeCtrl.GetCount(), 16u);
    EXPECT_EQ(m.m_imageList.GetImageCount(), 16);
    const int pictures[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 12};
    for (int i = 0; i < 16; ++i) {
        int image = -1, selected = -1;
        ASSERT_TRUE(m.m_treeCtrl.GetItemImage(m.m_vecTreeItems[i], image, selected));
        EXPECT_EQ(image, pictures[i]) << i;
        EXPECT_EQ(selected, pictures[i]) << i;
    }
    // "Buttons" hangs under "Basic setup"; the others under the root.
    EXPECT_EQ(m.m_treeCtrl.GetParentItem(m.m_vecTreeItems[14]), m.m_vecTreeItems[13]);
    EXPECT_EQ(m.m_treeCtrl.GetParentItem(m.m_vecTreeItems[15]), m.m_vecTreeItems[0]);
    EXPECT_EQ(m.m_treeCtrl.GetItemText(m.m_vecTreeItems[0]), "QV-510");
    EXPECT_EQ(m.m_treeCtrl.GetItemText(m.m_vecTreeItems[13]), A("基本配置"));
}

TEST_F(ShowPageTest, AMissingPictureShiftsTheLaterOnes) {
    ASSERT_EQ(std::remove((m_dir + "pic/Tree/05Zone.bmp").c_str()), 0);
    m.BuildTreeImages();
    EXPECT_EQ(m.m_imageList.GetImageCount(), 15);
    // The root picture is named in lower case and still found.
    EXPECT_FALSE(m.m_imageList.GetImage(0).isNull());
}

TEST_F(ShowPageTest, InfoTipOnPageItemsOnly) {
    m_host.show();
    QWidget* tree = m.m_treeCtrl.widget();
    // Where each item lies: scan the tree's client area with its own hit test.
    std::map<plat::HTREEITEM, int> rowY;
    for (int y = 0; y < tree->height(); ++y) {
        if (plat::HTREEITEM item = m.m_treeCtrl.HitTest(plat::CPoint(40, y)); item && !rowY.count(item))
            rowY[item] = y + 3;
    }
    ASSERT_EQ(rowY.size(), 16u) << "every item is in view";
    for (const char* lang : {"0", "1", "2"}) {
        theApp.m_strLanguageType = lang;
        const std::string expected =
            std::string(lang) == "0" ? A("双击切换模块") : "Double click to switch modules";
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(std::string(lang) + " item " + std::to_string(i));
            plat::CPoint pt(40, rowY.at(m.m_vecTreeItems[i]));
            m.m_treeCtrl.ClientToScreen(&pt);
            QCursor::setPos(pt.x, pt.y);
            plat::NMTVGETINFOTIP tip;
            m.OnGetInfoTipTree(&tip);
            EXPECT_EQ(tip.text, (i == 0 || i == 13) ? std::string() : expected);
        }
    }
}

} // namespace
