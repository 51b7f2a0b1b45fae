/*
 * Answers metadata questions about a source database: its system schemas, tables, columns and
 * column types. A table lookup normalises the names, makes the source load matching tables into
 * its cache, then takes the object from that cache; column lookups walk the table's listing.
 * GetTableColumnType builds on these to describe a column type as an XML fragment, and
 * SetUDTColumnType corrects a type's length and scale from a query. The methods share the source,
 * target and session pointers, so the source has to be set before a lookup can find anything.
 * Failed lookups come back as null, empty or zero results.
 */
#include "DatabaseInfoHelper.h"

#include "datatypes/GenericDataTypeCatalogue.h"
#include "objects/IYVDBColumnInfo.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "objects/IYVDBDatabaseSession.h"
#include "objects/IYVDBList.h"
#include "objects/IYVDBTableInfo.h"
#include "registry/IdentifierNormalisation.h"
#include "registry/XmlTextFileHelpers.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// These four values are compared with the subtype of a DB2 version record. An unknown subtype
// selects the short list, which is not the same as a subtype outside this set.
constexpr int64_t kDb2Unknown = -1;
constexpr int64_t kDb2Luw = 0;
constexpr int64_t kDb2ZOs = 1;
constexpr int64_t kDb2ISeries = 2;

const std::array<const char*, 1> kOracleMinimal{{"SYS"}};

// Ascending byte order.
const std::array<const char*, 57> kOracleFull{{
    "ANONYMOUS",
    "APEX_PUBLIC_USER",
    "APPQOSSYS",
    "AUDSYS",
    "AURORA$JIS$UTILITY$",
    "AURORA$ORB$UNAUTHENTICATED",
    "BI",
    "CTXSYS",
    "DBSFWUSER",
    "DBSNMP",
    "DIP",
    "DMSYS",
    "DVF",
    "DVSYS",
    "EXFSYS",
    "FLOWS_FILES",
    "GGSYS",
    "GSMADMIN_INTERNAL",
    "GSMCATUSER",
    "GSMUSER",
    "LBACSYS",
    "MDDATA",
    "MDSYS",
    "MGMT_VIEW",
    "MTSSYS",
    "OASPUBLIC",
    "ODM",
    "ODM_MTR",
    "OLAPSYS",
    "ORACLE_OCM",
    "ORDDATA",
    "ORDPLUGINS",
    "ORDSYS",
    "OSE$HTTP$ADMIN",
    "OUTLN",
    "OWBSYS",
    "OWBSYS_AUDIT",
    "REMOTE_SCHEDULER_AGENT",
    "SI_INFORMTN_SCHEMA",
    "SPATIAL_CSW_ADMIN_USR",
    "SPATIAL_WFS_ADMIN_USR",
    "SYS",
    "SYS$UMF",
    "SYSBACKUP",
    "SYSDG",
    "SYSKM",
    "SYSMAN",
    "SYSRAC",
    "SYSTEM",
    "TRACESRV",
    "WEBSYS",
    "WKSYS",
    "WK_PROXY",
    "WK_TEST",
    "WMSYS",
    "XDB",
    "XS$NULL",
}};

// Not sorted: this order is the one callers have always written.
const std::array<const char*, 3> kDb2Short{{"SYSIBM", "SYSCAT", "SYSSTAT"}};

// Ascending byte order, like the two lists after it.
const std::array<const char*, 10> kDb2LuwList{{
    "SYSCAT",
    "SYSFUN",
    "SYSIBM",
    "SYSIBMADM",
    "SYSIBMINTERNAL",
    "SYSIBMTS",
    "SYSPROC",
    "SYSPUBLIC",
    "SYSSTAT",
    "SYSTOOLS",
}};

// Differs from the kDb2LuwList names by leaving out SYSIBMINTERNAL and SYSIBMTS and adding SYSADM.
const std::array<const char*, 9> kDb2ZOsList{{
    "SYSADM",
    "SYSCAT",
    "SYSFUN",
    "SYSIBM",
    "SYSIBMADM",
    "SYSPROC",
    "SYSPUBLIC",
    "SYSSTAT",
    "SYSTOOLS",
}};

