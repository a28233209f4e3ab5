// The numeric edit: what typed keys, the decimal-point key's release and a paste leave in the box, and
// which messages it shows, in both languages.
#include "controls/EditEx.h"
#include "core/App.h"
#include "platform/CodePage.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace plat;

// Drives a CEditEx bound to the second edit of a small dialog page with QTest key clicks, separate
// presses and releases, and clipboard pastes, then checks the text left in the box and every
// message box raised. Boxes installs a responder that records each box and answers OK, so a
// refusal never blocks a test. The parameterised test runs each row of kCases once for language
// value "0" and once for "1". The fixture tests check the message texts per language, the gap
// between a point's press and its release, unfiltered pastes, and that refused keys raise no
// EN_CHANGE.
constexpr int kFreq = 1132;
// A second edit placed before the tested one in the template; no test addresses it directly.
constexpr int kOther = 1125;

// One template is shared by every page in these tests. The static is built on the first call and
// reused after that. Only the tested edit carries ES_AUTOHSCROLL.
const DialogTemplate& Template() {
    static const DialogTemplate t{
        319,
        200,
        60,
        nullptr,
        {
            {kOther, ControlKind::Edit, 10, 10, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP, nullptr, nullptr},
            {kFreq, ControlKind::Edit, 10, 30, 80, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
             nullptr, nullptr},
        },
        WS_CHILD,
    };
    return t;
}

// DoDataExchange attaches m_edit to the kFreq edit. OnInitDialog caps its text at ten characters,
// and both LimitOfTenCharacters and the long paste depend on that cap.
class EditPage : public CDialog {
public:
    EditPage() : CDialog(Template()) {}
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kFreq, m_edit);
    }
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        m_edit.LimitText(10);
        return true;
    }
    CEditEx m_edit;
};

// Which CEditEx message a case expects. Expected turns it into text in the current language.
enum Msg { First, OnePoint, DigitsOnly };

// Every box shown, answered OK.
class Boxes {
public:
    // The recording responder is in place for the object's lifetime, and the destructor puts the
    // previous one back. A test must create Boxes before the keys whose boxes it counts.
    Boxes() {
        m_previous = SetMessageBoxResponder([this](const MessageBoxCall& call) {
            calls.push_back(call);
            return IDOK;
        });
    }
    ~Boxes() { SetMessageBoxResponder(m_previous); }
    // Each box in the order it was shown, with the text, caption and flags compared by the tests.
    std::vector<MessageBoxCall> calls;

private:
    MessageBoxResponder m_previous;
};

// One row of the key table: a text set from code, a caret or selection, the typed keys and an
// optional extra key, then the expected text and sequence of messages.
struct KeyCase {
    const char* name;
    const char* start;    // set from code
    int selStart, selEnd; // the caret (or selection) before the keys; -1 end of the text
    const char* keys;     // typed with QTest::keyClicks, then the special key below if any
    int special;          // a Qt key clicked after `keys` (0 none)
    Qt::KeyboardModifiers modifiers;
    const char* result;
    std::vector<Msg> messages;
};

