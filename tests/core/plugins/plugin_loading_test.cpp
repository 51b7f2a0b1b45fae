// Loading the family's plug-ins: every factory against its stand-in library,
// the library's lifetime following its objects, the failures and their
// messages, and the places a library is never taken from.

#include "plugintestsupport.h"

#include "plugins/DynamicLibrary.h"
#include "plugins/IDataExporterManager.h"
#include "plugins/ITableStatisticExporterManager.h"
#include "plugins/IYVDBManager2.h"
#include "plugins/IYVDBSQLConverter2.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/IYVDBSQLPreprocessor.h"
#include "plugins/IYVDBSQLTranslator.h"
#include "plugins/PluginHelpers.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// One row per factory. The label is the name the library writes before its events, and the file
// name is what isMapped looks for. Turning the result into shared_ptr<void> keeps the typed
// deleter, so one loop can destroy objects of unrelated interfaces.
struct FactoryCase
{
    const char* label;
    const char* libraryFile;
    std::function<std::shared_ptr<void>()> create;
};

// The data processor appears twice because that one library exports two factories, and each must
// hold the library by itself.
const FactoryCase kFactories[] = {
    {"manager", "libYVDBOdbc.so", [] { return std::shared_ptr<void>(PluginHelpers::CreateDatabaseManager(0)); }},
    {"translator", "libYVDBSQLTranslator.so", [] { return std::shared_ptr<void>(PluginHelpers::CreateTranslator()); }},
    {"converter", "libYVDBSQLConverter.so", [] { return std::shared_ptr<void>(PluginHelpers::CreateConverter()); }},
    {"dataprocessor", "libYVDataProcessor.so",
     [] { return std::shared_ptr<void>(PluginHelpers::CreateExporterManager()); }},
    {"dataprocessor", "libYVDataProcessor.so",
     [] { return std::shared_ptr<void>(PluginHelpers::CreateTableStatisticManager()); }},
    {"parser", "libYVParser.so", [] { return std::shared_ptr<void>(PluginHelpers::CreateParser()); }},
    {"preprocessor", "PatternPreprocessor.dll",
     [] { return std::shared_ptr<void>(PluginHelpers::CreatePreprocessor()); }},
};

TEST_F(PluginTest, EachFactoryKeepsItsLibraryMappedExactlyAsLongAsItsObject)
{
    for (const FactoryCase& factory : kFactories) {
        SCOPED_TRACE(factory.libraryFile);
        clearEvents();
        std::shared_ptr<void> object = factory.create();
        ASSERT_TRUE(object);
        EXPECT_TRUE(isMapped(factory.libraryFile));
        // Dropping the only reference must destroy the object first and unload the library second.
        // The destructor's code lies in the library, so the reverse order would run code that is
        // no longer mapped.
        object.reset();
        EXPECT_FALSE(isMapped(factory.libraryFile));
        const std::string label = factory.label;
        EXPECT_THAT(events(),
                    ElementsAre(label + " load", label + " construct", label + " destroy", label + " unload"));
    }
}

TEST_F(PluginTest, CopiesAndWeakReferencesKeepTheLibraryUntilTheLastIsGone)
{
    std::shared_ptr<IYVDBSQLParser> first = PluginHelpers::CreateParser();
    std::shared_ptr<IYVDBSQLParser> second = first;
    // One of two owners goes, and the events stay at load and construct: copies share a single
    // hold on the library.
    first.reset();
    EXPECT_TRUE(isMapped("libYVParser.so"));
    EXPECT_THAT(events(), ElementsAre("parser load", "parser construct"));

    // A weak reference keeps the control block alive, and with it the deleter. Unmapping the
    // library earlier would leave that deleter's code gone when the block is released.
    std::weak_ptr<IYVDBSQLParser> weak = second;
    second.reset();
    // The object is gone, but its code's library stays while the weak reference lives.
    EXPECT_THAT(events(), ElementsAre("parser load", "parser construct", "parser destroy"));
    EXPECT_TRUE(isMapped("libYVParser.so"));

    weak.reset();
    EXPECT_FALSE(isMapped("libYVParser.so"));
    EXPECT_THAT(events(), ElementsAre("parser load", "parser construct", "parser destroy", "parser unload"));
}

