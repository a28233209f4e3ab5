// Loads random configurations into the real main form with every page and saves them again.
//
// Each input makes an image file: an input of the image's size or more is the image itself; a
// shorter one is a list of patches (three bytes of offset, one byte of value) onto the default image,
// so the fuzzer reaches the deep fields of a well-formed configuration quickly. The file is opened as
// File Open does: every page refreshes from it. A refresh only shows: the image must be byte for byte the
// file afterwards. Then every page saves into the image and the image is written out, as File Save does.
// Saving is a fixed point: the saved file, opened and saved again, must come out the same but for the
// save stamp. The sanitizers catch a page that reads or writes past a table on the way.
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

// The offset of the first byte in which two saved images differ, the save stamp (the date and time
// of the save in the system settings) aside; the image size when they agree.
std::size_t FirstDifferenceButTheStamp(const ADData& a, const ADData& b) {
    constexpr std::size_t stampFirst = offsetof(ADData, sysUserSet) + offsetof(ADSysUserSet, saveYear);
    constexpr std::size_t stampLast = offsetof(ADData, sysUserSet) + offsetof(ADSysUserSet, saveWeekday);
    const auto* pa = reinterpret_cast<const std::uint8_t*>(&a);
    const auto* pb = reinterpret_cast<const std::uint8_t*>(&b);
    for (std::size_t i = 0; i < sizeof(ADData); ++i) {
        if (pa[i] != pb[i] && (i < stampFirst || i > stampLast))
            return i;
    }
    return sizeof(ADData);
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
    if (std::memcmp(&theApp.ADData, file.data(), file.size()) != 0) {
        std::fprintf(stderr, "a page refresh wrote the image\n");
        std::abort();
    }
    // Show each page once (leaving a page saves it, showing one refreshes it), then save all.
    for (int page = 1; page <= 15; ++page)
        b.view->ShowPage(page);
    if (!b.view->WriteConfigFileChecked(b.path))
        std::abort();
    b.saved = theApp.ADData;
    if (!b.view->ReadConfigFileChecked(b.path) || !b.view->WriteConfigFileChecked(b.again))
        std::abort();
    if (const std::size_t at = FirstDifferenceButTheStamp(b.saved, theApp.ADData); at < sizeof(ADData)) {
        std::fprintf(stderr, "a save of the saved file differs at image offset %zu\n", at);
        std::abort();
    }
    return 0;
}
