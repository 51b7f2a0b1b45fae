#pragma once
// Event types the engine may send for which the wizard has no event: each is
// a type name only (no event, creator or handler goes with it), so the
// dispatch drops such events because no creator is registered for them.

#include <string>

struct RawStringEvent
{
    static const std::string kType;
};

struct ReadingDBStructStatusEvent
{
    static const std::string kType;
};

struct ExportEvent_ObjectsToWizzard
{
    static const std::string kType;
};

struct ImportEvent_ObjectsToWizzard
{
    static const std::string kType;
};
