#pragma once
// The help address of each wizard page. An empty address means no help for that page.

extern const char* const kUrlHelpWelcome;
extern const char* const kUrlHelpSource;
extern const char* const kUrlHelpTarget;
extern const char* const kUrlHelpObjects;
extern const char* const kUrlHelpOptions;
extern const char* const kUrlHelpSummary;
extern const char* const kUrlHelpExecution;
extern const char* const kUrlHelpReport;
