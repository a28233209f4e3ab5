// The hex edit: what typing and pasting leave in it.
#include "controls/HexEditEx.h"
#include "platform/CodePage.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace plat;

namespace {

// The control id under which the template places the edit and under which the dialog binds it to
// the hex edit.
constexpr int kKey = 100;

// Builds a child dialog template holding a single bordered, focusable edit. The test's style flags
// are ORed into that edit's style, so the same template serves as the plain edit or the
// ES_UPPERCASE one.
DialogTemplate HostTemplate(DWORD extraStyle) {
    return DialogTemplate{900,
                          200,
                          60,
                          nullptr,
                          {{kKey, ControlKind::Edit, 10, 10, 180, 14,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | extraStyle, nullptr, nullptr}},
                          WS_CHILD | DS_CONTROL};
}

class HostDialog : public CDialog {
public:
    explicit HostDialog(const DialogTemplate& t) : CDialog(t) {}
    // The base exchange runs first, then DDX_Control ties the template's edit to hex. Edit() and
    // Text() only reach a real widget once Create has run this exchange.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kKey, hex);
    }
    CHexEditEx hex;
};

// An edit style under test, printed by name.
struct Style {
    DWORD flags;
};
void PrintTo(const Style& s, std::ostream* os) {
    *os << ((s.flags & ES_UPPERCASE) ? "UpperCase" : "AsTyped");
}

class HexEditTest : public ::testing::TestWithParam<Style> {
protected:
    // The host is shown, activated and waited on before the edit takes focus, so that the key
    // clicks each test sends reach the edit.
    void SetUp() override {
        tmpl = HostTemplate(GetParam().flags);
        host = std::make_unique<QWidget>();
        dlg = std::make_unique<HostDialog>(tmpl);
        ASSERT_TRUE(dlg->Create(tmpl, host.get()));
        dlg->ShowWindow(SW_SHOW);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        Edit()->setFocus();
    }
    QWidget* Edit() { return dlg->hex.GetSafeHwnd(); }
    std::string Text() { return dlg->hex.GetWindowText(); }

    DialogTemplate tmpl;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<HostDialog> dlg;
};

TEST_P(HexEditTest, TypedCharacters) {
    const bool upper = GetParam().flags & ES_UPPERCASE;
    struct Case {
        const char* typed;
        const char* kept;      // as typed
        const char* keptUpper; // in an ES_UPPERCASE edit
    };
    // Worked case: "1a G2 b" keeps only the hex digits, giving "1a2b", or "1A2B" in an
    // ES_UPPERCASE edit. Spaces and the G are dropped.
    const Case cases[] = {
        {"0123456789", "0123456789", "0123456789"},
        {"abcdefABCDEF", "abcdefABCDEF", "ABCDEFABCDEF"},
        {"G g-x ,.?/\"':!()@_", "", ""},
        {"1a G2 b", "1a2b", "1A2B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from an empty edit, so one case's leftovers cannot leak into the next.
        dlg->hex.SetWindowText("");
        QTest::keyClicks(Edit(), c.typed);
        EXPECT_EQ(Text(), upper ? c.keptUpper : c.kept);
    }
}

TEST_P(HexEditTest, BackspaceCopyAndCutKeys) {
    QTest::keyClicks(Edit(), "12ab");
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(Text(), GetParam().flags & ES_UPPERCASE ? "12A" : "12a");
    dlg->hex.SetSel(0, -1);
    // The clipboard is emptied first, so a copy that did nothing cannot pass. The text is
    // upper-cased before comparing so the check holds in both styles.
    QGuiApplication::clipboard()->setText("");
    QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUpper(), QStringLiteral("12A"));
    // Ctrl+X is refused: cutting with the keyboard does nothing.
    QTest::keyClick(Edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Text().size(), 3u);
}

TEST_P(HexEditTest, PastedTextIsFilteredLikeTypedText) {
    const bool upper = GetParam().flags & ES_UPPERCASE;
    struct Case {
        std::string clip; // UTF-8
        const char* kept;
    };
    const Case cases[] = {
        {"dead beef", "deadbeef"},
        {"12-34:56", "123456"},
        // Every ASCII letter A-F hidden in a Chinese text is a trail byte in GBK: nothing survives
        // but the real digits.
        {"密钥AB钥", "AB"},
        {"xyz", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        dlg->hex.SetWindowText("");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clip.c_str()));
        QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
        std::string expected = c.kept;
        // The expected strings are upper-cased byte by byte for the ES_UPPERCASE edit. The cast to
        // unsigned char keeps std::toupper defined for high bytes.
        if (upper)
            for (char& ch : expected)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Text(), expected);
    }
}

TEST(HexEditFilter, EveryGbkCharacterWithAHexTrailByteIsDroppedWhole) {
    CHexEditEx edit;
    // Lead bytes step by 0x11 from 0x81 (0x81, 0x92, … 0xF8), eight leads against five trails,
    // forty samples. OnPaste filters the string in place, and each sample must come back as "12".
    for (int lead = 0x81; lead <= 0xFE; lead += 0x11) {
        for (int trail : {'A', 'F', 'a', 'f', 'c'}) {
            std::string pasted = {'1', static_cast<char>(lead), static_cast<char>(trail), '2'};
            edit.OnPaste(pasted);
            EXPECT_EQ(pasted, "12") << lead << " " << trail;
        }
    }
}

// Every TEST_P runs twice, once as AsTyped and once as UpperCase.
INSTANTIATE_TEST_SUITE_P(Styles, HexEditTest, ::testing::Values(Style{0}, Style{ES_UPPERCASE}),
                         [](const auto& info) {
                             return (info.param.flags & ES_UPPERCASE) ? "UpperCase" : "AsTyped";
                         });

} // namespace
