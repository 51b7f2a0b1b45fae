#include "options/INIOptionLookups.h"

#include "LogSystem.h"
#include "options/INIOptionTable.h"
#include "registry/YVDBDatabaseType.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <set>

namespace {

// Section names tied to a DBMS, in the order they are tried.
struct DbmsSection
{
    const char* name;
    int64_t kind; // -1: no DBMS has this section
    int64_t subtype; // -1: any subtype
};

constexpr int64_t kNoKind = -1;
constexpr int64_t kAnySubtype = -1;

const DbmsSection kDbmsSections[] = {
    {"MSSQL", YVDB_DB_MSSQL, kAnySubtype},
    {"MSAZURESQL", YVDB_DB_MSSQL, 0},
    {"MSAZURESQLWAREHOUSE", YVDB_DB_MSSQL, 1},
    {"MySQL", YVDB_DB_MySQL, kAnySubtype},
    {"SingleStoreDB", YVDB_DB_SingleStoreDB, kAnySubtype},
    {"MariaDB", YVDB_DB_MySQL, 1},
    {"INGRES", YVDB_DB_INGRES, kAnySubtype},
    {"Oracle", YVDB_DB_ORA, kAnySubtype},
    {"PostgreSQL", YVDB_DB_POSTGRESQL, kAnySubtype},
    {"Postgre", YVDB_DB_POSTGRESQL, kAnySubtype},
    {"PostgrePro", YVDB_DB_PostgresPro, kAnySubtype},
    {"Netezza", YVDB_DB_NETEZZA, kAnySubtype},
    {"Greenplum", YVDB_DB_GREENPLUM, kAnySubtype},
    {"EnterpriseDB", YVDB_DB_ENTERPRISEDB, kAnySubtype},
    {"DB2", YVDB_DB_DB2, kAnySubtype},
    {"SAPHANA", YVDB_DB_SAP_HANA, kAnySubtype},
    {"CACHE", YVDB_DB_CACHE, kAnySubtype},
    {"VPOSTGRES", YVDB_DB_VPOSTGRES, kAnySubtype},
    {"HiRDB", YVDB_DB_HIRDB, kAnySubtype},
    {"Sybase", YVDB_DB_SYBASE, kAnySubtype},
    {"Informix", YVDB_DB_INFORMIX, kAnySubtype},
    {"Teradata", YVDB_DB_TERADATA, kAnySubtype},
    {"SeaBase", YVDB_DB_SEABASE, kAnySubtype},
    {"NuoDB", YVDB_DB_NUODB, kAnySubtype},
    {"GBase", YVDB_DB_GBASE, kAnySubtype},
    {"Redshift", YVDB_DB_REDSHIFT, kAnySubtype},
    {"Splice Machine", YVDB_DB_SPLICE_MACHINE, kAnySubtype},
    {"Splice_Machine", YVDB_DB_SPLICE_MACHINE, kAnySubtype},
    {"Ants", YVDB_DB_ANTS, kAnySubtype},
    {"Solid", YVDB_DB_SOLID, kAnySubtype},
    {"Neoview", YVDB_DB_NEOVIEW, kAnySubtype},
    {"CS", YVDB_DB_CS, kAnySubtype},
    {"ASPNET", YVDB_DB_ASPNET, kAnySubtype},
    {"VBNET", YVDB_DB_VBNET, kAnySubtype},
    {"ANDROID", YVDB_DB_ANDROID, kAnySubtype},
    {"IPHONE", YVDB_DB_IPHONE, kAnySubtype},
    {"OBJECTIVEC", YVDB_DB_OBJECTIVEC, kAnySubtype},
    {"OBJECTIVE_C", YVDB_DB_OBJECTIVEC, kAnySubtype},
    {"TELONCOBOL", YVDB_DB_TELON_COBOL, kAnySubtype},
    {"TELON_COBOL", YVDB_DB_TELON_COBOL, kAnySubtype},
    {"WINDOWSPHONEXNA", YVDB_DB_WINDOWS_PHONE_XNA, kAnySubtype},
    {"WINDOWS_PHONE_XNA", YVDB_DB_WINDOWS_PHONE_XNA, kAnySubtype},
    {"WINDOWSPHONESILVERLIGHT", YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, kAnySubtype},
    {"WINDOWS_PHONE_SILVERLIGHT", YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, kAnySubtype},
    {"Java", YVDB_DB_JAVA, kAnySubtype},
    {"JPL", YVDB_DB_JPL, kAnySubtype},
    {"Pervasive", YVDB_DB_PERVASIVE, kAnySubtype},
    {"ODBC", kNoKind, kAnySubtype},
    {"CPP", kNoKind, kAnySubtype},
    {"HPNonStop", YVDB_DB_HPNonStop, kAnySubtype},
    {"VerticaAnalyticDatabase", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kAnySubtype},
    {"Vertica_Analytic_Database", YVDB_DB_VERTICA_ANALYTIC_DATABASE, kAnySubtype},
    {"GUPTASAL", YVDB_DB_GUPTA_SAL, kAnySubtype},
    {"SQLWindows", YVDB_DB_GUPTA_SAL, kAnySubtype},
    {"PYTHON", YVDB_DB_PYTHON, kAnySubtype},
};
static_assert(sizeof(kDbmsSections) / sizeof(kDbmsSections[0]) == 55, "the DBMS sections are 55 names");

// Target choices by index: DBMS kind and subtype.
struct TargetChoice
{
    uint8_t kind;
    int8_t subtype;
};

const TargetChoice kTargetChoices[kTargetDbmsChoiceCount] = {
    {YVDB_DB_MSSQL, -1},
    {YVDB_DB_MSSQL, 2},
    {YVDB_DB_ORA, -1},
    {YVDB_DB_DB2, -1},
    {YVDB_DB_DB2, 1},
    {YVDB_DB_DB2, 2},
    {YVDB_DB_SAP_HANA, -1},
    {YVDB_DB_CACHE, -1},
    {YVDB_DB_VPOSTGRES, -1},
    {YVDB_DB_HIRDB, -1},
    {YVDB_DB_NEOVIEW, -1},
    {YVDB_DB_HPNonStop, -1},
    {YVDB_DB_VERTICA_ANALYTIC_DATABASE, -1},
    {YVDB_DB_TERADATA, -1},
    {YVDB_DB_MySQL, -1},
    {YVDB_DB_POSTGRESQL, -1},
    {YVDB_DB_NETEZZA, -1},
    {YVDB_DB_GREENPLUM, -1},
    {YVDB_DB_ENTERPRISEDB, 0},
    {YVDB_DB_ENTERPRISEDB, 1},
    {YVDB_DB_SYBASE, 1},
    {YVDB_DB_SYBASE, 2},
    {YVDB_DB_SYBASE, 3},
    {YVDB_DB_INFORMIX, -1},
    {YVDB_DB_PERVASIVE, -1},
    {YVDB_DB_ANTS, -1},
    {YVDB_DB_SOLID, -1},
    {YVDB_DB_INGRES, -1},
    {kYVDBNoDatabaseType, -1},
    {kYVDBNoDatabaseType, -1},
    {YVDB_DB_ANSI, -1},
    {YVDB_DB_SEABASE, -1},
    {YVDB_DB_NUODB, -1},
    {YVDB_DB_MySQL, 1},
    {YVDB_DB_MySQL, 0},
    {YVDB_DB_MySQL, 2},
    {YVDB_DB_POSTGRESQL, 0},
    {YVDB_DB_POSTGRESQL, 1},
    {YVDB_DB_GBASE, -1},
    {YVDB_DB_REDSHIFT, -1},
    {YVDB_DB_SPLICE_MACHINE, -1},
    {kYVDBNoDatabaseType, -1},
    {YVDB_DB_POSTGRESQL, 2},
    {YVDB_DB_ACCESS, -1},
};

// The first section name equal to section (any letter case), or null.
const DbmsSection* FindDbmsSection(const Yve::U8CString& section)
{
    for (const DbmsSection& entry : kDbmsSections) {
        if (section.CollateNoCase(entry.name) == 0)
            return &entry;
    }
    return nullptr;
}

bool Applies(const DbmsSection& entry, unsigned long kind, unsigned long subtype)
{
    if (entry.kind == kNoKind)
        return false;
    if (kind != static_cast<unsigned long>(entry.kind))
        return false;
    return entry.subtype == kAnySubtype || subtype == static_cast<unsigned long>(entry.subtype);
}

// strtol with base 10, kept to its low 32 bits as a signed number.
int32_t ParseInt32(const char* text)
{
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}

Yve::U8CString DecimalText(int value)
{
    Yve::U8CString text;
    text.FormatImpl("%d", value);
    return text;
}

} // namespace

