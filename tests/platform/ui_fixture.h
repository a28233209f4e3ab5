// A small page template and a dialog that records what it is told, for the windowing layer's tests.
#pragma once

#include "platform/Dialog.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

using namespace plat;

// Ids of the controls in PageTemplate, each set explicitly, so the order they are listed in does
// not matter; kSpin is 1010 although it is listed before kHidden (1008).
enum Id {
    kNameLabel = 1000,
    kName = 1001,
    kModeLabel = 1002,
    kMode = 1003,
    kEnable = 1004,
    kAdd = 1005,
    kList = 1006,
    kOther = 1007,
    kSpin = 1010,
    kHidden = 1008,
    kDisabled = 1009,
    kHelp = 1011,
    kProgress = 1012,
    kTree = 1013,
    kGrid = 1014,
    kGroup = 1015,
    kMulti = 1016,
    kNumber = 1017,
    kUpper = 1018,
    kPassword = 1019,
};

inline const DialogTemplate& PageTemplate() {
    // Built once on the first call and shared by reference by every caller. kHidden is the only
    // control without WS_VISIBLE and kDisabled the only one with WS_DISABLED. kSpin comes directly
    // after kOther, the control before it that a Win32 UDS_AUTOBUDDY spin takes as its buddy.
    static const DialogTemplate tpl{
        900,
        400,
        300,
        "Test page",
        {
            {kGroup, ControlKind::GroupBox, 2, 2, 396, 60, WS_VISIBLE, "Group"},
            {kNameLabel, ControlKind::Static, 10, 10, 40, 8, WS_VISIBLE | SS_RIGHT, "Name"},
            {kName, ControlKind::Edit, 60, 8, 80, 12, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, nullptr},
            {kModeLabel, ControlKind::Static, 10, 26, 40, 8, WS_VISIBLE, "&Mode"},
            {kMode, ControlKind::ComboBox, 60, 24, 80, 100,
             WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, nullptr},
            {kEnable, ControlKind::CheckBox, 150, 8, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
             "Enable"},
            {kAdd, ControlKind::Button, 150, 24, 50, 14, WS_VISIBLE | WS_TABSTOP, "Add"},
            {kList, ControlKind::ListView, 10, 70, 180, 100,
             WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, nullptr},
            {kOther, ControlKind::Edit, 220, 8, 40, 12, WS_VISIBLE | WS_TABSTOP, nullptr},
            {kSpin, ControlKind::Spin, 260, 8, 10, 12,
             WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_WRAP, nullptr},
            {kHidden, ControlKind::Edit, 220, 24, 40, 12, WS_TABSTOP, nullptr},
            {kDisabled, ControlKind::Edit, 220, 40, 40, 12, WS_VISIBLE | WS_DISABLED | WS_TABSTOP, nullptr},
            {kHelp, ControlKind::RichEdit, 10, 180, 380, 30, WS_VISIBLE | ES_MULTILINE | ES_READONLY,
             nullptr},
            {kProgress, ControlKind::Progress, 10, 215, 200, 10, WS_VISIBLE, nullptr},
            {kTree, ControlKind::TreeView, 200, 70, 90, 100,
             WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_INFOTIP,
             nullptr},
            {kGrid, ControlKind::Custom, 300, 70, 90, 60, WS_VISIBLE | WS_TABSTOP, nullptr, "TestGridClass"},
            {kMulti, ControlKind::ListView, 300, 135, 90, 40, WS_VISIBLE | WS_TABSTOP | LVS_REPORT, nullptr},
            {kNumber, ControlKind::Edit, 280, 24, 40, 12, WS_VISIBLE | WS_TABSTOP | ES_NUMBER, nullptr},
            {kUpper, ControlKind::Edit, 280, 40, 40, 12,
             WS_VISIBLE | WS_TABSTOP | ES_UPPERCASE | ES_MULTILINE, nullptr},
            {kPassword, ControlKind::Edit, 330, 24, 40, 12, WS_VISIBLE | WS_TABSTOP | ES_PASSWORD | ES_NUMBER,
             nullptr},
        },
    };
    return tpl;
}

// One recorded notification. Equality ignores selectedAtTime, so expected events can be written
// without knowing the selection.
struct Event {
    std::string kind; // "cmd", "notify", "timer", "vscroll"
    int id = 0;
    int code = 0;
    // Row of a list notification, or the scroll position for "vscroll"; -1 when neither applies.
    int item = -1;
    // Filled only for the list-view notifications that OnNotify reads.
    UINT oldState = 0, newState = 0;
    int selectedAtTime = -1; // first row reported selected when the notification arrived
    friend bool operator==(const Event& a, const Event& b) {
        return a.kind == b.kind && a.id == b.id && a.code == b.code && a.item == b.item &&
               a.oldState == b.oldState && a.newState == b.newState;
    }
};

