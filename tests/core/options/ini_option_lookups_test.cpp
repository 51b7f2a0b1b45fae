// Option keys and section names of INI files, target choices and the read of
// one option.
#include "core/TraceCapture.h"
#include "options/INIOptionLookups.h"
#include "options/INIOptionTable.h"
#include "registry/YVDBDatabaseType.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// All bits set, the unsigned form of the -1 that stands for "no subtype" in the version record.
constexpr unsigned long kUnknownSubtype = static_cast<unsigned long>(-1);

class SectionTest : public ::testing::Test
{
protected:
    // Section names are compared by the rules of the current locale, so the tests ask for a fixed
    // one. On a machine without en_US.UTF-8 they stop here instead of giving misleading results.
    void SetUp() override { ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr); }
    // The locale belongs to the whole process; going back to "C" keeps later tests from depending
    // on the order in which they run.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST(INIOptionLookups, RawValueKeysAreExactAndCaseSensitive)
{
    EXPECT_FALSE(IsAllowedValuePreprocessing("IMPORT_CLIENT_OPTIONS"));
    EXPECT_FALSE(IsAllowedValuePreprocessing("BCP_COMMAND_LINE_CUSTOM_PARAMETERS"));
    EXPECT_TRUE(IsAllowedValuePreprocessing("import_client_options"));
    EXPECT_TRUE(IsAllowedValuePreprocessing("bcp_command_line_custom_parameters"));
    // Blanks are not trimmed, so a leading one makes it another key.
    EXPECT_TRUE(IsAllowedValuePreprocessing(" IMPORT_CLIENT_OPTIONS"));
    EXPECT_TRUE(IsAllowedValuePreprocessing(""));
    // Goes through the whole table, so a key added to it is checked against the set of raw values
    // without any change to this test.
    for (const auto& row : sectionOptions) {
        const Yve::U8CString key(row.second.second);
        EXPECT_EQ(IsAllowedValuePreprocessing(key), optionsWithRawValues.count(key) == 0) << key.c_str();
    }
}

TEST_F(SectionTest, CommonSectionsInAnyLetterCase)
{
    // The names have to match as a whole apart from letter case. A blank before or after, or a
    // missing last letter as in "WINDOW", makes the section unknown, and a DBMS section such as
    // "ORACLE" is not a common one.
    const std::vector<std::pair<const char*, bool>> cases{
        {"COMMON", true},       {"common", true},          {"Unix", true},
        {"_wzd_ddl", true},     {"_WZD_Data", true},       {"data", true},
        {"DDL", true},          {"_WZD_SOURCE_DB2", true}, {"_wzd_source_db", true},
        {"Formatting", true},   {"windows", true},         {"_Wzd_Common", true},
        {"optimization", true}, {"Data_Migrator", true},   {"odbc", true},
        {"Cache", true},        {"ORACLE", false},         {"", false},
        {" COMMON", false},     {"COMMON ", false},        {"_WZD_SOURCE", false},
        {"WINDOW", false},
    };
    for (const auto& [section, common] : cases) {
        EXPECT_EQ(IsSectionCommon(section), common) << section;
    }
}

// Every name tied to a DBMS with the one kind (and subtype) it belongs to.
struct TiedSection
{
    const char* name;
    // The database kind as the version record stores it; it is signed there and is cast for the
    // lookups, which take unsigned values.
    int64_t kind;
    int64_t subtype; // -1: every subtype
};

