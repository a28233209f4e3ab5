// Qt's own texts in the interface language: the file dialogs, their questions ("... already exists.
// Do you want to replace it?") and the standard buttons of message boxes come from Qt's translation
// of the language, installed while that language is chosen, with the few file type names it lacks
// added; the dates, sizes and file types of the file dialogs' lists follow the language's locale, made
// Qt's default locale.
#pragma once

#include <string>

// Installs Qt's Chinese translation and makes the Chinese (China) locale the default when the language
// code is "0" (the frame's menus are Chinese then too); removes the translation and makes the English
// locale the default for any other code. False when the Chinese translation was wanted but could not
// be loaded (Qt's texts then stay English; the locale is Chinese all the same).
bool ApplyQtLanguage(const std::string& languageCode);

// True while Qt's Chinese translation is installed.
bool QtChineseInstalled();
