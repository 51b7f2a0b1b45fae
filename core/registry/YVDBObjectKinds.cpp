#include "registry/YVDBObjectKinds.h"

#include "YVEAsciiCharacters.h"

#include <atomic>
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
    {"Column", YVDB_DBO_COLUMN},
    {"Table", YVDB_DBO_TABLE},
    {"View", YVDB_DBO_VIEW},
    {"StoredProcedure", YVDB_DBO_STORED_PROCEDURE},
    {"Trigger", YVDB_DBO_TRIGGER},
    {"Function", YVDB_DBO_FUNCTION},
    {"Package", YVDB_DBO_PACKAGE},
    {"UserAccount", YVDB_DBO_USER_ACCOUNT},
    {"Sequence", YVDB_DBO_SEQUENCE},
    {"Synonym", YVDB_DBO_SYNONYM},
    {"Exception", YVDB_DBO_EXCEPTION},
    {"Event", YVDB_DBO_EVENT},
    {"Index", YVDB_DBO_INDEX},
    {"DropIndex", YVDB_DBO_INDEX},
    {"Variable", YVDB_DBO_VARIABLE},
    {"ReferencesConstraint", YVDB_DBO_REFERENCES_CONSTRAINT},
    {"Cursor", YVDB_DBO_CURSOR},
    {"schema", YVDB_DBO_SCHEMA},
    {"Class", YVDB_DBO_CLASS},
    {"Unknown", YVDB_DBO_UNKNOWN},
    {"TableData", YVDB_DBO_TABLE_DATA},
    {"Alias", YVDB_DBO_ALIAS},
    {"Rule", YVDB_DBO_RULE},
    {"RuleBinding", YVDB_DBO_RULE_BINDING},
    {"Script", YVDB_DBO_SCRIPT},
    {"ForeignKey", YVDB_DBO_FOREIGN_KEY},
    {"PrimaryKey", YVDB_DBO_PRIMARY_KEY},
    {"CheckConstraint", YVDB_DBO_CHECK_CONSTRAINT},
    {"UniqueConstraint", YVDB_DBO_UNIQUE_CONSTRAINT},
    {"UserDefinedType", YVDB_DBO_USER_DEFINED_TYPE},
    {"Comment", YVDB_DBO_COMMENT},
    {"Macro", YVDB_DBO_MACRO},
    {"Default", YVDB_DBO_DEFAULT},
    {"DefaultBinding", YVDB_DBO_DEFAULT_BINDING},
    {"DataType", YVDB_DBO_DATATYPE_BY_NAME},
};

// Type names by code; null where a code has none.
constexpr const char* kTypeNames[] = {
    "Table",
    "DataType",
    "View",
    "Synonym",
    "UserAccount",
    "Sequence",
    "StoredProcedure",
    "Function",
    "Trigger",
    "Package",
    "Rule",
    "Default",
    "UserDefinedType",
    "Script",
    "Macro",
    "Exception",
    "Event",
    "Column",
    nullptr,
    nullptr,
    nullptr,
    "PrimaryKey",
    "ForeignKey",
    "ReferencesConstraint",
    "UniqueConstraint",
    "CheckConstraint",
    nullptr,
    "Comment",
    "TableData",
    nullptr,
    "RuleBinding",
    "DefaultBinding",
    nullptr,
    "Index",
    "Physical File Key",
    "AdditionalObject",
    "schema",
    "Label",
    nullptr,
    "Cursor",
    "Alias",
    "Class",
    "Variable",
};
static_assert(std::size(kTypeNames) == 43, "codes 0 to 42");

// Ids of one run; atomic so that objects made on several threads still get
// distinct ids.
std::atomic<int> lastVal{0};

} // namespace

const char* const DBOTypes[18] = {
    "Table",           "DataType", "View",    "Synonym",   "UserAccount", "Sequence",
    "StoredProcedure", "Function", "Trigger", "Package",   "Rule",        "Default",
    "UserDefinedType", "Script",   "Macro",   "Exception", "Event",       nullptr,
};

Yve::U8CString YVDBIdentifierTypeToString(unsigned long code)
{
    if (code >= std::size(kTypeNames) || !kTypeNames[code])
        return Yve::U8CString();
    return Yve::U8CString(kTypeNames[code]);
}

int64_t YVDBIdentifierStringToType(Yve::U8CString name)
{
    for (const NameToCode& entry : kNameToCode) {
        if (std::strcmp(name.c_str(), entry.name) == 0)
            return entry.code;
    }
    return YVDB_DBO_SCRIPT;
}

Yve::U8CString YVDB_DBO_TypeToString(unsigned long index)
{
    // The end marker and anything past it give the empty text.
    if (index >= std::size(DBOTypes) || !DBOTypes[index])
        return Yve::U8CString();
    return Yve::U8CString(DBOTypes[index]);
}

int64_t StringToYVDB_DBO_Type(Yve::U8CString name)
{
    for (int64_t index = 0; DBOTypes[index]; ++index) {
        if (Yve::U8CString(DBOTypes[index]).CollateNoCase(name.c_str()) == 0)
            return index;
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
        if (Yve::Ascii::IsUpper(ch)) {
            if (position > 0)
                result += ' ';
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
