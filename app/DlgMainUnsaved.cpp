// Edits not saved yet: whether the configuration differs from the one last loaded, saved, read or
// written, and the question asked before File Open, File New, the language switch or closing the
// window throws it away.
#include "app/DlgMain.h"

#include "core/App.h"
#include "image/ADData.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/Strings.h"

#include <cstring>
#include <memory>

using namespace plat;

namespace {

// The system page writes the time of the save into the image on every save: the save about to be
// made would write the same time into either image.
void CopySaveTime(const ADData& from, ADData& to) {
    const ADSysUserSet& f = from.sysUserSet;
    ADSysUserSet& t = to.sysUserSet;
    t.saveYear = f.saveYear;
    t.saveMonth = f.saveMonth;
    t.saveDay = f.saveDay;
    t.saveHour = f.saveHour;
    t.saveMinute = f.saveMinute;
    t.saveSecond = f.saveSecond;
    t.saveWeekday = f.saveWeekday;
}

} // namespace

void CDlgMain::StampForSave(ADData& image) {
    InitADDBDescription(image);
    // The digital channel head's tag is a constant of the file, whatever the digital page holds.
    image.digitalHead.tag = kDigitalChannelTag;
}

void CDlgMain::MarkUnmodified(const std::string& file) {
    m_savedImage = std::make_unique<ADData>(theApp.ADData);
    m_strConfigFile = file;
    // A write to the radio still in course completes with an image older than this one.
    m_radioImage.reset();
}

bool CDlgMain::SaveConfigFile(const std::string& path) {
    if (!WriteConfigFileChecked(path))
        return false;
    MarkUnmodified(path);
    return true;
}

void CDlgMain::OnConfigWrittenToRadio() {
    if (!m_radioImage)
        return;
    m_savedImage = std::move(m_radioImage);
}

bool CDlgMain::IsModified() {
    if (!m_savedImage)
        return false;
    // What the pages hold goes into the image as leaving them would put it there, page by page (a
    // page not built has nothing to add), so the image and the pages stay of one mind: a page that
    // took its text as stored keeps the next save from writing it again. Only the time of the save,
    // which the system page writes, stays as it was: nothing is saved yet.
    ADData& image = theApp.ADData;
    const auto before = std::make_unique<ADData>(image);
    SaveAllPages(false);
    CopySaveTime(*before, image);
    // Both images stamped as the save would stamp them, so only what the user changed counts.
    const auto now = std::make_unique<ADData>(image);
    const auto saved = std::make_unique<ADData>(*m_savedImage);
    StampForSave(*now);
    StampForSave(*saved);
    CopySaveTime(*now, *saved);
    return std::memcmp(now.get(), saved.get(), sizeof(ADData)) != 0;
}

bool CDlgMain::SaveModified() {
    if (!IsModified())
        return true;
    const std::string text = cp::Utf8ToAnsi(res::SaveChangesQuestion(theApp.m_strLanguageType == "0"));
    const std::string& title = theApp.m_strTitleName;
    switch (MessageBox(widget(), text, title.empty() ? nullptr : title.c_str(),
                       MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Nothing is thrown away unless the save happened.
        return m_strConfigFile.empty() ? SaveConfigFileDialog() : SaveConfigFile(m_strConfigFile);
    case IDNO:
        return true;
    default:
        return false;
    }
}
