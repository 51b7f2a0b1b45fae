#pragma once
// A view, stored procedure or function (I is its interface) whose dependency
// list is scripted: a code and a list, or an int thrown.

#include "objects/CPlainObjectInfo.h"
#include "objects/IYVDBFunctionInfo.h"
#include "objects/IYVDBStoredProcedureInfo.h"
#include "objects/IYVDBViewInfo.h"

#include <memory>
#include <optional>

namespace yvtest {

template <class I> class ScriptedDependentObject : public CObjectInfoT<29, I>
{
public:
    using DependencyList = IYVDBList<std::shared_ptr<IYVDBObjectInfo>>;

    int get_Dependencies(std::shared_ptr<DependencyList>& list) override
    {
        if (thrown)
            throw *thrown;
        list = dependencies;
        return code;
    }

    int code = 0;
    std::shared_ptr<DependencyList> dependencies;
    std::optional<int> thrown;
};

using ScriptedView = ScriptedDependentObject<IYVDBViewInfo>;
using ScriptedStoredProcedure = ScriptedDependentObject<IYVDBStoredProcedureInfo>;
using ScriptedFunction = ScriptedDependentObject<IYVDBFunctionInfo>;

} // namespace yvtest
