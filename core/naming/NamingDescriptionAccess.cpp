#include "naming/NamingDescriptionAccess.h"

#include "objects/IYVDBDatabaseInfo2.h"
#include "objects/IYVDBDatabaseSession.h"
#include "options/CYVDBOptionWrapper.h"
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
    if (!info) return YVDBGetIdentifierCaseGuess(DB_VERSION_INFO());
    long identifierCase = 0;
    if (CYVDBOptionWrapper::GetOptSetParam<long>(info.get(), "IdentifierCase", identifierCase)) return identifierCase;
    return YVDBGetIdentifierCaseGuess(IdentityOf(info));
}

long QuotedIdentifierCaseOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    if (!info) return YVDBGetQuotedIdentifierCaseGuess(DB_VERSION_INFO());
    long quotedCase = 0;
    if (CYVDBOptionWrapper::GetOptSetParam<long>(info.get(), "QuotedIdentifierCase", quotedCase)) return quotedCase;
    return YVDBGetQuotedIdentifierCaseGuess(IdentityOf(info));
}

std::shared_ptr<IYVDBDatabaseInfo> SessionOf(const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    if (!info) return {};
    return info->get_DatabaseSession();
}

Yve::U8CString ComparisonForm(const Yve::U8CString& name, const std::shared_ptr<IYVDBDatabaseInfo2>& info)
{
    if (!info) return name;
    const DB_VERSION_INFO identity = IdentityOf(info);
    return NormalizeIdentifier(name.c_str(), identity, DB_VERSION_INFO(), IdentifierCaseOf(info),
                               YVDBNormalisation::DefaultQuoteText(identity), QuotedIdentifierCaseOf(info));
}

bool MapFromManyTables(const std::shared_ptr<IYVDBDatabaseInfo2>&, const Yve::U8CString&)
{
    return false;
}

} // namespace YVDBNaming
