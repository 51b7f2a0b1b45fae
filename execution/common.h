#pragma once
// Value types shared by the source reader, the object trees, the project-file
// writer and the engine runner.

#include <QMap>
#include <QMultiMap>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace YvQtApp {

// Source kind of a conversion.
enum class WzdType : int32_t { Application = 0, Database = 1, EmbeddedSQL = 2 };

// "Application", "Database", "E-SQL/DB-API" or "EmbeddedSQL" (exact match);
// anything else is Application.
WzdType wzdTypeFromString(const QString& text);
// First name form, or the second when `second` is set; empty for an unknown value.
QString stringFromWzdType(WzdType type, bool second);

namespace Hollisk {

// Header of the examined source database, written verbatim into the project file.
struct DbInfoHeader
{
    QString DatabaseName;
    QString DbmsType;
    QString DbmsName;
    QString DbmsVersion;
    QString MajorDbmsVersion;
    QString MinorDbmsVersion;
    QString DataDriverName;
    QString DataDriverVersion;
    QString ODBCVersion;
    QString active;
};

// Object-kind name -> (error text of its catalogue read, schema -> object name).
using SchemaToObjectMap = QMultiMap<QString, QString>;
using DbObjectTypeNameToObjectsMap = QMap<QString, std::pair<QString, SchemaToObjectMap>>;

struct ObjectKindName
{
    const char* text;
    int length;
};

// The 14 object kinds in their fixed order; the names are the objects map's keys.
constexpr int kDbObjectTypeCount = 14;
extern const std::array<ObjectKindName, kDbObjectTypeCount> kDbObjectType;

// Name suffixes (a backslash and a word) that mark an object's sub-kind.
struct ObjectTypeSuffix
{
    const char* suffix;
    uint8_t object_type;
};
constexpr int kObjectTypeSuffixCount = 7;
extern const std::array<ObjectTypeSuffix, kObjectTypeSuffixCount> ObjectTypes;

// Convenience: the kind name at `index` as a QString.
QString dbObjectTypeName(int index);

} // namespace Hollisk
} // namespace YvQtApp
