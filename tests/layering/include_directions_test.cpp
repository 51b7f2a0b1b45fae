// The include directions between the folders.
//
// The wizard is built as layers, each a static library that links only those
// below it: the window (app/hollisk.*, app/main.cpp and the few app/ classes
// only the window uses), the pages (pages/), the wizard base (the rest of
// app/), the engine layer (execution/), the source reader (dbinfo/). Every layer has a link check that takes all its
// objects, so a call into a higher layer fails the build; the rules here catch the include before it gets that far, and
// keep the rest: the core library and the utility library know nothing of Qt or of the wizard; the source reader uses
// no widgets; the window and the pages reach the core library only through
// the source reader and the engine layer; no page knows the window's header.
//
// The core library is one target, so only this test keeps its folders in
// order (lowest first): registry, options, datatypes, plugins, objects,
// naming, description, then core/'s own top-level files. A folder includes
// only its own and lower folders, but for the few known exceptions below.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = HOLLISK_SOURCE_DIR;
const std::set<std::string> kWizardFolders{"app", "pages", "dbinfo", "execution"};
// The classes of app/ that make the window's layer, as the build has them
// (HOLLISK_WINDOW_CLASSES, comma-separated), and main; the rest of app/ is the
// wizard base under the pages.
std::set<std::string> windowClasses()
{
    std::set<std::string> classes{"main"};
    std::istringstream list(HOLLISK_WINDOW_CLASSES);
    for (std::string name; std::getline(list, name, ',');)
        classes.insert(name);
    return classes;
}
const std::set<std::string> kWindowClasses = windowClasses();

// core/'s folders, lowest first; core/'s top-level files stand above them all.
const std::vector<std::string> kCoreFolderOrder{"registry", "options", "datatypes",  "plugins",
                                                "objects",  "naming",  "description"};
const std::string kCoreTopLevel = "(top level)";

// The includes that go up the order today, each for its reason.
struct KnownUpwardInclude
{
    const char* file;
    const char* header;
    const char* reason;
};

const KnownUpwardInclude kKnownUpwardIncludes[] = {
    {"core/registry/IYVDBDatabaseInfo.h", "options/IYVDBOptionSet.h",
     "a database description is an option set, and the registry's questions take a description"},
    {"core/options/YVDBCopyOptions.cpp", "objects/IYVDBDatabaseInfo2.h",
     "copies the options of one database description to another"},
    {"core/plugins/ParserHelpers.cpp", "objects/IYVDBDatabaseInfo2.h",
     "hands the database description to the SQL parser it loads"},
    {"core/objects/CDatabaseInfoT.h", "naming/CNormalizeName.h",
     "a database description owns the identifier converter of its DBMS"},
    {"core/objects/CPlainObjectInfo.cpp", "description/CXMLDatabaseInfoBuilder.h",
     "an object without a stored body has the description builder write it"},
};

struct Include
{
    fs::path file; // the including file, relative to the root
    std::string text; // what stands between the quotes or brackets
    bool angled;
    int line;
};

bool isSource(const fs::path& path)
{
    static const std::set<std::string> extensions{".h", ".hpp", ".c", ".cc", ".cpp"};
    return extensions.count(path.extension().string()) != 0;
}

std::vector<Include> includesUnder(const std::string& folder)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            std::smatch match;
            if (std::regex_search(text, match, directive))
                found.push_back({fs::relative(entry.path(), kRoot), match[2].str(), match[1].str() == "<", line});
        }
    }
    return found;
}

