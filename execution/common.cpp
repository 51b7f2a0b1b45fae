#include "execution/common.h"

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

namespace Hollisk {

#define HOLLISK_KIND(text) ObjectKindName{text, int(sizeof(text) - 1)}
const std::array<ObjectKindName, kDbObjectTypeCount> kDbObjectType{{
    HOLLISK_KIND("Tables"),
    HOLLISK_KIND("Views"),
    HOLLISK_KIND("Synonyms"),
    HOLLISK_KIND("User Accounts"),
    HOLLISK_KIND("Sequences"),
    HOLLISK_KIND("Stored Procedures"),
    HOLLISK_KIND("Functions"),
    HOLLISK_KIND("Triggers"),
    HOLLISK_KIND("Packages"),
    HOLLISK_KIND("User Defined Types"),
    HOLLISK_KIND("Macros"),
    HOLLISK_KIND("Exceptions"),
    HOLLISK_KIND("Events"),
    HOLLISK_KIND("Java"),
}};
#undef HOLLISK_KIND

const std::array<ObjectTypeSuffix, kObjectTypeSuffixCount> ObjectTypes{{
    {"\\v-temporal", 4},
    {"\\t-temporal", 5},
    {"\\bitemporal", 6},
    {"\\Logical File", 1},
    {"\\Physical File", 2},
    {"\\Table", 7},
    {"\\View", 8},
}};

QString dbObjectTypeName(int index)
{
    if (index < 0 || index >= kDbObjectTypeCount)
        return QString();
    const auto& kind = kDbObjectType[size_t(index)];
    return QString::fromLatin1(kind.text, kind.length);
}

} // namespace Hollisk
} // namespace YvQtApp