// Lets gtest print events in failed comparisons; like operator==, it leaves out selectedAtTime.
inline std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << e.kind << "(" << e.id << ", " << e.code << ", item " << e.item << ", " << e.oldState << "->"
              << e.newState << ")";
}

// Types text as key presses, non-ASCII characters included (QTest::keyClicks takes ASCII only).
inline void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            // The key code is the upper-case character and the event text is the character as
            // given; for example, 'é' is sent as key 'É' with text "é".
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
        }
    }
}

// Records every notification; tests hook behaviour in through the std::function members.
class RecordingDialog : public CDialog {
public:
    using CDialog::CDialog;
    // Appended in arrival order; PageFixture clears it after setup so that creating and showing
    // the page leave no events.
    std::vector<Event> events;
    std::function<void(int, int)> onCommand;
    // Each hook runs after the event is recorded. The result of onNotify becomes the
    // notification's result, and 0 is returned when onNotify is unset.
    std::function<LRESULT(int, int, void*)> onNotify;
    std::function<void(UINT_PTR)> onTimer;
    std::function<void()> onInit;
    int okCalls = 0, cancelCalls = 0;

    // Always reports success and does not call the base class.
    bool OnInitDialog() override {
        if (onInit)
            onInit();
        return true;
    }
    void OnCommand(int id, int code) override {
        events.push_back({"cmd", id, code});
        if (onCommand)
            onCommand(id, code);
        // The base handler still runs after the hook, so a hook only adds to the default handling.
        CDialog::OnCommand(id, code);
    }
    LRESULT OnNotify(int id, int code, void* payload) override {
        Event e{"notify", id, code};
        // The payload is read as NMLISTVIEW only when the sender is a list control and the code is
        // one of the four below; any other payload is left unread.
        const bool fromList = dynamic_cast<CListCtrl*>(GetDlgItem(id)) != nullptr;
        if (fromList &&
            (code == LVN_ITEMCHANGED || code == NM_CLICK || code == NM_RCLICK || code == NM_DBLCLK)) {
            auto* nm = static_cast<NMLISTVIEW*>(payload);
            e.item = nm->iItem;
            e.oldState = nm->uOldState;
            e.newState = nm->uNewState;
            // Records the first selected row when the notification arrives, or -1 if none, so
            // tests can check whether the selection had already changed.
            e.selectedAtTime = List(id).GetNextItem(-1, LVNI_SELECTED);
        }
        events.push_back(e);
        return onNotify ? onNotify(id, code, payload) : 0;
    }
    void OnTimer(UINT_PTR id) override {
        events.push_back({"timer", static_cast<int>(id), 0});
        if (onTimer)
            onTimer(id);
    }
    // Stores the scroll code in code and the position in item. The bar's id is 0 when no bar is
    // given. The base class is not called.
    void OnVScroll(UINT code, UINT pos, CWnd* bar) override {
        events.push_back(
            {"vscroll", bar ? bar->GetDlgCtrlID() : 0, static_cast<int>(code), static_cast<int>(pos)});
    }
    // Counts the call, then lets the base class close the dialog.
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancelCalls;
        CDialog::OnCancel();
    }

    // Keeps only "cmd" events with this code, in arrival order.
    std::vector<Event> Commands(int code) const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.kind == "cmd" && e.code == code)
                out.push_back(e);
        return out;
    }
    // Keeps only "notify" events with this code, in arrival order.
    std::vector<Event> Notifies(int code) const {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.kind == "notify" && e.code == code)
                out.push_back(e);
        return out;
    }
};

// A shown, active top-level window holding one page built from the test template (or the fixture's own).
class PageFixture : public ::testing::Test {
protected:
    // Subclasses override this to build the page from their own template.
    virtual const DialogTemplate& Template() const { return PageTemplate(); }
    // The page is created inside host, then both are shown and activated. The wait for activation
    // makes focus and key tests reliable. A failed ASSERT here stops the test before its body
    // runs.
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(700, 560);
        ASSERT_TRUE(page.Create(Template(), host.get()));
        page.ShowWindow(SW_SHOW);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        page.events.clear();
    }
    void TearDown() override {
        // The page is destroyed while host, its parent, still exists.
        page.DestroyWindow();
        host.reset();
    }
    // Returns null when no control has this id.
    QWidget* W(int id) { return page.GetDlgItem(id) ? page.GetDlgItem(id)->widget() : nullptr; }
    // Returns null if the control is missing or is not a T.
    template <class T> T* Q(int id) { return qobject_cast<T*>(W(id)); }
    // Clicks the centre of the control; the id must exist, because W's result is dereferenced.
    void Click(int id) { QTest::mouseClick(W(id), Qt::LeftButton, {}, W(id)->rect().center()); }

    // Declared before host, so at fixture destruction host is destroyed first; TearDown has
    // already destroyed the page's window by then.
    RecordingDialog page;
    std::unique_ptr<QWidget> host;
};

} // namespace uitest
