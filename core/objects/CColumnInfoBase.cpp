#include "objects/CColumnInfoBase.h"

#include "objects/IYVDBDatabaseInfo2.h"

CColumnInfoBase::CColumnInfoBase(const std::shared_ptr<IYVDBDatabaseInfo2>& database)
    : m_Database(database)
{
}
