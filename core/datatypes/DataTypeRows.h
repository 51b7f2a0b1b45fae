#pragma once
// The row records of the data-type tables. Rows are plain constant data: the
// tables in core/datatypes/tables/ are constexpr arrays of them, so they are
// ready before any start-up code runs.

#include <cstdint>

// One row of a DBMS's parameter table, and of the generic catalogue.
struct SDataTypeParams
{
    int64_t dataType; // generic data-type id; -1 = none
    const char* typeName; // the type's spelling; "()" marks where parameters go
    uint64_t columnSize; // largest length (purpose 0) or precision (purpose 1)
    int64_t columnSizePurpose; // 0 length, 1 precision
    int64_t leadingPrecision; // interval leading precision
    bool leadingPrecisionValid;
    int64_t minScale;
    int64_t maxScale;
    bool scaleValid;
    bool precScaleFixed;
    const char* createParams; // "", "LENGTH", "PRECISION,SCALE" ...
    bool isAlias; // another spelling of a type listed before it
};

// One row of a generic-to-DBMS map (a sheaf).
struct SYVDBToDBMSDataType
{
    int64_t dataType; // the generic data-type id the row translates
    uint64_t maxSize; // largest length or precision the row serves
    int64_t leadingPrecision;
    int64_t minScale;
    int64_t maxScale;
    const char* typeName; // the DBMS type name, "()" where parameters go
};