std::string firstComponent(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

bool namesWizardFolder(const Include& include)
{
    return !include.angled && kWizardFolders.count(firstComponent(include.text)) != 0;
}

// <QString>, <QtCore/...>, <QtKeychain/...>: a Qt module or class header.
bool namesQt(const Include& include)
{
    static const std::regex qt(R"(^Qt?[A-Z][A-Za-z0-9]*(/.*)?$)");
    return include.angled && std::regex_match(include.text, qt);
}

// A header of Qt Widgets: the module folder, or a class the source reader
// once took from it.
bool namesQtWidgets(const Include& include)
{
    static const std::set<std::string> widgetClasses{"QAbstractButton", "QApplication", "QCheckBox", "QComboBox",
                                                     "QDialog",         "QLabel",       "QLineEdit", "QMessageBox",
                                                     "QPushButton",     "QWidget",      "QWizard",   "QWizardPage"};
    return include.angled && (include.text.rfind("QtWidgets/", 0) == 0 || widgetClasses.count(include.text) != 0);
}

// A header of the core library: it is found under core/ as written, or beside
// the including file when that file is itself in core/.
bool namesCore(const Include& include)
{
    if (include.angled || namesWizardFolder(include))
        return false;
    return fs::exists(kRoot / "core" / include.text);
}

bool namesWindowLayer(const Include& include)
{
    return !include.angled && firstComponent(include.text) == "app" &&
           kWindowClasses.count(fs::path(include.text).stem().string()) != 0;
}

bool inWindowLayer(const fs::path& file)
{
    return firstComponent(file.generic_string()) == "app" && kWindowClasses.count(file.stem().string()) != 0;
}

// The part of core/ a path under it belongs to: its first folder, or
// kCoreTopLevel for a file directly in core/.
std::string corePart(const fs::path& pathUnderCore)
{
    const std::string path = pathUnderCore.generic_string();
    return path.find('/') == std::string::npos ? kCoreTopLevel : firstComponent(path);
}

// The part of core/ an include names, looked up the way the compiler does:
// beside the including file first, then from core/. Nothing for a header found
// outside core/ (the utility library's, the system's).
std::optional<std::string> corePartIncluded(const Include& include)
{
    if (include.angled)
        return std::nullopt;
    const fs::path beside = (kRoot / include.file).parent_path() / include.text;
    if (fs::exists(beside)) {
        const fs::path underCore = fs::relative(beside, kRoot / "core");
        if (underCore.empty() || *underCore.begin() == "..")
            return std::nullopt;
        return corePart(underCore.lexically_normal());
    }
    if (fs::exists(kRoot / "core" / include.text))
        return corePart(fs::path(include.text).lexically_normal());
    return std::nullopt;
}

std::string describeCorePart(const std::string& part)
{
    return part == kCoreTopLevel ? "core/'s top-level files" : "core/" + part;
}

// Position in the core order; top-level files above every folder, a folder
// missing from the order nowhere.
std::optional<size_t> coreRank(const std::string& part)
{
    if (part == kCoreTopLevel)
        return kCoreFolderOrder.size();
    const auto found = std::find(kCoreFolderOrder.begin(), kCoreFolderOrder.end(), part);
    if (found == kCoreFolderOrder.end())
        return std::nullopt;
    return static_cast<size_t>(found - kCoreFolderOrder.begin());
}

std::string describe(const Include& include)
{
    return include.file.string() + ":" + std::to_string(include.line) + " includes " + (include.angled ? "<" : "\"") +
           include.text + (include.angled ? ">" : "\"");
}

struct Rule
{
    const char* folder;
    const char* forbidden;
    bool (*breaks)(const Include&);
};

} // namespace

TEST(IncludeDirections, FoldersIncludeOnlyWhatTheirLayerMay)
{
    const Rule rules[] = {
        {"core", "a wizard folder", namesWizardFolder},
        {"core", "Qt", namesQt},
        {"Sources", "a wizard folder", namesWizardFolder},
        {"Sources", "Qt", namesQt},
        {"dbinfo", "the window or the pages",
         [](const Include& i) {
             return !i.angled && (firstComponent(i.text) == "app" || firstComponent(i.text) == "pages");
         }},
        {"dbinfo", "the engine layer",
         [](const Include& i) { return !i.angled && firstComponent(i.text) == "execution"; }},
        {"dbinfo", "Qt Widgets", namesQtWidgets},
        {"execution", "the window or the pages",
         [](const Include& i) {
             return !i.angled && (firstComponent(i.text) == "app" || firstComponent(i.text) == "pages");
         }},
        {"app", "the core library", namesCore},
        {"app", "the pages or the window from the wizard base",
         [](const Include& i) {
             return !inWindowLayer(i.file) && !i.angled && (firstComponent(i.text) == "pages" || namesWindowLayer(i));
         }},
        {"pages", "the core library", namesCore},
        {"pages", "the window's layer", namesWindowLayer},
    };
    for (const Rule& rule : rules) {
        const std::vector<Include> includes = includesUnder(rule.folder);
        ASSERT_FALSE(includes.empty()) << rule.folder << " holds no includes: wrong source folder?";
        for (const Include& include : includes)
            EXPECT_FALSE(rule.breaks(include))
                << describe(include) << ": " << rule.folder << " may not include " << rule.forbidden;
    }
}

