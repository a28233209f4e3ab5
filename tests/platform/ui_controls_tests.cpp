// Rich edit positions and formats, spin steps, tree notifications, progress and image lists.
#include "ui_fixture.h"

#include "tests/platform/pipe_watchdog.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QHelpEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace uitest {
namespace {

using ControlsTest = PageFixture;

CHARFORMAT Format(bool bold, COLORREF colour) {
    CHARFORMAT cf;
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_SIZE | CFM_FACE; // 0xE0000007
    cf.dwEffects = bold ? DWORD(CFE_BOLD) : 0u;
    cf.crTextColor = colour;
    return cf;
}

TEST_F(ControlsTest, RichEditCountsALineBreakAndADoubleByteCharacterAsOnePosition) {
    CRichEditCtrl& help = page.RichEdit(kHelp);
    // A two-character Chinese title, a line break, a rule of three dashes, a line break, a hint.
    help.SetWindowText(cp::A("区域") + "\r\n---\r\n    hint");
    EXPECT_EQ(help.GetTextLength(), 2 + 1 + 3 + 1 + 8);
    help.SetSel(0, 2);
    help.SetSelectionCharFormat(Format(true, RGB(255, 0, 0)));
    help.SetSel(3, 6); // the rule starts at character 3
    help.SetSelectionCharFormat(Format(false, RGB(0, 255, 0)));
    help.SetSel(-1, -1);
    long s = 0, e = 0;
    help.GetSel(s, e);
    EXPECT_EQ(s, e);

    const CHARFORMAT title = help.GetCharFormatAt(1);
    EXPECT_TRUE(title.dwEffects & CFE_BOLD);
    EXPECT_EQ(title.crTextColor, RGB(255, 0, 0));
    const CHARFORMAT rule = help.GetCharFormatAt(3);
    EXPECT_FALSE(rule.dwEffects & CFE_BOLD);
    EXPECT_EQ(rule.crTextColor, RGB(0, 255, 0));
    const CHARFORMAT hint = help.GetCharFormatAt(10);
    EXPECT_FALSE(hint.dwEffects & CFE_BOLD);
    EXPECT_TRUE(hint.dwEffects & CFE_AUTOCOLOR); // the control's default format

    // New text takes the default format again, not the format left at the caret.
    help.SetWindowText("plain");
    EXPECT_TRUE(help.GetCharFormatAt(0).dwEffects & CFE_AUTOCOLOR);
    EXPECT_FALSE(help.GetCharFormatAt(0).dwEffects & CFE_BOLD);
    EXPECT_EQ(help.GetWindowText(), "plain");
    help.SetWindowText("a\r\nb");
    EXPECT_EQ(help.GetWindowText(), "a\r\nb");
    EXPECT_EQ(Q<QTextEdit>(kHelp)->toPlainText(), QStringLiteral("a\nb"));
}

TEST_F(ControlsTest, SpinAsksBeforeItMovesThenWritesItsBuddyAndReports) {
    CSpinButtonCtrl& spin = page.Spin(kSpin);
    EXPECT_EQ(spin.GetBuddy(), page.GetDlgItem(kOther)); // the control before it in the template
    spin.SetRange(1, 60);
    spin.SetPos(6);
    // The handler puts the value on its grid before the step, as the beacon interval does.
    std::vector<int> askedAt;
    page.onNotify = [&](int id, int code, void* p) -> LRESULT {
        if (id == kSpin && code == UDN_DELTAPOS) {
            askedAt.push_back(static_cast<NMUPDOWN*>(p)->iPos);
            page.Spin(kSpin).SetPos(10);
        }
        return 0;
    };
    auto* up = page.GetDlgItem(kSpin)->widget()->findChildren<QToolButton*>().at(0);
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(askedAt, std::vector<int>{6});
    EXPECT_EQ(spin.GetPos(), 11); // from the position the handler set
    EXPECT_EQ(page.Edit(kOther).GetWindowText(), "11");
    const std::vector<Event> scrolls = [&] {
        std::vector<Event> v;
        for (const Event& e : page.events)
            if (e.kind == "vscroll")
                v.push_back(e);
        return v;
    }();
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].code, int(SB_THUMBPOSITION));
    EXPECT_EQ(scrolls[0].item, 11);
    EXPECT_EQ(scrolls[1].code, int(SB_ENDSCROLL));

    // Wrapping at both ends; a refusal keeps the position.
    page.onNotify = nullptr;
    spin.SetPos(60);
    page.Edit(kOther).SetFocus();
    QTest::keyClick(W(kOther), Qt::Key_Up);
    EXPECT_EQ(spin.GetPos(), 1);
    QTest::keyClick(W(kOther), Qt::Key_Down);
    EXPECT_EQ(spin.GetPos(), 60);
    page.onNotify = [](int, int code, void*) -> LRESULT { return code == UDN_DELTAPOS ? 1 : 0; };
    QTest::keyClick(W(kOther), Qt::Key_Down);
    EXPECT_EQ(spin.GetPos(), 60);
    EXPECT_EQ(spin.SetPos(99), 60); // clamped to the range
    EXPECT_EQ(spin.GetPos(), 60);
}

