#pragma once
// A list handed out under a wider element type: the elements of a list of T
// handles read as handles of a base B of T (a session's data-type list is
// handed out as a list of objects). The view shares the list and its cursor.

#include "objects/IYVDBList.h"

#include <memory>
#include <type_traits>

template <class B, class T> class CYVDBListView : public IYVDBList<std::shared_ptr<B>>
{
    static_assert(std::is_base_of<B, T>::value, "a view widens the element type");

public:
    explicit CYVDBListView(std::shared_ptr<IYVDBList<std::shared_ptr<T>>> list)
        : m_List(std::move(list))
    {
    }
    ~CYVDBListView() override = default;

    int get_Count(size_t& read, size_t& cached) override { return m_List->get_Count(read, cached); }
    int get_Length(long* length) override { return m_List->get_Length(length); }
    int get_Next(std::shared_ptr<B>& element) override
    {
        std::shared_ptr<T> item;
        const int rc = m_List->get_Next(item);
        element = item;
        return rc;
    }
    int Add(std::shared_ptr<IYVDBObject> object) override { return m_List->Add(std::move(object)); }
    int Clear() override { return m_List->Clear(); }
    int Reset() override { return m_List->Reset(); }

    // The list behind the view.
    const std::shared_ptr<IYVDBList<std::shared_ptr<T>>>& List() const { return m_List; }

private:
    std::shared_ptr<IYVDBList<std::shared_ptr<T>>> m_List;
};
