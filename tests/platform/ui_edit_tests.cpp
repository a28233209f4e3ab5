// Edit boxes: limits in GBK bytes for typing and pasting only, styles, and the subclassing hooks.
#include "ui_fixture.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace uitest {
namespace {

class EditTest : public PageFixture {
protected:
    QLineEdit* Line(int id) { return Q<QLineEdit>(id); }
    void Type(int id, const QString& text) {
        page.Edit(id).SetFocus();
        TypeText(W(id), text);
    }
    void Paste(int id, const QString& clip) {
        QGuiApplication::clipboard()->setText(clip);
        page.Edit(id).SetFocus();
        QTest::keyClick(W(id), Qt::Key_V, Qt::ControlModifier);
    }
    std::string Text(int id) { return page.Edit(id).GetWindowText(); }
};

TEST_F(EditTest, LimitCountsGbkBytesOfTypedText) {
    struct Case {
        int limit;
        const char* start; // UTF-8, set from code
        const char* typed; // UTF-8
        const char* result;
    } cases[] = {
        {4, "", "abcdef", "abcd"},
        {5, "abc", "你好", "abc你"}, // a double-byte character needs two free bytes
        {4, "", "你好吗", "你好"},
        {20, "", "Digital 001", "Digital 001"},
        {0, "", "no limit at all", "no limit at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        page.Edit(kName).LimitText(c.limit);
        page.Edit(kName).SetWindowText(cp::Utf8ToAnsi(c.start));
        page.Edit(kName).SetFocus();
        Line(kName)->end(false);
        TypeText(W(kName), QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(kName), cp::Utf8ToAnsi(c.result));
    }
}

TEST_F(EditTest, LimitNeverCutsTextSetFromCodeButStillLetsItShrink) {
    page.Edit(kName).LimitText(7);
    page.Edit(kName).SetWindowText("12345678"); // 8 stored digits in a 7-digit edit
    EXPECT_EQ(Text(kName), "12345678");
    page.Edit(kName).SetFocus();
    Line(kName)->end(false);
    QTest::keyClick(W(kName), Qt::Key_9);
    EXPECT_EQ(Text(kName), "12345678"); // typing is refused
    QTest::keyClick(W(kName), Qt::Key_Backspace);
    EXPECT_EQ(Text(kName), "1234567"); // deleting is not
    QTest::keyClick(W(kName), Qt::Key_9);
    EXPECT_EQ(Text(kName), "1234567");
    page.Edit(kName).SetSel(0, -1);
    page.Edit(kName).ReplaceSel(cp::A("一二三四五"));
    EXPECT_EQ(Text(kName), cp::A("一二三四五")); // ReplaceSel is code, not typing
}

// A typing rule on the whole text works like the limit: typing that breaks it is refused, a paste is cut to
// the whole characters that keep it, text set from code is never cut and may still shrink. Here the
// rule is a name's room in a field of 9 UTF-8 bytes: three Chinese characters (6 GBK bytes) fill it.
TEST_F(EditTest, ATypingRuleStopsTypingAndCutsPastesLikeTheLimit) {
    auto fitsNine = [](const std::string& ansi) { return cp::AnsiToUtf8(ansi).size() <= 9; };
    page.Edit(kName).SetTypingRule(fitsNine);
    struct Case {
        const char* start; // UTF-8, set from code
        const char* typed; // UTF-8
        const char* result;
    } cases[] = {
        {"", "你好吗呢", "你好吗"},
        {"ab", "你好吗", "ab你好"},
        {"", "abcdefghij", "abcdefghi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        page.Edit(kName).SetWindowText(cp::Utf8ToAnsi(c.start));
        page.Edit(kName).SetFocus();
        Line(kName)->end(false);
        TypeText(W(kName), QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(kName), cp::Utf8ToAnsi(c.result));
    }

    page.Edit(kName).SetWindowText("a");
    Line(kName)->end(false);
    Paste(kName, QString::fromUtf8("一二三四"));
    EXPECT_EQ(Text(kName), cp::A("a一二"));

    // Code is not cut; the user may shorten such a text but not lengthen it.
    page.Edit(kName).SetWindowText(cp::A("一二三四"));
    EXPECT_EQ(Text(kName), cp::A("一二三四"));
    page.Edit(kName).SetFocus();
    Line(kName)->end(false);
    QTest::keyClick(W(kName), Qt::Key_A);
    EXPECT_EQ(Text(kName), cp::A("一二三四"));
    QTest::keyClick(W(kName), Qt::Key_Backspace);
    EXPECT_EQ(Text(kName), cp::A("一二三"));

    // Together with a byte limit, the stricter of the two wins.
    page.Edit(kName).LimitText(4);
    page.Edit(kName).SetWindowText("");
    TypeText(W(kName), QString::fromUtf8("你好吗"));
    EXPECT_EQ(Text(kName), cp::A("你好"));
    page.Edit(kName).LimitText(0);
    page.Edit(kName).SetTypingRule(nullptr);
    TypeText(W(kName), QString::fromUtf8("吗呢"));
    EXPECT_EQ(Text(kName), cp::A("你好吗呢"));
}

TEST_F(EditTest, RefusedKeystrokesRaiseNoChange) {
    page.Edit(kName).LimitText(2);
    page.Edit(kName).SetWindowText("ab");
    page.Edit(kName).SetFocus();
    page.events.clear();
    QTest::keyClicks(W(kName), "cd");
    EXPECT_TRUE(page.Commands(EN_CHANGE).empty());
}

TEST_F(EditTest, PastedTextIsCutToWholeCharactersThatFit) {
    page.Edit(kName).LimitText(5);
    page.Edit(kName).SetWindowText("");
    page.events.clear();
    Paste(kName, QString::fromUtf8("你好吗"));
    EXPECT_EQ(Text(kName), cp::A("你好"));
    EXPECT_EQ(page.Commands(EN_CHANGE).size(), 1u);
    // Only the first line of a multi-line clipboard reaches a single-line edit.
    page.Edit(kName).LimitText(0);
    page.Edit(kName).SetWindowText("");
    Paste(kName, QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(Text(kName), "one");
}

TEST_F(EditTest, NumberStyleFiltersTypingButNotPasting) {
    Type(kNumber, QStringLiteral("1a-2 3"));
    EXPECT_EQ(Text(kNumber), "123");
    page.Edit(kNumber).SetWindowText("");
    Paste(kNumber, QStringLiteral("x9"));
    EXPECT_EQ(Text(kNumber), "x9");
}

TEST_F(EditTest, UpperCaseStyleConvertsWhatTheUserEnters) {
    Type(kUpper, QStringLiteral("ab1f"));
    EXPECT_EQ(Text(kUpper), "AB1F");
    page.Edit(kUpper).SetWindowText("");
    Paste(kUpper, QStringLiteral("cd"));
    EXPECT_EQ(Text(kUpper), "CD");
    page.Edit(kUpper).SetWindowText("lower from code");
    EXPECT_EQ(Text(kUpper), "lower from code");
}

TEST_F(EditTest, PasswordStyleEchoesStars) {
    page.Edit(kPassword).SetWindowText("1234");
    EXPECT_EQ(Line(kPassword)->displayText(), QStringLiteral("****"));
    EXPECT_EQ(page.Edit(kPassword).GetPasswordChar(), '*');
    EXPECT_EQ(Text(kPassword), "1234");
    page.Edit(kPassword).SetPasswordChar(0);
    EXPECT_EQ(Line(kPassword)->displayText(), QStringLiteral("1234"));
}

TEST_F(EditTest, SelectionAndCaret) {
    CEdit& e = page.Edit(kName);
    e.SetWindowText(cp::A("ab中文"));
    e.SetSel(1, 3);
    int s = 0, t = 0;
    e.GetSel(s, t);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(t, 3); // positions count characters: 中 is one
    e.SetSel(2, 2);
    e.GetSel(s, t);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(t, 2);
    e.SetSel(0, -1);
    e.GetSel(s, t);
    EXPECT_EQ(t, 4);
    e.SetSel(3, 99);
    e.GetSel(s, t);
    EXPECT_EQ(t, 4);
    e.SetReadOnly(true);
    EXPECT_TRUE(Line(kName)->isReadOnly());
}

TEST_F(EditTest, ATypingRuleBesideTheLimitRefusesOrCutsWhatTheUserEnters) {
    // At most five bytes in UTF-8, as a name field of five bytes holds them.
    const auto fiveUtf8 = [](const std::string& ansi) { return cp::AnsiToUtf8(ansi).size() <= 5; };
    for (int id : {int(kName), int(kUpper)}) { // single-line and multi-line
        SCOPED_TRACE(id);
        CEdit& e = page.Edit(id);
        e.SetTypingRule(fiveUtf8);
        e.SetWindowText("");
        Type(id, QString::fromUtf8("ab中文"));
        EXPECT_EQ(Text(id), cp::A(id == kName ? "ab中" : "AB中")); // 文 would make eight bytes
        e.SetWindowText("AB");
        e.SetSel(2, 2);
        Paste(id, QStringLiteral("XYZW"));
        EXPECT_EQ(Text(id), "ABXYZ"); // cut to the longest front the rule takes
        e.SetWindowText("ABCDEFG");   // from code: never checked
        e.SetFocus();
        e.SetSel(7, 7);
        QTest::keyClick(W(id), Qt::Key_H);
        EXPECT_EQ(Text(id), "ABCDEFG");
        QTest::keyClick(W(id), Qt::Key_Backspace);
        EXPECT_EQ(Text(id), "ABCDEF");
        e.SetTypingRule(nullptr);
        QTest::keyClicks(W(id), "HI");
        EXPECT_EQ(Text(id), "ABCDEFHI");
    }
}

// A subclassing edit in the manner of the numeric and hex edits.
class FilterEdit : public CEdit {
public:
    std::vector<UINT> chars, keyUps;
    bool OnChar(UINT nChar, UINT, UINT) override {
        chars.push_back(nChar);
        return (nChar >= '0' && nChar <= '9') || nChar == '.' || nChar == 8 || nChar == 3 || nChar == 22;
    }
    void OnKeyUp(UINT vk, UINT, UINT) override {
        keyUps.push_back(vk);
        // The numeric edit's leading-point rule runs when the point key is released.
        const std::string t = GetWindowText();
        if ((vk == VK_OEM_PERIOD || vk == VK_DECIMAL) && !t.empty() && t[0] == '.')
            SetWindowText(t.substr(1));
    }
    bool OnPaste(std::string& text) override {
        std::string kept;
        for (char c : text)
            if (c >= '0' && c <= '9')
                kept += c;
        text = kept;
        return true;
    }
};

TEST_F(EditTest, SubclassHooksSeeCharactersKeysAndPastes) {
    FilterEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kOther, &page));
    EXPECT_EQ(page.GetDlgItem(kOther), &edit);
    Type(kOther, QStringLiteral("1a2"));
    EXPECT_EQ(Text(kOther), "12");
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'1', 'a', '2'}));

    // Control characters reach OnChar with the framework's codes; keys without one do not.
    edit.chars.clear();
    QTest::keyClick(W(kOther), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(W(kOther), Qt::Key_Backspace);
    QTest::keyClick(W(kOther), Qt::Key_Delete);
    QTest::keyClick(W(kOther), Qt::Key_Left);
    EXPECT_EQ(edit.chars, (std::vector<UINT>{24, 8}));

    // A point typed at the start stands until its key is released.
    page.Edit(kOther).SetWindowText("12");
    Line(kOther)->home(false);
    QTest::keyPress(W(kOther), Qt::Key_Period, Qt::NoModifier);
    EXPECT_EQ(Text(kOther), ".12");
    QTest::keyRelease(W(kOther), Qt::Key_Period, Qt::NoModifier);
    EXPECT_EQ(Text(kOther), "12");
    EXPECT_EQ(edit.keyUps.back(), UINT(VK_OEM_PERIOD));

    page.Edit(kOther).SetWindowText("");
    Paste(kOther, QStringLiteral("a1b2"));
    EXPECT_EQ(Text(kOther), "12");
}

