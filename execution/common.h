#pragma once
// The source kind of a conversion and its names, shared by the engine runner
// and the window.

#include <QString>

#include <cstdint>

namespace YvQtApp {

// Source kind of a conversion.
enum class WzdType : int32_t
{
    Application = 0,
    Database = 1,
    EmbeddedSQL = 2
};

// "Application", "Database", "E-SQL/DB-API" or "EmbeddedSQL" (exact match);
// anything else is Application.
WzdType wzdTypeFromString(const QString& text);
// First name form, or the second when `second` is set; empty for an unknown value.
QString stringFromWzdType(WzdType type, bool second);

} // namespace YvQtApp
