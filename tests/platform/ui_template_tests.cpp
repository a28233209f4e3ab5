// Building pages from templates: geometry, ids, accessible texts, initial states, lookups.
#include "ui_fixture.h"

#include "platform/LayerLog.h"

#include <gtest/gtest-spi.h>

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace uitest {
namespace {

TEST(DialogUnits, ConvertWithFixedBaseUnits) {
    struct Case {
        int dlu, x, y;
    } cases[] = {{0, 0, 0}, {4, 6, 6}, {8, 12, 13}, {13, 19, 21}, {140, 210, 227}, {880, 1320, 1430}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dlu);
        EXPECT_EQ(DluToPixelsX(c.dlu), c.x);
        EXPECT_EQ(DluToPixelsY(c.dlu), c.y);
    }
    // Right and bottom come from the far edge, so two adjacent controls never overlap or gap.
    EXPECT_EQ(MapDialogRect(3, 47, 140, 300), CRect(4, 76, 214, 563));
}

using TemplateTest = PageFixture;

TEST_F(TemplateTest, ControlsStandWhereTheTemplateSaysInPixels) {
    EXPECT_EQ(W(kName)->geometry(), QRect(90, 13, 120, 19)); // (60,8) 80 x 12 dlu
    EXPECT_EQ(W(kList)->geometry(), QRect(15, 113, 270, 163));
    // The page itself is a plain child widget of its parent with the template's size.
    QWidget* root = page.widget();
    EXPECT_EQ(root->parentWidget(), host.get());
    EXPECT_FALSE(root->isWindow());
    EXPECT_EQ(qobject_cast<QDialog*>(root), nullptr);
    EXPECT_EQ(root->size(), QSize(600, 487));
}

TEST_F(TemplateTest, EveryControlCarriesItsIdAndAnAccessibleName) {
    struct Case {
        int id;
        const char* name;
    } cases[] = {
        {kName, "Name"}, // an edit takes its label's caption
        {kMode, "Mode"}, // the label's '&' is a mnemonic, not part of the name
        {kEnable, "Enable"}, {kAdd, "Add"}, {kGroup, "Group"}, {kNameLabel, "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QWidget* w = W(c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QString::number(c.id));
        EXPECT_EQ(w->accessibleDescription(), QStringLiteral("id %1").arg(c.id));
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.name));
        EXPECT_EQ(page.GetDlgItem(c.id)->GetDlgCtrlID(), c.id);
    }
    // Found by UI automation through the object name.
    EXPECT_EQ(page.widget()->findChild<QLineEdit*>(QStringLiteral("1001")), W(kName));
    // The accessibility interface reports the same.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(W(kName));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Name"));
}

TEST_F(TemplateTest, ALabelRenamedAtRunTimeRenamesItsControl) {
    page.Static(kNameLabel).SetWindowText(cp::A("名称"));
    EXPECT_EQ(W(kName)->accessibleName(), QString::fromUtf8("名称"));
    EXPECT_EQ(page.GetDlgItemText(kNameLabel), cp::A("名称"));
    EXPECT_EQ(Q<QLabel>(kNameLabel)->text(), QString::fromUtf8("名称"));
    EXPECT_TRUE(Q<QLabel>(kNameLabel)->alignment() & Qt::AlignRight);
}

TEST_F(TemplateTest, VisibilityAndEnabledStateFollowTheStyle) {
    EXPECT_TRUE(page.GetDlgItem(kName)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(kHidden)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(kDisabled)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(kDisabled)->GetStyle() & WS_DISABLED);
    EXPECT_FALSE(page.GetDlgItem(kHidden)->GetStyle() & WS_VISIBLE);
    page.ShowWindow(SW_HIDE);
    // Visible means visible on screen: a control of a hidden page is not.
    EXPECT_FALSE(page.GetDlgItem(kName)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(kName)->GetStyle() & WS_VISIBLE);
}

