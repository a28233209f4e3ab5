// Loads random configurations into the real main form with every page and saves them again.
//
// Each input makes an image file: an input of the image's size or more is the image itself; a
// shorter one is a list of patches (three bytes of offset, one byte of value) onto the default image,
// so the fuzzer reaches the deep fields of a well-formed configuration quickly. The file is opened as
// File Open does. A load stores every page as it shows the file (values in the pages' own form), so
// the configuration loaded is the one a save would write; what the program promises of that:
// - after the load, nothing counts as changed (the question before edits are lost would not come);
// - after every page has been shown (leaving a page saves it, showing one refreshes it), still nothing;
// - a file the program saved loads byte for byte unchanged: a file in the program's own form is never
//   rewritten by a load;
// - saving is a fixed point: the saved file, opened and saved again, comes out the same but for the
//   save stamp.
// The sanitizers catch a page that reads or writes past a table on the way.
#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "app/MainWindow.h"
#include "core/App.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "res/gen/DefaultImages.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Bench {
    QTemporaryDir dir;
    ADData base; // the default Chinese image
    std::string path;
    std::string again; // the saved file saved once more
    ADData saved;      // the image of the first save
    CDlgMain* view = nullptr;
};

bool WriteBytes(const std::string& path, const void* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

Bench& TheBench() {
    static Bench* bench = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char arg0[] = "fuzz_pages";
        static char* argv[] = {arg0, nullptr};
        new QApplication(argc, argv);

        auto* b = new Bench;
        const std::string dir = b->dir.path().toStdString() + "/";
        for (auto [name, language] : {std::pair{"DefaultChinese.bin", DefaultImageLanguage::Chinese},
                                      std::pair{"DefaultEnglish.bin", DefaultImageLanguage::English}}) {
            auto image = std::make_unique<ADData>();
            BuildDefaultImage(*image, language);
            WriteBytes(dir + name, image.get(), sizeof(ADData));
            if (language == DefaultImageLanguage::Chinese)
                b->base = *image;
        }
        plat::SetExeDirectoryForTest(dir);
        g_strIniPath = dir + kIniFileName;
        theApp.m_bWriteLog = false;
        // Every message box, dialog and file dialog is answered at once.
        plat::SetMessageBoxResponder([](const plat::MessageBoxCall&) { return plat::IDOK; });
        plat::SetModalResponder([](plat::CDialog&) { return plat::IDCANCEL; });
        plat::SetFileDialogResponder([](const plat::FileDialogRequest&) { return plat::FileDialogResult{}; });
        if (!CreateMainWindow(theApp) || !GetMainFrame() || !GetMainFrame()->GetView())
            std::abort();
        b->view = GetMainFrame()->GetView();
        // The windows go before the program's statics, while the application object still stands.
        std::atexit([] { DestroyMainWindow(); });
        b->path = dir + "fuzz.bin";
        b->again = dir + "again.bin";
        return b;
    }();
    return *bench;
}

// The offset of the first byte in which two images differ (the save stamp, the date and time of the
// save in the system settings, aside when `butTheStamp`); the image size when they agree.
std::size_t FirstDifference(const ADData& a, const ADData& b, bool butTheStamp) {
    constexpr std::size_t stampFirst = offsetof(ADData, sysUserSet) + offsetof(ADSysUserSet, saveYear);
    constexpr std::size_t stampLast = offsetof(ADData, sysUserSet) + offsetof(ADSysUserSet, saveWeekday);
    const auto* pa = reinterpret_cast<const std::uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const std::uint8_t*>(&b);
    for (std::size_t i = 0; i < sizeof(ADData); ++i) {
        if (pa[i] != pb[i] && !(butTheStamp && i >= stampFirst && i <= stampLast))
            return i;
    }
    return sizeof(ADData);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

[[noreturn]] void Fail(const char* what, std::size_t offset) {
    std::fprintf(stderr, "%s at image offset %zu\n", what, offset);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bench& b = TheBench();
    std::vector<std::uint8_t> file(sizeof(ADData), 0);
    if (size >= file.size()) {
        std::memcpy(file.data(), data, file.size());
    } else {
        std::memcpy(file.data(), &b.base, file.size());
        for (std::size_t i = 0; i + 4 <= size; i += 4) {
            const std::size_t offset = (data[i] | (data[i + 1] << 8) | (data[i + 2] << 16)) % file.size();
            file[offset] = data[i + 3];
        }
    }
    if (!WriteBytes(b.path, file.data(), file.size()))
        std::abort();

    if (!b.view->ReadConfigFileChecked(b.path))
        std::abort();
    if (b.view->IsModified())
        Fail("the load counted as a change");
    for (int page = 1; page <= 15; ++page)
        b.view->ShowPage(page);
    if (b.view->IsModified())
        Fail("looking at the pages counted as a change");

    if (!b.view->WriteConfigFileChecked(b.path))
        std::abort();
    b.saved = theApp.ADData;
    if (!b.view->ReadConfigFileChecked(b.path))
        std::abort();
    if (const std::size_t at = FirstDifference(b.saved, theApp.ADData, false); at < sizeof(ADData))
        Fail("a load rewrote a file the program saved", at);
    if (b.view->IsModified())
        Fail("the load of a saved file counted as a change");
    if (!b.view->WriteConfigFileChecked(b.again))
        std::abort();
    if (const std::size_t at = FirstDifference(b.saved, theApp.ADData, true); at < sizeof(ADData))
        Fail("a save of the saved file differs", at);
    // The program goes back to its event loop between two commands: what the pages posted (deferred
    // deletes among it) is delivered here, or it would pile up from input to input.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