bool IsAllowedValuePreprocessing(const Yve::U8CString& key)
{
    return optionsWithRawValues.find(key) == optionsWithRawValues.end();
}

bool IsSectionCommon(const Yve::U8CString& section)
{
    static const std::set<Yve::U8CString> commonSections{
        "_WZD_DDL",       "_WZD_DATA",    "DATA",          "DDL",  "_WZD_SOURCE_DB2",
        "_WZD_SOURCE_DB", "FORMATTING",   "WINDOWS",       "UNIX", "COMMON",
        "_WZD_COMMON",    "OPTIMIZATION", "DATA_MIGRATOR", "ODBC", "CACHE",
    };
    Yve::U8CString upper(section);
    upper.MakeUpper();
    return commonSections.count(upper) != 0;
}

bool IsSectionValid(const Yve::U8CString& section, unsigned long kind, unsigned long subtype)
{
    const DbmsSection* entry = FindDbmsSection(section);
    return entry ? Applies(*entry, kind, subtype) : true;
}

bool IsSectionTarget(const Yve::U8CString& section, unsigned long kind, unsigned long subtype)
{
    const DbmsSection* entry = FindDbmsSection(section);
    return entry ? Applies(*entry, kind, subtype) : false;
}

void GetTargetDbmsInfo(unsigned int index, Yve::U8CString version, DB_VERSION_INFO* info)
{
    int64_t kind = kYVDBNoDatabaseType;
    int64_t subtype = -1;
    if (index < kTargetDbmsChoiceCount) {
        kind = kTargetChoices[index].kind;
        subtype = kTargetChoices[index].subtype;
    }

    Yve::U8CString majorText = version;
    Yve::U8CString minorText;
    const int point = version.Find(".");
    if (point >= 0) {
        majorText = version.Left(point);
        minorText = version.Mid(point + 1);
    }

    int64_t major = -1;
    int64_t minor = -1;
    if (!majorText.IsEmpty()) {
        major = ParseInt32(majorText.c_str());
        minor = ParseInt32(minorText.c_str());
    }
    *info = DB_VERSION_INFO{kind, subtype, major, minor, -1, -1, kYVDBNoDatabaseType, -1, -1, -1, -1, -1};
}

