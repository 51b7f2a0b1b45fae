#pragma once
// The wizard's one style sheet. Set once on the window after its widgets are
// built: a sheet per widget is parsed for each of them and restyles its
// subtree every time the widget is moved, which made the start slow.

#include <QString>

QString wizardStyleSheet();
