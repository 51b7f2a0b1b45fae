#pragma once
// The fourteen object kinds the source reader collects, their names (the keys
// of the objects maps) and the maps themselves; the object trees, the
// project-file writer and the engine runner read them.

#include <QMap>
#include <QMultiMap>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace YvQtApp {
namespace Hollisk {

// Object-kind name -> (error text of its catalogue read, schema -> object name).
using SchemaToObjectMap = QMultiMap<QString, QString>;
using DbObjectTypeNameToObjectsMap = QMap<QString, std::pair<QString, SchemaToObjectMap>>;

// The kinds in their fixed order; the value is the index into kDbObjectType.
enum DbObjectKind : int
{
    KindTables = 0,
    KindViews = 1,
    KindSynonyms = 2,
    KindUserAccounts = 3,
    KindSequences = 4,
    KindStoredProcedures = 5,
    KindFunctions = 6,
    KindTriggers = 7,
    KindPackages = 8,
    KindUserDefinedTypes = 9,
    KindMacros = 10,
    KindExceptions = 11,
    KindEvents = 12,
    KindJava = 13,
};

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
// The kind name at `index` in the person's language, for messages; the maps
// keep the names of kDbObjectType.
QString dbObjectTypeTitle(int index);

} // namespace Hollisk
} // namespace YvQtApp