// Several names may share a kind: "MSSQL" holds for any subtype of it, while "MSAZURESQL" needs
// subtype 0 and "MSAZURESQLWAREHOUSE" subtype 1. Some kinds are listed with two spellings, with
// and without the underscore or blank.
const TiedSection kTiedSections[] = {
    {"MSSQL", YVDB_DB_MSSQL, -1},
    {"MSAZURESQL", YVDB_DB_MSSQL, 0},
    {"MSAZURESQLWAREHOUSE", YVDB_DB_MSSQL, 1},
    {"MySQL", YVDB_DB_MySQL, -1},
    {"SingleStoreDB", YVDB_DB_SingleStoreDB, -1},
    {"MariaDB", YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB},
    {"INGRES", YVDB_DB_INGRES, -1},
    {"Oracle", YVDB_DB_ORA, -1},
    {"PostgreSQL", YVDB_DB_POSTGRESQL, -1},
    {"Postgre", YVDB_DB_POSTGRESQL, -1},
    {"PostgrePro", YVDB_DB_PostgresPro, -1},
    {"Netezza", YVDB_DB_NETEZZA, -1},
    {"Greenplum", YVDB_DB_GREENPLUM, -1},
    {"EnterpriseDB", YVDB_DB_ENTERPRISEDB, -1},
    {"DB2", YVDB_DB_DB2, -1},
    {"SAPHANA", YVDB_DB_SAP_HANA, -1},
    {"CACHE", YVDB_DB_CACHE, -1},
    {"VPOSTGRES", YVDB_DB_VPOSTGRES, -1},
    {"HiRDB", YVDB_DB_HIRDB, -1},
    {"Sybase", YVDB_DB_SYBASE, -1},
    {"Informix", YVDB_DB_INFORMIX, -1},
    {"Teradata", YVDB_DB_TERADATA, -1},
    {"SeaBase", YVDB_DB_SEABASE, -1},
    {"NuoDB", YVDB_DB_NUODB, -1},
    {"GBase", YVDB_DB_GBASE, -1},
    {"Redshift", YVDB_DB_REDSHIFT, -1},
    {"Splice Machine", YVDB_DB_SPLICE_MACHINE, -1},
    {"Splice_Machine", YVDB_DB_SPLICE_MACHINE, -1},
    {"Ants", YVDB_DB_ANTS, -1},
    {"Solid", YVDB_DB_SOLID, -1},
    {"Neoview", YVDB_DB_NEOVIEW, -1},
    {"CS", YVDB_DB_CS, -1},
    {"ASPNET", YVDB_DB_ASPNET, -1},
    {"VBNET", YVDB_DB_VBNET, -1},
    {"ANDROID", YVDB_DB_ANDROID, -1},
    {"IPHONE", YVDB_DB_IPHONE, -1},
    {"OBJECTIVEC", YVDB_DB_OBJECTIVEC, -1},
    {"OBJECTIVE_C", YVDB_DB_OBJECTIVEC, -1},
    {"TELONCOBOL", YVDB_DB_TELON_COBOL, -1},
    {"TELON_COBOL", YVDB_DB_TELON_COBOL, -1},
    {"WINDOWSPHONEXNA", YVDB_DB_WINDOWS_PHONE_XNA, -1},
    {"WINDOWS_PHONE_XNA", YVDB_DB_WINDOWS_PHONE_XNA, -1},
    {"WINDOWSPHONESILVERLIGHT", YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, -1},
    {"WINDOWS_PHONE_SILVERLIGHT", YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, -1},
    {"Java", YVDB_DB_JAVA, -1},
    {"JPL", YVDB_DB_JPL, -1},
    {"Pervasive", YVDB_DB_PERVASIVE, -1},
    {"HPNonStop", YVDB_DB_HPNonStop, -1},
    {"VerticaAnalyticDatabase", YVDB_DB_VERTICA_ANALYTIC_DATABASE, -1},
    {"Vertica_Analytic_Database", YVDB_DB_VERTICA_ANALYTIC_DATABASE, -1},
    {"GUPTASAL", YVDB_DB_GUPTA_SAL, -1},
    {"SQLWindows", YVDB_DB_GUPTA_SAL, -1},
    {"PYTHON", YVDB_DB_PYTHON, -1},
};

// Kinds 0..130 (and a value past them), each with the subtypes that matter.
const std::vector<unsigned long> kSubtypes{kUnknownSubtype, 0, 1, 2, 3};

// Variant 0 keeps the name, 1 makes it upper case, 2 lower case, and 3 alternates starting with a
// capital, so "Oracle" becomes "OrAcLe".
std::string Spelling(const char* name, int variant)
{
    std::string text(name);
    for (size_t i = 0; i < text.size(); ++i) {
        // toupper and tolower are only defined for values of an unsigned char, so a plain char
        // that may be negative is converted first.
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (variant == 1)
            text[i] = static_cast<char>(std::toupper(ch));
        if (variant == 2)
            text[i] = static_cast<char>(std::tolower(ch));
        if (variant == 3)
            text[i] = static_cast<char>(i % 2 ? std::tolower(ch) : std::toupper(ch));
    }
    return text;
}