// Undo, cut, copy and paste asked of the wrapper (the Edit menu's commands) act as the keys do: the
// subclass's paste hook applies, and a password edit gives nothing away.
TEST_F(EditTest, ClipboardCommandsGoThroughTheHooksAndKeepPasswords) {
    FilterEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kOther, &page));
    edit.SetFocus();
    edit.SetWindowText("");
    QGuiApplication::clipboard()->setText("a1b2");
    edit.Paste();
    EXPECT_EQ(Text(kOther), "12");

    CEdit& password = page.Edit(kPassword);
    password.SetWindowText("1234");
    password.SetSel(0, -1);
    QGuiApplication::clipboard()->setText("clip");
    EXPECT_FALSE(password.CanCopy());
    EXPECT_FALSE(password.CanCut());
    password.Copy();
    password.Cut();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "clip");
    EXPECT_EQ(Text(kPassword), "1234");
}

TEST_F(EditTest, TheHooksEndWithTheSubclassingObject) {
    {
        FilterEdit edit;
        ASSERT_TRUE(edit.SubclassDlgItem(kOther, &page));
    }
    EXPECT_NE(page.GetDlgItem(kOther), nullptr);
    Type(kOther, QStringLiteral("a"));
    EXPECT_EQ(Text(kOther), "a");
}

