// The radio link on a stand-in main form, against the simulated radio: no page exists, and views that
// record stand where the main form lays its views over the system settings, radio information and
// channel pages. What the link does to the pages is seen here call by call, in order, together with
// the images it writes and loads; what those calls do on the real pages is seen in link_pages_tests.
#include "core/App.h"
#include "core/DlgMainBase.h"
#include "image/ImageFile.h"
#include "link/DlgMainLink.h"
#include "link_support.h"
#include "platform/Dialog.h"
#include "platform/Wnd.h"
#include "radio_bench.h"
#include "tests/radio/SimRadio.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Every call the link makes on a page, and the main form's image writes, loads and page switches, as
// "<who>.<operation>(<arguments>)" in the order they came. The checks answer as set.
struct PageCalls {
    std::vector<std::string> calls;
    bool languagesSupported = true;
    bool passwordsConsistent = true;
    bool digitalNamesUnique = true;
    bool analogNamesUnique = true;

    void Add(const std::string& call) { calls.push_back(call); }
};

std::string Flag(bool b) {
    return b ? "1" : "0";
}

class SystemView final : public LinkSystemPage {
public:
    explicit SystemView(PageCalls& r) : m_r(r) {}
    void SetFreqRange(int nBandType) override {
        m_r.Add("system.SetFreqRange(" + std::to_string(nBandType) + ")");
    }
    void ApplyRadioFeatures(std::string s) override { m_r.Add("system.ApplyRadioFeatures(" + s + ")"); }
    bool SetRadioLanguages(std::string s, bool bWarn) override {
        m_r.Add("system.SetRadioLanguages(" + s + ", " + Flag(bWarn) + ")");
        return m_r.languagesSupported;
    }
    bool CheckPasswordConsistency() override {
        m_r.Add("system.CheckPasswordConsistency()");
        return m_r.passwordsConsistent;
    }
    void UpdateMainPassword() override { m_r.Add("system.UpdateMainPassword()"); }

private:
    PageCalls& m_r;
};

class MachineInfoView final : public LinkMachineInfoPage {
public:
    explicit MachineInfoView(PageCalls& r) : m_r(r) {}
    void SetFreqBand(std::string s) override { m_r.Add("info.SetFreqBand(" + s + ")"); }
    void SetHardwareVersion(std::string s) override { m_r.Add("info.SetHardwareVersion(" + s + ")"); }
    void SetSerialNumber(std::string s) override { m_r.Add("info.SetSerialNumber(" + s + ")"); }
    void SetSoftwareVersion(std::string s) override { m_r.Add("info.SetSoftwareVersion(" + s + ")"); }
    void SetFeatures(std::string s) override { m_r.Add("info.SetFeatures(" + s + ")"); }
    void SetLanguages(std::string s) override { m_r.Add("info.SetLanguages(" + s + ")"); }
    void EnableReadButton(bool enable) override { m_r.Add("info.EnableReadButton(" + Flag(enable) + ")"); }

private:
    PageCalls& m_r;
};

class ChannelView final : public LinkChannelPage {
public:
    ChannelView(PageCalls& r, const char* name, const bool& unique)
        : m_r(r), m_name(name), m_unique(unique) {}
    bool CheckChannelNameUnique() override {
        m_r.Add(m_name + ".CheckChannelNameUnique()");
        return m_unique;
    }

private:
    PageCalls& m_r;
    std::string m_name;
    const bool& m_unique;
};

// The link's step machine on a window of its own: the window's timers drive it, its image writes and
// loads go to the application's image through the image library, and the pages are the views above
// (or none at all, as when no page can be built).
class StandInForm : public plat::CWnd, public CDlgMainLink {
public:
    StandInForm() { window.resize(400, 300); }
    ~StandInForm() override { StopLink(); }

