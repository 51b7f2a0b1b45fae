#pragma once
// The narrowest view of a database description: its DBMS identity, two names
// and the live session behind it, if any. Always held by std::shared_ptr.
// It sits beside the registry because the registry's questions take a
// description through this interface alone.

#include "options/IYVDBOptionSet.h"
#include "registry/DBVersionInfo.h"

#include <cstddef>
#include <exception>
#include <memory>

class IYVDBDatabaseSession;

class IYVDBDatabaseInfo : public IYVDBOptionSet, public std::enable_shared_from_this<IYVDBDatabaseInfo>
{
public:
    ~IYVDBDatabaseInfo() override = default;

    // Fills *version with the description's identity; 0 on success.
    virtual int get_DbmsVersion(DB_VERSION_INFO* version) = 0;
    // The identity held by the description, where it keeps one.
    virtual const DB_VERSION_INFO* get_DbmsVersion() { return nullptr; }
    virtual void GetDbmsName(char* buf, size_t size, size_t* length) = 0;
    virtual void GetDatabaseName(char* buf, size_t size, size_t* length) = 0;
    virtual std::shared_ptr<IYVDBDatabaseSession> get_DatabaseSession() { return {}; }

    // The description's own handle as a T; empty when it is no T or when no
    // shared_ptr owns it.
    template <class T> std::shared_ptr<T> cast()
    {
        try {
            return std::dynamic_pointer_cast<T>(shared_from_this());
        } catch (const std::exception&) {
            return {};
        }
    }
};
