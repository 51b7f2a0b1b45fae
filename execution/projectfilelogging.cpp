#include "execution/projectfilelogging.h"

// Debug messages (the object groups written) only when asked for:
// QT_LOGGING_RULES="hollisk.projectfile.debug=true".
Q_LOGGING_CATEGORY(lcProjectFile, "hollisk.projectfile", QtInfoMsg)
