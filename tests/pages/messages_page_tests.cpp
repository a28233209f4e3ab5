// The short message page: the drafts, inbox and outbox from the image, the overlay editor's commit
// rules, the save layout and what a save or a reload does to an edit in progress.
#include "controls/GridWidget.h"
#include "pages/settings/Dlg07.h"
#include "res/dialogs/MessageDialogs.h"
#include "settings_logkeys_fixture.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <cstring>
#include <functional>

using namespace settings_test;
using namespace plat;
using namespace res::dlg322;

namespace settings_test {
template <> const DialogTemplate& PageTest<CDlg07>::Template() {
    return res::ShortMessageTemplate();
}
} // namespace settings_test

namespace {

using Row = std::vector<std::string>;

class MessagePageTest : public PageTest<CDlg07> {
protected:
    ADShortMsgContent& Msg(int n) { return Image().shortMsgs[n]; }
    ADShortMsgContent& Draft(int k) { return Msg(kFirstDraftMsg + k); }

    static void SetUnits(ADShortMsgContent& m, const std::u16string& units) {
        std::memset(m.text, 0, sizeof m.text);
        for (std::size_t i = 0; i < units.size() && i < 25; ++i) {
            m.text[2 * i] = static_cast<std::uint8_t>(units[i] & 0xFF);
            m.text[2 * i + 1] = static_cast<std::uint8_t>(units[i] >> 8);
        }
    }
    static void SetText(ADShortMsgContent& m, const char* utf8) { SetUnits(m, cp::Utf8ToUtf16(utf8)); }
    static std::u16string Units(const ADShortMsgContent& m) {
        std::u16string out;
        for (int i = 0; i < 25; ++i) {
            const char16_t u = static_cast<char16_t>(m.text[2 * i] | (m.text[2 * i + 1] << 8));
            if (!u)
                break;
            out.push_back(u);
        }
        return out;
    }
    static std::string Utf8(const ADShortMsgContent& m) { return cp::Utf16ToUtf8(Units(m)); }
    static void SetField(std::uint8_t* field, std::size_t width, const char* text) {
        std::memset(field, 0, width);
        std::memcpy(field, text, std::min(width, std::strlen(text)));
    }