TEST_F(PluginTest, AFactoryThatGivesNullIsNoErrorAndNothingIsDestroyed)
{
    setMode("null-factory");
    std::shared_ptr<IYVDBSQLParser> parser = PluginHelpers::CreateParser();
    EXPECT_EQ(parser, nullptr);
    // The pointer compares equal to null and still keeps the library mapped, so the reset below
    // has a visible effect. No construct or destroy line may appear.
    EXPECT_TRUE(isMapped("libYVParser.so"));
    parser.reset();
    EXPECT_FALSE(isMapped("libYVParser.so"));
    EXPECT_THAT(events(), ElementsAre("parser load", "parser unload"));
}

TEST_F(PluginTest, OnlyTheOdbcKindHasADatabaseManager)
{
    EXPECT_EQ(PluginHelpers::CreateDatabaseManager(1), nullptr);
    EXPECT_EQ(PluginHelpers::CreateDatabaseManager(-1), nullptr);
    // Other kinds give null before a library is touched, so there is not even a load line.
    EXPECT_TRUE(events().empty());
}

TEST_F(PluginTest, AMissingFactorySymbolNamesTheLibraryAndUnloadsIt)
{
    // This folder has a libYVParser.so that loads under the label no-symbol but lacks the factory.
    // The failure therefore comes after loading, and the library must be released although an
    // exception leaves the function.
    Yve::DLL::SetPluginDirectory(std::getenv("HOLLISK_MISSING_SYMBOL_PLUGIN_DIR"));
    try {
        PluginHelpers::CreateParser();
        FAIL() << "a library without its factory symbol was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), StartsWith("Unable to load 'libYVParser.so': "));
        EXPECT_THAT(error.what(), HasSubstr("CreateInstanceIYVDBSQLParser"));
    }
    EXPECT_THAT(events(), ElementsAre("no-symbol load", "no-symbol unload"));
    EXPECT_FALSE(isMapped("libYVParser.so"));
}

