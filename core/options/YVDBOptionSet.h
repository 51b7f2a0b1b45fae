#pragma once
// A free-standing option set, such as the process-wide defaults.

#include "options/OptionsHost.h"

class YVDBOptionSet : public OptionsHost<IYVDBOptionSet>
{
public:
    YVDBOptionSet();
    ~YVDBOptionSet() override;
};