// ---- multi-line edits ---------------------------------------------------------------------------

enum MultiId { kKey = 1100, kNotes = 1101, kPlain = 1102, kSingle = 1103 };

class MultiEditTest : public EditTest {
protected:
    const DialogTemplate& Template() const override {
        static const DialogTemplate tpl{
            901,
            300,
            200,
            "Multi-line",
            {
                // The encryption page's key edit: 64 hex digits wrap in a box of 76 x 48 units.
                {kKey, ControlKind::Edit, 10, 10, 76, 48,
                 WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE | ES_UPPERCASE, nullptr},
                {kNotes, ControlKind::Edit, 100, 10, 100, 48,
                 WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                 nullptr},
                {kPlain, ControlKind::Edit, 10, 70, 100, 30, WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, nullptr},
                {kSingle, ControlKind::Edit, 10, 110, 100, 12, WS_VISIBLE | WS_TABSTOP, nullptr},
            }};
        return tpl;
    }
    QPlainTextEdit* Box(int id) { return Q<QPlainTextEdit>(id); }
};

TEST_F(MultiEditTest, AKeyEditTakes64UpperCaseCharactersAndWrapsThem) {
    ASSERT_NE(Box(kKey), nullptr);
    EXPECT_EQ(Line(kSingle) != nullptr, true); // without ES_MULTILINE an edit stays single-line
    page.Edit(kKey).LimitText(64);
    page.events.clear();
    const QString typed = QStringLiteral("0123456789abcdef").repeated(5); // 80 digits
    Type(kKey, typed);
    EXPECT_EQ(Text(kKey), typed.left(64).toUpper().toStdString());
    EXPECT_EQ(page.Commands(EN_CHANGE).size(), 64u); // one per accepted key, none for refused ones
    EXPECT_GT(Box(kKey)->document()->firstBlock().layout()->lineCount(), 2); // wrapped, no sideways scroll

    // Pasting is cut at the limit too; text set from code is not.
    page.Edit(kKey).SetWindowText("");
    Paste(kKey, typed);
    EXPECT_EQ(Text(kKey), typed.left(64).toUpper().toStdString());
    const std::string longer(70, 'e');
    page.Edit(kKey).SetWindowText(longer);
    EXPECT_EQ(Text(kKey), longer);
}

