/*
 * Two constant tables that share the index of the object kinds: entry n of each describes kind n,
 * so both must change together with the kinds' order.
 */
#include "dbinfo/objectkindqueries.h"

namespace YvQtApp {
namespace Hollisk {

// A missing entry would still compile and leave a null pointer at the end, while the column table
// would end in zeros, which are valid column numbers.
const std::array<const char*, kDbObjectTypeCount> kDbObjectQueryName{{
    "YVDB_QUERY_TABLELIST",
    "YVDB_QUERY_VIEWLIST",
    "YVDB_QUERY_SYNONYMLIST",
    "YVDB_QUERY_USERACCOUNTLIST",
    "YVDB_QUERY_SEQUENCELIST",
    "YVDB_QUERY_STOREDPROCEDURELIST",
    "YVDB_QUERY_FUNCTIONLIST",
    "YVDB_QUERY_TRIGGERLIST",
    "YVDB_QUERY_PACKAGELIST",
    "YVDB_QUERY_USERDEFINEDTYPESLIST",
    "YVDB_QUERY_MACROLIST",
    "YVDB_QUERY_EXCEPTIONLIST",
    "YVDB_QUERY_EVENTLIST",
    "YVDB_QUERY_JAVALIST",
}};

// Tables follow the layout of SQLTables (catalog, schema, name, type).
const std::array<ObjectQueryColumns, kDbObjectTypeCount> kDbObjectQueryIndex{{
    {1, 2, 3},
    {0, 1, 2},
    {0, 1, -1},
    {-1, 0, -1},
    {0, 1, -1},
    {0, 1, 2},
    {0, 1, -1},
    {0, 1, -1},
    {0, 1, -1},
    {0, 1, -1},
    {0, 1, -1},
    {0, 1, -1},
    {0, 1, -1},
    {0, 1, -1},
}};

} // namespace Hollisk
} // namespace YvQtApp
