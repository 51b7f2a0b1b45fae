#pragma once
// The defaults of a list: it counts what it handed out since the last reset,
// and knows neither its length nor how to clear itself.

#include "objects/IYVDBList.h"

#include <cstdint>

template <class I> class CYVDBListT : public I
{
public:
    ~CYVDBListT() override = default;

    // The cached count is left as it was.
    int get_Count(size_t& read, size_t& /*cached*/) override
    {
        read = static_cast<size_t>(m_position);
        return 0;
    }
    int get_Length(long* /*length*/) override { return -3; }
    int Clear() override { return -3; }
    int Reset() override
    {
        m_position = 0;
        return 0;
    }

protected:
    uint64_t m_position = 0;
};