    std::string Cell(int r, int c = 1) { return page->m_Grid.GetItemText(r, c); }
    QLineEdit* Overlay() { return As<QLineEdit>(page->m_editDraft); }
    void Load() {
        page->InitMessagePage();
        page->RefreshMessages();
    }
    // A click on draft cell `row`: the grid's click notification places the overlay there.
    void ClickDraft(int row) { page->m_Grid.SendMessageToParent(row, 1, grid::kGridClick); }
    void TypeInOverlay(const char* utf8, bool replace = true) {
        if (replace)
            Overlay()->selectAll();
        TypeInto(Overlay(), utf8);
    }
    // One key event per character, as a keyboard or an input method delivers them.
    static void TypeInto(QWidget* w, const char* utf8) {
        for (const QChar ch : QString::fromUtf8(utf8)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
        }
    }
    // The overlay loses the focus to the grid.
    void LeaveOverlay() { page->m_Grid.SetFocus(); }
    void FillDrafts(std::initializer_list<const char*> texts) {
        int r = 1;
        for (const char* t : texts)
            page->m_Grid.SetItemText(r++, 1, A(t).c_str());
    }
};

TEST_F(MessagePageTest, RefreshShowsDraftsInboxAndOutboxAsStored) {
    ADData& d = Image();
    d.shortMsgHead = {9, 3, 1, 2};
    ADShortMsgContent& in0 = Msg(0);
    SetField(in0.sender, 12, "1001");
    in0.receiverType = 0;
    SetField(in0.receiverId, 12, "123456789012"); // fills the field, no terminator
    SetField(in0.sendTime, 14, "20240305091503");
    SetText(in0, "Hi, Bob");
    ADShortMsgContent& in1 = Msg(1);
    in1.receiverType = 1;
    SetField(in1.sendTime, 14, "202403050915"); // 12 characters: no seconds
    SetText(in1, "  你好  ");
    ADShortMsgContent& in2 = Msg(2);
    in2.receiverType = 7; // unknown: an empty cell, the rest as usual
    SetField(in2.sender, 12, "7");
    SetField(Msg(25).sender, 12, "42");
    SetText(Msg(25), "out");
    SetText(Draft(0), " first ");
    SetText(Draft(1), "第二条");
    SetText(Draft(2), "behind the count");
    Load();

    EXPECT_EQ(
        Rows(page->m_listInbox, 6),
        (std::vector<Row>{{"1", "1001", "point to point", "123456789012", "2024-03-05 09:15:03", "Hi, Bob"},
                          {"2", "", "point to many", "", "2024-03-05 09:15:", A("你好")},
                          {"3", "7", "", "", "-- ::", ""}}));
    EXPECT_EQ(Rows(page->m_listOutbox, 6),
              (std::vector<Row>{{"1", "42", "point to point", "", "-- ::", "out"}}));
    ASSERT_EQ(page->m_Grid.GetRowCount(), 26);
    ASSERT_EQ(page->m_Grid.GetColumnCount(), 2);
    EXPECT_EQ(page->m_Grid.GetFixedRowCount(), 1);
    EXPECT_EQ(page->m_Grid.GetFixedColumnCount(), 1);
    EXPECT_EQ((Row{Cell(0, 0), Cell(0, 1), Cell(1, 0), Cell(9, 0), Cell(25, 0)}),
              (Row{"No.", "Content", " 1", " 9", "25"}));
    EXPECT_EQ((Row{Cell(1), Cell(2), Cell(3)}), (Row{"first", A("第二条"), ""}));
    EXPECT_EQ(page->m_Grid.GetColumnWidth(0), 50);
    EXPECT_EQ(page->m_Grid.GetColumnWidth(1), 520);
    EXPECT_FALSE(page->m_Grid.IsSelectable());
    EXPECT_TRUE(page->m_Grid.GetDragAndDrop());
    EXPECT_TRUE(page->m_Grid.IsEditable());
    // A refresh writes nothing.
    EXPECT_EQ(d.shortMsgHead.kept, 9);

    // The language's captions; the lists and drafts are emptied until the next refresh.
    theApp.m_strLanguageType = "0";
    page->InitMessagePage();
    EXPECT_EQ((Row{Cell(0, 0), Cell(0, 1), Cell(1)}), (Row{A("序号"), A("消息内容"), ""}));
    EXPECT_EQ(page->m_groupInbox.GetWindowText(), A("收件箱"));
    EXPECT_EQ(Overlay()->accessibleName(), QStringLiteral("消息内容"));
    EXPECT_EQ(page->m_listInbox.GetItemCount(), 0);
    page->RefreshMessages();
    EXPECT_EQ(page->m_listInbox.GetItemText(0, 2), A("点对点"));
    EXPECT_EQ(page->m_listInbox.GetItemText(1, 2), A("点对多"));
}

TEST_F(MessagePageTest, CountsAboveTheTableShowTwentyFiveRows) {
    Image().shortMsgHead = {0, 40, 200, 40};
    for (int k = 0; k < 25; ++k)
        SetText(Draft(k), "d");
    Load();
    EXPECT_EQ(page->m_listInbox.GetItemCount(), 25);
    EXPECT_EQ(page->m_listOutbox.GetItemCount(), 25);
    EXPECT_EQ(Cell(25), "d");
    page->SaveData();
    EXPECT_EQ(Image().shortMsgHead.draftCount, 25);
    EXPECT_EQ(Image().shortMsgHead.inboxCount, 40); // never written
}

TEST_F(MessagePageTest, SaveLayout) {
    ADData& d = Image();
    d.shortMsgHead = {5, 6, 7, 0};
    SetField(Draft(0).sender, 12, "keep me");
    Draft(0).kept01 = 0xAB;
    SetField(Draft(0).sendTime, 14, "20240101000000");
    Draft(4).type = 0;
    Draft(4).receiverType = 1;
    SetText(Draft(4), "behind the count");
    SetText(Msg(0), "inbox");
    const ADData before = d;
    Load();
    // A draft count of 0 shows 25 empty drafts; saved unchanged, every record keeps every byte, the
    // text behind the count included.
    page->SaveData();
    EXPECT_EQ(d.shortMsgHead.draftCount, 0);
    EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);