// Enter in a tree reaches its owner as NM_RETURN, past the dialog's filter that swallows Enter in every
// other control; Esc stays swallowed.
TEST_F(ControlsTest, EnterInATreeReachesItsOwner) {
    CTreeCtrl& tree = page.Tree(kTree);
    tree.SelectItem(tree.InsertItem("System setting", 1, 1));
    auto* view = Q<QTreeWidget>(kTree);
    page.events.clear();
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(page.Notifies(NM_RETURN).size(), 2u);
    page.events.clear();
    QTest::keyClick(view, Qt::Key_Escape);
    QTest::keyClick(W(kName), Qt::Key_Return);
    EXPECT_TRUE(page.events.empty());
    EXPECT_TRUE(page.widget()->isVisible());
}

TEST_F(ControlsTest, TreeDoubleClickActsOnTheSelectionAndTipsComeFromTheOwner) {
    CTreeCtrl& tree = page.Tree(kTree);
    HTREEITEM root = tree.InsertItem("QV-510", 0, 0);
    HTREEITEM a = tree.InsertItem("System setting", 1, 1, root);
    HTREEITEM group = tree.InsertItem("Basic setup", 14, 14, root);
    HTREEITEM b = tree.InsertItem("Buttons", 15, 15, group);
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(group, TVE_EXPAND);
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetItemText(b), "Buttons");
    EXPECT_EQ(tree.GetParentItem(b), group);
    EXPECT_EQ(tree.GetNextSiblingItem(a), group);
    page.events.clear();
    EXPECT_TRUE(tree.SelectItem(a));
    ASSERT_EQ(page.Notifies(TVN_SELCHANGED).size(), 1u);

    auto* view = Q<QTreeWidget>(kTree);
    // A double click on empty space still reaches the owner, which uses the selected item.
    page.events.clear();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 3));
    EXPECT_EQ(page.Notifies(NM_DBLCLK).size(), 1u);
    EXPECT_EQ(tree.GetSelectedItem(), a);

    // The info tip: the owner finds the item from the cursor position it is given.
    HTREEITEM tipItem = nullptr;
    page.onNotify = [&](int id, int code, void* p) -> LRESULT {
        if (id == kTree && code == TVN_GETINFOTIP) {
            CPoint pt;
            GetCursorPos(&pt);
            page.Tree(kTree).ScreenToClient(&pt);
            tipItem = page.Tree(kTree).HitTest(pt);
            static_cast<NMTVGETINFOTIP*>(p)->text = "Double click to switch modules";
        }
        return 0;
    };
    const QPoint at = view->visualItemRect(reinterpret_cast<QTreeWidgetItem*>(b)).center();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(tipItem, b);

    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetItemText(a), ""); // a stale handle is refused, not followed
    EXPECT_FALSE(tree.SelectItem(a));
}

TEST(ImageLists, AMissingPictureShiftsTheLaterOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        QImage img(24, 24, QImage::Format_RGB32);
        img.fill(QColor(i * 100, 0, 0));
        img.setPixelColor(0, 0, QColor(0, 255, 255)); // the mask colour
        const QString path = dir.filePath(QStringLiteral("%1.bmp").arg(i));
        ASSERT_TRUE(img.save(path, "BMP"));
        files.push_back(path.toStdString());
    }
    files.insert(files.begin() + 1, dir.filePath(QStringLiteral("missing.bmp")).toStdString());
    CImageList list;
    ASSERT_TRUE(list.Create(24, 24, ILC_COLOR32 | ILC_MASK, 13, 1));
    std::vector<int> indexes;
    for (const std::string& f : files)
        indexes.push_back(list.AddBitmapFile(f, RGB(0, 255, 255)));
    EXPECT_EQ(indexes, (std::vector<int>{0, -1, 1, 2}));
    EXPECT_EQ(list.GetImageCount(), 3);
    // Picture 1 is now the third file's.
    EXPECT_EQ(list.GetImage(1).toImage().pixelColor(5, 5), QColor(100, 0, 0));
    EXPECT_EQ(list.GetImage(2).toImage().pixelColor(5, 5), QColor(200, 0, 0));
    EXPECT_EQ(list.GetImage(0).toImage().convertToFormat(QImage::Format_ARGB32).pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(list.GetImage(3).isNull());
}