// The checks themselves: each flags what it is meant to and lets the rest by.
TEST(IncludeDirections, ChecksTellTheKindsOfHeadersApart)
{
    const auto include = [](const char* text, bool angled) { return Include{"x.cpp", text, angled, 1}; };
    EXPECT_TRUE(namesQt(include("QString", true)));
    EXPECT_TRUE(namesQt(include("QtCore/qglobal.h", true)));
    EXPECT_TRUE(namesQt(include("QtKeychain/keychain.h", true)));
    EXPECT_FALSE(namesQt(include("QString", false)));
    EXPECT_FALSE(namesQt(include("queue", true)));
    EXPECT_TRUE(namesQtWidgets(include("QMessageBox", true)));
    EXPECT_TRUE(namesQtWidgets(include("QtWidgets/qwidget.h", true)));
    EXPECT_FALSE(namesQtWidgets(include("QString", true)));
    EXPECT_TRUE(namesWizardFolder(include("pages/treemodel.h", false)));
    EXPECT_FALSE(namesWizardFolder(include("registry/YVDBHelpers.h", false)));
    EXPECT_TRUE(namesCore(include("DatabaseInfoHelper.h", false)));
    EXPECT_FALSE(namesCore(include("DatabaseInfoHelper.h", true)));
    EXPECT_FALSE(namesCore(include("dbinfo/databaseinfo.h", false)));
}

TEST(IncludeDirections, CoreFoldersIncludeOnlyTheirOwnAndLowerOnes)
{
    std::set<std::string> upwardIncludesSeen;
    const std::vector<Include> includes = includesUnder("core");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        const std::optional<std::string> to = corePartIncluded(include);
        if (!to)
            continue;
        const std::string from = corePart(fs::relative(kRoot / include.file, kRoot / "core"));
        const std::optional<size_t> fromRank = coreRank(from);
        const std::optional<size_t> toRank = coreRank(*to);
        if (!fromRank || !toRank) {
            ADD_FAILURE() << describe(include) << ": " << describeCorePart(fromRank ? *to : from)
                          << " has no place in the folder order of this test";
            continue;
        }
        if (*toRank <= *fromRank)
            continue;
        const auto known = std::find_if(std::begin(kKnownUpwardIncludes), std::end(kKnownUpwardIncludes),
                                        [&](const KnownUpwardInclude& k) {
                                            return include.file.generic_string() == k.file && include.text == k.header;
                                        });
        if (known != std::end(kKnownUpwardIncludes)) {
            upwardIncludesSeen.insert(known->file + std::string(" ") + known->header);
            continue;
        }
        ADD_FAILURE() << describe(include) << ": " << describeCorePart(from) << " may not include the higher "
                      << describeCorePart(*to);
    }
    // An exception nobody needs any more goes from the list.
    for (const KnownUpwardInclude& known : kKnownUpwardIncludes)
        EXPECT_EQ(upwardIncludesSeen.count(known.file + std::string(" ") + known.header), 1u)
            << known.file << " no longer includes " << known.header << ": drop it from the known upward includes";
}

// Which part of core/ an include reaches: beside the file before core/'s root,
// top-level files apart, headers outside core/ not at all.
TEST(IncludeDirections, CoreIncludesAreResolvedLikeTheCompilerDoes)
{
    const auto include = [](const char* file, const char* text, bool angled = false) {
        return Include{file, text, angled, 1};
    };
    EXPECT_EQ(corePartIncluded(include("core/naming/CObjects.cpp", "registry/DBVersionInfo.h")), "registry");
    EXPECT_EQ(corePartIncluded(include("core/naming/CObjects.cpp", "CNormalizeName.h")), "naming");
    EXPECT_EQ(corePartIncluded(include("core/objects/CDataTypeInfo.cpp", "DatabaseInfoHelper.h")), kCoreTopLevel);
    EXPECT_EQ(corePartIncluded(include("core/DatabaseInfoHelper.cpp", "objects/IYVDBList.h")), "objects");
    EXPECT_EQ(corePartIncluded(include("core/naming/CObjects.cpp", "YVEUnicodeString.h")), std::nullopt);
    EXPECT_EQ(corePartIncluded(include("core/naming/CObjects.cpp", "registry/DBVersionInfo.h", true)), std::nullopt);
    EXPECT_EQ(corePart("datatypes/tables/x.h"), "datatypes");
    EXPECT_EQ(coreRank("registry"), 0u);
    EXPECT_EQ(coreRank(kCoreTopLevel), kCoreFolderOrder.size());
    EXPECT_EQ(coreRank("somewhere"), std::nullopt);
    EXPECT_TRUE(namesWindowLayer(include("pages/x.cpp", "app/language.h")));
    EXPECT_FALSE(namesWindowLayer(include("pages/x.cpp", "app/basepage.h")));
    EXPECT_TRUE(inWindowLayer("app/hollisk.cpp"));
    EXPECT_FALSE(inWindowLayer("app/basepage.cpp"));
}
