#pragma once
// The data types of a session's DBMS: a cursor over the registry's parameter
// rows for the DBMS the session reports on every fetch, handing out a new
// data-type description per row. Alias rows (other spellings) are skipped
// with 400. The list keeps its session alive and keeps no items.

#include "objects/CYVDBListT.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBList.h"

#include <memory>
#include <vector>

class CDatabaseSession;
struct SDataTypeParams;

class CDataTypeInfoList : public CYVDBListT<IYVDBList<std::shared_ptr<IYVDBDataTypeInfo>>>
{
public:
    // An empty session lists the data types of no DBMS (none).
    explicit CDataTypeInfoList(std::shared_ptr<CDatabaseSession> session);
    ~CDataTypeInfoList() override = default;

    // 0 a new item, 400 an alias row skipped (out empty), 100 at the end.
    int get_Next(std::shared_ptr<IYVDBDataTypeInfo>& out) override;
    // Not supported: -3.
    int Add(std::shared_ptr<IYVDBObject> object) override;

    // The item for the row at the current position; throws std::out_of_range past the end.
    virtual int CreateItem(std::shared_ptr<IYVDBDataTypeInfo>& out);
    // 300 when the registry has no rows for the session's DBMS, else 0.
    virtual int Load();

private:
    const std::vector<SDataTypeParams>& Rows() const;

    std::shared_ptr<CDatabaseSession> m_Session;
};
