#pragma once
// A cursor over a collection of the object model. Readers call Reset, then
// get_Next until it answers 100; a negative code is an error, 400 (data-type
// lists) a skipped row with nothing handed out. H is the element handle,
// std::shared_ptr of the element interface.

#include "objects/IYVDBObject.h"

#include <cstddef>
#include <memory>

template <class H> class IYVDBList : public std::enable_shared_from_this<IYVDBList<H>>
{
public:
    using Handle = H;

    virtual ~IYVDBList() = default;
    // How many elements were read, and how many of them came from a cache.
    virtual int get_Count(size_t& read, size_t& cached) = 0;
    virtual int get_Length(long* length) = 0;
    virtual int get_Next(H& element) = 0;
    virtual int Add(std::shared_ptr<IYVDBObject> object) = 0;
    virtual int Clear() = 0;
    virtual int Reset() = 0;

protected:
    IYVDBList() = default;
    IYVDBList(const IYVDBList&) = delete;
    IYVDBList& operator=(const IYVDBList&) = delete;
};