bool ReadOption(YVOptionInfo* info, Yve::U8CString& value, Yve::U8CString& iniFile)
{
    CCompatINIProfileReader reader;
    return ReadOption(info, value, iniFile, reader);
}

bool ReadOption(YVOptionInfo* info, Yve::U8CString& value, Yve::U8CString& iniFile, IINIProfileReader& reader)
{
    Yve::U8CString section = info->sectionName;
    if (section == Yve::U8CString("(null)"))
        section = "NULL";
    const Yve::U8CString key = info->keyName;
    if (section.IsEmpty() || (info->valueType != 0 && info->valueType != 2))
        return true;

    // The INI reads may throw (the compatibility layer always does): a failed
    // read is traced and leaves value as it was.
    try {
        if (info->valueType == 2) {
            value = DecimalText(reader.GetInt(section, key, ParseInt32(info->valueText.c_str()), iniFile));
            return true;
        }
        const Yve::U8CString defaultText = info->listKind == 0 ? info->valueText : Yve::U8CString();
        Yve::U8CString result;
        reader.GetString(section, key, defaultText, result, iniFile);
        if (info->listKind == 0) {
            value = result;
            return true;
        }
        for (int index = 0; index < info->namedValueCount; ++index) {
            const char* name = info->namedValues[index].name;
            if (result.CollateNoCase(name ? name : "") == 0) {
                value = DecimalText(index);
                return true;
            }
        }
        value = DecimalText(ParseInt32(info->valueText.c_str()));
        return true;
    } catch (const char* text) {
        CLogWrapper::WriteTraceF("\nFAILED to read option %s of section %s from %s: %s", key.c_str(), section.c_str(),
                                 iniFile.c_str(), text ? text : "");
    } catch (const std::exception& error) {
        CLogWrapper::WriteTraceF("\nFAILED to read option %s of section %s from %s: %s", key.c_str(), section.c_str(),
                                 iniFile.c_str(), error.what());
    } catch (...) {
        CLogWrapper::WriteTraceF("\nFAILED to read option %s of section %s from %s: unknown error", key.c_str(),
                                 section.c_str(), iniFile.c_str());
    }
    return false;
}