// The names shared by the two lists above, plus QSYS, QSYS2 and SYSTEM.
const std::array<const char*, 11> kDb2ISeriesList{{
    "QSYS",
    "QSYS2",
    "SYSCAT",
    "SYSFUN",
    "SYSIBM",
    "SYSIBMADM",
    "SYSPROC",
    "SYSPUBLIC",
    "SYSSTAT",
    "SYSTEM",
    "SYSTOOLS",
}};

template <size_t N> CDatabaseInfoHelper::SchemaList toList(const std::array<const char*, N>& names)
{
    // Each entry is converted from a C string, so the arrays must hold no null pointer. A declared
    // size larger than the number of names would leave one at the end.
    return CDatabaseInfoHelper::SchemaList(names.begin(), names.end());
}

} // namespace

CDatabaseInfoHelper::SchemaList CDatabaseInfoHelper::GetDefaultSystemSchemas(DB_VERSION_INFO version, bool minimal)
{
    // Subtype and version play no part for Oracle; only the minimal flag chooses between SYS alone
    // and the full list.
    if (version.dbType == YVDB_DB_ORA)
        return minimal ? toList(kOracleMinimal) : toList(kOracleFull);
    // An empty list here means that no names are kept for this DBMS, not that it has no system
    // schemas.
    if (version.dbType != YVDB_DB_DB2)
        return {};
    // Tested before the switch, so minimal wins over any subtype. A subtype of 7 gives the three
    // short names with minimal set and an empty list without it.
    if (version.subType == kDb2Unknown || minimal)
        return toList(kDb2Short);
    switch (version.subType) {
    case kDb2Luw:
        return toList(kDb2LuwList);
    case kDb2ZOs:
        return toList(kDb2ZOsList);
    case kDb2ISeries:
        return toList(kDb2ISeriesList);
    default:
        return {};
    }
}

namespace DatabaseInfoHelper {

CDatabaseInfoHelper::SchemaList GetDefaultSystemSchemas(uint64_t kind, uint64_t subtype, uint64_t major, bool minimal)
{
    // The casts turn the largest unsigned value into -1, so a caller that passes -1 through the
    // unsigned parameters still reaches the unknown-subtype branch. The second half of the record
    // is filled in as no database.
    const DB_VERSION_INFO version{static_cast<int64_t>(kind),
                                  static_cast<int64_t>(subtype),
                                  static_cast<int64_t>(major),
                                  -1,
                                  -1,
                                  -1,
                                  kYVDBNoDatabaseType,
                                  -1,
                                  -1,
                                  -1,
                                  -1,
                                  -1};
    return CDatabaseInfoHelper::GetDefaultSystemSchemas(version, minimal);
}

} // namespace DatabaseInfoHelper

