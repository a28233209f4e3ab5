// qv_make_default_images <folder>: writes DefaultChinese.bin and DefaultEnglish.bin into the folder.
// Run at build time so the default images beside the executable always match the image library.
#include "image/ImageFile.h"
#include "res/gen/DefaultImages.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    auto image = std::make_unique<ADData>();
    for (auto language : {DefaultImageLanguage::Chinese, DefaultImageLanguage::English}) {
        BuildDefaultImage(*image, language);
        std::string path = folder + DefaultImageFileName(language);
        if (SaveImageFile(path, *image) != SaveImageResult::Ok) {
            std::fprintf(stderr, "qv_make_default_images: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
