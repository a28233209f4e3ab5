// A stand-in for the main form in the page tests: it records what a page asks of it (help texts,
// page switches, radio queries, the dealer password) and does nothing else. Texts are ANSI.
#pragma once

#include "core/DlgMainBase.h"

#include <string>
#include <vector>

namespace testsupport {

struct HelpCall {
    std::string title, line1, line2, line3, line4;
};

class FakeMain : public CDlgMainBase {
public:
    void ShowHelpText(std::string title, std::string line1, std::string line2, std::string line3,
                      std::string line4) override {
        help.push_back({title, line1, line2, line3, line4});
    }
    int LimitEditWidth(plat::CEdit*) override { return 0; }
    void ShowPage(int index) override { pagesShown.push_back(index); }
    bool QueryRadioInfo() override {
        ++queries;
        writeModeAtQuery = m_bWriteMode;
        return false;
    }
    std::string GetDealerPassword() const override { return password; }
    void SetDealerPassword(const std::string& p) override {
        password = p;
        ++passwordSets;
    }

    std::vector<HelpCall> help;
    std::vector<int> pagesShown;
    int queries = 0;
    int writeModeAtQuery = -1; // m_bWriteMode at the last query
    std::string password = kDefaultDealerPassword;
    int passwordSets = 0;
};

} // namespace testsupport