namespace {

constexpr long kTableKind = YVDB_DBO_TABLE;
constexpr long kColumnKind = YVDB_DBO_COLUMN;

// The list walks below share one protocol for get_Next: 0 delivers an element, this value ends the
// list, a negative value is an error, and other positive values deliver nothing.
constexpr int kEndOfList = 100;
// Positive, so a plain "rc < 0" test lets it through; code that has to tell a missing value from a
// real one compares with it by name.
constexpr int kNotAvailable = 300;

// How much detail the description reads with a table: a first pass, then more.
constexpr unsigned long kTableReadFlags = 8;
// Contains the 8 of the first pass plus 16, so the second read asks for the first one's detail
// again and for more.
constexpr unsigned long kTableReadMoreFlags = 24;

// The session's query of a data type's user-defined attributes.
constexpr int kUserTypeQuery = 6;

// The pattern that matches every name in a listing.
constexpr const char* kAllNames = "%";

using ObjectList = IYVDBList<std::shared_ptr<IYVDBObject>>;

// Teradata's interval types, whose column size may be the leading precision.
const std::array<const char*, 13> kTeradataIntervals{{
    "INTERVAL DAY",
    "INTERVAL YEAR",
    "INTERVAL MONTH",
    "INTERVAL HOUR",
    "INTERVAL SECOND",
    "INTERVAL MINUTE",
    "INTERVAL HOUR TO MINUTE",
    "INTERVAL HOUR TO SECOND",
    "INTERVAL MINUTE TO SECOND",
    "INTERVAL DAY TO SECOND",
    "INTERVAL YEAR TO MONTH",
    "INTERVAL DAY TO MINUTE",
    "INTERVAL DAY TO HOUR",
}};

bool EqualNoCase(const Yve::U8CString& text, const char* other)
{
    return text.CollateNoCase(other) == 0;
}

// A text read by the two-step protocol: its length first, then the text into
// a buffer one byte longer. Empty when the object has none.
template <class Object> Yve::U8CString ReadText(Object& object, int (Object::*getter)(char*, size_t, size_t*))
{
    // The null buffer makes this call report only the length. Any non-zero code, positive ones
    // included, counts as having no text.
    size_t length = 0;
    if ((object.*getter)(nullptr, 0, &length) != 0)
        return Yve::U8CString();
    std::vector<char> buffer(length + 1, '\0');
    if ((object.*getter)(buffer.data(), buffer.size(), &length) != 0)
        return Yve::U8CString();
    // The last byte is set to NUL whatever the getter wrote, so building the string cannot run
    // past the buffer.
    buffer.back() = '\0';
    return Yve::U8CString(buffer.data());
}

Yve::U8CString Trimmed(const char* text)
{
    // A null pointer becomes an empty text, so callers can pass their arguments on without
    // checking them.
    Yve::U8CString copy(text ? text : "");
    copy.Trim();
    return copy;
}

// The table's column listing for a pattern, from its start; empty on failure.
std::shared_ptr<ObjectList> ListColumns(IYVDBTableInfo& table, const char* pattern)
{
    std::shared_ptr<ObjectList> columns;
    if (table.get_TableObjects(kColumnKind, columns, pattern) < 0 || !columns)
        return nullptr;
    // get_Next moves a cursor held by the list itself, so it is put back to the start before the
    // list is handed out.
    columns->Reset();
    return columns;
}

bool IsWordByte(char c)
{
    // Plain ranges are used instead of isalnum, so the result does not depend on the locale, and
    // bytes above 127 are never word bytes even where char is signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A run of word bytes at `at` followed by the literal `next`: the run, and
// `at` moved past both; nullopt-like false when `next` does not follow.
bool ReadWordThen(const std::string& text, size_t& at, const char* next, std::string& word)
{
    // With at = 0, next = "\" col_width=\"" and a text that begins VARCHAR" col_width="20", the
    // run ends at 7, the literal takes 13 bytes, word becomes VARCHAR and at becomes 20, the first
    // digit of the width. An empty run is accepted as well.
    size_t end = at;
    while (end < text.size() && IsWordByte(text[end]))
        ++end;
    const std::string literal(next);
    // end is at most text.size(), a position compare accepts without throwing; a text too short
    // for the literal just compares unequal. On failure neither word nor at has been changed.
    if (text.compare(end, literal.size(), literal) != 0)
        return false;
    word = text.substr(at, end - at);
    at = end + literal.size();
    return true;
}

// The three values as text. An empty string means the attribute was present without a value, which
// SetUDTColumnType treats differently from "0".
struct UserTypeAttributes
{
    std::string type, width, scale;
};

// The first place where the text reads
//   col_type="W" col_width="W" col_scale="W"
// with W a run of word bytes ([A-Za-z0-9_]*). A direct scan rather than a
// regular expression: the result text comes from the database, and a
// backtracking matcher recurses once per byte of a long word run.
bool FindUserTypeAttributes(const std::string& text, UserTypeAttributes& found)
{
    static const std::string opening = "col_type=\"";
    // A failed attempt does not end the search. If the first col_type value is A-B, the run stops
    // at the hyphen, the literal does not follow, and the scan goes on with the next col_type.
    for (size_t start = text.find(opening); start != std::string::npos; start = text.find(opening, start + 1)) {
        size_t at = start + opening.size();
        UserTypeAttributes attributes;
        if (ReadWordThen(text, at, "\" col_width=\"", attributes.type) &&
            ReadWordThen(text, at, "\" col_scale=\"", attributes.width) &&
            ReadWordThen(text, at, "\"", attributes.scale)) {
            // Written only after all three attributes matched, so the caller's object is unchanged
            // when the function returns false.
            found = attributes;
            return true;
        }
    }
    return false;
}

// The leading decimal digits as a number (0 without any), held within the
// 32-bit range instead of wrapping.
long LeadingDecimal(const std::string& text)
{
    constexpr long kMax = std::numeric_limits<int32_t>::max();
    long value = 0;
    // Stops at the first byte that is not a digit: "18_2" gives 18, while "_18" and an empty text
    // give 0.
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > kMax)
            return kMax;
    }
    return value;
}

} // namespace

