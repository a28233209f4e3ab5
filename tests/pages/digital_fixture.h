// Shared set-up of the digital channel page tests: the page built from its template in an active
// window, a main form that records the help texts, scripted message boxes and menus, and an image
// with contacts, Rx groups, scan and roam lists to choose from.
#pragma once

#include "../support/FakeMainForm.h"
#include "../support/ImageFixture.h"
#include "../support/PageTestHelpers.h"
#include "core/App.h"
#include "image/ADData.h"
#include "image/Codecs.h"
#include "pages/channels/Dlg04.h"
#include "platform/CodePage.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "res/Menus.h"
#include "res/dialogs/Dlg318.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace digitaltest {

using namespace res::dlg318;

using testsupport::A;
using testsupport::As;
using testsupport::FakeMain;
using testsupport::HelpCall;
using testsupport::Items;
using testsupport::SelectedText;
using testsupport::TypeText;

// An image to show: `channels` digital channels named "Ch 1".. on 400.1, 400.2 .. MHz (RX) and 410.1 ..
// (TX), slot 1, colour code 1, group call to contact 1 ("Team A"), Rx group 0; two more group
// contacts, two private contacts, two Rx groups; scan list 1 holds digital channels ("Digital scan"),
// scan list 2 an analog one; roam list 1 is named "Roam A", the others have no name.
inline testimage::ImageFixture BaseImage(int channels) {
    testimage::ImageFixture fx;
    fx.Set("ADContactsHead.groupCount", 0, 3);
    fx.Set("ADContactsHead.privateCount", 0, 2);
    fx.SetText("ADContact.name", 0, "All call");
    fx.SetText("ADContact.name", 1, "Team A");
    fx.SetText("ADContact.name", 2, "Team B");
    fx.SetText("ADContact.name", 512, "Bob");
    fx.SetText("ADContact.name", 513, "Ann");
    fx.Set("ADRcvGroupHead.groupsInUse", 0, 2);
    fx.SetText("ADRcvGroup.name", 0, "RX 1");
    fx.SetText("ADRcvGroup.name", 1, "RX 2");
    fx.SetText("ADScanList.name", 0, "Digital scan");
    fx.Set("ADScanList.memberCount", 0, 2);
    for (int i = 0; i < 10; ++i) {
        fx.Set("ADScanList.memberType", 0, i, i < 2 ? 1 : 0xFF);
        fx.Set("ADScanList.memberIndex", 0, i, i < 2 ? i : 0xFF);
        fx.Set("ADScanList.memberType", 1, i, i < 1 ? 0 : 0xFF);
        fx.Set("ADScanList.memberIndex", 1, i, i < 1 ? 0 : 0xFF);
    }
    fx.Set("ADScanList.memberCount", 1, 1);
    fx.SetText("ADRoamListItem.name", 0, "Roam A");
    fx.Set("ADDigitalChannelHead.count", 0, static_cast<std::uint32_t>(channels));
    for (int i = 0; i < channels; ++i) {
        fx.SetText("ADDigitalChannel.name", i, "Ch " + std::to_string(i + 1));
        fx.Set("ADDigitalChannel.rxFrequency", i, 0x40010000 + 0x10000 * static_cast<std::uint32_t>(i % 9));
        fx.Set("ADDigitalChannel.txFrequency", i, 0x41010000 + 0x10000 * static_cast<std::uint32_t>(i % 9));
        fx.Set("ADDigitalChannel.colourCode", i, 1);
        fx.Set("ADDigitalChannel.timeSlot", i, 1);
        fx.Set("ADDigitalChannel.txContact", i, 1);
    }
    return fx;
}