    // Texts in rows 1 and 3, row 2 empty: the count is 1, record 52 still gets row 3's text; blanks
    // around a text are not stored. A draft written is a short message, point to point.
    FillDrafts({"  one  ", "", "three\t"});
    page->SaveData();
    EXPECT_EQ(d.shortMsgHead.draftCount, 1);
    EXPECT_EQ(Utf8(Draft(0)), "one");
    EXPECT_EQ(Utf8(Draft(1)), "");
    EXPECT_EQ(Utf8(Draft(2)), "three");
    for (int k : {0, 2}) {
        EXPECT_EQ(Draft(k).type, 1) << k;
        EXPECT_EQ(Draft(k).receiverType, 0) << k;
    }
    // Nothing else changes: the other fields of a draft written, the records of the rows left as they
    // were, the head's first three bytes, the inbox and outbox.
    EXPECT_EQ(std::memcmp(Draft(0).sender, before.shortMsgs[50].sender, 12), 0);
    EXPECT_EQ(Draft(0).kept01, 0xAB);
    EXPECT_EQ(std::memcmp(Draft(0).sendTime, before.shortMsgs[50].sendTime, 14), 0);
    for (int k = 3; k < 25; ++k)
        EXPECT_EQ(std::memcmp(&Draft(k), &before.shortMsgs[kFirstDraftMsg + k], sizeof(ADShortMsgContent)), 0)
            << k;
    EXPECT_EQ((std::vector<int>{d.shortMsgHead.kept, d.shortMsgHead.inboxCount, d.shortMsgHead.outboxCount}),
              (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(std::memcmp(&d.shortMsgs[0], &before.shortMsgs[0], 50 * sizeof(ADShortMsgContent)), 0);
}

// Drafts behind an empty draft are past the count once saved, and shown empty after the next load:
// a save of the saved drafts writes them again as they are, the records behind the count included,
// until the user changes their rows.
TEST_F(MessagePageTest, ASaveOfSavedDraftsWritesThemAgain) {
    ADData& d = Image();
    d.shortMsgHead.draftCount = 5;
    const char* texts[] = {"one", "", "three", "   ", "five"};
    for (int k = 0; k < 5; ++k)
        SetText(Draft(k), texts[k]);
    Draft(2).type = 0;
    SetText(Draft(12), "past the count");
    Draft(12).receiverType = 1;
    const ADData loaded = d;
    Load();
    EXPECT_EQ((Row{Cell(1), Cell(2), Cell(3), Cell(4), Cell(5), Cell(6)}),
              (Row{"one", "", "three", "", "five", ""}));
    page->SaveData();
    EXPECT_EQ(d.shortMsgHead.draftCount, 1);
    d.shortMsgHead.draftCount = loaded.shortMsgHead.draftCount;
    EXPECT_EQ(std::memcmp(&d, &loaded, sizeof d), 0); // only the count changed

    d.shortMsgHead.draftCount = 1;
    const ADData saved = d;
    Load();
    EXPECT_EQ((Row{Cell(1), Cell(2), Cell(3)}), (Row{"one", "", ""}));
    page->SaveData();
    EXPECT_EQ(std::memcmp(&d, &saved, sizeof d), 0);

    // A row the user changes is written, past the count too; emptying a row that showed a text zeroes
    // its record.
    Load();
    FillDrafts({"", "two"});
    page->SaveData();
    EXPECT_EQ(d.shortMsgHead.draftCount, 0);
    EXPECT_EQ(Units(Draft(0)), u"");
    EXPECT_EQ(Utf8(Draft(1)), "two");
    EXPECT_EQ(Utf8(Draft(2)), "three");
    EXPECT_EQ(Draft(2).type, 0);
    EXPECT_EQ(Utf8(Draft(12)), "past the count");
}

TEST_F(MessagePageTest, DraftsAtTheFieldsLimit) {
    struct Case {
        const char* name;
        std::string cell;     // what the grid holds (ANSI)
        std::u16string saved; // what the record gets
    };
    const std::u16string han25(25, u'字');
    const std::vector<Case> cases = {
        {"25 ASCII fit", std::string(25, 'a'), std::u16string(25, u'a')},
        {"26 ASCII cut at 25", std::string(26, 'b'), std::u16string(25, u'b')},
        {"25 Chinese fit", cp::Utf16ToAnsi(han25), han25},
        {"30 Chinese cut at 25", cp::Utf16ToAnsi(std::u16string(30, u'字')), han25},
        {"mixed cut between whole characters", std::string(24, 'c') + A("字字"),
         std::u16string(24, u'c') + u"字"},
    };
    Load();
    for (const Case& c : cases) {
        page->m_Grid.SetItemText(1, 1, c.cell.c_str());
        page->SaveData();
        EXPECT_EQ(Units(Draft(0)), c.saved) << c.name;
        EXPECT_EQ(Image().shortMsgHead.draftCount, 1) << c.name;
    }
}

TEST_F(MessagePageTest, ARecordThePageCannotShowIsSavedUnchangedUnlessEdited) {
    Image().shortMsgHead.draftCount = 3;
    SetUnits(Draft(0), u"ab\xD800"
                       u"cd");                    // an unpaired surrogate
    SetUnits(Draft(1), std::u16string(25, u'€')); // no terminator, a character GBK lacks
    SetUnits(Draft(2), u"edit me\xDC00");
    const ADData before = Image();
    Load();
    EXPECT_EQ(Cell(1), "ab?cd");
    EXPECT_EQ(Cell(2).size(), 25u);
    page->m_Grid.SetItemText(3, 1, "edited");
    page->SaveData();
    EXPECT_EQ(std::memcmp(Draft(0).text, before.shortMsgs[50].text, 50), 0);
    EXPECT_EQ(std::memcmp(Draft(1).text, before.shortMsgs[51].text, 50), 0);
    EXPECT_EQ(Utf8(Draft(2)), "edited");
    EXPECT_EQ(Image().shortMsgHead.draftCount, 3);
}

TEST_F(MessagePageTest, TheOverlayCommitsWhenItLosesTheFocusOrTheGridScrolls) {
    Activate();
    Load();
    FillDrafts({"one", "two", "three"});
    ClickDraft(2);
    ASSERT_TRUE(page->m_editDraft.IsWindowVisible());
    EXPECT_EQ(page->m_nEditRow, 2);
    EXPECT_EQ(Overlay()->text(), "two");
    EXPECT_EQ(CWnd::GetFocus(), &page->m_editDraft);
    // It lies over the cell.
    CRect cell;
    ASSERT_TRUE(page->m_Grid.GetCellRect(2, 1, &cell));
    const QPoint cellAt =
        page->m_Grid.GridWidget()->viewport()->mapTo(page->GetSafeHwnd(), QPoint(cell.left, cell.top));
    EXPECT_EQ(Overlay()->geometry().topLeft(), cellAt);
    EXPECT_EQ(Overlay()->width(), 520);

    TypeInOverlay("  TWO  ");
    QTest::keyClick(Overlay(), Qt::Key_Return);
    EXPECT_EQ(Cell(2), "two"); // Enter commits nothing
    LeaveOverlay();
    EXPECT_EQ(Cell(2), "TWO");
    // Once committed it is gone: the grid shows the draft as it will be saved.
    EXPECT_FALSE(page->m_editDraft.IsWindowVisible());

    // A scroll of the grid commits what it holds, then hides it.
    ClickDraft(2);
    TypeInOverlay("scrolled");
    page->m_Grid.SendMessageToParent(-1, -1, grid::kGridScrolled);
    EXPECT_FALSE(page->m_editDraft.IsWindowVisible());
    EXPECT_EQ(Cell(2), "scrolled");

    // A click on a heading hides the overlay and gives the grid the focus.
    ClickDraft(3);
    page->m_Grid.SendMessageToParent(0, 1, grid::kGridClick);
    EXPECT_FALSE(page->m_editDraft.IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), &page->m_Grid);
    EXPECT_EQ(Cell(3), "three");
}

TEST_F(MessagePageTest, OverlayCommitRules) {
    struct Case {
        const char* name;
        int row;
        const char* typed;
        std::vector<std::string> after; // rows 1 to 5
    };
    const std::vector<Case> cases = {
        {"a new draft after the last", 4, "four", {"one", "two", "three", "four", ""}},
        {"emptying a middle draft empties those below", 2, "   ", {"one", "", "", "", ""}},
        {"a draft after an empty one is dropped", 5, "five", {"one", "two", "three", "", ""}},
        {"replacing the first", 1, "uno", {"uno", "two", "three", "", ""}},
    };
    Activate();
    for (const Case& c : cases) {
        Load();
        FillDrafts({"one", "two", "three"});
        ClickDraft(c.row);
        TypeInOverlay(c.typed);
        LeaveOverlay();
        EXPECT_EQ((Row{Cell(1), Cell(2), Cell(3), Cell(4), Cell(5)}), c.after) << c.name;
        // Also where its text was not taken, the overlay goes: the grid shows what is kept.
        EXPECT_FALSE(page->m_editDraft.IsWindowVisible()) << c.name;
    }
}

TEST_F(MessagePageTest, TheOverlayTakesTwentyFourBytes) {
    Activate();
    Load();
    ClickDraft(1);
    TypeInOverlay("一二三四五六七八九十一二三");
    EXPECT_EQ(Overlay()->text(), QString::fromUtf8("一二三四五六七八九十一二"));
    TypeInOverlay(std::string(30, 'x').c_str());
    EXPECT_EQ(Overlay()->text().size(), 24);
}

TEST_F(MessagePageTest, ASaveWithoutAFocusChangeKeepsTheOverlaysText) {
    Activate();
    Load();
    FillDrafts({"one"});
    ClickDraft(2);
    TypeInOverlay("typed");
    // A toolbar button or the radio link saves while the overlay still has the focus.
    page->SaveData();
    EXPECT_EQ(Image().shortMsgHead.draftCount, 2);
    EXPECT_EQ(Utf8(Draft(1)), "typed");
    EXPECT_EQ(Cell(2), "typed");
}

TEST_F(MessagePageTest, AReloadDuringAnEditDropsIt) {
    Activate();
    Image().shortMsgHead.draftCount = 1;
    SetText(Draft(0), "stored");
    Load();
    ClickDraft(1);
    TypeInOverlay("typed");
    Load();
    EXPECT_FALSE(page->m_editDraft.IsWindowVisible());
    EXPECT_EQ(Cell(1), "stored");
    page->m_Grid.SetFocus();
    page->SaveData();
    EXPECT_EQ(Utf8(Draft(0)), "stored");
}

// The drafts end before the grid does: what lies between the draft column and the vertical bar is
// painted white as the drafts are, not in a grey of its own that reads as a dark strip.
TEST_F(MessagePageTest, TheAreaPastTheDraftsIsPaintedAsTheDraftsAre) {
    Load();
    page->ShowWindow(SW_SHOW);
    grid::GridWidget* grid = page->m_Grid.GridWidget();
    QWidget* cells = grid->viewport();
    const QImage image = cells->grab().toImage();
    CRect last;
    ASSERT_TRUE(page->m_Grid.GetCellRect(1, 1, &last));
    ASSERT_LT(last.right + 1, cells->width()) << "the drafts fill the grid: no area past them";
    const QColor white(255, 255, 255);
    EXPECT_EQ(image.pixelColor(last.left + 5, last.top + 5), white);
    for (int y = 0; y < cells->height(); ++y)
        for (int x = last.right + 1; x < cells->width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), white) << x << "," << y;
}