// Either pointer may be null. Without a source the lookups find nothing; without a target only the
// adjustments for particular database pairs in GetTableColumnType are left out.
CDatabaseInfoHelper::CDatabaseInfoHelper(std::shared_ptr<IYVDBDatabaseInfo2> source,
                                         std::shared_ptr<IYVDBDatabaseInfo2> target)
    : m_source(std::move(source))
    , m_target(std::move(target))
{
}

int CDatabaseInfoHelper::set_SourceDatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> source)
{
    // The pointer is stored even when it is null, so passing null clears the source and the -1
    // only reports that none is set now.
    m_source = std::move(source);
    return m_source ? 0 : -1;
}

int CDatabaseInfoHelper::set_TargetDatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> target)
{
    // Null clears the target in the same way as for the source.
    m_target = std::move(target);
    return m_target ? 0 : -1;
}

void CDatabaseInfoHelper::set_DatabaseSession(std::shared_ptr<IYVDBDatabaseSession> session)
{
    // Only SetUDTColumnType uses this session; DefineMoreOfDataType asks the source for its own.
    m_session = std::move(session);
}

long CDatabaseInfoHelper::GetIdentifierSearchMode()
{
    long quotedCase = 0;
    if (!m_source)
        return quotedCase;
    try {
        // The return code is not looked at. The value starts at 0, which is also the answer
        // without a source or after an exception.
        m_source->get_QuotedIdentifierCase(&quotedCase);
    } catch (...) {
        return 0;
    }
    return quotedCase;
}

Yve::U8CString CDatabaseInfoHelper::NormalizeIdentifier(const char* name)
{
    // The leading :: is needed, because inside the class the plain name finds this one-argument
    // member and hides the global function. The empty pointer takes the place of a second
    // database, so only the source is passed on.
    return ::NormalizeIdentifier(name, m_source, std::shared_ptr<IYVDBDatabaseInfo2>());
}

Yve::U8CString CDatabaseInfoHelper::GetNormalizeIdentifier(const char* name)
{
    return NormalizeIdentifier(name);
}

Yve::U8CString CDatabaseInfoHelper::GetType(std::shared_ptr<IYVDBDataTypeInfo> dataType)
{
    if (!dataType)
        return Yve::U8CString();
    try {
        // Object is named explicitly because get_TypeName belongs to the base interface; deduction
        // would get two different types from the two arguments and fail to compile.
        return ReadText<IYVDBObjectInfo>(*dataType, &IYVDBObjectInfo::get_TypeName);
    } catch (...) {
        return Yve::U8CString();
    }
}

std::shared_ptr<IYVDBObjectInfo> CDatabaseInfoHelper::GetCachedObject(long kind, const char* schema, const char* name)
{
    return GetCachedObject(kind, "", schema, name);
}

std::shared_ptr<IYVDBObjectInfo> CDatabaseInfoHelper::GetCachedObject(long kind, const char* database,
                                                                      const char* schema, const char* name)
{
    if (!m_source)
        return nullptr;
    try {
        std::shared_ptr<YVDBObjectInfoList> objects;
        // Looks in the cache only and never loads anything, so a table must have been read by
        // ReadTables or otherwise be cached already.
        if (m_source->GetObjectsFromCache(kind, database, schema, name, objects, 0) < 0 || !objects)
            return nullptr;
        objects->Reset();
        std::shared_ptr<IYVDBObjectInfo> first;
        // Any code other than 0 gives null, including the end of an empty list. When several
        // objects match, the first one is returned.
        if (objects->get_Next(first) != 0)
            return nullptr;
        return first;
    } catch (...) {
        return nullptr;
    }
}

bool CDatabaseInfoHelper::ReadTables(const char* database, const char* schema, const char* name, unsigned long flags)
{
    std::shared_ptr<YVDBObjectInfoList> tables;
    // Uses m_source without a check; ReadTable tests it before calling here.
    const int rc = m_source->get_Objects(static_cast<int>(kTableKind), database, schema, name, tables, flags, "");
    if (rc < 0 || rc == kNotAvailable)
        return false;
    // No list still counts as a successful read. ReadTable then decides by what it finds in the
    // cache.
    if (!tables)
        return true;
    // The elements are not needed: walking the list is what fills the cache.
    tables->Reset();
    std::shared_ptr<IYVDBObjectInfo> table;
    // A negative step fails the whole read, while positive codes other than the end marker let the
    // walk go on.
    for (int step = tables->get_Next(table); step != kEndOfList; step = tables->get_Next(table))
        if (step < 0)
            return false;
    return true;
}

