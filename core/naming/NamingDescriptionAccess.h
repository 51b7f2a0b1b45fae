#pragma once
// What the identifier converter asks of a database description, in one place:
// its identity, its identifier cases, its session, the comparison form of an
// identifier and whether a table is mapped from several source tables.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <memory>

class IYVDBDatabaseInfo;
class IYVDBDatabaseInfo2;

namespace YVDBNaming {

DB_VERSION_INFO IdentityOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info);
// Case codes: 1 upper, 2 lower, 3 case-sensitive, 4 case-insensitive as written.
long IdentifierCaseOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info);
long QuotedIdentifierCaseOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info);
// The live session behind the description; empty for an offline one.
std::shared_ptr<IYVDBDatabaseInfo> SessionOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info);
bool MapFromManyTables(const std::shared_ptr<IYVDBDatabaseInfo2>& info, const Yve::U8CString& table);

} // namespace YVDBNaming