TEST_F(MultiEditTest, LineBreaksAreTwoCharactersAndTwoBytesForTheCode) {
    CEdit& e = page.Edit(kPlain);
    e.SetWindowText("ab\r\ncd");
    EXPECT_EQ(Text(kPlain), "ab\r\ncd");
    EXPECT_EQ(e.GetWindowTextLength(), 6);
    EXPECT_EQ(Box(kPlain)->blockCount(), 2);
    e.SetSel(4, 6); // "cd"
    EXPECT_EQ(Box(kPlain)->textCursor().selectedText(), QStringLiteral("cd"));
    int s = 0, t = 0;
    e.SetSel(0, -1);
    e.GetSel(s, t);
    EXPECT_EQ(t, 6);
    e.SetSel(6, 6);
    e.ReplaceSel("\r\nef");
    EXPECT_EQ(Text(kPlain), "ab\r\ncd\r\nef");
    // The limit counts a line break as two bytes.
    e.SetWindowText("ab");
    e.LimitText(4);
    e.SetSel(2, 2);
    Paste(kPlain, QStringLiteral("\nxy"));
    EXPECT_EQ(Text(kPlain), "ab\r\n");
}

TEST_F(MultiEditTest, EnterBreaksTheLineOnlyWithWantReturnOrCtrl) {
    page.SetKeyFilter(false); // the pages' filter eats Enter before any edit sees it
    struct Case {
        int id;
        Qt::KeyboardModifiers mods;
        const char* result;
    } cases[] = {
        {kNotes, Qt::NoModifier, "a\r\nb"},
        {kPlain, Qt::NoModifier, "ab"},
        {kPlain, Qt::ControlModifier, "a\r\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        page.Edit(c.id).SetWindowText("");
        Type(c.id, QStringLiteral("a"));
        QTest::keyClick(W(c.id), Qt::Key_Return, c.mods);
        QTest::keyClick(W(c.id), Qt::Key_B);
        EXPECT_EQ(Text(c.id), c.result);
    }
    // With the filter on (every page), Enter never reaches the edit.
    page.SetKeyFilter(true);
    page.Edit(kNotes).SetWindowText("");
    Type(kNotes, QStringLiteral("a"));
    QTest::keyClick(W(kNotes), Qt::Key_Return);
    EXPECT_EQ(Text(kNotes), "a");
}

TEST_F(MultiEditTest, NotificationsAndHooksAreThoseOfTheSingleLineEdit) {
    FilterEdit hex;
    ASSERT_TRUE(hex.SubclassDlgItem(kKey, &page));
    page.Edit(kSingle).SetFocus();
    page.events.clear();
    page.Edit(kKey).SetFocus();
    page.Edit(kKey).SetWindowText("1");
    page.Edit(kKey).SetWindowText("1"); // the same text is reported again
    page.Edit(kSingle).SetFocus();
    const std::vector<Event> expected = {{"cmd", kSingle, EN_KILLFOCUS}, {"cmd", kKey, EN_SETFOCUS},
                                         {"cmd", kKey, EN_CHANGE},       {"cmd", kKey, EN_CHANGE},
                                         {"cmd", kKey, EN_KILLFOCUS},    {"cmd", kSingle, EN_SETFOCUS}};
    EXPECT_EQ(page.events, expected);

    page.Edit(kKey).SetWindowText("");
    Type(kKey, QStringLiteral("1g2"));
    EXPECT_EQ(Text(kKey), "12");
    EXPECT_EQ(hex.chars, (std::vector<UINT>{'1', 'g', '2'}));
    page.Edit(kKey).SetWindowText("");
    Paste(kKey, QStringLiteral("x3\r\n4"));
    EXPECT_EQ(Text(kKey), "34"); // the paste hook saw the whole text, line break included
}

TEST_F(MultiEditTest, BothKindsOfEditTakeOnlyWhatGbkHolds) {
    // "ğ" and the emoji have no GBK form: a typed one is refused like a key past the limit, a paste
    // or an input method's text stops before the first one. Text set from code is left as it is.
    enum class Input { Typed, Pasted, InputMethod };
    const struct Case {
        const char* name;
        Input input;
        const char* entered; // UTF-8
        const char* result;
    } cases[] = {
        {"typed", Input::Typed, "Z\xC4\x9Fx\xE4\xBD\xA0", "Zx\xE4\xBD\xA0"},
        {"pasted", Input::Pasted, "Z\xE4\xBD\xA0\xC4\x9Fx", "Z\xE4\xBD\xA0"},
        {"pasted emoji", Input::Pasted,
         "\xF0\x9F\x98\x80"
         "ab",
         ""},
        {"input method", Input::InputMethod, "Z\xE4\xBD\xA0\xF0\x9F\x98\x80x", "Z\xE4\xBD\xA0"},
    };
    for (int id : {kSingle, kPlain}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (id == kSingle ? " single-line" : " multi-line"));
            page.Edit(id).SetWindowText("");
            const QString text = QString::fromUtf8(c.entered);
            switch (c.input) {
            case Input::Typed:
                Type(id, text);
                break;
            case Input::Pasted:
                Paste(id, text);
                break;
            case Input::InputMethod: {
                page.Edit(id).SetFocus();
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QCoreApplication::sendEvent(W(id), &commit);
                break;
            }
            }
            EXPECT_EQ(Text(id), cp::Utf8ToAnsi(c.result));
        }
        page.Edit(id).SetWindowText(cp::Utf8ToAnsi("a\xC4\x9F")); // shown as "a?"
        EXPECT_EQ(Text(id), "a?");
    }
}

