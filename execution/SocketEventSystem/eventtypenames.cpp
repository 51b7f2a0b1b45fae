/*
 * Holds the one definition of each type name, so all users of a name share the same string.
 */
#include "execution/SocketEventSystem/eventtypenames.h"

const std::string RawStringEvent::kType = "rawstring";
const std::string ReadingDBStructStatusEvent::kType = "reading_db_struct_status";
const std::string ExportEvent_ObjectsToWizzard::kType = "export_report";
const std::string ImportEvent_ObjectsToWizzard::kType = "import_report";
