/*
 * Picks the grammar module for a DBMS, sets up the parser and preprocessor plug-ins, runs a query
 * through the parser and turns the plug-ins' error records into messages. CreateParser binds a
 * database description and a module name to a parser, which RawParseQuery then expects to be
 * given. Negative results mean failure throughout. The error functions read the record the plug-in
 * kept from its last failure, so they belong right after the failing call. The support contact is
 * the only changeable state shared between calls, and a mutex guards it.
 */
#include "plugins/ParserHelpers.h"

#include "LogSystem.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "plugins/IYVDBSQLConverter.h"
#include "plugins/IYVDBSQLError.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/IYVDBSQLPreprocessor.h"
#include "plugins/PluginHelpers.h"
#include "registry/YVDBDatabaseType.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale>
#include <mutex>
#include <regex>

namespace {

// One row of the kind-to-module table. Several kinds may share a name, but a kind should have one
// row, since the search stops at the first match.
struct ModuleName
{
    uint64_t kind;
    const char* name;
};

// Kinds whose module does not depend on the subtype.
const ModuleName kModuleNames[] = {{YVDB_DB_DB2, "DB2"},
                                   {YVDB_DB_ORA, "Oracle"},
                                   {YVDB_DB_MSSQL, "MSSQL"},
                                   {YVDB_DB_MySQL, "MySQL"},
                                   {YVDB_DB_PERVASIVE, "Pervasive"},
                                   {YVDB_DB_INFORMIX, "Informix"},
                                   {YVDB_DB_POSTGRESQL, "PostgreSQL"},
                                   {YVDB_DB_GREENPLUM, "Greenplum"},
                                   {YVDB_DB_HIRDB, "HiRDB"},
                                   {YVDB_DB_ANSI, "Ansi"},
                                   {YVDB_DB_SPLICE_MACHINE, "SpliceMachine"},
                                   {YVDB_DB_ACCESS, "Access"},
                                   {YVDB_DB_ANTS, "ANTS"},
                                   {YVDB_DB_SOLID, "Solid"},
                                   {YVDB_DB_VB, "VB"},
                                   {YVDB_DB_VBNET, "VBNET"},
                                   {YVDB_DB_CS, "CS"},
                                   {YVDB_DB_RDL, "RDL"},
                                   {YVDB_DB_NEOVIEW, "Neoview"},
                                   {YVDB_DB_PERL, "Perl"},
                                   {YVDB_DB_PYTHON, "Python"},
                                   {YVDB_DB_AUTOLISP, "AutoLISP"},
                                   {YVDB_DB_FOXPRO_REPORTS, "FoxproReports"},
                                   {YVDB_DB_VISUAL_FOXPRO, "VisualFoxPro"},
                                   {YVDB_DB_CPP_RC, "CppRc"},
                                   {YVDB_DB_POWERSHELL, "PowerShell"},
                                   {YVDB_DB_KSH, "KSH"},
                                   {YVDB_DB_NETEZZA, "Netezza"},
                                   {YVDB_DB_HPNonStop, "HPNonStop"},
                                   {YVDB_DB_VERTICA_ANALYTIC_DATABASE, "VerticaAnalyticDatabase"},
                                   {YVDB_DB_PHP, "PHP"},
                                   {YVDB_DB_TERADATA, "TeraData"},
                                   {YVDB_DB_INTERBASE, "Interbase"},
                                   {YVDB_DB_FIREBIRD, "Firebird"},
                                   {YVDB_DB_SAP_HANA, "SAPHANA"},
                                   {YVDB_DB_CACHE, "CACHE"},
                                   {YVDB_DB_VPOSTGRES, "vPostgres"},
                                   {YVDB_DB_ADABAS, "Adabas"},
                                   {YVDB_DB_4DSQLSERVER, "SQL4D"},
                                   {YVDB_DB_INGRES, "Ingres"},
                                   {YVDB_DB_SEABASE, "SeaBase"},
                                   {YVDB_DB_NUODB, "NuoDB"},
                                   {YVDB_DB_GBASE, "GBase"},
                                   {YVDB_DB_REDSHIFT, "Redshift"},
                                   {YVDB_DB_FOXPRO, "FoxPro"},
                                   {YVDB_DB_JAVA, "Java"},
                                   {YVDB_DB_JAVASCRIPT, "JavaScript"},
                                   {YVDB_DB_CPP, "CPP"},
                                   {YVDB_DB_C, "C"},
                                   {YVDB_DB_PROGRESS, "Progress"},
                                   {YVDB_DB_4GL_PROGRESS, "Progress4GL"},
                                   {YVDB_DB_OPENEDGE_ABL, "OpenEdgeABL"},
                                   {YVDB_DB_GUPTA_SAL, "GuptaSAL"},
                                   {YVDB_DB_PARADOX, "Paradox"},
                                   {YVDB_DB_OBJECT_PAL, "ObjectPal"},
                                   {YVDB_DB_PARADOX_RSL, "ParadoxRSL"},
                                   {YVDB_DB_PARADOX_FSL, "ParadoxFSL"},
                                   {YVDB_DB_ASPNET, "ASPNET"},
                                   {YVDB_DB_ASP, "ASP"},
                                   {YVDB_DB_SAS, "SAS"},
                                   {YVDB_DB_PASCAL, "Pascal"},
                                   {YVDB_DB_PASCAL_FRM, "PascalFRM"},
                                   {YVDB_DB_PBScripts, "PBScripts"},
                                   {YVDB_DB_OracleCTL, "OracleCTL"},
                                   {YVDB_DB_OracleUtilCL, "OracleUtilCL"},
                                   {YVDB_DB_ProgressDF, "ProgressDF"},
                                   {YVDB_DB_SQLBase, "SQLBase"},
                                   {YVDB_DB_HTML, "HTML"},
                                   {YVDB_DB_COBOL, "COBOL"},
                                   {YVDB_DB_PACBASE, "PACBASE"},
                                   {YVDB_DB_IBM_RPG, "IBMRPG"},
                                   {YVDB_DB_NATURAL, "Natural"},
                                   {YVDB_DB_PLI, "PLI"},
                                   {YVDB_DB_ABAP4, "ABAP4"},
                                   {YVDB_DB_JCL, "JCL"},
                                   {YVDB_DB_IBM_CL, "IBMCL"},
                                   {YVDB_DB_WSDL, "WSDL"},
                                   {YVDB_DB_XML, "XML"},
                                   {YVDB_DB_ProgressWSM, "ProgressWSM"},
                                   {YVDB_DB_JPL, "JPL"},
                                   {YVDB_DB_SQR, "SQR"},
                                   {YVDB_DB_VBFORCRYSTAL, "VBForCrystal"},
                                   {YVDB_DB_CRYSTAL, "Crystal"},
                                   {YVDB_DB_4D, "BL4D"},
                                   {YVDB_DB_4DWEB, "Web4D"},
                                   {YVDB_DB_ORACLE_FORMS, "OracleForms"},
                                   {YVDB_DB_ORACLE_SQL_FORMS, "OracleSQLForms"},
                                   {YVDB_DB_OBJECTIVEC, "ObjectiveC"},
                                   {YVDB_DB_IPHONE, "iPhone"},
                                   {YVDB_DB_ANDROID, "Android"},
                                   {YVDB_DB_WINDOWS_PHONE_XNA, "WindowsPhoneXNA"},
                                   {YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, "WindowsPhoneSilverlight"},
                                   {YVDB_DB_TELON_COBOL, "TelonCOBOL"},
                                   {YVDB_DB_DELPHI, "Pascal"},
                                   {YVDB_DB_DELPHI_DFM, "PascalFRM"},
                                   {YVDB_DB_XQUERY, "XQuery"},
                                   {YVDB_DB_PROGRESS_REPORTS, "ProgressReports"},
                                   {YVDB_DB_FOXPRO_PROGRAMS, "FoxproPrograms"},
                                   {YVDB_DB_4GL_ACCELL, "Accell4GL"},
                                   {YVDB_DB_4GL_ACCELL_FORM, "Accell4GLForm"},
                                   {YVDB_DB_SNOWFLAKE, "Snowflake"},
                                   {YVDB_DB_SingleStoreDB, "SingleStoreDB"},
                                   {131, "YVDBParserSybaseAPI.dll"},
                                   {132, "YVDBParserOracleOCI.dll"},
                                   {133, "YVDBParserCommonAPI.dll"},
                                   {134, "YVDBParserMySQLAPI.dll"}};

const char* const kDefaultSupportContact = "support@yvoran.com";
// Includes the terminating NUL, so a message keeps at most 1023 bytes.
constexpr uint64_t kErrorTextSize = 1024;

std::mutex& supportContactMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hold supportContactMutex for as long as the returned reference is used. As a function-local
// static the text exists from the first call on, even when that call comes during the start-up of
// another source file.
Yve::U8CString& supportContact()
{
    static Yve::U8CString contact(kDefaultSupportContact);
    return contact;
}

// The record's text through the fixed-size buffer the plug-ins write into.
std::string errorText(IYVDBSQLError& error)
{
    // Zeroed first, so a plug-in that fails without writing anything yields an empty text. The
    // result of get_Text and the reported length are not consulted; the text ends at the first
    // NUL.
    char buffer[kErrorTextSize] = {};
    uint64_t length = 0;
    error.get_Text(buffer, kErrorTextSize, &length);
    // Ends the text even if the plug-in filled all 1024 bytes; otherwise building the string would
    // read past the buffer.
    buffer[kErrorTextSize - 1] = '\0';
    return buffer;
}

// A line number of any length reads as an int: out-of-range values clamp.
int lineNumber(const std::string& digits)
{
    // strtoll sets errno only on failure, so an old ERANGE would otherwise turn a good number into
    // INT_MAX.
    errno = 0;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    // "42" gives 42, while "4294967296" fits a long long but not an int and gives INT_MAX. Digits
    // too long even for a long long make strtoll return its maximum with ERANGE and end up here
    // too. The callers pass only matched digits, so there is no negative case.
    if (value > INT_MAX || errno == ERANGE)
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

// Four kinds choose by subtype in the switch; the others are looked up in kModuleNames, and a kind
// found in neither gives "Common". The result is therefore never empty. Kinds 131 to 134 give
// names ending in ".dll", unlike the rest of the table.
Yve::U8CString GetParserModuleName(DB_VERSION_INFO version)
{
    const uint64_t kind = static_cast<uint64_t>(version.dbType);
    const int64_t subType = version.subType;
    switch (kind) {
    case YVDB_DB_SYBASE:
        // Subtype 1 is ASE and 3 is IQ; every other value, 0 and 2 included, falls to ASA.
        return subType == 1 ? "SybaseASE" : subType == 3 ? "SybaseIQ" : "SybaseASA";
    case YVDB_DB_ENTERPRISEDB:
        // An EnterpriseDB edition that is not known speaks the Postgres Plus grammar.
        return subType == 0 ? "EnterpriseDBPPSS" : "EnterpriseDBPPAS";
    case YVDB_DB_4GL_INFORMIX:
        return subType == 1 ? "Informix4GLForm" : "Informix4GL";
    case YVDB_DB_4GL_SEA:
        return subType == 1 ? "Sea4GLForm" : "Sea4GL";
    default:
        break;
    }
    for (const ModuleName& module : kModuleNames) {
        if (module.kind == kind)
            return module.name;
    }
    return "Common";
}

// The parser argument goes both ways: a parser passed in is kept when it accepts the new
// description and module name, otherwise it is dropped and a new one is made. Returns 0 on
// success, -4 for a null description, -1 when no parser could be made, or else the negative result
// of the call that failed. Judge success by the result and not by the pointer, because a parser
// whose final binding or Init failed is still left in the argument.
int CreateParser(std::shared_ptr<IYVDBDatabaseInfo2> info, std::shared_ptr<IYVDBSQLParser>& parser,
                 Yve::U8CString /*text*/)
{
    if (!info) {
        CLogWrapper::WriteTraceF("ERROR: pDatabaseInfo equals NULL\n");
        return -4;
    }
    DB_VERSION_INFO version;
    const int versionResult = info->get_DbmsVersion(&version);
    if (versionResult < 0) {
        // The number logged as ERRNO here and below is the result of the call, not the C errno.
        CLogWrapper::WriteTraceF("ERROR: get_DbmsVersion Failed (ERRNO=%d)\n", versionResult);
        return versionResult;
    }
    CLogWrapper::WriteTraceF("INFORMATION: CreateParser dbinfo = %lld\n", static_cast<long long>(version.dbType));
    const Yve::U8CString moduleName = GetParserModuleName(version);

    if (parser) {
        const int kept = parser->set_DatabaseInfo(info);
        if (kept < 0) {
            CLogWrapper::WriteTraceF("ERROR: set_DatabaseInfo Failed (ERRNO=%d)\n", kept);
            parser.reset();
        } else {
            // The description may belong to another DBMS than the one the
            // parser was made for: parsing with the old grammar would be wrong.
            const int renamed = parser->set_ModuleName(moduleName.c_str());
            // Dropping the parser is not yet a failure: the next block then makes a fresh one.
            if (renamed < 0) {
                CLogWrapper::WriteTraceF("ERROR: set_ModuleName Failed (ERRNO=%d)\n", renamed);
                parser.reset();
            }
        }
    }
    if (!parser) {
        try {
            // Problems in loading the plug-in arrive as exceptions; they are logged and turned
            // into -1, so callers need only check the result.
            parser = PluginHelpers::CreateParser();
        } catch (const std::exception& error) {
            CLogWrapper::WriteTraceF("ERROR: %s\n", error.what());
            parser.reset();
            return -1;
        }
        if (!parser) {
            CLogWrapper::WriteTraceF("ERROR: the parser library gave no parser\n");
            return -1;
        }
        parser->set_ModuleName(moduleName.c_str());
    }

    // Runs for new and kept parsers alike. A kept one gets the description a second time, now that
    // its module name is set, and Init comes last, when both are in place.
    const int bound = parser->set_DatabaseInfo(info);
    if (bound < 0) {
        CLogWrapper::WriteTraceF("ERROR: set_DatabaseInfo after CreateInstance Failed (ERRNO=%d)\n", bound);
        return bound;
    }
    const int initialised = parser->Init("");
    if (initialised < 0) {
        CLogWrapper::WriteTraceF("ERROR: Parser Init Failed (ERRNO=%d)\n", initialised);
        return initialised;
    }
    return 0;
}

// Returns the result of Parse, which may be positive on success. The message is "OK!" after
// success and the error text after failure; the output is written only on success, so after a
// failure it still holds whatever the caller had in it.
int RawParseQuery(const Yve::U8CString& query, std::shared_ptr<IYVDBSQLParser>& parser, Yve::U8CString& output,
                  Yve::U8CString& message)
{
    message = "OK!";
    if (!parser) {
        message = "RawParseQuery: Invalid argument!";
        return -4;
    }
    parser->Init("");
    parser->set_Query(query.c_str());
    const int rc = parser->Parse(0);
    if (rc >= 0) {
        parser->get_Result(output);
        return rc;
    }
    std::shared_ptr<IYVDBSQLError> error;
    parser->get_LastError(error);
    const std::string text = error ? errorText(*error) : std::string();
    message.FormatImpl("Parser ERROR: line %s", text.c_str());
    return rc;
}

// Reuses the preprocessor passed in or makes one, and runs Init on it either way. Unlike
// CreateParser it writes nothing to the trace, so the result is the only sign of a failure.
int CreatePreprocessor(std::shared_ptr<IYVDBSQLPreprocessor>& preprocessor)
{
    if (!preprocessor) {
        try {
            preprocessor = PluginHelpers::CreatePreprocessor();
        } catch (const std::exception&) {
            return -1;
        }
        // A factory that gives no object is as good as a missing library.
        if (!preprocessor)
            return -1;
    }
    const int rc = preprocessor->Init("");
    // Callers see 0 for any success: an Init result of 3 becomes 0, while -2 is passed on.
    return rc > 0 ? 0 : rc;
}

// The converter must not be null. The caller's map is replaced as a whole, not merged, and stays
// as it was when there is no error record or the record has no token map.
void YVDBGetUnexpectedTokens(std::shared_ptr<IYVDBSQLConverter> converter, std::map<std::string, int>& tokens)
{
    std::shared_ptr<IYVDBSQLError> error;
    converter->get_LastError(error);
    if (!error)
        return;
    std::map<std::string, int>* recorded = nullptr;
    error->get_UnexpectedTokens(&recorded);
    // Copied because the map belongs to the record, which may go away once this function releases
    // it.
    if (recorded && recorded != &tokens)
        tokens = *recorded;
}

// Builds the user's message from the converter's last error; the converter must not be null.
// Decorated messages start and end with a newline, plain ones do not. Parser errors are split into
// line, token and remaining text and get advice with the support contact; other errors show the
// record's text unchanged.
Yve::U8CString YVDBGetConverterLastError(std::shared_ptr<IYVDBSQLConverter> converter, bool decorated)
{
    std::shared_ptr<IYVDBSQLError> error;
    converter->get_LastError(error);
    // Stays 0 when there is no record, which leads to the conversion message with an empty text.
    int64_t kind = 0;
    std::string text;
    if (error) {
        error->get_ErrorKind(&kind);
        text = errorText(*error);
    }

    Yve::U8CString result;
    if (kind != 1) {
        result.FormatImpl(decorated ? "\nError(conversion): %s\n" : "Error: %s", text.c_str());
        return result;
    }

    // \d and \s by the classic locale, whatever the process's.
    static const std::regex parserError = [] {
        std::regex built;
        // Must come before assign: imbue discards a pattern already set, and the pattern is
        // compiled under the locale in force at that moment.
        built.imbue(std::locale::classic());
        // For 12 'FROM' near x the groups are 12, FROM and " near x". The token ends at the next
        // quote, and [\s\S] is used for the rest because a dot would stop at a line break.
        built.assign(R"((\d+)\s+'([^']*)'([\s\S]*))", std::regex::ECMAScript);
        return built;
    }();
    std::smatch match;
    // The whole text must fit the pattern. One that does not start with a digit, for example, gets
    // this fixed sentence, decorated or not.
    if (!std::regex_match(text, match, parserError))
        return "Converter: last error in the parser";

    const int line = lineNumber(match[1].str());
    const std::string token = match[2].str();
    const std::string rest = match[3].str();
    const Yve::U8CString contact = GetSupportContact();
    if (decorated) {
        Yve::U8CString advice;
        // The rest is inserted as it stands with no newline after it, so its own line breaks
        // decide whether "Solution" starts a new line.
        advice.FormatImpl("line %d - unexpected token '%s'\n%sSolution: Try to comment/modify this line and "
                          "restart the conversion or contact ",
                          line, token.c_str(), rest.c_str());
        advice += contact;
        // The finished advice goes in as an argument, not as the format, so a percent sign in the
        // token or the contact is printed literally.
        result.FormatImpl("\nError(parser): %s\n", advice.c_str());
        return result;
    }
    result.FormatImpl("%s error: line %d - unexpected token '%s'\n%sSolution: Try to comment/modify this line "
                      "and restart the conversion or contact ",
                      "Parser", line, token.c_str(), rest.c_str());
    result += contact;
    return result;
}

// Trims copies of both parts and joins them with a dot: " dbo " and "t1 " give "dbo.t1". A schema
// that is empty after trimming leaves the name alone, with no leading dot.
Yve::U8CString ConversionObjectLogName(const Yve::U8CString& schema, const Yve::U8CString& name)
{
    Yve::U8CString trimmedSchema(schema);
    Yve::U8CString trimmedName(name);
    trimmedSchema.Trim();
    trimmedName.Trim();
    if (trimmedSchema.IsEmpty())
        return trimmedName;
    Yve::U8CString result;
    result.FormatImpl("%s.%s", trimmedSchema.c_str(), trimmedName.c_str());
    return result;
}

// Returns a copy made while the lock is held; a reference would let callers read the text while
// SetSupportContact changes it.
Yve::U8CString GetSupportContact()
{
    std::lock_guard<std::mutex> lock(supportContactMutex());
    return supportContact();
}

// Applies to messages built from now on. An empty contact is stored as it is and does not bring
// the default back.
void SetSupportContact(const Yve::U8CString& contact)
{
    std::lock_guard<std::mutex> lock(supportContactMutex());
    supportContact() = contact;
}
