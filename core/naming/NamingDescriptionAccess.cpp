/*
 * Answers the converter's questions about a database description, which may be an empty pointer.
 * The two case queries start from a guess based on the identity and let the description overwrite
 * it, while the session and mapping queries give an empty pointer and false without one.
 */
#include "naming/NamingDescriptionAccess.h"

#include "objects/IYVDBDatabaseInfo2.h"
#include "objects/IYVDBDatabaseSession.h"
#include "registry/DbInfoQueries.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/IdentifierNormalisation.h"

namespace YVDBNaming {

DB_VERSION_INFO IdentityOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    return GetDbInfo(std::shared_ptr<IYVDBDatabaseInfo>(info));
}

long IdentifierCaseOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    // The guess is set first because it is the answer when there is no description to ask.
    long identifierCase = YVDBGetIdentifierCaseGuess(IdentityOf(info));
    if (info)
        info->get_IdentifierCase(&identifierCase);
    return identifierCase;
}

long QuotedIdentifierCaseOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    long quotedCase = YVDBGetQuotedIdentifierCaseGuess(IdentityOf(info));
    if (info)
        info->get_QuotedIdentifierCase(&quotedCase);
    return quotedCase;
}

std::shared_ptr<IYVDBDatabaseInfo> SessionOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    if (!info)
        return {};
    return info->get_DatabaseSession();
}

bool MapFromManyTables(const std::shared_ptr<IYVDBDatabaseInfo2>& info, const Yve::U8CString& table)
{
    return info && info->MapFromManyTables(table.c_str()) != 0;
}

} // namespace YVDBNaming
