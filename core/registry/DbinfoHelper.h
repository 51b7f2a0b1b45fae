#pragma once
// The holder of the process-wide registry of DBMS kinds, built on first use.

#include "registry/CDbInfo.h"

#include <string_view>

namespace YVDB {

class DbinfoHelper : public CDbInfo
{
public:
    static DbinfoHelper& getInstance();

    // Whether any name of a row equals the text of the view, ignoring case;
    // the view need not end in a NUL.
    bool isSupportedDbms(std::string_view name) const;

    DbinfoHelper(const DbinfoHelper&) = delete;
    DbinfoHelper& operator=(const DbinfoHelper&) = delete;

private:
    DbinfoHelper() = default;
};

} // namespace YVDB