TEST(ImageLists, APictureThatIsNoRegularFileCountsAsMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pipe = dir.filePath(QStringLiteral("00root.bmp")).toStdString();
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    CImageList list;
    ASSERT_TRUE(list.Create(24, 24, ILC_COLOR32 | ILC_MASK, 13, 1));
    testfiles::PipeWatchdog watchdog({pipe});
    for (const std::string& path : {pipe, dir.path().toStdString(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(list.AddBitmapFile(path, RGB(0, 255, 255)), -1);
    }
    EXPECT_FALSE(watchdog.Fired()) << "a picture that is a named pipe was waited on";
    EXPECT_EQ(list.GetImageCount(), 0);
}

TEST_F(ControlsTest, ProgressClampsAndStepsAround) {
    CProgressCtrl& bar = page.Progress(kProgress);
    bar.SetRange(0, 100);
    EXPECT_EQ(bar.SetPos(150), 0);
    EXPECT_EQ(bar.GetPos(), 100);
    bar.SetPos(0);
    EXPECT_EQ(bar.SetStep(30), 10);
    for (int i = 0; i < 3; ++i)
        bar.StepIt();
    EXPECT_EQ(bar.GetPos(), 90);
    bar.StepIt(); // past the end it starts again from the beginning
    EXPECT_LT(bar.GetPos(), 90);
    bar.SetRange32(0, 820);
    bar.SetPos(410);
    EXPECT_EQ(bar.GetPos(), 410);
}

// The bar and the group box are drawn by the layer: what they show is still what they are, to the
// eye and to assistive technology.
TEST_F(ControlsTest, ProgressAndGroupBoxShowTheirStateAndStayReadable) {
    CProgressCtrl& bar = page.Progress(kProgress);
    QWidget* barWidget = bar.widget();
    bar.SetRange32(0, 820);
    bar.SetPos(410);
    const QImage half = barWidget->grab().toImage();
    const QColor done = barWidget->palette().color(QPalette::Highlight);
    const int y = half.height() / 2;
    EXPECT_EQ(half.pixelColor(half.width() / 4, y), done);
    EXPECT_NE(half.pixelColor(half.width() * 3 / 4, y), done);
    bar.SetPos(0);
    EXPECT_NE(barWidget->grab().toImage().pixelColor(half.width() / 4, y), done);

    QAccessibleInterface* barAccess = QAccessible::queryAccessibleInterface(barWidget);
    ASSERT_NE(barAccess, nullptr);
    EXPECT_EQ(barAccess->role(), QAccessible::ProgressBar);
    bar.SetPos(205);
    ASSERT_NE(barAccess->valueInterface(), nullptr);
    EXPECT_EQ(barAccess->valueInterface()->currentValue().toInt(), 205);

    QWidget* group = page.GetDlgItem(kGroup)->widget();
    QAccessibleInterface* groupAccess = QAccessible::queryAccessibleInterface(group);
    ASSERT_NE(groupAccess, nullptr);
    EXPECT_EQ(groupAccess->role(), QAccessible::Grouping);
    EXPECT_EQ(groupAccess->text(QAccessible::Name), QStringLiteral("Group"));
    // Its caption is drawn over the frame's top line: the caption's pixels differ from the blank.
    const QImage frame = group->grab().toImage();
    const QFontMetrics fm = group->fontMetrics();
    int inked = 0;
    for (int x = 8; x < 8 + fm.horizontalAdvance(QStringLiteral("Group")); ++x)
        for (int yy = 0; yy < fm.height(); ++yy)
            inked += frame.pixelColor(x, yy) != group->palette().color(QPalette::Window);
    EXPECT_GT(inked, 10);
}

} // namespace
} // namespace uitest
