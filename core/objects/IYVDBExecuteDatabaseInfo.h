#pragma once
// One row of a query result, listed among a table's children: its values and
// column names in column order, and the row rendered as text. Its names are
// those of the table it belongs to. Built outside the core library.

#include "YVEUnicodeString.h"
#include "objects/IYVDBObjectInfo.h"

#include <deque>
#include <list>

class IYVDBExecuteDatabaseInfo : public IYVDBObjectInfo
{
public:
    ~IYVDBExecuteDatabaseInfo() override = default;

    virtual int get_RowValues(std::deque<Yve::U8CString>& values) = 0;
    virtual int get_RowNames(std::list<Yve::U8CString>& names) = 0;
    virtual int get_RowXml(Yve::U8CString& xml) = 0;

protected:
    IYVDBExecuteDatabaseInfo() = default;
};
