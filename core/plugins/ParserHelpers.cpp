#include "plugins/ParserHelpers.h"

#include "LogSystem.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "plugins/IYVDBSQLConverter.h"
#include "plugins/IYVDBSQLError.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/IYVDBSQLPreprocessor.h"
#include "plugins/PluginHelpers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <regex>

namespace {

struct ModuleName
{
    uint64_t kind;
    const char* name;
};

// Kinds whose module does not depend on the subtype.
const ModuleName kModuleNames[] = {
    {0, "DB2"},
    {1, "Oracle"},
    {2, "MSSQL"},
    {5, "MySQL"},
    {6, "Pervasive"},
    {7, "Informix"},
    {8, "PostgreSQL"},
    {10, "Greenplum"},
    {11, "HiRDB"},
    {12, "Ansi"},
    {13, "SpliceMachine"},
    {14, "Access"},
    {15, "ANTS"},
    {16, "Solid"},
    {17, "VB"},
    {18, "VBNET"},
    {19, "CS"},
    {20, "RDL"},
    {21, "Neoview"},
    {22, "Perl"},
    {23, "Python"},
    {24, "AutoLISP"},
    {25, "FoxproReports"},
    {26, "VisualFoxPro"},
    {27, "CppRc"},
    {28, "PowerShell"},
    {29, "KSH"},
    {30, "Netezza"},
    {31, "HPNonStop"},
    {32, "VerticaAnalyticDatabase"},
    {33, "PHP"},
    {34, "TeraData"},
    {35, "Interbase"},
    {36, "Firebird"},
    {37, "SAPHANA"},
    {38, "CACHE"},
    {39, "vPostgres"},
    {40, "Adabas"},
    {41, "SQL4D"},
    {42, "Ingres"},
    {43, "SeaBase"},
    {44, "NuoDB"},
    {50, "GBase"},
    {58, "Redshift"},
    {63, "FoxPro"},
    {66, "Java"},
    {67, "JavaScript"},
    {68, "CPP"},
    {69, "C"},
    {71, "Progress"},
    {72, "Progress4GL"},
    {73, "OpenEdgeABL"},
    {74, "GuptaSAL"},
    {75, "Paradox"},
    {76, "ObjectPal"},
    {77, "ParadoxRSL"},
    {78, "ParadoxFSL"},
    {79, "ASPNET"},
    {80, "ASP"},
    {81, "SAS"},
    {82, "Pascal"},
    {83, "PascalFRM"},
    {84, "PBScripts"},
    {85, "OracleCTL"},
    {86, "OracleUtilCL"},
    {87, "ProgressDF"},
    {88, "SQLBase"},
    {89, "HTML"},
    {90, "COBOL"},
    {91, "PACBASE"},
    {92, "IBMRPG"},
    {93, "Natural"},
    {94, "PLI"},
    {95, "ABAP4"},
    {96, "JCL"},
    {97, "IBMCL"},
    {98, "WSDL"},
    {99, "XML"},
    {100, "ProgressWSM"},
    {101, "JPL"},
    {102, "SQR"},
    {103, "VBForCrystal"},
    {104, "Crystal"},
    {105, "BL4D"},
    {106, "Web4D"},
    {107, "OracleForms"},
    {108, "OracleSQLForms"},
    {109, "ObjectiveC"},
    {110, "iPhone"},
    {111, "Android"},
    {112, "WindowsPhoneXNA"},
    {113, "WindowsPhoneSilverlight"},
    {114, "TelonCOBOL"},
    {116, "Pascal"},
    {117, "PascalFRM"},
    {119, "XQuery"},
    {120, "ProgressReports"},
    {124, "FoxproPrograms"},
    {125, "Accell4GL"},
    {126, "Accell4GLForm"},
    {127, "Snowflake"},
    {130, "SingleStoreDB"},
    {131, "YVDBParserSybaseAPI.dll"},
    {132, "YVDBParserOracleOCI.dll"},
    {133, "YVDBParserCommonAPI.dll"},
    {134, "YVDBParserMySQLAPI.dll"}
};

const char* const kDefaultSupportContact = "support@yvoran.com";
constexpr uint64_t kErrorTextSize = 1024;

std::mutex& supportContactMutex()
{
    static std::mutex mutex;
    return mutex;
}

Yve::U8CString& supportContact()
{
    static Yve::U8CString contact(kDefaultSupportContact);
    return contact;
}

// The record's text through the fixed-size buffer the plug-ins write into.
std::string errorText(IYVDBSQLError& error)
{
    char buffer[kErrorTextSize] = {};
    uint64_t length = 0;
    error.get_Text(buffer, kErrorTextSize, &length);
    buffer[kErrorTextSize - 1] = '\0';
    return buffer;
}

// A line number of any length reads as an int: out-of-range values clamp.
int lineNumber(const std::string& digits)
{
    errno = 0;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (value > INT_MAX || errno == ERANGE)
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

Yve::U8CString GetParserModuleName(DB_VERSION_INFO version)
{
    const uint64_t kind = static_cast<uint64_t>(version.dbType);
    const int64_t subType = version.subType;
    switch (kind) {
    case 4:
        return subType == 1 ? "SybaseASE" : subType == 3 ? "SybaseIQ" : "SybaseASA";
    case 9:
        // An EnterpriseDB edition that is not known speaks the Postgres Plus grammar.
        return subType == 0 ? "EnterpriseDBPPSS" : "EnterpriseDBPPAS";
    case 70:
        return subType == 1 ? "Informix4GLForm" : "Informix4GL";
    case 118:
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
            if (renamed < 0) {
                CLogWrapper::WriteTraceF("ERROR: set_ModuleName Failed (ERRNO=%d)\n", renamed);
                parser.reset();
            }
        }
    }
    if (!parser) {
        try {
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

int RawParseQuery(const Yve::U8CString& query, std::shared_ptr<IYVDBSQLParser>& parser,
                  Yve::U8CString& output, Yve::U8CString& message)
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
    return rc > 0 ? 0 : rc;
}

void YVDBGetUnexpectedTokens(std::shared_ptr<IYVDBSQLConverter> converter,
                             std::map<std::string, int>& tokens)
{
    std::shared_ptr<IYVDBSQLError> error;
    converter->get_LastError(error);
    if (!error)
        return;
    std::map<std::string, int>* recorded = nullptr;
    error->get_UnexpectedTokens(&recorded);
    if (recorded && recorded != &tokens)
        tokens = *recorded;
}

Yve::U8CString YVDBGetConverterLastError(std::shared_ptr<IYVDBSQLConverter> converter, bool decorated)
{
    std::shared_ptr<IYVDBSQLError> error;
    converter->get_LastError(error);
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

    static const std::regex parserError(R"((\d+)\s+'([^']*)'([\s\S]*))", std::regex::ECMAScript);
    std::smatch match;
    if (!std::regex_match(text, match, parserError))
        return "Converter: last error in the parser";

    const int line = lineNumber(match[1].str());
    const std::string token = match[2].str();
    const std::string rest = match[3].str();
    const Yve::U8CString contact = GetSupportContact();
    if (decorated) {
        Yve::U8CString advice;
        advice.FormatImpl("line %d - unexpected token '%s'\n%sSolution: Try to comment/modify this line and "
                          "restart the conversion or contact ",
                          line, token.c_str(), rest.c_str());
        advice += contact;
        result.FormatImpl("\nError(parser): %s\n", advice.c_str());
        return result;
    }
    result.FormatImpl("%s error: line %d - unexpected token '%s'\n%sSolution: Try to comment/modify this line "
                      "and restart the conversion or contact ",
                      "Parser", line, token.c_str(), rest.c_str());
    result += contact;
    return result;
}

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

Yve::U8CString GetSupportContact()
{
    std::lock_guard<std::mutex> lock(supportContactMutex());
    return supportContact();
}

void SetSupportContact(const Yve::U8CString& contact)
{
    std::lock_guard<std::mutex> lock(supportContactMutex());
    supportContact() = contact;
}