// ---- edits created at run time ------------------------------------------------------------------

TEST_F(EditTest, AnEditCreatedAtRunTimeHasTheLimitsHooksAndNotificationsOfATemplateEdit) {
    constexpr int kMade = 1200;
    auto made = std::make_unique<FilterEdit>();
    ASSERT_TRUE(made->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 200, 110, 222),
                             &page, kMade));
    EXPECT_FALSE(made->Create(WS_VISIBLE, CRect(), &page, kMade)); // one window per wrapper
    QWidget* w = made->widget();
    ASSERT_NE(qobject_cast<QLineEdit*>(w), nullptr);
    EXPECT_EQ(w->geometry(), QRect(10, 200, 100, 22));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(made->GetDlgCtrlID(), kMade);
    EXPECT_EQ(made->GetParent(), &page);
    EXPECT_EQ(page.GetDlgItem(kMade), made.get());
    EXPECT_EQ(&page.Edit(kMade), made.get());

    made->LimitText(3);
    page.Edit(kName).SetFocus();
    made->SetFocus();
    page.events.clear();
    TypeText(w, QStringLiteral("1a2345"));
    EXPECT_EQ(made->GetWindowText(), "123"); // the hook dropped 'a', the limit the rest
    EXPECT_EQ(made->chars, (std::vector<UINT>{'1', 'a', '2', '3', '4', '5'}));
    page.Edit(kName).SetFocus();
    const std::vector<Event> expected = {{"cmd", kMade, EN_CHANGE},
                                         {"cmd", kMade, EN_CHANGE},
                                         {"cmd", kMade, EN_CHANGE},
                                         {"cmd", kMade, EN_KILLFOCUS},
                                         {"cmd", kName, EN_SETFOCUS}};
    EXPECT_EQ(page.events, expected);

    // The wrapper owns its window.
    QPointer<QWidget> alive(w);
    made.reset();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(page.GetDlgItem(kMade), nullptr);
}