// The page in a host window (shown and active, so focus notifications arrive), owned by a fake main
// form; every message box and popup menu is answered by a script.
class DigitalPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        theApp.m_nFreqRangeType = 2;
        theApp.m_dBandLow = 400.0;
        theApp.m_dBandHigh = 470.0;
        theApp.ADData = ADData{};
        m_oldBoxes = plat::SetMessageBoxResponder([this](const plat::MessageBoxCall& call) -> int {
            boxes.push_back(call);
            if (boxAnswers.empty())
                return plat::IDOK;
            const int a = boxAnswers.front();
            boxAnswers.pop_front();
            return a;
        });
        m_oldMenus = plat::SetPopupMenuResponder([this](const plat::PopupMenuCall& call) {
            menus.push_back(call);
            if (menuAnswers.empty())
                return plat::UINT(0);
            const plat::UINT a = menuAnswers.front();
            menuAnswers.pop_front();
            return a;
        });
        host = std::make_unique<QWidget>();
        host->resize(1200, 720);
        page = std::make_unique<CDlg04>();
        ASSERT_TRUE(page->Create(res::DigitalChannelTemplate(), host.get()));
        page->m_pMainDlg = &main;
        main.m_pDlg04 = page.get();
        page->MoveWindow(0, 0, 1180, 700, true);
        page->ResizeControls();
        page->ShowWindow(plat::SW_SHOW);
    }
    void TearDown() override {
        page.reset();
        host.reset();
        plat::SetMessageBoxResponder(m_oldBoxes);
        plat::SetPopupMenuResponder(m_oldMenus);
    }

    void Activate() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }

    // Puts an image in place and shows the page as the main form does when it shows the page.
    void Load(const testimage::ImageFixture& fx) {
        theApp.ADData = fx.data();
        page->InitChannelPage();
        page->RefreshChannelList();
        if (ClippedDigitalChannelCount(theApp.ADData) > 0) {
            page->ShowChannel(0);
            page->m_listChannels.SetItemState(0, plat::LVIS_SELECTED, plat::LVIS_SELECTED);
        }
    }

    ADDigitalChannel& Rec(int i) { return theApp.ADData.digitalChannels[i]; }
    int Count() const { return theApp.ADData.digitalHead.count; }
    std::string Cell(int row, int col) const { return page->m_listChannels.GetItemText(row, col); }
    int Rows() const { return page->m_listChannels.GetItemCount(); }

    QWidget* Widget(int id) const { return page->GetDlgItem(id)->GetSafeHwnd(); }
    QLineEdit* Line(int id) const { return qobject_cast<QLineEdit*>(Widget(id)); }

    // A click of the user: the focus moves first (kill-focus before the click acts).
    void Click(int id) {
        QWidget* w = Widget(id);
        // A check box takes a click on its box or its text, not on the empty rest of its width.
        if (qobject_cast<QCheckBox*>(w))
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    // The user clicks row `row` of the list.
    void ClickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        auto* list = As<QTreeWidget>(page->m_listChannels);
        ASSERT_NE(list, nullptr);
        QTreeWidgetItem* item = list->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        const QRect r = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, r.center());
    }
    // The user replaces the text of an edit: focus, select all, type.
    void TypeInto(int id, const char* utf8) {
        QLineEdit* line = Line(id);
        ASSERT_NE(line, nullptr);
        QTest::mouseClick(line, Qt::LeftButton);
        line->selectAll();
        if (*utf8)
            TypeText(line, QString::fromUtf8(utf8));
        else
            QTest::keyClick(line, Qt::Key_Delete);
    }
    // The user picks item `index` of a drop-down list.
    void Choose(int id, int index) {
        auto* box = qobject_cast<QComboBox*>(Widget(id));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    FakeMain main;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<CDlg04> page;
    std::vector<plat::MessageBoxCall> boxes;
    std::deque<int> boxAnswers;
    std::vector<plat::PopupMenuCall> menus;
    std::deque<plat::UINT> menuAnswers;

private:
    plat::MessageBoxResponder m_oldBoxes;
    plat::PopupMenuResponder m_oldMenus;
};

} // namespace digitaltest
