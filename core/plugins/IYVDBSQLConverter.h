#pragma once
// The SQL converter as its error operations use it: only its last error.

#include <memory>

class IYVDBSQLError;

class IYVDBSQLConverter
{
public:
    virtual ~IYVDBSQLConverter() = default;
    // The record is set whenever the error operations are called.
    virtual int get_LastError(std::shared_ptr<IYVDBSQLError>& error) = 0;
};