TEST_F(MessagePageTest, Screenshots) {
    ADData& d = Image();
    d.shortMsgHead = {0, 2, 1, 3};
    SetField(Msg(0).sender, 12, "1001");
    SetField(Msg(0).receiverId, 12, "2002");
    SetField(Msg(0).sendTime, 14, "20240305091503");
    SetText(Msg(0), "Meet at the gate 3");
    SetField(Msg(1).sender, 12, "1003");
    Msg(1).receiverType = 1;
    SetField(Msg(1).sendTime, 14, "20240306101010");
    SetText(Msg(1), "收到请回复");
    SetField(Msg(25).sender, 12, "2002");
    SetText(Msg(25), "On my way");
    SetText(Draft(0), "Call me back");
    SetText(Draft(1), "到达集合点");
    SetText(Draft(2), "Hi, Bob");
    host->resize(1250, 760);
    page->MoveWindow(0, 0, 1220, 760);
    for (const char* lang : {"1", "0"}) {
        theApp.m_strLanguageType = lang;
        Load();
        SaveShot(page->GetSafeHwnd(),
                 QStringLiteral("messages_page_%1.png").arg(lang[0] == '1' ? "en" : "zh"));
    }
}

} // namespace

namespace {

// The grid's own editor on a draft: limited like the overlay, ended by a save, dropped by a reload.
TEST_F(MessagePageTest, TheGridsOwnEditorOnADraft) {
    Activate();
    Image().shortMsgHead.draftCount = 1;
    SetText(Draft(0), "stored");
    Load();
    page->m_Grid.SetFocusCell(1, 1);
    page->m_Grid.OnEditCell(1, 1, CPoint(-1, -1), 'x');
    auto* editor = qobject_cast<QLineEdit*>(page->m_Grid.GetCell(1, 1)->GetEditWnd());
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, "二三四五六七八九十一二三四");
    // 23 bytes: one more character would pass the 24.
    EXPECT_EQ(editor->text(), QString::fromUtf8("x二三四五六七八九十一二"));
    // A save while the editor is open keeps what it shows.
    page->SaveData();
    EXPECT_EQ(Utf8(Draft(0)), "x二三四五六七八九十一二");
    EXPECT_EQ(page->m_Grid.GetCell(1, 1)->GetEditWnd(), nullptr);

