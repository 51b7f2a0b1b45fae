// The include directions between the folders: the core library and the
// utility library know nothing of Qt or of the wizard; the source reader and
// the engine layer know neither the window nor the pages, and the source
// reader no widgets; the window and the
// pages reach the core library only through those two; no page knows the
// window's own header.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = HOLLISK_SOURCE_DIR;
const std::set<std::string> kWizardFolders{"app", "pages", "dbinfo", "execution"};

struct Include
{
    fs::path file;   // the including file, relative to the root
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
    static const std::set<std::string> widgetClasses{
        "QAbstractButton", "QApplication", "QCheckBox", "QComboBox", "QDialog", "QLabel", "QLineEdit",
        "QMessageBox", "QPushButton", "QWidget", "QWizard", "QWizardPage"};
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

std::string describe(const Include& include)
{
    return include.file.string() + ":" + std::to_string(include.line) + " includes "
        + (include.angled ? "<" : "\"") + include.text + (include.angled ? ">" : "\"");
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
         [](const Include& i) { return !i.angled && (firstComponent(i.text) == "app" || firstComponent(i.text) == "pages"); }},
        {"dbinfo", "Qt Widgets", namesQtWidgets},
        {"execution", "the window or the pages",
         [](const Include& i) { return !i.angled && (firstComponent(i.text) == "app" || firstComponent(i.text) == "pages"); }},
        {"app", "the core library", namesCore},
        {"pages", "the core library", namesCore},
        {"pages", "the window's header", [](const Include& i) { return !i.angled && i.text == "app/hollisk.h"; }},
    };
    for (const Rule& rule : rules) {
        const std::vector<Include> includes = includesUnder(rule.folder);
        ASSERT_FALSE(includes.empty()) << rule.folder << " holds no includes: wrong source folder?";
        for (const Include& include : includes)
            EXPECT_FALSE(rule.breaks(include)) << describe(include) << ": " << rule.folder << " may not include "
                                               << rule.forbidden;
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