// Lets gtest print a case as its name alone instead of dumping the struct.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row runs in both languages. LimitOfTenCharacters types 11 characters and keeps ten,
// "400.123456", because of the limit set in OnInitDialog. The Ctrl shortcuts are refused like
// letters: each gives the digits-only message and leaves the text, even Ctrl+X over the whole
// text. PointIntoPastedLeadingPoint expects First and then OnePoint, and expects the leading point
// gone, leaving "5".
const KeyCase kCases[] = {
    {"DigitsPass", "", 0, 0, "433525", 0, {}, "433525", {}},
    {"PointAfterDigits", "12", -1, -1, ".", 0, {}, "12.", {}},
    {"PointInsideDigits", "12", 1, 1, ".", 0, {}, "1.2", {}},
    {"WholeNumber", "", 0, 0, "433.5", 0, {}, "433.5", {}},
    {"PointIntoEmptyBox", "", 0, 0, ".", 0, {}, "", {First}},
    {"PointAtTheStartIsRemovedOnRelease", "12", 0, 0, ".", 0, {}, "12", {First}},
    {"SecondPoint", "1.5", -1, -1, ".", 0, {}, "1.5", {OnePoint}},
    {"SecondPointOverTheWholeSelection", "1.5", 0, -1, ".", 0, {}, "1.5", {OnePoint}},
    {"PointIntoPastedLeadingPoint", ".5", -1, -1, ".", 0, {}, "5", {First, OnePoint}},
    {"Minus", "12", -1, -1, "-", 0, {}, "12", {DigitsOnly}},
    {"Plus", "12", -1, -1, "+", 0, {}, "12", {DigitsOnly}},
    {"Blank", "12", -1, -1, " ", 0, {}, "12", {DigitsOnly}},
    {"Letter", "12", -1, -1, "a", 0, {}, "12", {DigitsOnly}},
    {"LetterAmongDigits", "", 0, 0, "4a5", 0, {}, "45", {DigitsOnly}},
    {"Comma", "12", -1, -1, ",", 0, {}, "12", {DigitsOnly}},
    {"CtrlX", "12", 0, -1, "", Qt::Key_X, Qt::ControlModifier, "12", {DigitsOnly}},
    {"CtrlZ", "12", -1, -1, "", Qt::Key_Z, Qt::ControlModifier, "12", {DigitsOnly}},
    {"CtrlA", "12", -1, -1, "", Qt::Key_A, Qt::ControlModifier, "12", {DigitsOnly}},
    {"Backspace", "12.5", -1, -1, "", Qt::Key_Backspace, {}, "12.", {}},
    {"DeleteKey", "12.5", 0, 0, "", Qt::Key_Delete, {}, "2.5", {}},
    {"KeypadPointAtTheStart", "45", 0, 0, "", Qt::Key_Period, Qt::KeypadModifier, "45", {First}},
    {"KeypadPointAfterDigits", "45", -1, -1, "", Qt::Key_Period, Qt::KeypadModifier, "45.", {}},
    // Only the point keys' release checks: a digit typed after a pasted leading point leaves it.
    {"OtherKeyReleaseDoesNotCheck", ".5", -1, -1, "5", 0, {}, ".55", {}},
    {"LimitOfTenCharacters", "", 0, 0, "400.1234567", 0, {}, "400.123456", {}},
};

// The parameter pairs a case with the language value written to theApp before any key is sent.
class EditExTest : public ::testing::TestWithParam<std::tuple<KeyCase, const char*>> {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        // A fresh host and page are built for every test. ASSERT stops the test at once if the
        // page cannot be created.
        ASSERT_TRUE(page.Create(Template(), host.get()));
        page.ShowWindow(SW_SHOW);
    }
    // The CEditEx's window handle is its QLineEdit, the widget QTest needs in order to deliver
    // keys.
    QLineEdit* Line() { return qobject_cast<QLineEdit*>(page.m_edit.GetSafeHwnd()); }

    std::unique_ptr<QWidget> host;
    EditPage page;
};

// Reads CEditEx's text for the language currently set, so it must be called after
// theApp.m_strLanguageType is written. Any value other than First or OnePoint maps to the
// digits-only text.
std::string Expected(Msg m) {
    switch (m) {
    case First:
        return CEditEx::FirstPositionMessage();
    case OnePoint:
        return CEditEx::OnePointMessage();
    default:
        return CEditEx::DigitsOnlyMessage();
    }
}

TEST_P(EditExTest, KeysLeaveTextAndMessages) {
    const auto& [c, language] = GetParam();
    // The language is set before the keys, so CEditEx and Expected read the same one.
    theApp.m_strLanguageType = language;
    Boxes boxes;
    page.m_edit.SetWindowText(c.start);
    // A negative start becomes 10, the edit's limit, which puts the caret past any starting text.
    // A -1 end is passed on as is, and SecondPointOverTheWholeSelection uses 0,-1 to select the
    // whole text.
    page.m_edit.SetSel(c.selStart < 0 ? 10 : c.selStart, c.selEnd);
    QTest::keyClicks(Line(), c.keys);
    if (c.special)
        QTest::keyClick(Line(), static_cast<Qt::Key>(c.special), c.modifiers);
    EXPECT_EQ(page.m_edit.GetWindowText(), c.result);
    // The count is asserted first so the loop below never indexes past the recorded boxes.
    ASSERT_EQ(boxes.calls.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(boxes.calls[i].text, Expected(c.messages[i])) << i;
        // Every box carries the application title and plain MB_OK, whichever the message.
        EXPECT_EQ(boxes.calls[i].caption, kAppTitle);
        EXPECT_EQ(boxes.calls[i].flags, static_cast<unsigned>(MB_OK));
    }
}

// Each case runs twice. "0" gives the name suffix _Chinese and any other value gives _English.
INSTANTIATE_TEST_SUITE_P(Keys, EditExTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values("0", "1")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::string(std::get<1>(info.param)) == "0" ? "_Chinese" : "_English");
                         });

