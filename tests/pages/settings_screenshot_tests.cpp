// Both pages rendered in both languages, saved as PNG files in the build folder for a look.
#include "settings_fixture.h"

#include "../support/ImageFixture.h"
#include "../support/Screenshot.h"

using namespace settings_test;
using namespace plat;

namespace {

void Save(QWidget* w, const QString& name) {
    // Unlike SaveShot in the log-key fixture, this passes 700 rather than 0 as the third argument.
    testsupport::SaveScreenshot(w, name, 700);
}

} // namespace

TEST_F(SettingsPageTest, Screenshots) {
    // The fixture sets image fields by name and index; each pass copies its data into
    // theApp.ADData.
    testimage::ImageFixture fx;
    fx.Set("ADSysUserSet.backlightBrightness", 0, 50);
    fx.Set("ADSysUserSet.tot", 0, 180);
    fx.Set("ADSysUserSet.keypadBacklight", 0, 1);
    fx.Set("ADSysUserSet.keypadBacklightDelay", 0, 10);
    fx.Set("ADSysUserSet.gpsBits", 0, 0x07);
    fx.Set("ADSysUserSet.programPasswordOn", 0, 1);
    fx.SetText("ADSysUserSet.programPassword", 0, "123456");
    fx.SetText("ADSysUserSet.radioId", 0, "1001");
    fx.Set("ADSysUserSet.saveYear", 0, 2024);
    fx.Set("ADSysUserSet.saveMonth", 0, 3);
    fx.Set("ADSysUserSet.saveDay", 0, 9);
    fx.Set("ADExtraSetting.digitalMicGain", 0, 18);
    fx.Set("ADExtraSetting.analogMicGain", 0, 18);
    fx.Set("ADExtraSetting.spkGainRegister", 0, 0xB3B3);
    // The languages are set once, before the loop, so both captures show the same list.
    page->SetRadioLanguages("zh-CN EN RU", false);

    // Built in the same host. Each capture shows one page and hides the other, so the grab holds
    // only that page.
    CDlgMachineInfo info;
    ASSERT_TRUE(info.Create(res::MachineInfoTemplate(), host.get()));
    info.SetFreqBand("4");
    info.SetSerialNumber("QV510A0001234567");
    info.SetHardwareVersion("255");
    info.SetSoftwareVersion("V1.0.3");
    info.SetFeatures("BT GPS REC");
    info.SetLanguages("zh-CN EN RU");

    for (const char* ui : {"1", "0"}) {
        SCOPED_TRACE(ui);
        // The device name differs per language, so it is set in the fixture before the copy into
        // theApp.
        fx.SetText("ADSysUserSet.deviceName", 0, ui == std::string("1") ? "Base unit" : "调度台");
        theApp.ADData = fx.data();
        InitAndRefresh(ui);
        const QString lang = ui == std::string("1") ? "en" : "zh";
        page->ShowWindow(SW_SHOW);
        info.ShowWindow(SW_HIDE);
        Save(page->GetSafeHwnd(), "settings_page_" + lang + ".png");

        // The info page's caption pass reads the language from theApp.
        theApp.m_strLanguageType = ui;
        info.InitMachineInfoPage();
        page->ShowWindow(SW_HIDE);
        info.ShowWindow(SW_SHOW);
        Save(info.GetSafeHwnd(), "machine_info_page_" + lang + ".png");
    }
}