// Each lookup walks the names with the locale's collation, so the full scan
// over every kind is made once per name; the other spellings and the subtypes
// are checked around the kind the name belongs to.
bool Expected(const TiedSection& tied, unsigned long kind, unsigned long subtype)
{
    // A tied subtype has to match exactly. The unknown subtype therefore does not satisfy a row
    // that asks for 0 or 1, but does satisfy a row with -1.
    return kind == static_cast<unsigned long>(tied.kind) &&
           (tied.subtype == -1 || subtype == static_cast<unsigned long>(tied.subtype));
}

// For names tied to a DBMS both lookups must give the same answer. They part only for names that
// no DBMS claims, which a later test covers.
void ExpectSection(const Yve::U8CString& section, const TiedSection& tied, unsigned long kind, unsigned long subtype)
{
    const bool expected = Expected(tied, kind, subtype);
    EXPECT_EQ(IsSectionValid(section, kind, subtype), expected)
        << section.c_str() << " kind " << kind << " subtype " << static_cast<long>(subtype);
    // The cast to a signed type prints the unknown subtype as -1 and not as a huge number.
    EXPECT_EQ(IsSectionTarget(section, kind, subtype), expected)
        << section.c_str() << " kind " << kind << " subtype " << static_cast<long>(subtype);
}

TEST_F(SectionTest, EveryDbmsSectionBelongsToItsKindAlone)
{
    for (const TiedSection& tied : kTiedSections) {
        const Yve::U8CString exact(tied.name);
        // A row bound to a subtype is scanned with that subtype; with the unknown one its own kind
        // would never match and the scan would only prove refusals.
        const unsigned long subtype = tied.subtype == -1 ? kUnknownSubtype : static_cast<unsigned long>(tied.subtype);
        // Runs over every kind, so a name that is also accepted for a second DBMS is found.
        for (unsigned long kind = 0; kind <= 131; ++kind)
            ExpectSection(exact, tied, kind, subtype);
        for (int variant = 0; variant < 4; ++variant) {
            const Yve::U8CString section(Spelling(tied.name, variant).c_str());
            // The next kind serves as the nearby wrong answer: the name has to be refused there
            // for every spelling and subtype.
            for (unsigned long kind :
                 {static_cast<unsigned long>(tied.kind), static_cast<unsigned long>(tied.kind) + 1}) {
                for (unsigned long anySubtype : kSubtypes)
                    ExpectSection(section, tied, kind, anySubtype);
            }
        }
    }
}

TEST_F(SectionTest, SectionsTiedToNoDbms)
{
    // ODBC and CPP are named but belong to no DBMS; the others are not named
    // at all (PostgresPro's section is spelt "PostgrePro").
    for (const char* never : {"ODBC", "odbc", "CPP", "Cpp"}) {
        for (unsigned long kind = 0; kind <= 131; ++kind) {
            EXPECT_FALSE(IsSectionValid(never, kind, kUnknownSubtype)) << never << " " << kind;
            EXPECT_FALSE(IsSectionTarget(never, kind, 0)) << never << " " << kind;
        }
    }
    // A name the lookup does not know is valid for every kind but is the target of none. "MSSQL "
    // with its trailing blank falls in this group, so it is not treated as "MSSQL".
    for (const char* everyDbms : {"COMMON", "POSTGRESPRO", "ADABAS", "4DSQLSERVER", "JAVASCRIPT", "PASCAL", "PBSCRIPTS",
                                  "PROGRESS4GL", "", "MSSQL "}) {
        for (unsigned long kind = 0; kind <= 131; ++kind) {
            EXPECT_TRUE(IsSectionValid(everyDbms, kind, kUnknownSubtype)) << everyDbms << " " << kind;
            EXPECT_FALSE(IsSectionTarget(everyDbms, kind, 1)) << everyDbms << " " << kind;
        }
    }
}

