// Every dialog template of the program: ids unique within a dialog, every control inside its dialog,
// and every caption readable in full with the dialog font, in Chinese and in English, as the pages and
// dialogs caption themselves at run time.
#include "app/AboutDlg.h"
#include "app/DlgMain.h"
#include "core/App.h"
#include "link/DlgPassword.h"
#include "link/DlgSetComPort.h"
#include "pages/channels/DlgSetZoneCh.h"
#include "pages/settings/DlgSetRcvGroup.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "res/Templates.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using plat::CDialog;
using plat::DialogTemplate;

std::string Where(const QWidget* root, const QWidget* control) {
    return root->objectName().toStdString() + " control " + control->objectName().toStdString();
}

// The controls a dialog was built with (their object name is their id), shown or not.
std::vector<QWidget*> Controls(QWidget* root) {
    std::vector<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty())
            out.push_back(w);
    }
    return out;
}

// What is wrong with how a control shows its caption: empty when the caption fits (or it has none, or
// the control is hidden for good).
std::string CaptionProblem(QWidget* root, QWidget* w) {
    if (w->isHidden())
        return {};
    const QFontMetrics fm(w->font());
    const auto tooWide = [&](const QString& text, int needed) {
        return Where(root, w) + " \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
               " px, has " + std::to_string(w->width());
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const QRect room = label->contentsRect();
        // The ink of one line: a line of Chinese falls back on a font whose line is taller than the
        // dialog font's, though its characters are not.
        const int ink = fm.tightBoundingRect(text).height();
        if (!label->wordWrap()) {
            const int needed = fm.horizontalAdvance(text);
            if (needed > room.width() || ink > room.height())
                return tooWide(text, needed);
            return {};
        }
        // A label wraps at word boundaries (and between Chinese characters); it needs the height of the
        // lines it wraps into, and a word longer than the label does not wrap.
        const QRect wrapped = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        if (wrapped.width() > room.width())
            return tooWide(text, wrapped.width());
        const int needed = wrapped.height() - fm.boundingRect(text).height() + ink;
        if (needed > room.height())
            return Where(root, w) + " \"" + text.toStdString() + "\" wraps into " + std::to_string(needed) +
                   " px of lines, has " + std::to_string(room.height());
        return {};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return {};
        const int needed = group->minimumSizeHint().width();
        return needed > group->width() ? tooWide(group->title(), needed) : std::string();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().isEmpty())
            return {};
        const int needed = button->sizeHint().width();
        return needed > button->width() ? tooWide(button->text(), needed) : std::string();
    }
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        if (push->text().isEmpty())
            return {};
        // The text and the button's own margins; the style's smallest width for a button does not count.
        QStyle* st = push->style();
        const int needed = fm.horizontalAdvance(push->text()) + 2 * st->pixelMetric(QStyle::PM_ButtonMargin) +
                           2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return needed > push->width() ? tooWide(push->text(), needed) : std::string();
    }
    return {};
}

std::vector<std::string> CaptionProblems(QWidget* root) {
    std::vector<std::string> problems;
    for (QWidget* w : Controls(root)) {
        if (std::string p = CaptionProblem(root, w); !p.empty())
            problems.push_back(p);
    }
    return problems;
}

void ExpectCaptionsFit(const CDialog& dialog, const std::string& language) {
    for (const std::string& p : CaptionProblems(dialog.widget()))
        ADD_FAILURE() << "language " << language << ": " << p;
}

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ports.isValid());
        // No serial port is found while the port dialog lists them.
        qputenv("QV510_PORTS_DIR", m_ports.path().toUtf8());
        theApp.m_strLanguageType = "0";
        theApp.m_bWriteLog = false;
        theApp.ADData = ADData{};
        m_oldBoxes = plat::SetMessageBoxResponder([](const plat::MessageBoxCall&) { return plat::IDOK; });
    }
    void TearDown() override {
        plat::SetMessageBoxResponder(m_oldBoxes);
        plat::SetModalResponder({});
        qunsetenv("QV510_PORTS_DIR");
    }

    QTemporaryDir m_ports;
    plat::MessageBoxResponder m_oldBoxes;
};

TEST_F(TemplateTest, IdsAreUniqueWithinEveryDialogAndEveryDialogIsListedOnce) {
    std::set<int> dialogs;
    for (const DialogTemplate* t : res::AllDialogTemplates()) {
        SCOPED_TRACE(t->id);
        EXPECT_TRUE(dialogs.insert(t->id).second) << "dialog listed twice";
        std::set<int> ids;
        for (const plat::ControlTemplate& c : t->controls) {
            if (c.id != plat::IDC_STATIC) {
                EXPECT_TRUE(ids.insert(c.id).second) << "id " << c.id << " used twice";
            }
        }
    }
}