TEST_F(TemplateTest, GroupBoxesLieBehindAndLetClicksThrough) {
    auto* group = Q<QGroupBox>(kGroup);
    EXPECT_TRUE(group->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(page.widget()->childAt(W(kName)->geometry().center()), W(kName));
}

TEST_F(TemplateTest, AWrongIdAnswersEmptyAndWarnsOnce) {
    EXPECT_EQ(page.GetDlgItem(4242), nullptr); // a question: the caller checks the answer
    CEdit spare;
    struct Case {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"typed access", [&] { EXPECT_EQ(page.Edit(4242).GetWindowText(), ""); }},
        {"set through a detached wrapper", [&] { page.Edit(4242).SetWindowText("x"); }},
        {"a control of another kind", [&] { EXPECT_EQ(page.Combo(kName).GetCount(), 0); }},
        {"item text", [&] { EXPECT_EQ(page.GetDlgItemText(4242), ""); }},
        {"set item text", [&] { page.SetDlgItemText(4242, "x"); }},
        {"check box", [&] { EXPECT_EQ(page.IsDlgButtonChecked(4242), BST_UNCHECKED); }},
        {"subclass", [&] { EXPECT_FALSE(spare.SubclassDlgItem(4242, &page)); }},
        {"replace", [&] { EXPECT_FALSE(page.ReplaceDlgItem(4242, nullptr)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectLayerWarnings expected;
        c.call();
        EXPECT_EQ(expected.Count(), 1);
    }
}

// The test program turns the layer's warning into a failure of the test that caused it.
TEST_F(TemplateTest, AWrongIdFailsTheRunningTest) {
    static RecordingDialog* dlg;
    dlg = &page;
    EXPECT_NONFATAL_FAILURE(dlg->Edit(4242).SetWindowText("x"),
                            "dialog 900 has no edit control with id 4242");
}

TEST(TemplateIds, RepeatAcrossDialogs) {
    QWidget host;
    RecordingDialog a, b;
    ASSERT_TRUE(a.Create(PageTemplate(), &host));
    ASSERT_TRUE(b.Create(PageTemplate(), &host));
    a.SetDlgItemText(kName, "first");
    b.SetDlgItemText(kName, "second");
    EXPECT_EQ(a.GetDlgItemText(kName), "first");
    EXPECT_EQ(b.GetDlgItemText(kName), "second");
    EXPECT_NE(a.GetDlgItem(kName), b.GetDlgItem(kName));
    EXPECT_EQ(a.GetDlgItem(kName)->GetParent(), &a);
}

TEST(TemplateInit, OnInitDialogRunsDuringCreateWithControlsBound) {
    QWidget host;
    struct Page : RecordingDialog {
        CEdit m_name;
        CComboBox m_mode;
        bool sawBoundControls = false;
        void DoDataExchange(CDataExchange* pDX) override {
            DDX_Control(pDX, kName, m_name);
            DDX_Control(pDX, kMode, m_mode);
        }
        bool OnInitDialog() override {
            m_mode.AddString("a");
            m_name.SetWindowText("init");
            sawBoundControls = m_name.widget() != nullptr && m_mode.GetCount() == 1;
            return true;
        }
    } page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    EXPECT_TRUE(page.sawBoundControls);
    EXPECT_EQ(page.GetDlgItem(kName), &page.m_name); // the bound member stands for the control
    EXPECT_EQ(&page.Edit(kName), &page.m_name);
    EXPECT_EQ(page.GetDlgItemText(kName), "init");
    EXPECT_FALSE(page.widget()->isVisible());         // created hidden, shown by the owner
    EXPECT_FALSE(page.Create(PageTemplate(), &host)); // once only
}

TEST(TemplateCustom, NamedClassesComeFromTheirFactoryAndNotifyTheirPage) {
    QWidget host;
    QWidget* made = nullptr;
    RegisterControlClass("TestGridClass", [&made](QWidget* parent) { return made = new QWidget(parent); });
    RecordingDialog page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    RegisterControlClass("TestGridClass", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(page.GetDlgItem(kGrid)->widget(), made);
    EXPECT_EQ(made->objectName(), QStringLiteral("1014"));
    EXPECT_EQ(made->geometry(), QRect(450, 113, 135, 98));

    page.onNotify = [](int, int code, void*) -> LRESULT { return code == -106 ? 7 : 0; };
    NMHDR hdr;
    EXPECT_EQ(SendNotifyToParent(made, -106, &hdr), 7);
    EXPECT_EQ(hdr.idFrom, UINT_PTR(kGrid));
    EXPECT_EQ(hdr.hwndFrom, made);
    SendCommandToParent(made, 0);
    EXPECT_EQ(page.Commands(0).size(), 1u);
    // A posted command arrives from the event loop, after the current event.
    page.events.clear();
    PostCommandToParent(made, 0);
    EXPECT_TRUE(page.events.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(page.Commands(0).size(), 1u);
}

TEST(TemplateCustom, APlaceholderCanBeReplacedKeepingIdGeometryAndState) {
    QWidget host;
    RecordingDialog page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    QWidget* placeholder = page.GetDlgItem(kGrid)->widget();
    ASSERT_NE(placeholder, nullptr);
    const QRect where = placeholder->geometry();
    page.GetDlgItem(kGrid)->EnableWindow(false);
    auto* grid = new QWidget;
    ASSERT_TRUE(page.ReplaceDlgItem(kGrid, grid));
    EXPECT_EQ(page.GetDlgItem(kGrid)->widget(), grid);
    EXPECT_EQ(grid->parentWidget(), page.widget());
    EXPECT_EQ(grid->geometry(), where);
    EXPECT_EQ(ControlId(grid), kGrid);
    EXPECT_FALSE(page.GetDlgItem(kGrid)->IsWindowEnabled());
    ExpectLayerWarnings wrongId;
    EXPECT_FALSE(page.ReplaceDlgItem(4242, new QWidget(page.widget())));
    EXPECT_EQ(wrongId.Count(), 1);
}

TEST(TemplateCustom, AWidgetHostedInAPlaceholderSpeaksWithThePlaceholdersId) {
    QWidget host;
    RecordingDialog page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    auto* hosted = new QWidget(page.GetDlgItem(kGrid)->widget());
    page.onNotify = [](int id, int, void*) -> LRESULT { return id; };
    NMHDR hdr;
    EXPECT_EQ(SendNotifyToParent(hosted, NM_CLICK, &hdr), kGrid);
    EXPECT_EQ(hdr.idFrom, UINT_PTR(kGrid));
    SendCommandToParent(hosted, 0);
    ASSERT_EQ(page.Commands(0).size(), 1u);
    EXPECT_EQ(page.Commands(0)[0].id, kGrid);
}

// A wrapper that keeps its state itself (the grid) learns from PreSubclassWindow that it now stands
// for its control, whether bound by DDX_Control or by SubclassDlgItem.
TEST(TemplateCustom, BindingAWrapperRunsItsPreSubclassWindowOnceItStandsForTheControl) {
    struct Hooked : CWnd {
        std::vector<QWidget*> seen;
        void PreSubclassWindow() override { seen.push_back(widget()); }
    };
    QWidget host;
    RecordingDialog page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    Hooked bound;
    CDataExchange dx{&page, false};
    DDX_Control(&dx, kGrid, bound);
    ASSERT_EQ(bound.seen.size(), 1u);
    EXPECT_EQ(bound.seen[0], page.GetDlgItem(kGrid)->widget());
    EXPECT_EQ(page.GetDlgItem(kGrid), &bound);

    Hooked missing;
    ExpectLayerWarnings wrongId;
    EXPECT_FALSE(missing.SubclassDlgItem(4242, &page));
    EXPECT_TRUE(missing.seen.empty());
    EXPECT_EQ(wrongId.Count(), 1);
}

// The average width of the 52 Latin letters and the line height: the two measures dialog units come from.
QSizeF DialogUnitMeasure(const QFont& font) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF m(font);
    return {m.horizontalAdvance(letters) / letters.size(), m.height()};
}

TEST(TemplateFont, PagesAndDialogsGetAFontThatFitsTheirDialogUnits) {
    QFont wide = QApplication::font();
    wide.setPixelSize(17); // far wider than the 6 x 13 pixel units the templates are drawn in
    ASSERT_GT(DialogUnitMeasure(wide).width(), 6.25);

    QWidget host;
    host.setFont(wide);
    RecordingDialog page;
    ASSERT_TRUE(page.Create(PageTemplate(), &host));
    const QFont fitted = page.widget()->font();
    EXPECT_LE(DialogUnitMeasure(fitted).width(), 6.25);
    EXPECT_LE(DialogUnitMeasure(fitted).height(), 13.0);
    EXPECT_GE(QFontInfo(fitted).pixelSize(), 8);
    // The controls take it over, and measured themselves with it: a drop-down list is as high as it
    // wants to be now, not as the wide font would have made it.
    QWidget* combo = page.GetDlgItem(kMode)->widget();
    EXPECT_EQ(combo->font(), fitted);
    EXPECT_EQ(combo->height(), combo->sizeHint().height());

    // A page inside a form that fits keeps the form's font as it is.
    RecordingDialog inner;
    ASSERT_TRUE(inner.Create(PageTemplate(), page.widget()));
    EXPECT_EQ(inner.widget()->font(), fitted);
    // So does a page whose font fits from the start.
    QFont small = QApplication::font();
    small.setPixelSize(9);
    host.setFont(small);
    RecordingDialog fits;
    ASSERT_TRUE(fits.Create(PageTemplate(), &host));
    EXPECT_EQ(fits.widget()->font(), host.font());

    // A modal dialog is a window of its own: it starts from the application's font and fits it too.
    const QFont appFont = QApplication::font();
    QApplication::setFont(wide);
    RecordingDialog modal(PageTemplate());
    QFont modalFont;
    SetModalResponder([&modalFont](CDialog& d) {
        modalFont = d.widget()->font();
        return IDOK;
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    SetModalResponder({});
    QApplication::setFont(appFont);
    EXPECT_LE(DialogUnitMeasure(modalFont).width(), 6.25);
    EXPECT_LE(DialogUnitMeasure(modalFont).height(), 13.0);
}

} // namespace
} // namespace uitest
