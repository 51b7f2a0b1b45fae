#include "core/ScriptedTransformer.h"

namespace yvtest {

bool ScriptedTransformer::Load(const std::string& name, const std::string& text)
{
    calls.push_back("Load " + name + "|" + text);
    if (loadThrows)
        throw *loadThrows;
    return loadAnswer;
}

bool ScriptedTransformer::SetParam(const std::string& name, const std::string& value)
{
    calls.push_back("SetParam " + name + "=" + value);
    if (setParamThrows)
        throw *setParamThrows;
    return setParamAnswer;
}

bool ScriptedTransformer::Run(int mode)
{
    calls.push_back("Run " + std::to_string(mode));
    if (runThrows)
        throw *runThrows;
    return runAnswer;
}

} // namespace yvtest
