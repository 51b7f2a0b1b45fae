#pragma once
// The description of every object kind other than tables, columns and data
// types (views, procedures, triggers, sequences ...). It renders its own body
// XML when no "BodyXML" option is stored.

#include "objects/CObjectInfoT.h"

class IYVDBDatabaseInfo2;

class CPlainObjectInfo : public CObjectInfoT<YVDB_DBO_OTHER_OBJECT, IYVDBObjectInfo>
{
public:
    CPlainObjectInfo() = default;
    // The description is not kept: objects reach it through "DatabaseInfo".
    explicit CPlainObjectInfo(IYVDBDatabaseInfo2* database);
    ~CPlainObjectInfo() override = default;

    // The stored "BodyXML" text; without one, the object's element built anew
    // on every call (and not stored). Always 0.
    int32_t get_BodyXML_Option(Yve::U8CString& text) override;
};