// Builds the same page as EditExTest, with the language fixed at "1" for tests that do not set
// their own.
class EditExFixture : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        host = std::make_unique<QWidget>();
        ASSERT_TRUE(page.Create(Template(), host.get()));
        page.ShowWindow(SW_SHOW);
    }
    QLineEdit* Line() { return qobject_cast<QLineEdit*>(page.m_edit.GetSafeHwnd()); }

    std::unique_ptr<QWidget> host;
    EditPage page;
};

// Values "2" and "3" fall back to the English texts, the same as "1". Expected texts are passed
// through cp::Utf8ToAnsi because the messages are compared in that form.
TEST_F(EditExFixture, MessagesInEachLanguage) {
    struct Case {
        const char* language;
        const char* first;
        const char* digits;
    } cases[] = {
        {"0", "第一位不可以是小数点", "只能输入数字，退格键"},
        {"1", "Avoid to use dot as the first number", "Only digital and Backspace support"},
        {"2", "Avoid to use dot as the first number", "Only digital and Backspace support"},
        {"3", "Avoid to use dot as the first number", "Only digital and Backspace support"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        theApp.m_strLanguageType = c.language;
        EXPECT_EQ(CEditEx::FirstPositionMessage(), cp::Utf8ToAnsi(c.first));
        EXPECT_EQ(CEditEx::DigitsOnlyMessage(), cp::Utf8ToAnsi(c.digits));
        // The one-point message is Chinese in every language.
        EXPECT_EQ(CEditEx::OnePointMessage(), cp::A("小数点只能输入一次"));
    }
}

// A point typed at the start of a text stands while the key is down and goes when it is released.
TEST_F(EditExFixture, LeadingPointGoesOnTheKeysRelease) {
    Boxes boxes;
    page.m_edit.SetWindowText("12");
    page.m_edit.SetSel(0, 0);
    // Press and release are sent apart, which keyClick cannot do, so the text can be read between
    // them.
    QTest::keyPress(Line(), Qt::Key_Period);
    EXPECT_EQ(page.m_edit.GetWindowText(), ".12");
    EXPECT_TRUE(boxes.calls.empty());
    QTest::keyRelease(Line(), Qt::Key_Period);
    EXPECT_EQ(page.m_edit.GetWindowText(), "12");
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, CEditEx::FirstPositionMessage());
}

// A paste is not filtered (the page normalises the text when the edit loses the focus), but it
// still keeps to the edit's limit.
TEST_F(EditExFixture, PasteIsNotFiltered) {
    Boxes boxes;
    // Typed, each of these would be refused: letters, a minus and two points, and a leading point.
    // The paste keeps each whole and shows no box.
    for (const char* clip : {"abc", "-1.2.3", ".5"}) {
        SCOPED_TRACE(clip);
        page.m_edit.SetWindowText("");
        QGuiApplication::clipboard()->setText(QString::fromLatin1(clip));
        QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(page.m_edit.GetWindowText(), clip);
    }
    page.m_edit.SetWindowText("");
    // Fifteen digits are pasted into an empty box, and the ten-character limit from OnInitDialog
    // keeps "1234567890".
    QGuiApplication::clipboard()->setText(QStringLiteral("123456789012345"));
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.m_edit.GetWindowText(), "1234567890");
    EXPECT_TRUE(boxes.calls.empty());
}

// Refused keys never reach the page as a change of text.
TEST_F(EditExFixture, RefusedKeysRaiseNoChange) {
    // Counts EN_CHANGE from the tested edit, then passes every command on to the page unchanged.
    struct Recorder : EditPage {
        void OnCommand(int id, int code) override {
            if (id == kFreq && code == EN_CHANGE)
                ++changes;
            EditPage::OnCommand(id, code);
        }
        int changes = 0;
    };
    Recorder rec;
    // A second page under the fixture's host, separate from the fixture's own page and never
    // shown.
    ASSERT_TRUE(rec.Create(Template(), host.get()));
    Boxes boxes;
    rec.m_edit.SetWindowText("1.5");
    // Reset after SetWindowText so only changes driven by keys are counted.
    rec.changes = 0;
    auto* line = qobject_cast<QLineEdit*>(rec.m_edit.GetSafeHwnd());
    // Three refusals in "1.5": x is a letter, the point would be a second point, and the minus is
    // not a digit. That makes three boxes and no change.
    QTest::keyClicks(line, "x.-");
    EXPECT_EQ(rec.changes, 0);
    EXPECT_EQ(boxes.calls.size(), 3u);
}

} // namespace
