// Pages built on first need: at start only the system page exists, and a page built later stands
// exactly as it would had it been built with the form (captions, layout, the last load), and the
// whole-image save writes the same bytes either way.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "pages/channels/Dlg04.h"
#include "pages/settings/Dlg01.h"
#include "pages/settings/Dlg09.h"
#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>

using namespace maintest;

namespace {

std::string Rect(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// What a user or assistive technology can read of one widget.
std::string WidgetState(QWidget* w) {
    std::string s = std::string(w->metaObject()->className()) + " " + Rect(w->geometry()) +
                    (w->isEnabled() ? "" : " disabled") + (w->isHidden() ? " hidden" : "");
    auto add = [&s](const char* what, const QString& value) {
        s += std::string(" ") + what + "=" + value.toStdString();
    };
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        add("text", e->text());
        add("max", QString::number(e->maxLength()));
        add("ro", e->isReadOnly() ? "1" : "0");
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        add("text", p->toPlainText());
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        add("text", t->toPlainText());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        add("current", QString::number(c->currentIndex()));
        for (int i = 0; i < c->count(); ++i)
            add("item", c->itemText(i) + "/" + c->itemData(i).toString());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        add("text", b->text());
        add("checked", b->isChecked() ? "1" : "0");
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        add("text", l->text());
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        const QAbstractItemModel* m = v->model();
        add("current", QString::number(v->currentIndex().row()));
        const auto* tree = qobject_cast<QTreeView*>(v);
        for (int c = 0; m && c < m->columnCount(); ++c) {
            add("head", m->headerData(c, Qt::Horizontal).toString() + "/" +
                            QString::number(tree ? tree->columnWidth(c) : -1));
        }
        for (int r = 0; m && r < m->rowCount(); ++r) {
            QString row;
            for (int c = 0; c < m->columnCount(); ++c)
                row += m->index(r, c).data().toString() + "|";
            if (v->selectionModel() && v->selectionModel()->isRowSelected(r, {}))
                row += "selected";
            add("row", row);
        }
    } else if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w); a && a->tableInterface()) {
        // A custom-drawn table (the message grid) read as assistive technology reads it.
        QAccessibleTableInterface* table = a->tableInterface();
        for (int r = 0; r < table->rowCount(); ++r) {
            QString row;
            for (int c = 0; c < table->columnCount(); ++c) {
                QAccessibleInterface* cell = table->cellAt(r, c);
                row += (cell ? cell->text(QAccessible::Name) : QString("-")) + "|";
            }
            add("row", row);
        }
    }
    return s;
}

std::vector<std::string> PageState(plat::CDialog& page) {
    std::vector<std::string> state{WidgetState(page.widget())};
    // The page's controls; the inner parts Qt makes for them (scroll bars, viewports, pop-ups) are
    // its own business and settle when the page is shown.
    for (QWidget* w : page.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        state.push_back(WidgetState(w));
    return state;
}

// Two main forms over the same program folder: one with every page built with the form, as before
// pages were built on need, and one as the program makes it.
class LazyPagesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (QWidget* host : {&m_eagerHost, &m_lazyHost})
            host->resize(1400, 900);
        ASSERT_TRUE(m_eager.CreateView(&m_eagerHost));
        ASSERT_TRUE(m_eager.CreatePages());
        ASSERT_TRUE(m_lazy.CreateView(&m_lazyHost));
        Both([](CDlgMain& m) {
            m.widget()->resize(1400, 900);
            m.OnInitialUpdate();
        });
    }

    void Both(const std::function<void(CDlgMain&)>& step) {
        step(m_eager);
        step(m_lazy);
    }

    // Every page of the lazy form, built now, reads as the eager form's.
    void ExpectPagesAlike() {
        for (const auto& [index, eagerPage] : PagesByIndex(m_eager)) {
            SCOPED_TRACE(index);
            ASSERT_NE(eagerPage, nullptr);
            plat::CDialog* lazyPage = m_lazy.PageAt(index);
            ASSERT_NE(lazyPage, nullptr);
            const std::vector<std::string> lazy = PageState(*lazyPage);
            const std::vector<std::string> eager = PageState(*eagerPage);
            ASSERT_EQ(lazy.size(), eager.size());
            for (std::size_t i = 0; i < lazy.size(); ++i)
                EXPECT_EQ(lazy[i], eager[i]) << "widget " << i;
        }
    }

    QWidget m_eagerHost;
    QWidget m_lazyHost;
    CDlgMain m_eager;
    CDlgMain m_lazy;
};