std::shared_ptr<IYVDBTableInfo> CDatabaseInfoHelper::ReadTable(const char* database, const char* schema,
                                                               const char* name, bool singleRead)
{
    // The names are expected in normalised form. A null or empty table name is refused here,
    // before anything is asked of the source.
    if (!m_source || !name || !*name)
        return nullptr;
    if (!ReadTables(database, schema, name, kTableReadFlags))
        return nullptr;
    // With singleRead false the same tables are read again with the larger flag set, and a failure
    // of this second pass also gives null. The object is fetched from the cache only after both
    // passes.
    if (!singleRead && !ReadTables(database, schema, name, kTableReadMoreFlags))
        return nullptr;
    const auto cached = GetCachedObject(kTableKind, database, schema, name);
    return cached ? cached->cast<IYVDBTableInfo>() : nullptr;
}

std::shared_ptr<IYVDBTableInfo> CDatabaseInfoHelper::GetTable(const char* schema, const char* name, bool singleRead)
{
    try {
        // The normalised strings are kept in locals because ReadTable gets raw pointers into them,
        // which must stay valid during the whole call.
        const Yve::U8CString normalSchema = NormalizeIdentifier(schema);
        const Yve::U8CString normalName = NormalizeIdentifier(name);
        return ReadTable("", normalSchema.c_str(), normalName.c_str(), singleRead);
    } catch (...) {
        return nullptr;
    }
}

std::shared_ptr<IYVDBTableInfo> CDatabaseInfoHelper::GetTable(const char* database, const char* schema,
                                                              const char* name, bool singleRead, bool alreadyNormalised)
{
    try {
        // Names already normalised are passed through untouched. A null database or schema becomes
        // an empty string, while a null table name is left for ReadTable to refuse.
        if (alreadyNormalised)
            return ReadTable(database ? database : "", schema ? schema : "", name, singleRead);
        const Yve::U8CString normalDatabase = NormalizeIdentifier(database);
        const Yve::U8CString normalSchema = NormalizeIdentifier(schema);
        const Yve::U8CString normalName = NormalizeIdentifier(name);
        return ReadTable(normalDatabase.c_str(), normalSchema.c_str(), normalName.c_str(), singleRead);
    } catch (...) {
        return nullptr;
    }
}

long CDatabaseInfoHelper::GetColumnsNumber(std::shared_ptr<IYVDBTableInfo> table)
{
    if (!table)
        return 0;
    try {
        const auto columns = ListColumns(*table, kAllNames);
        if (!columns)
            return 0;
        long count = 0;
        std::shared_ptr<IYVDBObject> column;
        for (int step = columns->get_Next(column); step != kEndOfList; step = columns->get_Next(column)) {
            // An error in the middle of the walk discards the count, so a partial number is never
            // returned; 0 can therefore mean no columns or a failed listing.
            if (step < 0)
                return 0;
            if (step == 0)
                ++count;
        }
        return count;
    } catch (...) {
        return 0;
    }
}

long CDatabaseInfoHelper::GetColumnsNumber(const char* schema, const char* table)
{
    // The overload taking a table object accepts the null of a failed lookup and returns 0 for it.
    return GetColumnsNumber(GetTable(schema, table, true));
}

Yve::U8CString CDatabaseInfoHelper::GetColumnName(std::shared_ptr<IYVDBTableInfo> table, long index)
{
    if (!table)
        return Yve::U8CString();
    try {
        const auto columns = ListColumns(*table, kAllNames);
        if (!columns)
            return Yve::U8CString();
        std::shared_ptr<IYVDBObject> element;
        // The index counts from 0 and a negative one is treated as 0. Index 2 takes three get_Next
        // calls, and the element left by the last one is used. An index past the end meets the end
        // marker and gives an empty name.
        for (long position = 0; position <= std::max(index, 0L); ++position)
            if (columns->get_Next(element) != 0)
                return Yve::U8CString();
        const auto column = element ? element->cast<IYVDBColumnInfo>() : nullptr;
        if (!column)
            return Yve::U8CString();
        return ReadText<IYVDBColumnInfo>(*column, &IYVDBColumnInfo::get_ColumnName);
    } catch (...) {
        return Yve::U8CString();
    }
}

