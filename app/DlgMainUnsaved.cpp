// Edits not saved yet: whether the configuration differs from the one last loaded, saved, read or
// written, and the question asked before File Open, File New, the language switch or closing the
// window throws it away.
#include "app/DlgMain.h"

#include "app/PageArea.h"
#include "app/PageTable.h"
#include "core/App.h"
#include "image/ADData.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "res/Strings.h"

#include <QApplication>
#include <QPointer>
#include <cstring>
#include <memory>

using namespace plat;

namespace {

// The system page writes the time of the save into the image on every save: the save about to be
// made would write the same time into either image.
void CopySaveTime(const ADSysUserSet& f, ADSysUserSet& t) {
    t.saveYear = f.saveYear;
    t.saveMonth = f.saveMonth;
    t.saveDay = f.saveDay;
    t.saveHour = f.saveHour;
    t.saveMinute = f.saveMinute;
    t.saveSecond = f.saveSecond;
    t.saveWeekday = f.saveWeekday;
}

const unsigned char* BytesOf(const ADData& image) {
    return reinterpret_cast<const unsigned char*>(&image);
}

} // namespace

void CDlgMain::StampForSave(ADData& image) {
    InitADDBDescription(image);
    // The digital channel head's tag is a constant of the file, whatever the digital page holds.
    image.digitalHead.tag = kDigitalChannelTag;
}

void CDlgMain::StoreShownPages() {
    // Page by page, as leaving them would (a page not built has nothing to add), so the image and the
    // pages stay of one mind: a page that took its text as stored keeps the next save from writing it
    // again. Only the time of the save, which the system page writes, stays as it was: nothing is
    // saved yet.
    ADSysUserSet& sys = theApp.ADData.sysUserSet;
    const ADSysUserSet kept = sys;
    SaveAllPages(false);
    CopySaveTime(kept, sys);
}

void CDlgMain::MarkLoaded() {
    // What the pages rewrite on their own as they store what they were just refreshed with (the
    // all-call contact named in the interface language, values in the form the pages save them) is
    // part of the configuration loaded: it is stored now, and the configuration last loaded is the
    // image as a save would write it. A page built later does the same when it is built.
    StoreShownPages();
    MarkUnmodified({});
}

void CDlgMain::StoreBuiltPage(int treeIndex, CDialog& page) {
    ADData& image = theApp.ADData;
    const auto before = std::make_unique<ADData>(image);
    page_table::RunPageSteps(page_table::FileSaveSteps(), treeIndex, *this, page);
    CopySaveTime(before->sysUserSet, image.sysUserSet);
    if (!m_savedImage)
        return;
    // A byte the store changed is the page's own rewrite of what it was refreshed with; where that was
    // still the byte last loaded, the configuration last loaded holds the rewrite too. A byte the
    // user had already changed (on another page) keeps counting as changed.
    const unsigned char* was = BytesOf(*before);
    const unsigned char* now = BytesOf(image);
    auto* loaded = reinterpret_cast<unsigned char*>(m_savedImage.get());
    for (std::size_t i = 0; i < sizeof(ADData); ++i) {
        if (now[i] != was[i] && loaded[i] == was[i])
            loaded[i] = now[i];
    }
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
    StoreShownPages();
    // Both images stamped as the save would stamp them, so only what the user changed counts.
    const auto now = std::make_unique<ADData>(theApp.ADData);
    const auto saved = std::make_unique<ADData>(*m_savedImage);
    StampForSave(*now);
    StampForSave(*saved);
    CopySaveTime(now->sysUserSet, saved->sysUserSet);
    return std::memcmp(now.get(), saved.get(), sizeof(ADData)) != 0;
}

bool CDlgMain::LeaveFocusedField() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !m_pageArea || !m_pageArea->isAncestorOf(focus))
        return true;
    // The field loses the focus as it would to a dialog: its own check runs, message and all, and
    // what it accepts is stored as leaving stores it. The question that follows stores every page,
    // and must not store what the check would refuse (a duplicate name, a front name emptied). A
    // refusal takes the focus back; the window has it again once the check's message box has gone.
    const QPointer<QWidget> field(focus);
    if (!ClearFocusChecked(focus))
        return false;
    if (field && field->isVisible() && field->isEnabled()) {
        SilentFocus silent; // the user never left it: no set-focus notification
        field->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool CDlgMain::SaveModified() {
    if (!LeaveFocusedField())
        return false;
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
