#pragma once

// Type names the engine may send for which the wizard has no event class;
// the dispatch drops them because no creator is registered for them.
namespace EventTypeNames {
extern const char* const kRawString;
extern const char* const kReadingDbStructStatus;
extern const char* const kExportReport;
extern const char* const kImportReport;
}
