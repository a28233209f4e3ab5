// Qt's own texts in the interface language: the file dialogs, their questions ("... already exists.
// Do you want to replace it?") and the standard buttons of message boxes come from Qt's translation
// of the language, installed while that language is chosen.
#pragma once

#include <string>

// Installs Qt's Chinese translation when the language code is "0" (the frame's menus are Chinese
// then too) and removes it for any other code. False when the Chinese translation was wanted but
// could not be loaded (Qt's texts then stay English).
bool ApplyQtLanguage(const std::string& languageCode);

// True while Qt's Chinese translation is installed.
bool QtChineseInstalled();
