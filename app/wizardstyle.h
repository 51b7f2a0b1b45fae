#pragma once
// The wizard's one style sheet, which the window sets on each page as the page
// is first shown (Hollisk::initializePage): a sheet per widget is parsed for
// each of them and restyles its subtree every time the widget is moved, which
// made the start slow.

#include <QString>

QString wizardStyleSheet();
