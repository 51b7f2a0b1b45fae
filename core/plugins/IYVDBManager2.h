#pragma once
// The ODBC database manager ("libYVDBOdbc.so") plug-in; nothing but its lifetime is used here.

class IYVDBManager2
{
public:
    virtual ~IYVDBManager2() = default;
};
