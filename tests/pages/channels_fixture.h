// Shared set-up of the zone, scan list, roam list and channel picker tests: images whose channel
// tables are filled directly, a recording main form and message sink, and helpers that drive the
// pages and the modal picker as a user does.
#pragma once

#include "settings_fixture.h"

#include "../support/ImageFixture.h"
#include "core/App.h"
#include "image/Codecs.h"
#include "pages/channels/DlgSetZoneCh.h"
#include "platform/Dialog.h"
#include "platform/QtText.h"
#include "res/dialogs/ChannelListDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace channels_test {

using settings_test::A;
using settings_test::FakeMain;
using settings_test::MessageSink;

// ---- images ------------------------------------------------------------------------------------------

// Channel names are given as UTF-8 and stored as the image holds them.
inline void SetChannelName(std::uint8_t (&field)[kChannelNameBytes], const char* utf8) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, utf8, std::min(std::strlen(utf8), sizeof field));
}

// Fills the analog table with `names` (count = their number) and the digital table likewise; a
// digital channel is given IP Site Connect when its entry in `ipSiteConnect` is true.
inline void SetAnalogChannels(ADData& d, const std::vector<const char*>& names) {
    d.analogHead.count = static_cast<std::uint16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        SetChannelName(d.analogChannels[i].name, names[i]);
}
inline void SetDigitalChannels(ADData& d, const std::vector<const char*>& names,
                               const std::vector<bool>& ipSiteConnect = {}) {
    d.digitalHead.count = static_cast<std::uint16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SetChannelName(d.digitalChannels[i].name, names[i]);
        d.digitalChannels[i].ipSiteConnect = i < ipSiteConnect.size() && ipSiteConnect[i] ? 1 : 0;
    }
}

struct Ref {
    int type, index;
};
inline void SetZoneMembers(ADZone& z, const std::vector<Ref>& refs) {
    z.memberCount = static_cast<std::uint16_t>(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        z.members[i].type = static_cast<std::uint8_t>(refs[i].type);
        z.members[i].index = static_cast<std::uint16_t>(refs[i].index);
    }
}
inline void SetScanMembers(ADScanList& s, const std::vector<Ref>& refs) {
    s.memberCount = static_cast<std::uint8_t>(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        s.members[i].type = static_cast<std::uint16_t>(refs[i].type);
        s.members[i].index = static_cast<std::uint16_t>(refs[i].index);
    }
}
inline void SetRoamMembers(ADRoamListItem& r, const std::vector<int>& indexes) {
    r.memberCount = static_cast<std::uint8_t>(indexes.size());
    for (std::size_t i = 0; i < indexes.size(); ++i)
        r.members[i].index = static_cast<std::uint16_t>(indexes[i]);
}

// A pattern image (every byte distinct from its neighbours, so a stray write shows) whose channel
// tables hold the channels the tests name: analog "A0".."A4", digital "D0".."D5" with IP Site
// Connect on for D1, D2, D4.
inline testimage::ImageFixture ChannelImage() {
    testimage::ImageFixture fx = testimage::ImageFixture::Pattern();
    SetAnalogChannels(fx.data(), {"A0", "A1", "A2", "A3", "A4"});
    SetDigitalChannels(fx.data(), {"D0", "D1", "D2", "D3", "D4", "D5"},
                       {false, true, true, false, true, false});
    return fx;
}

// ---- list rows -----------------------------------------------------------------------------------------

inline std::vector<std::vector<std::string>> Rows(const plat::CListCtrl& list) {
    std::vector<std::vector<std::string>> out;
    const int columns = const_cast<plat::CListCtrl&>(list).GetColumnCount();
    for (int r = 0; r < list.GetItemCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(cp::AnsiToUtf8(list.GetItemText(r, c)));
        out.push_back(row);
    }
    return out;
}
using Table = std::vector<std::vector<std::string>>;

inline std::vector<std::string> Headings(plat::CDialog& dlg, int listId) {
    std::vector<std::string> out;
    auto* tree = qobject_cast<QTreeWidget*>(dlg.GetDlgItem(listId)->widget());
    for (int c = 0; tree && c < tree->columnCount(); ++c)
        out.push_back(tree->headerItem()->text(c).toStdString());
    return out;
}

// ---- driving ---------------------------------------------------------------------------------------------

inline void ClickButton(plat::CDialog& dlg, int id) {
    QWidget* w = dlg.GetDlgItem(id)->widget();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline void ShowAndActivate(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Runs the picker with `steps` as the user: the dialog is shown and active, the steps run, and the
// answer is the dialog's own end (OK, Cancel) or `fallback` when the steps did not end it.
class PickerRun {
public:
    explicit PickerRun(std::function<void(CDlgSetZoneCh&)> steps, int fallback = plat::IDCANCEL) {
        m_previous = plat::SetModalResponder([steps, fallback, this](plat::CDialog& d) {
            ++runs;
            auto& picker = static_cast<CDlgSetZoneCh&>(d);
            ShowAndActivate(picker.widget());
            if (steps)
                steps(picker);
            return fallback;
        });
    }
    ~PickerRun() { plat::SetModalResponder(m_previous); }
    PickerRun(const PickerRun&) = delete;
    PickerRun& operator=(const PickerRun&) = delete;
    int runs = 0;

private:
    plat::ModalResponder m_previous;
};

inline void SelectRows(plat::CListCtrl& list, const std::vector<int>& rows) {
    list.SetItemState(-1, 0, plat::LVIS_SELECTED);
    for (int r : rows)
        list.SetItemState(r, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
}

inline bool Enabled(plat::CDialog& dlg, int id) {
    return dlg.GetDlgItem(id)->IsWindowEnabled();
}

// A shown, active host window in which a page lives, so focus notifications arrive.
class PageHost {
public:
    PageHost() {
        host = std::make_unique<QWidget>();
        host->resize(1300, 720);
    }
    void Activate() { ShowAndActivate(host.get()); }
    std::unique_ptr<QWidget> host;
};

// Leaves the focused edit as the user does with Tab: the next control takes the focus.
inline void LeaveEdit(plat::CEdit& edit, plat::CWnd& next) {
    edit.SetFocus();
    next.SetFocus();
}

// Types into an edit as the user does, replacing its text (an empty text deletes it).
inline void Type(plat::CEdit& edit, const char* utf8) {
    edit.SetFocus();
    edit.SetSel(0, -1);
    QWidget* w = edit.widget();
    if (!*utf8)
        QTest::keyClick(w, Qt::Key_Delete);
    for (QChar c : QString::fromUtf8(utf8)) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace channels_test