Yve::U8CString CDatabaseInfoHelper::GetColumnName(const char* schema, const char* table, long index)
{
    return GetColumnName(GetTable(schema, table, true), index);
}

std::shared_ptr<IYVDBColumnInfo> CDatabaseInfoHelper::GetColumn(std::shared_ptr<IYVDBTableInfo> table,
                                                                const char* column)
{
    if (!table)
        return nullptr;
    // Declared outside the try block so that a match found before an exception is still returned.
    std::shared_ptr<IYVDBColumnInfo> found;
    try {
        const Yve::U8CString wanted = NormalizeIdentifier(column);
        // The name is only a pattern to narrow the listing ("_" and "%" match
        // more); the comparison below decides.
        const auto columns = ListColumns(*table, wanted.c_str());
        if (!columns)
            return nullptr;
        std::shared_ptr<IYVDBObject> element;
        for (int step = columns->get_Next(element); step != kEndOfList; step = columns->get_Next(element)) {
            // An error ends the walk but keeps the match found so far, unlike GetColumnsNumber,
            // which drops its partial result.
            if (step < 0)
                break;
            if (step != 0 || !element)
                continue;
            // A wanted name A_B can also list AXB, which the comparison below rejects. Letter case
            // is ignored there, so of two columns named Ab and AB the later one is returned.
            const auto candidate = element->cast<IYVDBColumnInfo>();
            if (!candidate)
                continue;
            // No stop at a match: the last column of that name wins.
            if (EqualNoCase(ReadText<IYVDBColumnInfo>(*candidate, &IYVDBColumnInfo::get_ColumnName), wanted.c_str()))
                found = candidate;
        }
    } catch (...) {
    }
    return found;
}

std::shared_ptr<IYVDBColumnInfo> CDatabaseInfoHelper::GetColumn(const char* schema, const char* table,
                                                                const char* column)
{
    const auto found = GetTable(schema, table, true);
    // The table is looked up with a single read pass; a table that is not found gives null.
    return found ? GetColumn(found, column) : nullptr;
}

CDatabaseInfoHelper::ColumnVector CDatabaseInfoHelper::GetTableCachedColumnVector(std::shared_ptr<IYVDBTableInfo> table)
{
    ColumnVector columns;
    if (!table)
        return columns;
    try {
        std::shared_ptr<ObjectList> cached;
        // Takes only what the table object has cached already, without the listing that
        // ListColumns asks for. Any code but 0 gives an empty vector, so empty can mean that the
        // columns have not been cached yet.
        if (table->get_CachedTableObjects(kColumnKind, cached, kAllNames) != 0 || !cached)
            return columns;
        cached->Reset();
        std::shared_ptr<IYVDBObject> element;
        for (int step = cached->get_Next(element); step != kEndOfList; step = cached->get_Next(element)) {
            // Columns collected before an error are dropped, so the caller gets the complete
            // cached list or an empty one.
            if (step < 0)
                return ColumnVector();
            if (step != 0 || !element)
                continue;
            if (auto column = element->cast<IYVDBColumnInfo>())
                columns.push_back(std::move(column));
        }
    } catch (...) {
        return ColumnVector();
    }
    return columns;
}

int CDatabaseInfoHelper::DefineMoreOfDataType(const char* typeName, long& length, long& scale)
{
    try {
        // The session comes from the source, not from m_session; -4 is returned when there is no
        // source or it has no session.
        const auto session = m_source ? m_source->get_DatabaseSession() : nullptr;
        if (!session)
            return -4;
        std::shared_ptr<ObjectList> types;
        const int listed = session->get_DataTypes(types);
        if (listed < 0)
            return -1;
        // A missing type list is not an error: 0 is returned with length and scale unchanged. The
        // same happens when no type has the wanted name, so 0 alone does not prove that the values
        // were filled in.
        if (listed == kNotAvailable || !types)
            return 0;
        types->Reset();
        std::shared_ptr<IYVDBObject> element;
        for (int step = types->get_Next(element); step != kEndOfList; step = types->get_Next(element)) {
            if (step < 0)
                return step;
            if (step != 0)
                continue;
            const auto type = element ? element->cast<IYVDBDataTypeInfo>() : nullptr;
            // An element that is not a data type ends the search with -1 instead of being passed
            // over.
            if (!type)
                return -1;
            // The first type whose name matches, ignoring case, settles the result and ends the
            // walk.
            if (!EqualNoCase(GetType(type), typeName ? typeName : ""))
                continue;
            int rc = type->get_Length(&length);
            // A type without a length reports its precision in the length argument instead.
            if (rc == kNotAvailable)
                rc = type->get_Precision(&length);
            if (rc < 0)
                return rc;
            // The length has been written by now and keeps its new value even if reading the scale
            // fails. Positive codes are returned as 0.
            rc = type->get_MaxScale(&scale);
            return rc < 0 ? rc : 0;
        }
        return 0;
    } catch (int code) {
        // Keeps to the rule that failures are negative: a thrown -3 is returned as -3, a thrown 5
        // as 0.
        return code <= 0 ? code : 0;
    } catch (...) {
        return -1;
    }
}

