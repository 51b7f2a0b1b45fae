#pragma once
// A database API whose state is scripted; it keeps the identity it is given.

#include "objects/CDatabaseApi.h"

namespace yvtest {

class ScriptedDatabaseApi : public CDatabaseApi
{
public:
    int GetApiState() override { return state; }

    int state = 0;
};

} // namespace yvtest
