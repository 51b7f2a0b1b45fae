#pragma once
// The DBMS identity record passed by value through the core library: the
// first half describes a DBMS (kind, subtype, major, minor, fifth version
// number, a sixth field), the second half a second DBMS (a target) in the
// same form. -1 means unknown; the kind 60 stands for no DBMS.

#include <cstdint>

struct DB_VERSION_INFO
{
    int64_t DbmsType = 60;
    int64_t DbmsSubType = -1;
    int64_t MajorVersion = -1;
    int64_t MinorVersion = -1;
    int64_t FifthVersion = -1;
    int64_t SixthField = -1;
    int64_t SecondDbmsType = 60;
    int64_t SecondDbmsSubType = -1;
    int64_t SecondMajorVersion = -1;
    int64_t SecondMinorVersion = -1;
    int64_t SecondFifthVersion = -1;
    int64_t SecondSixthField = -1;
};