std::shared_ptr<IYVDBDataTypeInfo> CDatabaseInfoHelper::FindColumnDataType(const char* schema, const char* table,
                                                                           const char* column)
{
    const auto found = GetColumn(schema, table, column);
    if (!found)
        return nullptr;
    std::shared_ptr<IYVDBDataTypeInfo> dataType;
    // This overload of get_DataType delivers the type object; the one taking a long, used in
    // GetTableColumnType, delivers the generic type number.
    if (found->get_DataType(dataType) < 0)
        return nullptr;
    return dataType;
}

Yve::U8CString CDatabaseInfoHelper::GetTableColumnType(const char* schema, const char* table, const char* column)
{
    try {
        const Yve::U8CString schemaText = Trimmed(schema);
        const Yve::U8CString tableText = Trimmed(table);
        const Yve::U8CString columnText = Trimmed(column);
        if (!m_source)
            return Yve::U8CString();
        // Starts as no database with an unknown subtype, so no vendor-specific branch can match by
        // accident before the source has filled it in.
        DB_VERSION_INFO source = YVDBMakeVersionInfo(kYVDBNoDatabaseType, -1);
        if (m_source->get_DbmsVersion(&source) < 0)
            return Yve::U8CString();

        const auto dataType = FindColumnDataType(schemaText.c_str(), tableText.c_str(), columnText.c_str());
        if (!dataType)
            return Yve::U8CString();

        Yve::U8CString typeName = GetType(dataType);
        Yve::U8CString originalName = ReadText<IYVDBDataTypeInfo>(*dataType, &IYVDBDataTypeInfo::get_OriginalTypeName);

        // Set only for a Teradata source. It decides below whether the leading precision takes the
        // place of the ordinary numbers.
        bool interval = false;
        if (source.dbType == YVDB_DB_TERADATA)
            for (const char* intervalType : kTeradataIntervals)
                if (EqualNoCase(typeName, intervalType))
                    interval = true;

        long length = 0;
        bool lengthFromPrecision = false;
        int rc = dataType->get_Length(&length);
        if (rc == kNotAvailable) {
            rc = dataType->get_Precision(&length);
            // Remembers that length holds a precision. Only for intervals does this matter,
            // because the length written at the end is then replaced as well.
            lengthFromPrecision = interval;
        }
        if (rc < 0)
            return Yve::U8CString();

        long scale = 0;
        if (dataType->get_MaxScale(&scale) < 0)
            return Yve::U8CString();

        DB_VERSION_INFO target = YVDBMakeVersionInfo(kYVDBNoDatabaseType, -1);
        // A missing target, or one whose version cannot be read, is no failure; the type is then
        // described without the adjustments for particular database pairs.
        if (m_target && m_target->get_DbmsVersion(&target) >= 0) {
            // A NUMERIC of length -128 and scale 4 gets length 38 here; if its scale is -128 too,
            // the length stays -128. The test reads the original type name, so it has to come
            // before that name is replaced by an array type.
            if (source.dbType == YVDB_DB_TERADATA && target.dbType == YVDB_DB_REDSHIFT &&
                EqualNoCase(originalName, "NUMERIC") && length == -128 && scale != -128)
                length = 38;
            if (source.dbType == YVDB_DB_INFORMIX && target.dbType == YVDB_DB_ORA &&
                EqualNoCase(originalName, "SERIAL"))
                length = 10;
        }

        long leadingPrecision = 0;
        rc = dataType->get_LeadingPrecision(&leadingPrecision);
        if (rc < 0)
            return Yve::U8CString();
        // A positive code means there is no usable value, so whatever the call may have written is
        // reset to 0.
        if (rc != 0)
            leadingPrecision = 0;
        // Every interval type gets a non-zero leading precision this way, so the interval branch
        // before the XML is built applies to all of them.
        if (interval && leadingPrecision == 0)
            leadingPrecision = 2;

        long genericType = -1;
        if (dataType->get_DataType(&genericType) < 0)
            return Yve::U8CString();
        Yve::U8CString genericName(GetYVDBDataTypeName(genericType));

        const Yve::U8CString arrayType = ReadText<IYVDBDataTypeInfo>(*dataType, &IYVDBDataTypeInfo::get_ArrayType);
        // For an array column its array type replaces all three names, so the XML carries the same
        // text in T__UNKNOWN, YVDBType and origin_name.
        if (!arrayType.IsEmpty())
            typeName = genericName = originalName = arrayType;

        // Both numbers default to length. An interval with no length, a precision of 6 and a
        // leading precision of 3 is written as 3 and 3. If get_Length had supplied 8, the length
        // would stay 8 and only the precision would become 3.
        long lengthWritten = length;
        long precisionWritten = length;
        if (interval && leadingPrecision != 0) {
            precisionWritten = leadingPrecision;
            if (lengthFromPrecision)
                lengthWritten = leadingPrecision;
        }

        Yve::U8CString xml;
        // The texts are escaped because names may contain characters such as & or <. The escaped
        // strings are temporaries that live until the end of this statement, so their c_str
        // pointers are valid during the call. The schema is written trimmed but not normalised.
        xml.FormatImpl("<data_type><dt_unknown><T__UNKNOWN>%s</T__UNKNOWN><length>%ld</length>"
                       "<precision>%ld</precision><scale>%ld</scale><YVDBType>%s</YVDBType>"
                       "<origin_name>%s</origin_name><origin_schema>%s</origin_schema></dt_unknown></data_type>",
                       YVDBEscapeXML(typeName.c_str()).c_str(), lengthWritten, precisionWritten, scale,
                       YVDBEscapeXML(genericName.c_str()).c_str(), YVDBEscapeXML(originalName.c_str()).c_str(),
                       YVDBEscapeXML(schemaText.c_str()).c_str());
        return xml;
    } catch (...) {
        return Yve::U8CString();
    }
}