    // ---- the main form's interface ----
    void ShowHelpText(std::string, std::string, std::string, std::string, std::string) override {}
    int LimitEditWidth(plat::CEdit*) override { return 0; }
    void ShowPage(int index) override { pages.Add("main.ShowPage(" + std::to_string(index) + ")"); }
    std::string GetDealerPassword() const override { return m_password; }
    void SetDealerPassword(const std::string& password) override { m_password = password; }
    LinkSystemPage* SystemPageForLink() override { return pagesExist ? &m_system : nullptr; }
    LinkMachineInfoPage* MachineInfoPageForLink() override { return pagesExist ? &m_info : nullptr; }
    LinkChannelPage* DigitalPageForLink() override { return pagesExist ? &m_digital : nullptr; }
    LinkChannelPage* AnalogPageForLink() override { return pagesExist ? &m_analog : nullptr; }

    // ---- the window ----
    void OnTimer(plat::UINT_PTR id) override {
        if (!OnLinkTimer(static_cast<int>(id)))
            CWnd::OnTimer(id);
    }
    bool PumpUntilIdle(std::chrono::milliseconds limit = 60s) {
        return PumpEventsUntil([this] { return !IsLinkBusy(); }, limit);
    }

    PageCalls pages;
    bool pagesExist = true;
    QWidget window;

protected:
    void SetLinkTimer(int id, unsigned periodMs) override {
        SetTimer(static_cast<plat::UINT_PTR>(id), periodMs);
    }
    void KillLinkTimer(int id) override { KillTimer(static_cast<plat::UINT_PTR>(id)); }
    QWidget* LinkWindow() override { return &window; }
    void SetStatusPaneText(int, const std::string&) override {}
    void EnableMenuCommand(int, bool) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void SetLinkStatusLine(const std::string&) override {}
    bool LinkWriteConfigFile(const std::string& path) override {
        pages.Add("main.LinkWriteConfigFile()");
        return SaveImageFile(path, theApp.ADData) == SaveImageResult::Ok;
    }
    bool LinkReadConfigFile(const std::string& path) override {
        pages.Add("main.LinkReadConfigFile()");
        if (LoadImageFile(path, theApp.ADData) != LoadImageResult::Ok)
            return false;
        m_nFreqBand = DeriveFreqBand(theApp.ADData).band;
        return true;
    }

private:
    std::string m_password = kDefaultDealerPassword;
    SystemView m_system{pages};
    MachineInfoView m_info{pages};
    ChannelView m_digital{pages, "digital", pages.digitalNamesUnique};
    ChannelView m_analog{pages, "analog", pages.analogNamesUnique};
};

// The image being edited: band 2 (the radio's default band), CPS encryption off.
void ResetImage() {
    std::memset(&theApp.ADData, 0, sizeof theApp.ADData);
    theApp.ADData.analogChannels[0].rxFrequency = 0x40052500;
}

class LinkStandIn : public ::testing::Test, protected RadioBench {
protected:
    void SetUp() override {
        theApp.m_strLanguageType = "1";
        theApp.m_nComPort = 7;
        ResetImage();
        std::string error;
        ASSERT_TRUE(radio.Start(&error)) << error;
        ASSERT_TRUE(radio.AttachAsComPort(ports.path(), 7));
        ASSERT_EQ(form.m_nFreqBand, kBand400To470);
    }
    void TearDown() override {
        plat::SetModalResponder({});
        ResetImage();
    }
    // A radio of band `band` with its own features and languages; the rest as the radio's defaults.
    void Radio(const char* band) {
        Configure([&](simradio::Config& c) {
            c.band = band;
            c.features = "GPS";
            c.languages = "zh-CN";
        });
    }
    const std::vector<std::string>& Calls() const { return form.pages.calls; }

    MessageLog messages;
    StandInForm form;
};

// The four fields a read empties first, and the answers of a read's queries 2 to 4.
const std::vector<std::string> kFieldsEmptied = {"info.SetFreqBand()", "info.SetSerialNumber()",
                                                 "info.SetHardwareVersion()", "info.SetSoftwareVersion()"};
