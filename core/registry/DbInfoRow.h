#pragma once
// One row of the registry of DBMS kinds: the identity it stands for, its
// resource index, four names for different audiences, the default extension
// of source files, and the version condition that decides which identities
// the row answers for.

#include "YVEUnicodeString.h"
#include "registry/DBVersionInfo.h"
#include "registry/Ver.h"

#include <cstdint>

struct DB_INFO
{
    // Kind and subtype set; every other field as in an unset record.
    DB_VERSION_INFO key;
    // Unique over the registry; 8 marks an unknown DBMS.
    uint64_t resourceIndex = 0;
    Yve::U8CString shortName;
    Yve::U8CString fullName;
    Yve::U8CString wizardName;
    Yve::U8CString visibleName;
    Yve::U8CString defaultExtension;
};

struct DB_INFO_ROW : DB_INFO
{
    // A row that stands for nothing and whose condition accepts every DBMS.
    DB_INFO_ROW()
        : condition(Ver::kAnyType, Ver::kAnySubType, "*-*", false)
    {
    }

    Ver condition;
};
