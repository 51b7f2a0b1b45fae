#pragma once
// A list that hands out scripted steps: each get_Next answers the next
// step's code with its element (or throws the step's int); after the last
// step it answers 100. Reset starts again; Add appends a step with code 0.
// H is the element handle (std::shared_ptr of the element interface).

#include "objects/IYVDBList.h"

#include <memory>
#include <optional>
#include <vector>

namespace yvtest {

template <class H> class ScriptedList : public IYVDBList<H>
{
public:
    struct Step
    {
        int code = 0;
        H element;
        std::optional<int> thrown;
    };

    ScriptedList() = default;
    explicit ScriptedList(std::vector<H> elements)
    {
        for (auto& element : elements)
            steps.push_back({0, std::move(element), std::nullopt});
    }

    int get_Count(size_t& read, size_t& cached) override
    {
        read = position;
        cached = cachedCount;
        return countCode;
    }
    int get_Length(long* length) override
    {
        if (!length)
            return -4;
        *length = static_cast<long>(steps.size());
        return 0;
    }
    int get_Next(H& element) override
    {
        ++nextCalls;
        if (position >= steps.size())
            return 100;
        const Step& step = steps[position++];
        if (step.thrown)
            throw *step.thrown;
        element = step.element;
        return step.code;
    }
    int Add(std::shared_ptr<IYVDBObject> object) override
    {
        steps.push_back({0, std::dynamic_pointer_cast<typename H::element_type>(object), std::nullopt});
        return 0;
    }
    int Clear() override
    {
        steps.clear();
        position = 0;
        return 0;
    }
    int Reset() override
    {
        position = 0;
        ++resets;
        return 0;
    }

    std::vector<Step> steps;
    size_t position = 0;
    size_t cachedCount = 0;
    int countCode = 0;
    int nextCalls = 0;
    int resets = 0;
};

} // namespace yvtest
