#pragma once
// A transformer that answers Load, SetParam and Run as scripted (or throws
// an int) and records every call as text ("Load name|text", "SetParam n=v",
// "Run 0").

#include "objects/IYVDBTransformer.h"

#include <optional>
#include <string>
#include <vector>

namespace yvtest {

class ScriptedTransformer : public IYVDBTransformer
{
public:
    bool Load(const std::string& name, const std::string& text) override;
    bool SetParam(const std::string& name, const std::string& value) override;
    bool Run(int mode) override;

    bool loadAnswer = true;
    bool setParamAnswer = true;
    bool runAnswer = true;
    std::optional<int> loadThrows;
    std::optional<int> setParamThrows;
    std::optional<int> runThrows;
    std::vector<std::string> calls;
};

} // namespace yvtest