void CDatabaseInfoHelper::SetUDTColumnType(const char* schema, const char* table, const char* column)
{
    // Needs both the source, to find the column, and the separate session, to run the query;
    // without either the call does nothing.
    if (!m_session || !m_source)
        return;
    const Yve::U8CString schemaText = Trimmed(schema);
    const Yve::U8CString tableText = Trimmed(table);
    const Yve::U8CString columnText = Trimmed(column);
    DB_VERSION_INFO source = YVDBMakeVersionInfo(kYVDBNoDatabaseType, -1);
    // Only Firebird types are looked up this way; for any other source the data type is left as it
    // is.
    if (m_source->get_DbmsVersion(&source) < 0 || source.dbType != YVDB_DB_FIREBIRD)
        return;

    const auto dataType = FindColumnDataType(schemaText.c_str(), tableText.c_str(), columnText.c_str());
    if (!dataType)
        return;

    const Yve::U8CString typeName = GetType(dataType);
    // The session builds the query with the type name as an SQL literal.
    const Yve::U8CString query = m_session->GetQueryText(kUserTypeQuery, typeName.c_str());
    // Nothing is executed unless both the query text and the type name are present.
    if (query.IsEmpty() || typeName.IsEmpty())
        return;

    Yve::U8CString result;
    // Success is judged by the result text alone: an empty one leaves the type unchanged.
    m_session->ExecuteQuery(query.c_str(), result, true);
    if (result.IsEmpty())
        return;

    UserTypeAttributes attributes;
    if (!FindUserTypeAttributes(result.bytes(), attributes))
        return;
    // An attribute without a value keeps the present length, while col_width="0" sets it to 0. The
    // values go into the data type object found above; the caller gets no result back.
    if (!attributes.width.empty())
        dataType->set_Length(LeadingDecimal(attributes.width));
    // Handled separately from the width, so a reply with only one of the two values still updates
    // that one.
    if (!attributes.scale.empty())
        dataType->set_MaxScale(LeadingDecimal(attributes.scale));
}
