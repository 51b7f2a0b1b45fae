/*
 * Defines the addresses that the header declares extern, so that its includers share one
 * definition. The include must stay: a const pointer has internal linkage in C++ unless an earlier
 * declaration is extern, and other files could not link to it.
 */
#include "app/helpurls.h"

// Deployment settings: the product's online manual, one chapter per page.
const char* const kUrlHelpWelcome = "https://docs.yvoran.com/hollisk/10/welcome.html";
const char* const kUrlHelpSource = "https://docs.yvoran.com/hollisk/10/source-database.html";
const char* const kUrlHelpTarget = "https://docs.yvoran.com/hollisk/10/target-database.html";
const char* const kUrlHelpObjects = "https://docs.yvoran.com/hollisk/10/database-objects.html";
const char* const kUrlHelpOptions = "https://docs.yvoran.com/hollisk/10/options.html";
const char* const kUrlHelpSummary = "https://docs.yvoran.com/hollisk/10/summary.html";
const char* const kUrlHelpExecution = "https://docs.yvoran.com/hollisk/10/execution.html";
const char* const kUrlHelpReport = "https://docs.yvoran.com/hollisk/10/report.html";
