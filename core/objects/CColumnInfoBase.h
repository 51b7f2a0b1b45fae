#pragma once
// The column that a database description's factory makes. It remembers the
// description that made it, weakly: a column never keeps its description
// alive, and one that outlives it finds no description.

#include "objects/CColumnInfoT.h"
#include "objects/CDataTypeInfo.h"

#include <memory>

class IYVDBDatabaseInfo2;

class CColumnInfoBase : public CColumnInfoT<CDataTypeInfo>
{
public:
    explicit CColumnInfoBase(const std::shared_ptr<IYVDBDatabaseInfo2>& database = nullptr);
    ~CColumnInfoBase() override = default;

    // The description that made the column, while it lives.
    std::shared_ptr<IYVDBDatabaseInfo2> GetDatabaseDescription() const { return m_Database.lock(); }

private:
    std::weak_ptr<IYVDBDatabaseInfo2> m_Database;
};
