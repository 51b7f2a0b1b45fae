#pragma once
// The general list of described objects: elements in the order they were
// added, each object at most once (by identity, not by name). The cursor
// lives in the list, so readers of one list share it.

#include "objects/CYVDBListT.h"
#include "objects/IYVDBObjectInfo.h"

#include <list>
#include <memory>
#include <set>

template <class H> class CYVDBUnknownListT : public CYVDBListT<IYVDBList<H>>
{
public:
    using Element = typename H::element_type;

    CYVDBUnknownListT()
        : m_cursor(m_elements.end())
    {
    }
    ~CYVDBUnknownListT() override = default;

    int get_Count(size_t& read, size_t& cached) override
    {
        read = m_elements.size();
        cached = 0;
        return 0;
    }

    int get_Length(long* length) override
    {
        if (!length)
            return -4;
        *length = static_cast<long>(m_elements.size());
        return 0;
    }

    // 100 at the end; elements added while the cursor stands on an element
    // are reached, but once at the end the cursor stays there until a reset.
    int get_Next(H& element) override
    {
        if (this->m_position == 0)
            m_cursor = m_elements.begin();
        if (m_cursor == m_elements.end())
            return 100;
        element = *m_cursor;
        ++m_cursor;
        ++this->m_position;
        return 0;
    }

    // An object already present, an empty handle and an object that is not
    // an element of this list's kind change nothing; always 0.
    int Add(std::shared_ptr<IYVDBObject> object) override
    {
        if (!object || m_members.count(object.get()))
            return 0;
        H element = std::dynamic_pointer_cast<Element>(object);
        if (!element)
            return 0;
        m_members.insert(object.get());
        m_elements.push_back(std::move(element));
        return 0;
    }

    // Empties the list; the position stays, so only a reset reads it anew.
    int Clear() override
    {
        m_elements.clear();
        m_members.clear();
        m_cursor = m_elements.end();
        return 0;
    }

    int Reset() override
    {
        this->m_position = 0;
        m_cursor = m_elements.begin();
        return 0;
    }

private:
    std::list<H> m_elements;
    typename std::list<H>::iterator m_cursor;
    // Present objects by address; the elements keep them alive.
    std::set<const IYVDBObject*> m_members;
};

// The list of described objects, and the same list handed out as a list of
// object descriptions (the description's object cache).
using CYVDBUnknownList = CYVDBUnknownListT<std::shared_ptr<IYVDBObject>>;
using CYVDBObjectInfoList = CYVDBUnknownListT<std::shared_ptr<IYVDBObjectInfo>>;