    // A reload ends an open edit without taking its text.
    page->m_Grid.OnEditCell(1, 1, CPoint(-1, -1), 'y');
    ASSERT_NE(page->m_Grid.GetCell(1, 1)->GetEditWnd(), nullptr);
    Load();
    QApplication::processEvents();
    EXPECT_EQ(Cell(1), A("x二三四五六七八九十一二"));
    page->SaveData();
    EXPECT_EQ(Utf8(Draft(0)), "x二三四五六七八九十一二");
}

} // namespace

namespace {

// With the mouse: the grid takes the focus on the press (the overlay commits into its old cell) and
// reports the click on the release (the overlay moves to the new cell).
TEST_F(MessagePageTest, AClickWhileTheOverlayIsOpenCommitsItThenMovesIt) {
    Activate();
    Load();
    FillDrafts({"one", "two"});
    QWidget* vp = page->m_Grid.GridWidget()->viewport();
    auto cellCentre = [&](int r) {
        CRect rc;
        EXPECT_TRUE(page->m_Grid.GetCellRect(r, 1, &rc));
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    };
    QTest::mouseClick(vp, Qt::LeftButton, {}, cellCentre(2));
    ASSERT_TRUE(page->m_editDraft.IsWindowVisible());
    EXPECT_EQ(page->m_nEditRow, 2);
    TypeInOverlay("deux");
    QTest::mouseClick(vp, Qt::LeftButton, {}, cellCentre(3));
    EXPECT_EQ(Cell(2), "deux");
    EXPECT_TRUE(page->m_editDraft.IsWindowVisible());
    EXPECT_EQ(page->m_nEditRow, 3);
    EXPECT_EQ(Overlay()->text(), "");
    EXPECT_EQ(CWnd::GetFocus(), &page->m_editDraft);
}

} // namespace

