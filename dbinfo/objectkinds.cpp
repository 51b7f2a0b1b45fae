/*
 * Holds the fixed names of the object kinds and the suffixes that mark sub-kinds, and hands a
 * kind's name out in two forms. One is the untranslated name that serves as a map key, the other
 * is its translation for display. Both functions take the same index, and both give a null string
 * when it is out of range.
 */
#include "dbinfo/objectkinds.h"

#include <QCoreApplication>

namespace YvQtApp {

namespace Hollisk {

// Takes a string literal only, since sizeof must see the array: "Views" occupies 6 bytes with its
// terminator, which gives length 5.
#define HOLLISK_KIND(text)                                                                                             \
    ObjectKindName                                                                                                     \
    {                                                                                                                  \
        text, int(sizeof(text) - 1)                                                                                    \
    }
// The position of each name must equal its DbObjectKind value, for example "Triggers" at 7.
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

// The number is a code of its own, not the position in this table: the first entry carries 4.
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

// The result changes with the installed translation, so it must not be used to look up a map.
QString dbObjectTypeTitle(int index)
{
    // The same names, in kDbObjectType's order, for the translation catalogue.
    static const char* const titles[kDbObjectTypeCount] = {
        QT_TRANSLATE_NOOP("DbObjectKind", "Tables"),    QT_TRANSLATE_NOOP("DbObjectKind", "Views"),
        QT_TRANSLATE_NOOP("DbObjectKind", "Synonyms"),  QT_TRANSLATE_NOOP("DbObjectKind", "User Accounts"),
        QT_TRANSLATE_NOOP("DbObjectKind", "Sequences"), QT_TRANSLATE_NOOP("DbObjectKind", "Stored Procedures"),
        QT_TRANSLATE_NOOP("DbObjectKind", "Functions"), QT_TRANSLATE_NOOP("DbObjectKind", "Triggers"),
        QT_TRANSLATE_NOOP("DbObjectKind", "Packages"),  QT_TRANSLATE_NOOP("DbObjectKind", "User Defined Types"),
        QT_TRANSLATE_NOOP("DbObjectKind", "Macros"),    QT_TRANSLATE_NOOP("DbObjectKind", "Exceptions"),
        QT_TRANSLATE_NOOP("DbObjectKind", "Events"),    QT_TRANSLATE_NOOP("DbObjectKind", "Java"),
    };
    if (index < 0 || index >= kDbObjectTypeCount)
        return QString();
    // The macro above only marks the texts for extraction; the lookup happens here on each call
    // and gives the English text when no translation is found.
    return QCoreApplication::translate("DbObjectKind", titles[index]);
}

} // namespace Hollisk
} // namespace YvQtApp
