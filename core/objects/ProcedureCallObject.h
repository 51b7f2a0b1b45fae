#pragma once
// A stored-procedure call a live description prepares and runs.

#include "YVEUnicodeString.h"

#include <vector>

struct PROCEDURE_CALL_OBJECT
{
    Yve::U8CString schemaName;
    Yve::U8CString procedureName;
    std::vector<Yve::U8CString> parameters;
};
