/*
 * Translates between source kinds and their two name forms by searching one table, so both
 * directions use the same names.
 */
#include "execution/common.h"

#include <array>

namespace YvQtApp {

namespace {
struct WzdTypeNames
{
    WzdType type;
    QString first;
    QString second;
};

const std::array<WzdTypeNames, 3>& wzdTypeNames()
{
    // A new kind needs a row here and a larger array size; without the row its name comes back
    // empty and its text reads as Application.
    static const std::array<WzdTypeNames, 3> names{{
        {WzdType::Application, QStringLiteral("Application"), QStringLiteral("Application")},
        {WzdType::Database, QStringLiteral("Database"), QStringLiteral("Database")},
        {WzdType::EmbeddedSQL, QStringLiteral("E-SQL/DB-API"), QStringLiteral("EmbeddedSQL")},
    }};
    return names;
}
} // namespace

WzdType wzdTypeFromString(const QString& text)
{
    // "E-SQL/DB-API" and "EmbeddedSQL" both match the third row, while "database" in lower case
    // matches none.
    for (const auto& names : wzdTypeNames()) {
        if (text == names.first || text == names.second)
            return names.type;
    }
    return WzdType::Application;
}

QString stringFromWzdType(WzdType type, bool second)
{
    for (const auto& names : wzdTypeNames()) {
        if (names.type == type)
            return second ? names.second : names.first;
    }
    return QString();
}

} // namespace YvQtApp