TEST_F(LazyPagesTest, AtStartOnlyTheSystemPageIsBuiltAndShowingAPageBuildsThatOne) {
    auto built = [this] {
        std::vector<int> indexes;
        for (int index = 1; index <= 15; ++index) {
            if (m_lazy.BuiltPageAt(index))
                indexes.push_back(index);
        }
        return indexes;
    };
    EXPECT_EQ(built(), std::vector<int>{1});
    m_lazy.ShowPage(4);
    EXPECT_EQ(built(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(m_lazy.m_bDigitalPageShown);
    EXPECT_FALSE(m_lazy.m_pDlg04->widget()->isHidden());
    // Reading a page's name builds it, as the pages and the radio link expect it to be there.
    EXPECT_EQ(m_lazy.m_pDlg09.IfBuilt(), nullptr);
    EXPECT_NE(m_lazy.m_pDlg09.get(), nullptr);
    EXPECT_EQ(built(), (std::vector<int>{1, 4, 9}));
    EXPECT_TRUE(m_lazy.m_pDlg09->widget()->isHidden());
}

// What happens to both forms before the lazy form's pages are built.
struct Before {
    const char* name;
    void (*step)(CDlgMain& m, const std::string& dir);
};

void PrintTo(const Before& before, std::ostream* os) {
    *os << before.name;
}

const Before kBefore[] = {
    {"DefaultImageLoadedAtStart", [](CDlgMain&, const std::string&) {}},
    {"AnotherImageLoaded",
     [](CDlgMain& m, const std::string& dir) { m.ReadConfigFile(dir + "DefaultEnglish.bin"); }},
    {"LanguageSwitched",
     [](CDlgMain& m, const std::string&) {
         theApp.m_strLanguageType = "1";
         m.InitMainPage();
         m.ReadConfigFile(m.DefaultImagePath());
     }},
    {"FormResized", [](CDlgMain& m, const std::string&) { m.widget()->resize(1200, 760); }},
};

class LazyPageBuiltLate : public LazyPagesTest, public ::testing::WithParamInterface<Before> {};

TEST_P(LazyPageBuiltLate, StandsAsIfBuiltWithTheForm) {
    Both([this](CDlgMain& m) { GetParam().step(m, m_dir); });
    ExpectPagesAlike();
}

INSTANTIATE_TEST_SUITE_P(Cases, LazyPageBuiltLate, ::testing::ValuesIn(kBefore),
                         [](const ::testing::TestParamInfo<Before>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LazyPagesTest, AFileSavedBeforeAnyPageIsShownHoldsWhatEveryPageBuiltWouldWrite) {
    // The same image in both forms; each save stamps the date, which is set aside.
    auto save = [this](CDlgMain& m, const char* name) {
        m.ReadConfigFile(m_dir + "DefaultEnglish.bin");
        theApp.ADData.pocSetting.kept[0] ^= 0x5A; // a value the system page keeps without showing
        EXPECT_TRUE(m.WriteConfigFileChecked(m_dir + name));
        std::vector<unsigned char> bytes = ReadFile(m_dir + name);
        EXPECT_EQ(bytes, ImageBytes(theApp.ADData));
        ADData image{};
        std::memcpy(&image, bytes.data(), std::min(bytes.size(), sizeof image));
        image.sysUserSet.saveYear = 0;
        image.sysUserSet.saveMonth = 0;
        image.sysUserSet.saveDay = 0;
        image.sysUserSet.saveHour = 0;
        image.sysUserSet.saveMinute = 0;
        image.sysUserSet.saveSecond = 0;
        image.sysUserSet.saveWeekday = 0;
        return ImageBytes(image);
    };
    const std::vector<unsigned char> eager = save(m_eager, "eager.bin");
    const std::vector<unsigned char> lazy = save(m_lazy, "lazy.bin");
    EXPECT_EQ(lazy, eager);
}

} // namespace
