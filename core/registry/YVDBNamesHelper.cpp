/*
 * Translates the textual names of database and application kinds into their numbers and answers
 * which groups a number belongs to. A single shared instance fills a name map and three arrays of
 * kinds in its constructor; the queries afterwards only read them. The group queries go through
 * one common membership test, which first rejects numbers beyond the last kind. Two of the arrays
 * are filled from runs of consecutive enumeration values, so the numbering of the kinds matters
 * here.
 */
#include "registry/YVDBNamesHelper.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace YVDB {
namespace {

// Pairs the spelling of a kind with its number; the texts are literals and so live as long as the
// program.
struct KindName
{
    const char* name;
    uint64_t value;
};

// GetDBType knows only the names in this table, so a kind without a row cannot be found by name
// even if the group queries accept its number. A new row also needs the count asserted in the
// constructor raised.
const KindName kKindNames[] = {
    {"YVDB_DB_DB2", YVDB_DB_DB2},
    {"YVDB_DB_ORA", YVDB_DB_ORA},
    {"YVDB_DB_MSSQL", YVDB_DB_MSSQL},
    {"YVDB_DB_MSSQL_GOOGLE_CLOUD_SQL", YVDB_DB_MSSQL_GOOGLE_CLOUD_SQL},
    {"YVDB_DB_SYBASE", YVDB_DB_SYBASE},
    {"YVDB_DB_MySQL", YVDB_DB_MySQL},
    {"YVDB_DB_PERVASIVE", YVDB_DB_PERVASIVE},
    {"YVDB_DB_INFORMIX", YVDB_DB_INFORMIX},
    {"YVDB_DB_POSTGRESQL", YVDB_DB_POSTGRESQL},
    {"YVDB_DB_ENTERPRISEDB", YVDB_DB_ENTERPRISEDB},
    {"YVDB_DB_GREENPLUM", YVDB_DB_GREENPLUM},
    {"YVDB_DB_HIRDB", YVDB_DB_HIRDB},
    {"YVDB_DB_ANSI", YVDB_DB_ANSI},
    {"YVDB_DB_SPLICE_MACHINE", YVDB_DB_SPLICE_MACHINE},
    {"YVDB_DB_ACCESS", YVDB_DB_ACCESS},
    {"YVDB_DB_ANTS", YVDB_DB_ANTS},
    {"YVDB_DB_SOLID", YVDB_DB_SOLID},
    {"YVDB_DB_VB", YVDB_DB_VB},
    {"YVDB_DB_VBNET", YVDB_DB_VBNET},
    {"YVDB_DB_CS", YVDB_DB_CS},
    {"YVDB_DB_RDL", YVDB_DB_RDL},
    {"YVDB_DB_NEOVIEW", YVDB_DB_NEOVIEW},
    {"YVDB_DB_PERL", YVDB_DB_PERL},
    {"YVDB_DB_PYTHON", YVDB_DB_PYTHON},
    {"YVDB_DB_AUTOLISP", YVDB_DB_AUTOLISP},
    {"YVDB_DB_FOXPRO_REPORTS", YVDB_DB_FOXPRO_REPORTS},
    {"YVDB_DB_VISUAL_FOXPRO", YVDB_DB_VISUAL_FOXPRO},
    {"YVDB_DB_CPP_RC", YVDB_DB_CPP_RC},
    {"YVDB_DB_POWERSHELL", YVDB_DB_POWERSHELL},
    {"YVDB_DB_KSH", YVDB_DB_KSH},
    {"YVDB_DB_NETEZZA", YVDB_DB_NETEZZA},
    {"YVDB_DB_HPNonStop", YVDB_DB_HPNonStop},
    {"YVDB_DB_VERTICA_ANALYTIC_DATABASE", YVDB_DB_VERTICA_ANALYTIC_DATABASE},
    {"YVDB_DB_PHP", YVDB_DB_PHP},
    {"YVDB_DB_TERADATA", YVDB_DB_TERADATA},
    {"YVDB_DB_INTERBASE", YVDB_DB_INTERBASE},
    {"YVDB_DB_FIREBIRD", YVDB_DB_FIREBIRD},
    {"YVDB_DB_SAP_HANA", YVDB_DB_SAP_HANA},
    {"YVDB_DB_CACHE", YVDB_DB_CACHE},
    {"YVDB_DB_VPOSTGRES", YVDB_DB_VPOSTGRES},
    {"YVDB_DB_ADABAS", YVDB_DB_ADABAS},
    {"YVDB_DB_4DSQLSERVER", YVDB_DB_4DSQLSERVER},
    {"YVDB_DB_INGRES", YVDB_DB_INGRES},
    {"YVDB_DB_SEABASE", YVDB_DB_SEABASE},
    {"YVDB_DB_NUODB", YVDB_DB_NUODB},
    {"YVDB_DB_MARIADB", YVDB_DB_MARIADB},
    {"YVDB_DB_MySQL_AMAZON_AURORA", YVDB_DB_MySQL_AMAZON_AURORA},
    {"YVDB_DB_MySQL_GOOGLE_CLOUD_SQL", YVDB_DB_MySQL_GOOGLE_CLOUD_SQL},
    {"YVDB_DB_PostgreSQL_AMAZON_AURORA", YVDB_DB_PostgreSQL_AMAZON_AURORA},
    {"YVDB_DB_PostgreSQL_GOOGLE_CLOUD_SQL", YVDB_DB_PostgreSQL_GOOGLE_CLOUD_SQL},
    {"YVDB_DB_GBASE", YVDB_DB_GBASE},
    {"YVDB_DB_PRO_COBOL", YVDB_DB_PRO_COBOL},
    {"YVDB_DB_PRO_C", YVDB_DB_PRO_C},
    {"YVDB_DB_JAVA_SWING", YVDB_DB_JAVA_SWING},
    {"YVDB_DB_JAVA_SPRING_BOOT", YVDB_DB_JAVA_SPRING_BOOT},
    {"YVDB_DB_JAVA_JSF", YVDB_DB_JAVA_JSF},
    {"YVDB_DB_JAVA_GWT", YVDB_DB_JAVA_GWT},
    {"YVDB_DB_JAVA_FX", YVDB_DB_JAVA_FX},
    {"YVDB_DB_REDSHIFT", YVDB_DB_REDSHIFT},
    {"YVDB_DB_JUPYTER_NOTEBOOKS", YVDB_DB_JUPYTER_NOTEBOOKS},
    {"YVDB_DB_ADVANTAGE", YVDB_DB_ADVANTAGE},
    {"YVDB_DB_EXCEL", YVDB_DB_EXCEL},
    {"YVDB_DB_FOXPRO", YVDB_DB_FOXPRO},
    {"YVDB_DB_COMMON", YVDB_DB_COMMON},
    {"YVDB_DB_LOTUS_NOTES", YVDB_DB_LOTUS_NOTES},
    {"YVDB_DB_JAVA", YVDB_DB_JAVA},
    {"YVDB_DB_JAVASCRIPT", YVDB_DB_JAVASCRIPT},
    {"YVDB_DB_CPP", YVDB_DB_CPP},
    {"YVDB_DB_C", YVDB_DB_C},
    {"YVDB_DB_4GL_INFORMIX", YVDB_DB_4GL_INFORMIX},
    {"YVDB_DB_PROGRESS", YVDB_DB_PROGRESS},
    {"YVDB_DB_4GL_PROGRESS", YVDB_DB_4GL_PROGRESS},
    {"YVDB_DB_OPENEDGE_ABL", YVDB_DB_OPENEDGE_ABL},
    {"YVDB_DB_GUPTA_SAL", YVDB_DB_GUPTA_SAL},
    {"YVDB_DB_PARADOX", YVDB_DB_PARADOX},
    {"YVDB_DB_OBJECT_PAL", YVDB_DB_OBJECT_PAL},
    {"YVDB_DB_PARADOX_RSL", YVDB_DB_PARADOX_RSL},
    {"YVDB_DB_PARADOX_FSL", YVDB_DB_PARADOX_FSL},
    {"YVDB_DB_ASPNET", YVDB_DB_ASPNET},
    {"YVDB_DB_ASP", YVDB_DB_ASP},
    {"YVDB_DB_SAS", YVDB_DB_SAS},
    {"YVDB_DB_PASCAL", YVDB_DB_PASCAL},
    {"YVDB_DB_PASCAL_FRM", YVDB_DB_PASCAL_FRM},
    {"YVDB_DB_PBScripts", YVDB_DB_PBScripts},
    {"YVDB_DB_OracleCTL", YVDB_DB_OracleCTL},
    {"YVDB_DB_OracleUtilCL", YVDB_DB_OracleUtilCL},
    {"YVDB_DB_ProgressDF", YVDB_DB_ProgressDF},
    {"YVDB_DB_SQLBase", YVDB_DB_SQLBase},
    {"YVDB_DB_HTML", YVDB_DB_HTML},
    {"YVDB_DB_COBOL", YVDB_DB_COBOL},
    {"YVDB_DB_PACBASE", YVDB_DB_PACBASE},
    {"YVDB_DB_IBM_RPG", YVDB_DB_IBM_RPG},
    {"YVDB_DB_NATURAL", YVDB_DB_NATURAL},
    {"YVDB_DB_PLI", YVDB_DB_PLI},
    {"YVDB_DB_ABAP4", YVDB_DB_ABAP4},
    {"YVDB_DB_JCL", YVDB_DB_JCL},
    {"YVDB_DB_IBM_CL", YVDB_DB_IBM_CL},
    {"YVDB_DB_WSDL", YVDB_DB_WSDL},
    {"YVDB_DB_XML", YVDB_DB_XML},
    {"YVDB_DB_ProgressWSM", YVDB_DB_ProgressWSM},
    {"YVDB_DB_JPL", YVDB_DB_JPL},
    {"YVDB_DB_SQR", YVDB_DB_SQR},
    {"YVDB_DB_VBFORCRYSTAL", YVDB_DB_VBFORCRYSTAL},
    {"YVDB_DB_CRYSTAL", YVDB_DB_CRYSTAL},
    {"YVDB_DB_4D", YVDB_DB_4D},
    {"YVDB_DB_4DWEB", YVDB_DB_4DWEB},
    {"YVDB_DB_ORACLE_FORMS", YVDB_DB_ORACLE_FORMS},
    {"YVDB_DB_ORACLE_SQL_FORMS", YVDB_DB_ORACLE_SQL_FORMS},
    {"YVDB_DB_OBJECTIVEC", YVDB_DB_OBJECTIVEC},
    {"YVDB_DB_IPHONE", YVDB_DB_IPHONE},
    {"YVDB_DB_ANDROID", YVDB_DB_ANDROID},
    {"YVDB_DB_WINDOWS_PHONE_XNA", YVDB_DB_WINDOWS_PHONE_XNA},
    {"YVDB_DB_WINDOWS_PHONE_SILVERLIGHT", YVDB_DB_WINDOWS_PHONE_SILVERLIGHT},
    {"YVDB_DB_TELON_COBOL", YVDB_DB_TELON_COBOL},
    {"YVDB_DB_Etalon", YVDB_DB_Etalon},
    {"YVDB_DB_DELPHI", YVDB_DB_DELPHI},
    {"YVDB_DB_DELPHI_DFM", YVDB_DB_DELPHI_DFM},
    {"YVDB_DB_4GL_SEA", YVDB_DB_4GL_SEA},
    {"YVDB_DB_XQUERY", YVDB_DB_XQUERY},
    {"YVDB_DB_PROGRESS_REPORTS", YVDB_DB_PROGRESS_REPORTS},
    {"YVDB_DB_ORACLE_REPORTS", YVDB_DB_ORACLE_REPORTS},
    {"YVDB_DB_MS_AZURE_SQL", YVDB_DB_MS_AZURE_SQL},
    {"YVDB_DB_MS_AZURE_SQL_WAREHOUSE", YVDB_DB_MS_AZURE_SQL_WAREHOUSE},
    {"YVDB_DB_FOXPRO_PROGRAMS", YVDB_DB_FOXPRO_PROGRAMS},
    {"YVDB_DB_4GL_ACCELL", YVDB_DB_4GL_ACCELL},
    {"YVDB_DB_4GL_ACCELL_FORM", YVDB_DB_4GL_ACCELL_FORM},
    {"YVDB_DB_SNOWFLAKE", YVDB_DB_SNOWFLAKE},
    {"YVDB_DB_PostgresPro", YVDB_DB_PostgresPro},
    {"YVDB_DB_SingleStoreDB", YVDB_DB_SingleStoreDB},
};

// Unlike the other two groups this one is listed kind by kind, because its members do not form a
// few unbroken runs. The constructor copies it into the array that isNeedStatisticsCollection
// searches.
constexpr enYVDB_DATABASE_TYPE kNeedStatistics[] = {
    YVDB_DB_VB,
    YVDB_DB_VBNET,
    YVDB_DB_CS,
    YVDB_DB_RDL,
    YVDB_DB_PERL,
    YVDB_DB_PYTHON,
    YVDB_DB_AUTOLISP,
    YVDB_DB_FOXPRO_REPORTS,
    YVDB_DB_VISUAL_FOXPRO,
    YVDB_DB_CPP_RC,
    YVDB_DB_POWERSHELL,
    YVDB_DB_KSH,
    YVDB_DB_PHP,
    YVDB_DB_PRO_COBOL,
    YVDB_DB_PRO_C,
    YVDB_DB_JAVA,
    YVDB_DB_CPP,
    YVDB_DB_C,
    YVDB_DB_4GL_INFORMIX,
    YVDB_DB_4GL_PROGRESS,
    YVDB_DB_OPENEDGE_ABL,
    YVDB_DB_GUPTA_SAL,
    YVDB_DB_ASPNET,
    YVDB_DB_PASCAL,
    YVDB_DB_PASCAL_FRM,
    YVDB_DB_PBScripts,
    YVDB_DB_HTML,
    YVDB_DB_COBOL,
    YVDB_DB_PACBASE,
    YVDB_DB_IBM_RPG,
    YVDB_DB_PLI,
    YVDB_DB_JCL,
    YVDB_DB_IBM_CL,
    YVDB_DB_WSDL,
    YVDB_DB_XML,
    YVDB_DB_ProgressWSM,
    YVDB_DB_JPL,
    YVDB_DB_VBFORCRYSTAL,
    YVDB_DB_CRYSTAL,
    YVDB_DB_4DWEB,
    YVDB_DB_ORACLE_FORMS,
    YVDB_DB_DELPHI,
    YVDB_DB_DELPHI_DFM,
    YVDB_DB_4GL_SEA,
    YVDB_DB_XQUERY,
    YVDB_DB_PROGRESS_REPORTS,
    YVDB_DB_ORACLE_REPORTS,
    YVDB_DB_FOXPRO_PROGRAMS,
    YVDB_DB_4GL_ACCELL,
};

// A linear search, so the order of the kinds in the array has no effect on the answer. The array
// length is deduced, which lets one template serve all three groups.
template <size_t N> bool contains(const std::array<enYVDB_DATABASE_TYPE, N>& kinds, uint64_t value)
{
    // Values beyond the enumeration are no kinds; checking first keeps a large
    // value from turning into a small one when narrowed.
    if (value > static_cast<uint64_t>(kYVDBLastDatabaseType))
        return false;
    // The range test above has to come first: were the enumeration 32 bits wide, 4294967296 (2 to
    // the power of 32) would narrow to 0 and pass for the kind numbered 0.
    const auto kind = static_cast<enYVDB_DATABASE_TYPE>(value);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

// The instance is built on the first call, once even when threads race for it, and every caller
// gets a reference to that same object.
NamesHelper& NamesHelper::getInstance()
{
    static NamesHelper instance;
    return instance;
}

NamesHelper::NamesHelper()
{
    // The two counts catch a row added or dropped by accident at compile time; they do not notice
    // a duplicate that takes the place of another row.
    static_assert(std::size(kKindNames) == 129, "every named kind once");
    static_assert(std::size(kNeedStatistics) == 49, "the kinds that need statistics");
    // Makes room for all names up front, so that filling the map does not have to grow it step by
    // step.
    m_names.reserve(std::size(kKindNames));
    for (const KindName& entry : kKindNames)
        m_names.emplace(entry.name, entry.value);

    // Database kinds: 130 first, then 0..49, 129, 50..59.
    size_t next = 0;
    // The running index fills the array without gaps: slot 0 here, slots 1 to 50 for kinds 0 to
    // 49, slot 51 for 129 and slots 52 to 61 for kinds 50 to 59. That makes 62 entries, which the
    // array must be able to hold, since the subscript is not checked.
    m_databases[next++] = YVDB_DB_SingleStoreDB;
    // Both ends of the run are included, and every number between them counts as a database. A
    // kind inserted into the enumeration inside this run joins the group unasked and takes one
    // more slot.
    for (int32_t kind = YVDB_DB_DB2; kind <= YVDB_DB_PostgreSQL_GOOGLE_CLOUD_SQL; ++kind)
        m_databases[next++] = static_cast<enYVDB_DATABASE_TYPE>(kind);
    // Its number lies outside both runs, so it needs a line of its own, as does the first entry.
    m_databases[next++] = YVDB_DB_PostgresPro;
    for (int32_t kind = YVDB_DB_GBASE; kind <= YVDB_DB_JUPYTER_NOTEBOOKS; ++kind)
        m_databases[next++] = static_cast<enYVDB_DATABASE_TYPE>(kind);

    // Subtracting the first value puts kYVDBNoDatabaseType at index 0 and each later kind one slot
    // further. The run has no gaps, so database kinds numbered inside it count as apps too, and
    // isApp and isDatabase can both be true. Kinds numbered above YVDB_DB_SNOWFLAKE stay out.
    for (int32_t kind = kYVDBNoDatabaseType; kind <= YVDB_DB_SNOWFLAKE; ++kind)
        m_apps[static_cast<size_t>(kind - kYVDBNoDatabaseType)] = static_cast<enYVDB_DATABASE_TYPE>(kind);

    // std::copy checks no bounds, so the target must hold at least the 49 kinds asserted above.
    std::copy(std::begin(kNeedStatistics), std::end(kNeedStatistics), m_needStatistics.begin());
}

uint64_t NamesHelper::GetDBType(const char* name) const
{
    // A null name and an unknown one give the same result, so callers cannot tell the two apart.
    // The test must come before strlen, which may not be given a null pointer.
    if (!name)
        return static_cast<uint64_t>(kYVDBNoDatabaseType);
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
    // The value is unsigned, so the upper bound is enough. This is wider than the group queries: a
    // number within the range is valid even when none of the arrays holds it.
    return value <= static_cast<uint64_t>(kYVDBLastDatabaseType);
}

bool NamesHelper::isNeedStatisticsCollection(uint64_t value) const
{
    // Independent of isApp and isDatabase: only the explicit list decides, so a kind that belongs
    // to another group still needs its own entry there.
    return contains(m_needStatistics, value);
}

} // namespace YVDB
