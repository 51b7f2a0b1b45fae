#include "registry/YVDBObjectKinds.h"

#include <atomic>
#include <cctype>
#include <cstring>
#include <iterator>

namespace {

struct NameToCode
{
    const char* name;
    int64_t code;
};

// Compared in this order; the first equal name decides.
constexpr NameToCode kNameToCode[] = {
    {"Column", 17},
    {"Table", 0},
    {"View", 2},
    {"StoredProcedure", 6},
    {"Trigger", 8},
    {"Function", 7},
    {"Package", 9},
    {"UserAccount", 4},
    {"Sequence", 5},
    {"Synonym", 3},
    {"Exception", 15},
    {"Event", 16},
    {"Index", 33},
    {"DropIndex", 33},
    {"Variable", 42},
    {"ReferencesConstraint", 23},
    {"Cursor", 39},
    {"schema", 36},
    {"Class", 41},
    {"Unknown", -1},
    {"TableData", 28},
    {"Alias", 40},
    {"Rule", 10},
    {"RuleBinding", 30},
    {"Script", 13},
    {"ForeignKey", 22},
    {"PrimaryKey", 21},
    {"CheckConstraint", 25},
    {"UniqueConstraint", 24},
    {"UserDefinedType", 12},
    {"Comment", 27},
    {"Macro", 14},
    {"Default", 11},
    {"DefaultBinding", 31},
    {"DataType", 32},
};

// Type names by code; null where a code has none.
constexpr const char* kTypeNames[] = {
    "Table",           "DataType",         "View",
    "Synonym",         "UserAccount",      "Sequence",
    "StoredProcedure", "Function",         "Trigger",
    "Package",         "Rule",             "Default",
    "UserDefinedType", "Script",           "Macro",
    "Exception",       "Event",            "Column",
    nullptr,           nullptr,            nullptr,
    "PrimaryKey",      "ForeignKey",       "ReferencesConstraint",
    "UniqueConstraint", "CheckConstraint", nullptr,
    "Comment",         "TableData",        nullptr,
    "RuleBinding",     "DefaultBinding",   nullptr,
    "Index",           "Physical File Key", "AdditionalObject",
    "schema",          "Label",            nullptr,
    "Cursor",          "Alias",            "Class",
    "Variable",
};
static_assert(std::size(kTypeNames) == 43, "codes 0 to 42");

// Ids of one run; atomic so that objects made on several threads still get
// distinct ids.
std::atomic<int> lastVal{0};

} // namespace

const char* const DBOTypes[18] = {
    "Table",   "DataType",  "View",    "Synonym",         "UserAccount", "Sequence",
    "StoredProcedure", "Function", "Trigger", "Package", "Rule", "Default",
    "UserDefinedType", "Script", "Macro", "Exception", "Event", nullptr,
};

Yve::U8CString YVDBIdentifierTypeToString(unsigned long code)
{
    if (code >= std::size(kTypeNames) || !kTypeNames[code]) return Yve::U8CString();
    return Yve::U8CString(kTypeNames[code]);
}

int64_t YVDBIdentifierStringToType(Yve::U8CString name)
{
    for (const NameToCode& entry : kNameToCode) {
        if (std::strcmp(name.c_str(), entry.name) == 0) return entry.code;
    }
    return YVDB_DBO_SCRIPT;
}

Yve::U8CString YVDB_DBO_TypeToString(unsigned long index)
{
    // The end marker and anything past it give the empty text.
    if (index >= std::size(DBOTypes) || !DBOTypes[index]) return Yve::U8CString();
    return Yve::U8CString(DBOTypes[index]);
}

int64_t StringToYVDB_DBO_Type(Yve::U8CString name)
{
    for (int64_t index = 0; DBOTypes[index]; ++index) {
        if (Yve::U8CString(DBOTypes[index]).CollateNoCase(name.c_str()) == 0) return index;
    }
    return -1;
}

Yve::U8CString YVDBGetLogObjectName(int code)
{
    const Yve::U8CString typeName = YVDBIdentifierTypeToString(static_cast<unsigned long>(static_cast<long>(code)));
    Yve::U8CString result;
    const char* text = typeName.c_str();
    for (size_t position = 0; text[position]; ++position) {
        const char ch = text[position];
        if (std::isupper(static_cast<unsigned char>(ch))) {
            if (position > 0) result += ' ';
            Yve::U8CString lower(ch);
            result += lower.MakeLower();
        } else {
            result += ch;
        }
    }
    return result;
}

bool IsBusinessLogicObject(int code)
{
    switch (code) {
    case YVDB_DBO_VIEW:
    case YVDB_DBO_STORED_PROCEDURE:
    case YVDB_DBO_FUNCTION:
    case YVDB_DBO_TRIGGER:
    case YVDB_DBO_PACKAGE:
    case YVDB_DBO_SCRIPT:
        return true;
    default:
        return false;
    }
}

int YVDBGetNextObjectID()
{
    return lastVal.fetch_add(1, std::memory_order_relaxed) + 1;
}

Yve::U8CString YVDBToString(int value)
{
    Yve::U8CString text;
    text.FormatImpl("%d", value);
    return text;
}

Yve::U8CString YVDBToString(Yve::U8CString const& text)
{
    return Yve::U8CString(text);
}

Yve::U8CString YVDBToString(char const* text)
{
    return Yve::U8CString(text ? text : "");
}