TEST_F(SectionTest, NamedCases)
{
    EXPECT_TRUE(IsSectionValid("oracle", YVDB_DB_ORA, kUnknownSubtype));
    EXPECT_FALSE(IsSectionValid("ORACLE", YVDB_DB_MSSQL, kUnknownSubtype));
    EXPECT_TRUE(IsSectionValid("MSSQL", YVDB_DB_MSSQL, 1));
    EXPECT_TRUE(IsSectionValid("MSAZURESQL", YVDB_DB_MSSQL, 0));
    EXPECT_FALSE(IsSectionValid("MSAZURESQL", YVDB_DB_MSSQL, 1));
    // An unknown subtype is not taken for subtype 0; a caller that leaves it out does not get this
    // section.
    EXPECT_FALSE(IsSectionValid("MSAZURESQL", YVDB_DB_MSSQL, kUnknownSubtype));
    EXPECT_TRUE(IsSectionValid("MARIADB", YVDB_DB_MySQL, 1));
    // The section asks for subtype 1, whereas "MYSQL" in the next line accepts any subtype of the
    // same kind.
    EXPECT_FALSE(IsSectionValid("MARIADB", YVDB_DB_MySQL, 0));
    EXPECT_TRUE(IsSectionValid("MYSQL", YVDB_DB_MySQL, 0));
    EXPECT_TRUE(IsSectionValid("HPNONSTOP", YVDB_DB_HPNonStop, 0));
    EXPECT_TRUE(IsSectionTarget("HPNonStop", YVDB_DB_HPNonStop, kUnknownSubtype));
    // CACHE is both a common section and that of kind 38.
    EXPECT_TRUE(IsSectionCommon("CACHE"));
    EXPECT_TRUE(IsSectionValid("CACHE", YVDB_DB_CACHE, kUnknownSubtype));
    // Being common does not help here: IsSectionValid goes by the kind alone, so a caller that
    // wants common sections included has to ask IsSectionCommon as well.
    EXPECT_FALSE(IsSectionValid("CACHE", YVDB_DB_ORA, kUnknownSubtype));
}

