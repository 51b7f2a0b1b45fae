#pragma once
// Questions about a source database answered through its description. For
// now: the built-in lists of schemas that belong to the DBMS itself.

#include "registry/DBVersionInfo.h"
#include "YVEUnicodeString.h"

#include <cstdint>
#include <vector>

class CDatabaseInfoHelper
{
public:
    // One schema name per element, upper case, in the order callers join them.
    using SchemaList = std::vector<Yve::U8CString>;

    // The default system schemas of the DBMS (kind and subtype of the first
    // half of `version`); empty when the DBMS has no list. `minimal` asks for
    // the short list where there is one.
    static SchemaList GetDefaultSystemSchemas(DB_VERSION_INFO version, bool minimal);
};

namespace DatabaseInfoHelper {

// The wizard's entry: kind, subtype and major version widened with their sign
// (a subtype of -1 arrives with all bits set).
CDatabaseInfoHelper::SchemaList GetDefaultSystemSchemas(uint64_t kind, uint64_t subtype, uint64_t major,
                                                        bool minimal);

} // namespace DatabaseInfoHelper
