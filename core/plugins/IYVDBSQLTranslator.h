#pragma once
// The SQL translator ("libYVDBSQLTranslator.so") plug-in; nothing but its lifetime is used here.

class IYVDBSQLTranslator
{
public:
    virtual ~IYVDBSQLTranslator() = default;
};