// The same services on a single-line and a multi-line edit: what each can do now, and doing it as the
// user's keys would (a change notification, the limit on a paste, nothing in a read-only edit).
TEST_F(MultiEditTest, UndoCutCopyAndPasteInBothKindsOfEdit) {
    for (int id : {kSingle, kPlain}) {
        SCOPED_TRACE(id);
        CEdit& e = page.Edit(id);
        e.LimitText(6);
        e.SetFocus();
        e.SetWindowText("abc");
        QGuiApplication::clipboard()->clear();
        // Text from the program is nothing to undo; no selection, nothing to cut or copy; nothing to paste.
        e.SetSel(3, 3);
        EXPECT_FALSE(e.CanUndo());
        EXPECT_FALSE(e.Undo());
        EXPECT_FALSE(e.CanCut());
        EXPECT_FALSE(e.CanCopy());
        EXPECT_FALSE(e.CanPaste());

        e.SetSel(0, 2);
        EXPECT_TRUE(e.CanCut());
        EXPECT_TRUE(e.CanCopy());
        page.events.clear();
        e.Cut();
        EXPECT_EQ(Text(id), "c");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "ab");
        EXPECT_EQ(page.Commands(EN_CHANGE).size(), 1u);
        EXPECT_TRUE(e.CanUndo());
        EXPECT_TRUE(e.Undo());
        EXPECT_EQ(Text(id), "abc");

        // A paste is cut to the limit, as the user's.
        QGuiApplication::clipboard()->setText("12345");
        EXPECT_TRUE(e.CanPaste());
        e.SetSel(3, 3);
        e.Paste();
        EXPECT_EQ(Text(id), "abc123");
        e.SetSel(0, -1);
        e.Copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc123");

        // Read-only: copy, nothing else.
        e.SetReadOnly(true);
        e.SetSel(0, -1);
        EXPECT_TRUE(e.CanCopy());
        EXPECT_FALSE(e.CanCut());
        EXPECT_FALSE(e.CanPaste());
        EXPECT_FALSE(e.CanUndo());
        e.Cut();
        e.Paste();
        EXPECT_FALSE(e.Undo());
        EXPECT_EQ(Text(id), "abc123");
        e.SetReadOnly(false);
    }
}

TEST_F(MultiEditTest, AMultiLineEditCanBeCreatedAtRunTime) {
    CEdit made;
    ASSERT_TRUE(made.Create(WS_VISIBLE | ES_MULTILINE | ES_UPPERCASE, CRect(0, 0, 80, 60), &page, 1201));
    ASSERT_NE(qobject_cast<QPlainTextEdit*>(made.widget()), nullptr);
    made.LimitText(4);
    made.SetFocus();
    TypeText(made.widget(), QStringLiteral("abcdef"));
    EXPECT_EQ(made.GetWindowText(), "ABCD");
}

} // namespace
} // namespace uitest