std::vector<std::string> VersionAnswers() {
    const simradio::Config defaults;
    return {"info.SetHardwareVersion(" + defaults.hardwareVersion + ")",
            "info.SetSerialNumber(" + defaults.serialNumber + ")",
            "info.SetSoftwareVersion(" + defaults.softwareVersion + ")"};
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(LinkStandIn, ThePortDialogsChainHandsEachReplyToThePagesAsItComes) {
    struct Case {
        const char* band;
        std::vector<std::string> bandCalls; // after the band answer is shown
    };
    // The system page adopts a band other than the form's, also one the link does not know (-1, which
    // the page itself ignores); the form's own band is left alone.
    const Case cases[] = {
        {"0", {"system.SetFreqRange(0)"}},
        {"2", {"system.SetFreqRange(1)"}},
        {"x", {"system.SetFreqRange(-1)"}},
        {"4", {}},
    };
    // The port dialog keeps the port chosen before (COM7).
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        form.pages.calls.clear();
        Radio(c.band);
        form.OnCommunicationPort();
        ASSERT_TRUE(form.PumpUntilIdle());
        EXPECT_EQ(Calls(),
                  Join({{"info.EnableReadButton(1)", std::string("info.SetFreqBand(") + c.band + ")"},
                        c.bandCalls,
                        {"info.SetFeatures(GPS)", "system.ApplyRadioFeatures(GPS)",
                         "info.SetLanguages(zh-CN)", "system.SetRadioLanguages(zh-CN, 0)"}}));
        EXPECT_TRUE(messages.texts.empty());
        EXPECT_FALSE(form.IsComPortOpen());
    }

    // Cancelled without any port chosen: the Read button is greyed, and nothing runs.
    theApp.m_nComPort = -1;
    form.pages.calls.clear();
    form.OnCommunicationPort();
    EXPECT_EQ(Calls(), std::vector<std::string>{"info.EnableReadButton(0)"});
    EXPECT_FALSE(form.IsLinkBusy());
}

TEST_F(LinkStandIn, AReadGivesTheSystemPageTheRadiosRepliesOnlyWithTheImageItLoads) {
    Radio("0"); // another band than the form's: the image read brings its own
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"reading data succeeds!"});
    // The pages are committed to the sizing file before the blocks are asked for.
    const std::vector<std::string> queries =
        Join({{"info.SetFreqBand(0)", "info.SetFeatures(GPS)", "info.SetLanguages(zh-CN)"},
              VersionAnswers(),
              {"main.LinkWriteConfigFile()"}});
    EXPECT_EQ(Calls(), Join({kFieldsEmptied,
                             queries,
                             {"system.ApplyRadioFeatures(GPS)", "system.SetRadioLanguages(zh-CN, 0)",
                              "main.LinkReadConfigFile()"}}));

    // A read the radio cancels hands the system page nothing and loads nothing.
    form.pages.calls.clear();
    messages.texts.clear();
    Faults([](simradio::Faults& f) { f.readCanAtBlock = 4; });
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"fail to identity back command!"});
    EXPECT_EQ(Calls(), Join({kFieldsEmptied, queries}));
}

