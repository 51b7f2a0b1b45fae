#pragma once
// The root of every described object. Objects are always owned by
// std::shared_ptr; cast<T> hands out the object's own handle as another
// interface of it.

#include <exception>
#include <memory>

class IYVDBObject : public std::enable_shared_from_this<IYVDBObject>
{
public:
    virtual ~IYVDBObject() = default;

    // The object's own handle as T; empty when the object is not a T or when
    // no std::shared_ptr owns it.
    template <class T> std::shared_ptr<T> cast()
    {
        try {
            return std::dynamic_pointer_cast<T>(shared_from_this());
        } catch (const std::exception&) {
            return std::shared_ptr<T>();
        }
    }

protected:
    IYVDBObject() = default;
    IYVDBObject(const IYVDBObject&) = delete;
    IYVDBObject& operator=(const IYVDBObject&) = delete;
};
