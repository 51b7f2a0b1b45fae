#include "registry/YVDBNamesHelper.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace YVDB {
namespace {

struct KindName
{
    const char* name;
    uint64_t value;
};

const KindName kKindNames[] = {
    {"YVDB_DB_DB2", 0},
    {"YVDB_DB_ORA", 1},
    {"YVDB_DB_MSSQL", 2},
    {"YVDB_DB_MSSQL_GOOGLE_CLOUD_SQL", 3},
    {"YVDB_DB_SYBASE", 4},
    {"YVDB_DB_MySQL", 5},
    {"YVDB_DB_PERVASIVE", 6},
    {"YVDB_DB_INFORMIX", 7},
    {"YVDB_DB_POSTGRESQL", 8},
    {"YVDB_DB_ENTERPRISEDB", 9},
    {"YVDB_DB_GREENPLUM", 10},
    {"YVDB_DB_HIRDB", 11},
    {"YVDB_DB_ANSI", 12},
    {"YVDB_DB_SPLICE_MACHINE", 13},
    {"YVDB_DB_ACCESS", 14},
    {"YVDB_DB_ANTS", 15},
    {"YVDB_DB_SOLID", 16},
    {"YVDB_DB_VB", 17},
    {"YVDB_DB_VBNET", 18},
    {"YVDB_DB_CS", 19},
    {"YVDB_DB_RDL", 20},
    {"YVDB_DB_NEOVIEW", 21},
    {"YVDB_DB_PERL", 22},
    {"YVDB_DB_PYTHON", 23},
    {"YVDB_DB_AUTOLISP", 24},
    {"YVDB_DB_FOXPRO_REPORTS", 25},
    {"YVDB_DB_VISUAL_FOXPRO", 26},
    {"YVDB_DB_CPP_RC", 27},
    {"YVDB_DB_POWERSHELL", 28},
    {"YVDB_DB_KSH", 29},
    {"YVDB_DB_NETEZZA", 30},
    {"YVDB_DB_HPNonStop", 31},
    {"YVDB_DB_VERTICA_ANALYTIC_DATABASE", 32},
    {"YVDB_DB_PHP", 33},
    {"YVDB_DB_TERADATA", 34},
    {"YVDB_DB_INTERBASE", 35},
    {"YVDB_DB_FIREBIRD", 36},
    {"YVDB_DB_SAP_HANA", 37},
    {"YVDB_DB_CACHE", 38},
    {"YVDB_DB_VPOSTGRES", 39},
    {"YVDB_DB_ADABAS", 40},
    {"YVDB_DB_4DSQLSERVER", 41},
    {"YVDB_DB_INGRES", 42},
    {"YVDB_DB_SEABASE", 43},
    {"YVDB_DB_NUODB", 44},
    {"YVDB_DB_MARIADB", 45},
    {"YVDB_DB_MySQL_AMAZON_AURORA", 46},
    {"YVDB_DB_MySQL_GOOGLE_CLOUD_SQL", 47},
    {"YVDB_DB_PostgreSQL_AMAZON_AURORA", 48},
    {"YVDB_DB_PostgreSQL_GOOGLE_CLOUD_SQL", 49},
    {"YVDB_DB_GBASE", 50},
    {"YVDB_DB_PRO_COBOL", 51},
    {"YVDB_DB_PRO_C", 52},
    {"YVDB_DB_JAVA_SWING", 53},
    {"YVDB_DB_JAVA_SPRING_BOOT", 54},
    {"YVDB_DB_JAVA_JSF", 55},
    {"YVDB_DB_JAVA_GWT", 56},
    {"YVDB_DB_JAVA_FX", 57},
    {"YVDB_DB_REDSHIFT", 58},
    {"YVDB_DB_JUPYTER_NOTEBOOKS", 59},
    {"YVDB_DB_ADVANTAGE", 61},
    {"YVDB_DB_EXCEL", 62},
    {"YVDB_DB_FOXPRO", 63},
    {"YVDB_DB_COMMON", 64},
    {"YVDB_DB_LOTUS_NOTES", 65},
    {"YVDB_DB_JAVA", 66},
    {"YVDB_DB_JAVASCRIPT", 67},
    {"YVDB_DB_CPP", 68},
    {"YVDB_DB_C", 69},
    {"YVDB_DB_4GL_INFORMIX", 70},
    {"YVDB_DB_PROGRESS", 71},
    {"YVDB_DB_4GL_PROGRESS", 72},
    {"YVDB_DB_OPENEDGE_ABL", 73},
    {"YVDB_DB_GUPTA_SAL", 74},
    {"YVDB_DB_PARADOX", 75},
    {"YVDB_DB_OBJECT_PAL", 76},
    {"YVDB_DB_PARADOX_RSL", 77},
    {"YVDB_DB_PARADOX_FSL", 78},
    {"YVDB_DB_ASPNET", 79},
    {"YVDB_DB_ASP", 80},
    {"YVDB_DB_SAS", 81},
    {"YVDB_DB_PASCAL", 82},
    {"YVDB_DB_PASCAL_FRM", 83},
    {"YVDB_DB_PBScripts", 84},
    {"YVDB_DB_OracleCTL", 85},
    {"YVDB_DB_OracleUtilCL", 86},
    {"YVDB_DB_ProgressDF", 87},
    {"YVDB_DB_SQLBase", 88},
    {"YVDB_DB_HTML", 89},
    {"YVDB_DB_COBOL", 90},
    {"YVDB_DB_PACBASE", 91},
    {"YVDB_DB_IBM_RPG", 92},
    {"YVDB_DB_NATURAL", 93},
    {"YVDB_DB_PLI", 94},
    {"YVDB_DB_ABAP4", 95},
    {"YVDB_DB_JCL", 96},
    {"YVDB_DB_IBM_CL", 97},
    {"YVDB_DB_WSDL", 98},
    {"YVDB_DB_XML", 99},
    {"YVDB_DB_ProgressWSM", 100},
    {"YVDB_DB_JPL", 101},
    {"YVDB_DB_SQR", 102},
    {"YVDB_DB_VBFORCRYSTAL", 103},
    {"YVDB_DB_CRYSTAL", 104},
    {"YVDB_DB_4D", 105},
    {"YVDB_DB_4DWEB", 106},
    {"YVDB_DB_ORACLE_FORMS", 107},
    {"YVDB_DB_ORACLE_SQL_FORMS", 108},
    {"YVDB_DB_OBJECTIVEC", 109},
    {"YVDB_DB_IPHONE", 110},
    {"YVDB_DB_ANDROID", 111},
    {"YVDB_DB_WINDOWS_PHONE_XNA", 112},
    {"YVDB_DB_WINDOWS_PHONE_SILVERLIGHT", 113},
    {"YVDB_DB_TELON_COBOL", 114},
    {"YVDB_DB_Etalon", 115},
    {"YVDB_DB_DELPHI", 116},
    {"YVDB_DB_DELPHI_DFM", 117},
    {"YVDB_DB_4GL_SEA", 118},
    {"YVDB_DB_XQUERY", 119},
    {"YVDB_DB_PROGRESS_REPORTS", 120},
    {"YVDB_DB_ORACLE_REPORTS", 121},
    {"YVDB_DB_MS_AZURE_SQL", 122},
    {"YVDB_DB_MS_AZURE_SQL_WAREHOUSE", 123},
    {"YVDB_DB_FOXPRO_PROGRAMS", 124},
    {"YVDB_DB_4GL_ACCELL", 125},
    {"YVDB_DB_4GL_ACCELL_FORM", 126},
    {"YVDB_DB_SNOWFLAKE", 127},
    {"YVDB_DB_PostgresPro", 129},
    {"YVDB_DB_SingleStoreDB", 130},
};

constexpr enYVDB_DATABASE_TYPE kNeedStatistics[] = {
    YVDB_DB_VB,           YVDB_DB_VBNET,          YVDB_DB_CS,           YVDB_DB_RDL,
    YVDB_DB_PERL,         YVDB_DB_PYTHON,         YVDB_DB_AUTOLISP,     YVDB_DB_FOXPRO_REPORTS,
    YVDB_DB_VISUAL_FOXPRO, YVDB_DB_CPP_RC,        YVDB_DB_POWERSHELL,   YVDB_DB_KSH,
    YVDB_DB_PHP,          YVDB_DB_PRO_COBOL,      YVDB_DB_PRO_C,        YVDB_DB_JAVA,
    YVDB_DB_CPP,          YVDB_DB_C,              YVDB_DB_4GL_INFORMIX, YVDB_DB_4GL_PROGRESS,
    YVDB_DB_OPENEDGE_ABL, YVDB_DB_GUPTA_SAL,      YVDB_DB_ASPNET,       YVDB_DB_PASCAL,
    YVDB_DB_PASCAL_FRM,   YVDB_DB_PBScripts,      YVDB_DB_HTML,         YVDB_DB_COBOL,
    YVDB_DB_PACBASE,      YVDB_DB_IBM_RPG,        YVDB_DB_PLI,          YVDB_DB_JCL,
    YVDB_DB_IBM_CL,       YVDB_DB_WSDL,           YVDB_DB_XML,          YVDB_DB_ProgressWSM,
    YVDB_DB_JPL,          YVDB_DB_VBFORCRYSTAL,   YVDB_DB_CRYSTAL,      YVDB_DB_4DWEB,
    YVDB_DB_ORACLE_FORMS, YVDB_DB_DELPHI,         YVDB_DB_DELPHI_DFM,   YVDB_DB_4GL_SEA,
    YVDB_DB_XQUERY,       YVDB_DB_PROGRESS_REPORTS, YVDB_DB_ORACLE_REPORTS, YVDB_DB_FOXPRO_PROGRAMS,
    YVDB_DB_4GL_ACCELL,
};

template <size_t N>
bool contains(const std::array<enYVDB_DATABASE_TYPE, N>& kinds, uint64_t value)
{
    // Values beyond the enumeration are no kinds; checking first keeps a large
    // value from turning into a small one when narrowed.
    if (value > static_cast<uint64_t>(kYVDBLastDatabaseType)) return false;
    const auto kind = static_cast<enYVDB_DATABASE_TYPE>(value);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

NamesHelper& NamesHelper::getInstance()
{
    static NamesHelper instance;
    return instance;
}

NamesHelper::NamesHelper()
{
    static_assert(std::size(kKindNames) == 129, "every named kind once");
    static_assert(std::size(kNeedStatistics) == 49, "the kinds that need statistics");
    m_names.reserve(std::size(kKindNames));
    for (const KindName& entry : kKindNames) m_names.emplace(entry.name, entry.value);

    // Database kinds: 130 first, then 0..49, 129, 50..59.
    size_t next = 0;
    m_databases[next++] = YVDB_DB_SingleStoreDB;
    for (int32_t kind = 0; kind <= 49; ++kind) m_databases[next++] = static_cast<enYVDB_DATABASE_TYPE>(kind);
    m_databases[next++] = YVDB_DB_PostgresPro;
    for (int32_t kind = 50; kind <= 59; ++kind) m_databases[next++] = static_cast<enYVDB_DATABASE_TYPE>(kind);

    for (int32_t kind = 60; kind <= 127; ++kind) m_apps[static_cast<size_t>(kind - 60)] = static_cast<enYVDB_DATABASE_TYPE>(kind);

    std::copy(std::begin(kNeedStatistics), std::end(kNeedStatistics), m_needStatistics.begin());
}

uint64_t NamesHelper::GetDBType(const char* name) const
{
    if (!name) return static_cast<uint64_t>(kYVDBNoDatabaseType);
    const auto found = m_names.find(std::string_view(name, std::strlen(name)));
    return found == m_names.end() ? static_cast<uint64_t>(kYVDBNoDatabaseType) : found->second;
}

bool NamesHelper::isDatabase(uint64_t value) const
{
    return contains(m_databases, value);
}

bool NamesHelper::isApp(uint64_t value) const
{
    return contains(m_apps, value);
}

bool NamesHelper::isValid(uint64_t value) const
{
    return value <= static_cast<uint64_t>(kYVDBLastDatabaseType);
}

bool NamesHelper::isNeedStatisticsCollection(uint64_t value) const
{
    return contains(m_needStatistics, value);
}

} // namespace YVDB
