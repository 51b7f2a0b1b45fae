#pragma once
// A query-result row with scripted values, column names and rendering.

#include "objects/CObjectInfoT.h"
#include "objects/IYVDBExecuteDatabaseInfo.h"

#include <deque>
#include <list>

namespace yvtest {

class ScriptedRow : public CObjectInfoT<29, IYVDBExecuteDatabaseInfo>
{
public:
    int get_RowValues(std::deque<Yve::U8CString>& out) override
    {
        out = values;
        return 0;
    }
    int get_RowNames(std::list<Yve::U8CString>& out) override
    {
        out = names;
        return 0;
    }
    int get_RowXml(Yve::U8CString& out) override
    {
        out = xml;
        return 0;
    }

    std::deque<Yve::U8CString> values;
    std::list<Yve::U8CString> names;
    Yve::U8CString xml;
};

} // namespace yvtest