TEST(INIOptionLookups, EveryTargetChoice)
{
    // The position in this array is the choice number, so the order matters and a new choice
    // belongs at the end unless the numbers are meant to shift. Two pairs with the same kind
    // differ only in their subtype.
    const std::pair<int64_t, int64_t> expected[kTargetDbmsChoiceCount] = {
        {YVDB_DB_MSSQL, -1},
        {YVDB_DB_MSSQL, 2},
        {YVDB_DB_ORA, -1},
        {YVDB_DB_DB2, -1},
        {YVDB_DB_DB2, YVDB_DB2_UDB_FOR_zOS_AND_OS390},
        {YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES},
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
        {YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS},
        {YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS},
        {YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE},
        {YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE},
        {YVDB_DB_SYBASE, YVDB_SYBASE_IQ},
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
        {YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB},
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
    // Runs three places past the end to check the fallback as well.
    for (unsigned int index = 0; index < kTargetDbmsChoiceCount + 3; ++index) {
        // Filled with ones beforehand, so any field the function leaves unset differs from the
        // expected record.
        DB_VERSION_INFO info{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        GetTargetDbmsInfo(index, "12.5", &info);
        // The bound is tested before the array is read. Past the end the expected kind is 60 with
        // subtype -1.
        const auto want = index < kTargetDbmsChoiceCount ? expected[index] : std::make_pair<int64_t, int64_t>(60, -1);
        // "12.5" gives 12 and 5. The remaining fields have to be reset to -1, apart from the one
        // that holds 60.
        const DB_VERSION_INFO full{want.first, want.second, 12, 5, -1, -1, 60, -1, -1, -1, -1, -1};
        // Compares all the bytes at once, so a single field that was not reset is enough to fail.
        EXPECT_EQ(std::memcmp(&info, &full, sizeof info), 0) << "index " << index;
    }
    DB_VERSION_INFO info;
    // The largest unsigned value is what a caller's -1 turns into; it has to take the fallback and
    // not wrap round to a valid position.
    GetTargetDbmsInfo(0xFFFFFFFFu, "1.0", &info);
    EXPECT_EQ(info.dbType, 60);
    EXPECT_EQ(info.subType, -1);
}

TEST(INIOptionLookups, VersionTexts)
{
    struct Case
    {
        const char* text;
        int64_t major;
        int64_t minor;
    };
    // Without a leading major number, as in "" and ".5", both parts are -1; with one, a missing or
    // unreadable minor part is 0, and anything after a second dot is ignored. Numbers are cut to
    // 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 2147483648 is 2^31 and gives the lowest
    // negative value.
    const Case cases[] = {
        {"12.5", 12, 5},
        {"", -1, -1},
        {"8", 8, 0},
        {"10.15", 10, 15},
        {".5", -1, -1},
        {"10.2.1", 10, 2},
        {" 9.x", 9, 0},
        {"abc", 0, 0},
        {"-3.-4", -3, -4},
        {"+7.08", 7, 8},
        {"4294967297.1", 1, 1},
        {"11.", 11, 0},
        {"2147483648.0", -2147483648LL, 0},
    };
    for (const Case& c : cases) {
        DB_VERSION_INFO info;
        // Choice 3 is plain DB2, so the kind is known and only the version parts vary.
        GetTargetDbmsInfo(3, c.text, &info);
        EXPECT_EQ(info.major, c.major) << c.text;
        EXPECT_EQ(info.minor, c.minor) << c.text;
        EXPECT_EQ(info.dbType, YVDB_DB_DB2);
        // The third part stays -1 even for "10.2.1", where the text has one.
        EXPECT_EQ(info.version3, -1);
        EXPECT_EQ(info.secondDbType, 60);
    }
}

// An INI reader over a scripted file: section -> key -> text. A throw mode
// makes every read throw.
class ScriptedProfile : public IINIProfileReader
{
public:
    // One mode for each way a reader may fail: a plain C string, a standard exception, and a type
    // that carries no message.
    enum class Throw
    {
        Nothing,
        CString,
        StdException,
        Int
    };

    void GetString(const Yve::U8CString& section, const Yve::U8CString& key, const Yve::U8CString& defaultValue,
                   Yve::U8CString& result, const Yve::U8CString& file) override
    {
        // The call is recorded before anything can throw, and with its default, so the tests see
        // exactly what ReadOption asked for.
        calls.push_back("str " + std::string(section.c_str()) + "/" + key.c_str() + " default=" + defaultValue.c_str() +
                        " file=" + file.c_str());
        MaybeThrow();
        const std::string* stored = Find(section, key);
        // An absent key gives the caller's default back, as a profile read does.
        result = stored ? Yve::U8CString(stored->c_str()) : defaultValue;
    }
    int GetInt(const Yve::U8CString& section, const Yve::U8CString& key, int defaultValue,
               const Yve::U8CString& file) override
    {
        calls.push_back("int " + std::string(section.c_str()) + "/" + key.c_str() +
                        " default=" + std::to_string(defaultValue) + " file=" + file.c_str());
        MaybeThrow();
        const std::string* stored = Find(section, key);
        // A stored text that does not start with a number reads as 0, not as the default; only an
        // absent key gives the default.
        return stored ? static_cast<int>(std::strtol(stored->c_str(), nullptr, 10)) : defaultValue;
    }

    std::map<std::string, std::map<std::string, std::string>> file;
    // Holds the calls in the order they were made, so a test can also show that no read took
    // place.
    std::vector<std::string> calls;
    // Applies to every read until it is changed, since nothing resets it after a throw.
    Throw mode = Throw::Nothing;

private:
    // Returns a pointer into the map, valid until the entry is changed or removed, or null if
    // either the section or the key is absent. Letter case counts here, so ReadOption has to pass
    // the names exactly.
    const std::string* Find(const Yve::U8CString& section, const Yve::U8CString& key) const
    {
        const auto s = file.find(section.c_str());
        if (s == file.end())
            return nullptr;
        const auto k = s->second.find(key.c_str());
        return k == s->second.end() ? nullptr : &k->second;
    }
    void MaybeThrow()
    {
        switch (mode) {
        case Throw::Nothing:
            return;
        case Throw::CString:
            // Throws a const char*, which a handler for std::exception does not catch.
            throw "no INI here";
        case Throw::StdException:
            throw std::runtime_error("disk gone");
        case Throw::Int:
            throw 7;
        }
    }
};

// The values 10 and 20 differ from the positions 0 and 1, so a result shows which of the two was
// returned.
const YVOptionNamedValue kModes[] = {{10, "Append"}, {20, "Replace"}};

YVOptionInfo Record(const char* section, const char* key, int valueType, int listKind, const char* valueText)
{
    YVOptionInfo info;
    info.sectionName = section;
    info.keyName = key;
    // Every record has an alternative key, yet the calls expected below contain only the main key.
    info.alternativeKeyName = "ALT_KEY";
    info.valueType = valueType;
    info.listKind = listKind;
    info.valueText = valueText;
    // Only a list option gets named values; otherwise the pointer and the count keep their initial
    // state.
    if (listKind != 0) {
        info.namedValues = kModes;
        info.namedValueCount = 2;
    }
    return info;
}

class ReadOptionTest : public TraceCaptureTest
{
protected:
    void SetUp() override
    {
        // The base class goes first so that the traces are already being captured if the locale
        // cannot be set.
        TraceCaptureTest::SetUp();
        ASSERT_NE(std::setlocale(LC_ALL, "en_US.UTF-8"), nullptr);
        // "replace" is stored in small letters to test the match without regard to case, and
        // "Merge" is a name the list does not have.
        profile.file["COMMON"] = {{"PORT", "5433"}, {"MODE", "replace"}, {"NAME", "hr"}, {"ODD", "Merge"}};
        profile.file["NULL"] = {{"NAME", "from NULL"}};
    }
    void TearDown() override
    {
        // Undone in the opposite order of SetUp.
        std::setlocale(LC_ALL, "C");
        TraceCaptureTest::TearDown();
    }

    // Takes the record by value, so each call starts from an unchanged one. A result of
    // "untouched" means that ReadOption left the caller's value alone.
    std::string Read(YVOptionInfo info, bool expectedResult = true)
    {
        Yve::U8CString value("untouched");
        Yve::U8CString file("/tmp/x.ini");
        EXPECT_EQ(ReadOption(&info, value, file, profile), expectedResult);
        return value.c_str();
    }

    ScriptedProfile profile;
};

TEST_F(ReadOptionTest, TextIntegerAndListOptions)
{
    EXPECT_EQ(Read(Record("COMMON", "NAME", 0, 0, "dflt")), "hr");
    EXPECT_EQ(Read(Record("COMMON", "ABSENT", 0, 0, "dflt")), "dflt");
    // The number is read as an integer but handed out as text.
    EXPECT_EQ(Read(Record("COMMON", "PORT", 2, 0, "1")), "5433");
    // The default is itself a text and is converted first: "17x" gives 17, and "none" in the next
    // line gives 0.
    EXPECT_EQ(Read(Record("COMMON", "ABSENT", 2, 0, "17x")), "17");
    EXPECT_EQ(Read(Record("COMMON", "ABSENT", 2, 0, "none")), "0");
    // A list option: the stored name in any letter case gives its index.
    EXPECT_EQ(Read(Record("COMMON", "MODE", 0, 1, "0")), "1");
    // A name that is none of the named values, or no name at all: the value text as a number.
    EXPECT_EQ(Read(Record("COMMON", "ODD", 0, 1, "1")), "1");
    EXPECT_EQ(Read(Record("COMMON", "ABSENT", 0, 1, " 0")), "0");
    // The section text "(null)" is looked up as "NULL", as the last expected call shows.
    EXPECT_EQ(Read(Record("(null)", "NAME", 0, 0, "")), "from NULL");
    // The value type picks the kind of read. List options ask with an empty default, so an absent
    // key can be told from a stored name and the record's own value text is used afterwards.
    EXPECT_EQ(profile.calls, (std::vector<std::string>{
                                 "str COMMON/NAME default=dflt file=/tmp/x.ini",
                                 "str COMMON/ABSENT default=dflt file=/tmp/x.ini",
                                 "int COMMON/PORT default=1 file=/tmp/x.ini",
                                 "int COMMON/ABSENT default=17 file=/tmp/x.ini",
                                 "int COMMON/ABSENT default=0 file=/tmp/x.ini",
                                 "str COMMON/MODE default= file=/tmp/x.ini",
                                 "str COMMON/ODD default= file=/tmp/x.ini",
                                 "str COMMON/ABSENT default= file=/tmp/x.ini",
                                 "str NULL/NAME default= file=/tmp/x.ini",
                             }));
    EXPECT_TRUE(traces().empty());
}

TEST_F(ReadOptionTest, NothingReadLeavesValueAndRecordAlone)
{
    const YVOptionInfo emptySection = Record("", "NAME", 0, 0, "dflt");
    // An empty section is not an error: the function reports success, reads nothing and leaves the
    // value, so true alone does not mean that a value was found.
    EXPECT_EQ(Read(emptySection), "untouched");
    EXPECT_EQ(Read(Record("", "PORT", 2, 0, "1")), "untouched");
    // The types 1 and 3 are not read from the file either, although the key exists there.
    EXPECT_EQ(Read(Record("COMMON", "NAME", 1, 0, "dflt")), "untouched");
    EXPECT_EQ(Read(Record("COMMON", "NAME", 3, 0, "dflt")), "untouched");
    // Shows that the values were left alone because no read was made, not because a result was
    // thrown away.
    EXPECT_TRUE(profile.calls.empty());

    YVOptionInfo record = Record("COMMON", "MODE", 0, 1, "0");
    Yve::U8CString value;
    Yve::U8CString file("f.ini");
    // This read succeeds; the checks below show that the record serves as input only and that its
    // text is not replaced by what was found.
    ReadOption(&record, value, file, profile);
    EXPECT_EQ(record.sectionName, Yve::U8CString("COMMON"));
    EXPECT_EQ(record.valueText, Yve::U8CString("0"));
    EXPECT_EQ(record.namedValues, kModes);
}

TEST_F(ReadOptionTest, AFailedReadIsTracedAndLeavesValue)
{
    struct Case
    {
        // Together with valueType this sends the exception through the text read or the integer
        // read, so both paths are covered.
        ScriptedProfile::Throw mode;
        int valueType;
        const char* trace;
    };
    const Case cases[] = {
        {ScriptedProfile::Throw::CString, 0,
         "\nFAILED to read option NAME of section COMMON from /tmp/x.ini: no INI here"},
        {ScriptedProfile::Throw::StdException, 2,
         "\nFAILED to read option NAME of section COMMON from /tmp/x.ini: disk gone"},
        {ScriptedProfile::Throw::Int, 0,
         "\nFAILED to read option NAME of section COMMON from /tmp/x.ini: unknown error"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison below proves exactly one line per failed read.
        traces().clear();
        profile.mode = c.mode;
        // The default "1" must not be handed out in place of the failed read, so the value stays
        // as it was and the result is false.
        EXPECT_EQ(Read(Record("COMMON", "NAME", c.valueType, 0, "1"), false), "untouched");
        EXPECT_EQ(traces(), std::vector<std::string>{c.trace});
    }
}

TEST_F(ReadOptionTest, TheCompatibilityReadsFailWithATrace)
{
    YVOptionInfo record = Record("COMMON", "PORT", 2, 0, "1");
    Yve::U8CString value("kept");
    Yve::U8CString file("settings.ini");
    // Without a reader argument the compatibility functions are used. They throw their message,
    // and it comes back as a trace and a false result, not as an exception the caller has to
    // catch.
    EXPECT_FALSE(ReadOption(&record, value, file));
    EXPECT_EQ(value, Yve::U8CString("kept"));
    EXPECT_EQ(traces(), std::vector<std::string>{"\nFAILED to read option PORT of section COMMON from settings.ini: "
                                                 "Compat::GetPrivateProfileInt not implemented!"});
    // Type 0 takes the text read, so the message now names the other function.
    record.valueType = 0;
    EXPECT_FALSE(ReadOption(&record, value, file));
    // The traces were not cleared in between, hence only the last line is compared.
    EXPECT_EQ(traces().back(), "\nFAILED to read option PORT of section COMMON from settings.ini: "
                               "Compat::GetPrivateProfileString not implemented!");
}

} // namespace