TEST_F(PluginTest, AMissingLibraryGivesEachFactorysMessage)
{
    // The scratch folder is empty, so each factory fails at the load step. The manager's message
    // has the extra word "library" before the colon, which is why the prefixes are written out in
    // full.
    Yve::DLL::SetPluginDirectory(m_scratch.string());
    const struct
    {
        std::function<void()> create;
        const char* prefix;
    } cases[] = {
        {[] { PluginHelpers::CreateDatabaseManager(0); }, "Unable to load 'libYVDBOdbc.so' library: "},
        {[] { PluginHelpers::CreateTranslator(); }, "Unable to load 'libYVDBSQLTranslator.so': "},
        {[] { PluginHelpers::CreateConverter(); }, "Unable to load 'libYVDBSQLConverter.so': "},
        {[] { PluginHelpers::CreateExporterManager(); }, "Unable to load 'libYVDataProcessor.so': "},
        {[] { PluginHelpers::CreateTableStatisticManager(); }, "Unable to load 'libYVDataProcessor.so': "},
        {[] { PluginHelpers::CreateParser(); }, "Unable to load 'libYVParser.so': "},
        {[] { PluginHelpers::CreatePreprocessor(); }, "Unable to load 'PatternPreprocessor.dll': "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        try {
            c.create();
            FAIL() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string text = error.what();
            EXPECT_THAT(text, StartsWith(c.prefix));
            // The loader's detail between prefix and end varies, so only the closing full stop is
            // checked.
            EXPECT_EQ(text.back(), '.');
        }
    }
}

// The test program runs with LD_LIBRARY_PATH on the decoy's folder; here the
// working directory is that folder too. Neither is ever searched.
TEST_F(PluginTest, NeitherTheLoaderSearchPathNorTheWorkingDirectoryIsSearched)
{
    const char* decoyDir = std::getenv("HOLLISK_DECOY_PLUGIN_DIR");
    ASSERT_NE(decoyDir, nullptr);
    // Without a search path set the test would pass and prove nothing, so this is required first.
    // The fallback to "" is there because a std::string must not be built from a null pointer.
    ASSERT_NE(std::string(std::getenv("LD_LIBRARY_PATH") ? std::getenv("LD_LIBRARY_PATH") : ""), "");
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is put back below before the test
    // ends.
    std::filesystem::current_path(decoyDir);

    Yve::DLL::SetPluginDirectory(m_scratch.string());
    // The chosen folder has no library. A fallback to the decoy's folder would load it, and no
    // exception would come.
    EXPECT_THROW(PluginHelpers::CreateParser(), std::runtime_error);
    Yve::DLL::SetPluginDirectory("");
    std::shared_ptr<IYVDBSQLParser> parser = PluginHelpers::CreateParser();
    EXPECT_NE(parser, nullptr);
    parser.reset();

    std::filesystem::current_path(before);
    // The label shows which library was loaded: only lines from the regular parser appear, none
    // from the decoy.
    EXPECT_THAT(events(), ElementsAre("parser load", "parser construct", "parser destroy", "parser unload"));
}

TEST_F(PluginTest, ALibraryOrFolderOthersCanWriteIsRefused)
{
    const std::filesystem::path folder = m_scratch / "plugins";
    std::filesystem::create_directory(folder);
    // Set outright, because the mode given by create_directory depends on the process's umask.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    const std::filesystem::path library = folder / "libYVParser.so";
    std::filesystem::copy_file(std::filesystem::path(Yve::DLL::PluginDirectory()) / "libYVParser.so", library);
    std::filesystem::permissions(library, std::filesystem::perms(0755));
    Yve::DLL::SetPluginDirectory(folder.string());
    // This first load proves the copy usable, so the refusals below come from the changed
    // permissions alone. The temporary parser is gone at the end of the statement, and the library
    // with it.
    EXPECT_NE(PluginHelpers::CreateParser(), nullptr);

    // True only for the message about other users' write access. A successful load or an error
    // with another cause gives false.
    const auto refused = [] {
        try {
            PluginHelpers::CreateParser();
        } catch (const std::runtime_error& error) {
            return std::string(error.what()).find("can be written by other users") != std::string::npos;
        }
        return false;
    };
    std::filesystem::permissions(library, std::filesystem::perms(0666));
    EXPECT_TRUE(refused()) << "world-writable library";
    std::filesystem::permissions(library, std::filesystem::perms(0775));
    EXPECT_TRUE(refused()) << "group-writable library";
    // The library goes back to 0755 so that the folder's mode is the only thing left to refuse.
    std::filesystem::permissions(library, std::filesystem::perms(0755));
    std::filesystem::permissions(folder, std::filesystem::perms(0777));
    EXPECT_TRUE(refused()) << "world-writable folder";
    std::filesystem::permissions(folder, std::filesystem::perms(0755));

    // A link in a safe folder to a library in a writable one.
    const std::filesystem::path open = m_scratch / "open";
    std::filesystem::create_directory(open);
    std::filesystem::rename(library, open / "libYVParser.so");
    std::filesystem::permissions(open, std::filesystem::perms(0777));
    // The link sits in a 0755 folder, but its target lies in a 0777 one. A check of the link's own
    // folder alone would accept it, so the real location has to be examined.
    std::filesystem::create_symlink(open / "libYVParser.so", library);
    EXPECT_TRUE(refused()) << "link into a writable folder";

    // Giving a file to another owner takes root, so this part is skipped otherwise. The folder is
    // set to 0755 first, which leaves ownership as the only ground for refusal.
    if (::geteuid() == 0) {
        std::filesystem::permissions(open, std::filesystem::perms(0755));
        ASSERT_EQ(::lchown((open / "libYVParser.so").c_str(), 65534, 65534), 0);
        EXPECT_TRUE(refused()) << "library owned by another user";
    }
    EXPECT_FALSE(isMapped("libYVParser.so"));
}

TEST_F(PluginTest, OnlyPlainFileNamesAreLoaded)
{
    for (const char* name : {"", ".", "..", "../libYVParser.so", "plugin-variants/decoy/libYVParser.so",
                             "/usr/lib/x86_64-linux-gnu/libz.so.1"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Yve::DLL::createInstance<IYVDBSQLParser>(name, "CreateInstanceIYVDBSQLParser"),
                     std::runtime_error);
    }
    EXPECT_TRUE(events().empty());
}

} // namespace
