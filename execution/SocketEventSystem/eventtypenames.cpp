#include "execution/SocketEventSystem/eventtypenames.h"

namespace EventTypeNames {
const char* const kRawString = "rawstring";
const char* const kReadingDbStructStatus = "reading_db_struct_status";
const char* const kExportReport = "export_report";
const char* const kImportReport = "import_report";
}
