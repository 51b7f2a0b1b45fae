#pragma once
// The DBMS identity passed by value through the core library: the first half
// describes a DBMS (kind, subtype, major, minor, third version number, a
// reserved field), the second half a second DBMS (a target) in the same form.
// -1 means unknown; the kind 60 stands for no DBMS.
//
// The fields are signed, but every ordering comparison of version fields is
// made on their unsigned values, so an unknown version (-1) sorts above every
// real one: use YVDBVersionLess and friends, never a plain `<`.

#include "registry/YVDBDatabaseType.h"

#include <cstdint>

struct DB_VERSION_INFO
{
    int64_t dbType = kYVDBNoDatabaseType;
    int64_t subType = -1;
    int64_t major = -1;
    int64_t minor = -1;
    int64_t version3 = -1;
    int64_t reserved = -1;
    int64_t secondDbType = kYVDBNoDatabaseType;
    int64_t secondSubType = -1;
    int64_t secondMajor = -1;
    int64_t secondMinor = -1;
    int64_t secondVersion3 = -1;
    int64_t secondReserved = -1;
};

// A record built from a kind and subtype only, as registry keys are.
inline DB_VERSION_INFO YVDBMakeVersionInfo(int64_t dbType, int64_t subType, int64_t major = -1, int64_t minor = -1,
                                           int64_t version3 = -1)
{
    return DB_VERSION_INFO{dbType, subType, major, minor, version3, -1, kYVDBNoDatabaseType, -1, -1, -1, -1, -1};
}

// Version fields ordered as unsigned 64-bit numbers (-1 above every version).
inline bool YVDBVersionFieldLess(int64_t left, int64_t right)
{
    return static_cast<uint64_t>(left) < static_cast<uint64_t>(right);
}
