// Set-up shared by the call log, encryption key, remote control and button page tests: a host
// window with one page built from its template, a recording main form and a zero image.
#pragma once

#include "../support/Screenshot.h"
#include "settings_fixture.h"

#include <QAbstractButton>
#include <QTreeWidget>

namespace settings_test {

template <typename Page> class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        theApp.ADData = ADData{};
        host = std::make_unique<QWidget>();
        host->resize(1300, 750);
        page = std::make_unique<Page>();
        ASSERT_TRUE(page->Create(Template(), host.get()));
        page->m_pMainDlg = &main;
        page->ShowWindow(plat::SW_SHOW);
    }
    void TearDown() override {
        page.reset();
        host.reset();
    }
    void Activate() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    static const plat::DialogTemplate& Template();

    ADData& Image() { return theApp.ADData; }

    FakeMain main;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<Page> page;
};

// Saves a grab of `w` in the build folder after checking something was drawn.
inline void SaveShot(QWidget* w, const QString& name) {
    testsupport::SaveScreenshot(w, name, 0);
}

// The texts of a list control, row by row.
inline std::vector<std::vector<std::string>> Rows(const plat::CListCtrl& list, int columns) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(list.GetItemText(r, c));
        rows.push_back(row);
    }
    return rows;
}

} // namespace settings_test
