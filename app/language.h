#pragma once
// Installs the translation catalogue of a language.

#include <string_view>

class QApplication;

// "en" is the language of the program's own texts and installs nothing; any
// other code installs the built-in catalogue "dunmerehollisk_<code>" (a
// translator that translates nothing when there is no such catalogue).
void setLanguage(QApplication& app, std::string_view language);