TEST_F(LinkStandIn, AWriteAsksThePagesChecksInTurnAndStopsAtTheFirstThatFails) {
    struct Case {
        const char* name;
        void (*set)(PageCalls&, bool& cpsEncryption);
        std::vector<std::string> after; // the calls after the languages were checked
        std::vector<std::string> messages;
        bool written;
    };
    const std::vector<std::string> checked = {"system.CheckPasswordConsistency()",
                                              "digital.CheckChannelNameUnique()",
                                              "analog.CheckChannelNameUnique()"};
    const Case cases[] = {
        {"every check passes",
         [](PageCalls&, bool&) {},
         Join({checked, {"main.LinkWriteConfigFile()"}}),
         {"writing data succeeds!"},
         true},
        {"CPS encryption on",
         [](PageCalls&, bool& cps) { cps = true; },
         Join({checked, {"main.LinkWriteConfigFile()", "system.UpdateMainPassword()"}}),
         {"writing data succeeds!"},
         true},
        {"a language the radio lacks",
         [](PageCalls& p, bool&) { p.languagesSupported = false; },
         {},
         {},
         false},
        {"the passwords differ",
         [](PageCalls& p, bool&) { p.passwordsConsistent = false; },
         {"system.CheckPasswordConsistency()", "main.ShowPage(1)"},
         {},
         false},
        {"two digital channels share a name",
         [](PageCalls& p, bool&) { p.digitalNamesUnique = false; },
         {"system.CheckPasswordConsistency()", "digital.CheckChannelNameUnique()"},
         {},
         false},
        {"two analog channels share a name",
         [](PageCalls& p, bool&) { p.analogNamesUnique = false; },
         checked,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.pages = PageCalls{};
        messages.texts.clear();
        radio.ResetCounters();
        bool cps = false;
        c.set(form.pages, cps);
        theApp.ADData.sysUserSet.programPasswordOn = cps ? 1 : 0;
        Radio("4");
        form.OnWriteToRadio();
        ASSERT_TRUE(form.PumpUntilIdle());
        EXPECT_EQ(Calls(), Join({{"info.SetFreqBand()", "info.SetFreqBand(4)", "info.SetFeatures(GPS)",
                                  "system.ApplyRadioFeatures(GPS)", "info.SetLanguages(zh-CN)",
                                  "system.SetRadioLanguages(zh-CN, 1)"},
                                 c.after}));
        EXPECT_EQ(messages.texts, c.messages);
        EXPECT_EQ(radio.GetCounters().writesCompleted, c.written ? 1 : 0);
        EXPECT_EQ(radio.GetCounters().writeCommands, c.written ? 1 : 0);
        EXPECT_FALSE(form.IsComPortOpen());
    }

    // A radio of another band: the write stops at its band answer, before any page is checked.
    form.pages = PageCalls{};
    messages.texts.clear();
    Radio("0");
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle());
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"info.SetFreqBand()", "info.SetFreqBand(0)", "main.ShowPage(1)"}));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Inconsistent frequency range!"});
}

TEST_F(LinkStandIn, PagesThatCannotBeBuiltAreSkippedAndTheirChecksPass) {
    form.pagesExist = false;
    theApp.ADData.sysUserSet.programPasswordOn = 1;
    Radio("0");
    form.OnReadFromRadio();
    ASSERT_TRUE(form.PumpUntilIdle());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"reading data succeeds!"});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"main.LinkWriteConfigFile()", "main.LinkReadConfigFile()"}));

    // The read has put the radio's image in place; the write sends a band-2 image of the form's again.
    ResetImage();
    theApp.ADData.sysUserSet.programPasswordOn = 1;
    form.m_nFreqBand = kBand400To470;
    form.pages.calls.clear();
    messages.texts.clear();
    Radio("4");
    form.OnWriteToRadio();
    ASSERT_TRUE(form.PumpUntilIdle());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"writing data succeeds!"});
    EXPECT_EQ(Calls(), std::vector<std::string>{"main.LinkWriteConfigFile()"});
    EXPECT_EQ(radio.GetCounters().writesCompleted, 1);

    // The port dialog's chain, too, runs to its end.
    form.pages.calls.clear();
    messages.texts.clear();
    radio.ResetCounters();
    plat::SetModalResponder([](plat::CDialog&) { return static_cast<int>(plat::IDCANCEL); });
    form.OnCommunicationPort();
    ASSERT_TRUE(form.PumpUntilIdle());
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(radio.GetCounters().queries[6], 1);
    EXPECT_FALSE(form.IsComPortOpen());
}

} // namespace