namespace {

TEST_F(MessagePageTest, APasteIntoTheDraftsIsLimitedLikeTheOverlay) {
    Load();
    QMimeData data;
    data.setText(QString::fromUtf8("一二三四五六七八九十一二三\n") + QString(30, QLatin1Char('a')));
    EXPECT_TRUE(page->m_Grid.PasteTextToGrid(1, 1, &data, true));
    EXPECT_EQ(Cell(1), A("一二三四五六七八九十一二"));
    EXPECT_EQ(Cell(2), std::string(24, 'a'));
    page->SaveData();
    EXPECT_EQ(Image().shortMsgHead.draftCount, 2);
    EXPECT_EQ(Utf8(Draft(1)), std::string(24, 'a'));
}

} // namespace

namespace {

// Draft 4 clicked, "Hello" typed, Tab: the overlay commits and goes. Draft 4 changed through the grid
// afterwards (F2 and typing, or a paste into the focus cell) shows and saves the new text, and no
// overlay stands over it with the old one.
TEST_F(MessagePageTest, TheOverlayGoesOnceItHasCommitted) {
    struct Case {
        const char* name;
        std::function<void()> change; // draft 4 through the grid, which has the focus
    };
    const Case cases[] = {
        {"F2 and typing",
         [this] {
             QTest::keyClick(page->m_Grid.GridWidget(), Qt::Key_F2);
             auto* editor = qobject_cast<QLineEdit*>(page->m_Grid.GetCell(4, 1)->GetEditWnd());
             ASSERT_NE(editor, nullptr);
             editor->selectAll();
             TypeInto(editor, "Bye");
             QTest::keyClick(editor, Qt::Key_Return);
         }},
        {"a paste",
         [this] {
             QApplication::clipboard()->setText(QStringLiteral("Bye"));
             page->m_Grid.OnEditPaste();
         }},
    };
    Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        FillDrafts({"one", "two", "three"});
        QWidget* vp = page->m_Grid.GridWidget()->viewport();
        CRect cell;
        ASSERT_TRUE(page->m_Grid.GetCellRect(4, 1, &cell));
        QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(cell.left + 10, (cell.top + cell.bottom) / 2));
        ASSERT_TRUE(page->m_editDraft.IsWindowVisible());
        TypeInOverlay("Hello");
        QTest::keyClick(Overlay(), Qt::Key_Tab);
        EXPECT_NE(CWnd::GetFocus(), &page->m_editDraft);
        EXPECT_EQ(Cell(4), "Hello");
        EXPECT_FALSE(page->m_editDraft.IsWindowVisible());

        page->m_Grid.SetFocus();
        ASSERT_EQ(page->m_Grid.GetFocusCell(), CCellID(4, 1));
        c.change();
        EXPECT_EQ(Cell(4), "Bye");
        EXPECT_FALSE(page->m_editDraft.IsWindowVisible());
        page->SaveData();
        EXPECT_EQ(Utf8(Draft(3)), "Bye");
        EXPECT_EQ(Image().shortMsgHead.draftCount, 4);
    }
}

} // namespace
