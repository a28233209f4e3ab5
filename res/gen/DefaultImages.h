// The two default configuration images the program loads at start, on File New and after a
// language switch ("DefaultChinese.bin", "DefaultEnglish.bin" beside the executable). They are made
// at build time by qv_make_default_images from this builder, so their content is written down here
// and not kept as opaque binary files.
#pragma once

#include "image/ADData.h"

enum class DefaultImageLanguage { Chinese, English };

// Fills the whole image (every byte is written, nothing of the previous content stays).
void BuildDefaultImage(ADData& image, DefaultImageLanguage language);

// "DefaultChinese.bin" or "DefaultEnglish.bin".
const char* DefaultImageFileName(DefaultImageLanguage language);