TEST_F(TemplateTest, EveryControlLiesInsideItsDialog) {
    for (const DialogTemplate* t : res::AllDialogTemplates()) {
        SCOPED_TRACE(t->id);
        QWidget host;
        CDialog dialog(*t);
        ASSERT_TRUE(dialog.Create(*t, &host));
        const QRect inside = dialog.widget()->rect();
        // The built controls: a drop-down list stands at its closed height, whatever its template height.
        for (QWidget* w : Controls(dialog.widget()))
            EXPECT_TRUE(inside.contains(w->geometry())) << Where(dialog.widget(), w);
        // And in dialog units, every control but the drop-down lists.
        for (const plat::ControlTemplate& c : t->controls) {
            EXPECT_GE(c.x, 0) << c.id;
            EXPECT_GE(c.y, 0) << c.id;
            EXPECT_LE(c.x + c.cx, t->cx) << c.id;
            if (c.kind != plat::ControlKind::ComboBox) {
                EXPECT_LE(c.y + c.cy, t->cy) << c.id;
            }
        }
    }
}

TEST_F(TemplateTest, TemplateCaptionsFitTheirControls) {
    for (const DialogTemplate* t : res::AllDialogTemplates()) {
        SCOPED_TRACE(t->id);
        QWidget host;
        CDialog dialog(*t);
        ASSERT_TRUE(dialog.Create(*t, &host));
        ExpectCaptionsFit(dialog, "of the template");
    }
}

// The main form and its pages caption themselves in the UI language; each page as built by the main
// form, so a page that gets its controls and captions later is measured as it will be shown.
TEST_F(TemplateTest, MainFormAndPageCaptionsFitInBothLanguages) {
    QWidget host;
    CDlgMain main;
    ASSERT_TRUE(main.CreateView(&host));
    main.ShowWindow(plat::SW_SHOW);
    host.resize(1400, 900);
    host.show(); // the tree lays out its viewport when shown
    // The tree's pictures, from the build's program folder.
    plat::SetExeDirectoryForTest(QV_TEST_BIN_DIR "/");
    main.BuildTreeImages();
    plat::SetExeDirectoryForTest("");
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        theApp.m_strLanguageType = language;
        main.InitMainPage();
        ExpectCaptionsFit(main, language);
        // The navigation tree's texts, with their pictures and indents, fit the tree.
        auto* tree = qobject_cast<QTreeView*>(main.m_treeCtrl.widget());
        ASSERT_NE(tree, nullptr);
        EXPECT_LE(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0), tree->viewport()->width());
        for (int index = 1; index <= 15; ++index) {
            if (CDialog* page = main.PageAt(index))
                ExpectCaptionsFit(*page, language);
        }
    }
}

TEST_F(TemplateTest, EveryPageOfTheMainFormIsBuiltFromAListedTemplate) {
    QWidget host;
    CDlgMain main;
    ASSERT_TRUE(main.CreateView(&host));
    EXPECT_EQ(main.GetTemplate(), res::FindDialogTemplate(main.GetTemplate()->id));
    for (int index = 1; index <= 15; ++index) {
        if (index == 13)
            continue;
        CDialog* page = main.PageAt(index);
        ASSERT_NE(page, nullptr) << index;
        ASSERT_NE(page->GetTemplate(), nullptr) << index;
        EXPECT_EQ(page->GetTemplate(), res::FindDialogTemplate(page->GetTemplate()->id)) << index;
    }
}

// The program's modal dialogs caption themselves when they open.
TEST_F(TemplateTest, ModalDialogCaptionsFitInBothLanguages) {
    struct Modal {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
    };
    const Modal modals[] = {
        {"About", [] { return std::make_unique<CAboutDlg>(); }},
        {"port", [] { return std::make_unique<CDlgSetComPort>(nullptr); }},
        {"password", [] { return std::make_unique<CDlgPassword>(nullptr); }},
        {"Rx group members", [] { return std::make_unique<CDlgSetRcvGroup>(); }},
        {"channel picker", [] { return std::make_unique<CDlgSetZoneCh>(); }},
    };
    for (const Modal& m : modals) {
        for (const char* language : {"0", "1"}) {
            SCOPED_TRACE(std::string(m.name) + " " + language);
            theApp.m_strLanguageType = language;
            std::unique_ptr<CDialog> dialog = m.make();
            EXPECT_NE(res::FindDialogTemplate(dialog->GetTemplate()->id), nullptr);
            bool opened = false;
            plat::SetModalResponder([&](CDialog& d) {
                opened = true;
                ExpectCaptionsFit(d, language);
                return plat::IDCANCEL;
            });
            dialog->DoModal();
            EXPECT_TRUE(opened);
        }
    }
}

} // namespace
