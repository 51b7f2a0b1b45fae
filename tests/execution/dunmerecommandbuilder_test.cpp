/*
 * Pins the exact program path and argument list that the command builder produces. The wizard
 * cases fill a builder from a TestWizard, adjust it, build, and compare the whole list, so order
 * counts as much as content. The other tests set builder fields directly to reach row limits, file
 * lists, the masked display form, repeated builds and the engine path.
 */
#include "execution/dunmerecommandbuilder.h"

#include "coreapp.h"
#include "testwizard.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

using namespace YvQtInterlayers::ToolExecution;

namespace {

// Ends in a slash because the expected program is formed by appending "Dunmere" directly.
const QString kEngineDir = QStringLiteral("/opt/yvoran/dunmere/");

// Fills a builder from the wizard the way the run controller prepares a run.
void fillFromWizard(DunmereAssessmentModeCommandBuilder& builder, TestWizard& wizard)
{
    builder.importOrder = QStringLiteral("Clean");
    builder.ddl = true;
    builder.logFileName = QStringLiteral("dunmere.log");
    builder.noStop = true;
    builder.reportFileName = QStringLiteral("reports");
    builder.targetVersion = wizard.getTargetVersionString();
    builder.targetProduct = wizard.getTargetProductString();
    builder.sourceType = YvQtApp::wzdTypeFromString(wizard.getWzdSourceType());
    builder.odbcDsnSelected = wizard.isOdbcDsnSelected();
    builder.fileDsnSelected = wizard.isFileDsnSelected();
    builder.odbcDsn = wizard.getOdbcDsn();
    builder.fileDsn = wizard.getFileDsn();
    builder.dsnUser = wizard.getDsnUser();
    builder.dsnPassword = wizard.getDsnPass();
    builder.projectDir = QDir::toNativeSeparators(wizard.getProjectDirPath());
    // Only ever switches trace on, so a value set on the builder beforehand survives an unticked
    // wizard option.
    builder.trace = builder.trace || wizard.isTraceModeSelected();
    if (builder.target.isEmpty())
        builder.target = wizard.getTargetName();
    // Supplies /DIR, while projectFile below supplies /PRJF.
    builder.resultDir = wizard.getConversionResultDirPath();
    builder.projectFile = wizard.projectFilePath();
}

ExecutionCommand build(DunmereAssessmentModeCommandBuilder& builder)
{
    // buildImpl appends to the arguments already present, so the command is emptied first. Without
    // this, a second build on the same builder would return the old arguments followed by the new
    // ones.
    builder.command = ExecutionCommand();
    builder.buildImpl();
    return builder.command;
}

struct WizardCase
{
    const char* name;
    // Runs before fillFromWizard, so its changes pass through the wizard's getters.
    std::function<void(TestWizard&)> setWizard;
    // Runs after fillFromWizard and therefore overrides what the wizard supplied.
    std::function<void(DunmereAssessmentModeCommandBuilder&)> setBuilder;
    QStringList expected;
};

const QStringList kHead = {"/IMPORD=Clean"};
// The quotation marks are part of the argument itself, not shell quoting.
const QString kDir = "/DIR=\"/home/ann/Projects/p1/Export\"";
const QString kPrjf = "/PRJF=\"/home/ann/Projects/p1/dunmere.xml\"";
const QString kIni = "/INI=\"/home/ann/Projects/p1/dunmere_wzd.ini\"";
const QStringList kTail = {"/CONFLV=Sensitive", "/STATS", "/DUNHOL_WZD"};

// Puts the variable parts between the fixed ones: source follows the import order, middle follows
// /DIR, and last comes after /DUNHOL_WZD. For example, assessment({"/D=FIXED"}) gives 13 elements,
// from /IMPORD=Clean and /D=FIXED through /DDL and /DIR to the three tail switches.
QStringList assessment(const QStringList& source,
                       const QStringList& middle = {"/LOG=dunmere.log", "/TARGET=PostgreSQL", "/NSTOP", "/RPT=reports"},
                       const QStringList& last = {})
{
    return kHead + source + QStringList{"/DDL", kDir} + middle + QStringList{kPrjf, kIni} + kTail + last;
}

} // namespace

TEST(DunmereCommandBuilder, WizardStatesGiveExactArgumentLists)
{
    ensureCoreApplication();
    const auto none = [](auto&) {};
    // User and password depend on a usable data source: with an empty source name the list has
    // only /D=FIXED, though the password is "pw". An empty user drops just /U and keeps /P.
    // Optional switches have set places, /TRACE before /RPT and /TVER and /TPROD after it. The
    // last case spells out its list because assessment() uses the fixed project paths.
    const WizardCase cases[] = {
        {"typical run with event port", none,
         [](auto& b) {
             b.showProgress = true;
             b.eventPort = 30001;
         },
         assessment({"/D=Sales", "/U=ann"}, {"/LOG=dunmere.log", "/TARGET=PostgreSQL", "/NSTOP", "/RPT=reports"},
                    {"/SHOWPROGRESS", "/EVENTPORT=30001"})},
        {"password kept in the real command", [](auto& w) { w.password = "s3cret"; }, none,
         assessment({"/D=Sales", "/U=ann", "/P=s3cret"})},
        {"password with empty user",
         [](auto& w) {
             w.user.clear();
             w.password = "pw";
         },
         none, assessment({"/D=Sales", "/P=pw"})},
        {"data source radio with empty name",
         [](auto& w) {
             w.odbcDsn.clear();
             w.password = "pw";
         },
         none, assessment({"/D=FIXED"})},
        {"file data source",
         [](auto& w) {
             w.odbcSelected = false;
             w.fileDsn = "/home/ann/sales.dsn";
         },
         none, assessment({"/D=/home/ann/sales.dsn", "/U=ann"})},
        {"both radios set: the data source name wins", [](auto& w) { w.fileDsn = "/x.dsn"; },
         [](auto& b) { b.fileDsnSelected = true; }, assessment({"/D=Sales", "/U=ann"})},
        {"source kind other than Database", [](auto& w) { w.sourceType = "Application"; }, none,
         assessment({"/D=FIXED"})},
        {"trace, version and product",
         [](auto& w) {
             w.traceMode = true;
             w.targetVersion = "15";
             w.targetProduct = "AmazonAuroraPostgreSQL";
         },
         none,
         assessment({"/D=Sales", "/U=ann"}, {"/LOG=dunmere.log", "/TARGET=PostgreSQL", "/NSTOP", "/TRACE",
                                             "/RPT=reports", "/TVER=15", "/TPROD=AmazonAuroraPostgreSQL"})},
        {"empty target still gives /TARGET=", [](auto& w) { w.targetName.clear(); }, none,
         assessment({"/D=Sales", "/U=ann"}, {"/LOG=dunmere.log", "/TARGET=", "/NSTOP", "/RPT=reports"})},
        {"event port 0 gives no /EVENTPORT", none, [](auto& b) { b.showProgress = true; },
         assessment({"/D=Sales", "/U=ann"}, {"/LOG=dunmere.log", "/TARGET=PostgreSQL", "/NSTOP", "/RPT=reports"},
                    {"/SHOWPROGRESS"})},
        {"project path with blanks and quotes stays one element", [](auto& w) { w.projectDir = "/home/a b/\"q\""; },
         none,
         QStringList{"/IMPORD=Clean", "/D=Sales", "/U=ann", "/DDL", "/DIR=\"/home/a b/\"q\"/Export\"",
                     "/LOG=dunmere.log", "/TARGET=PostgreSQL", "/NSTOP", "/RPT=reports",
                     "/PRJF=\"/home/a b/\"q\"/dunmere.xml\"", "/INI=\"/home/a b/\"q\"/dunmere_wzd.ini\""} +
             kTail},
    };
    for (const WizardCase& c : cases) {
        // A fresh wizard and builder for each case keep one case's settings out of the next.
        TestWizard wizard;
        c.setWizard(wizard);
        DunmereAssessmentModeCommandBuilder builder(kEngineDir);
        fillFromWizard(builder, wizard);
        // Has to follow fillFromWizard, which would otherwise overwrite fields such as
        // fileDsnSelected.
        c.setBuilder(builder);
        const ExecutionCommand command = build(builder);
        EXPECT_EQ(command.program, kEngineDir + "Dunmere") << c.name;
        EXPECT_EQ(command.arguments, c.expected) << c.name << "\n got: " << command.arguments.join(' ').toStdString();
    }
}

TEST(DunmereCommandBuilder, ExportArgumentsWithoutDdl)
{
    DunmereAssessmentModeCommandBuilder builder(kEngineDir);
    builder.ddl = false;
    builder.startRow = 10;
    // Larger than 32 bits can hold: cut to 32 bits it would appear as 705032704.
    builder.rowsCount = 5000000000ULL;
    builder.prefetchRows = 7;
    QStringList args = build(builder).arguments;
    // Index 2 is the slot after import order and source, where /DDL would stand in a DDL run.
    EXPECT_EQ(args.mid(2, 3), (QStringList{"/SROW=10", "/CNROWS=5000000000", "/R=7"}));

    // Zero means no switch, so /DIR moves up from index 5 to index 2. It is still written, with
    // empty quotes, when no result directory is set.
    builder.startRow = 0;
    builder.rowsCount = 0;
    builder.prefetchRows = 0;
    args = build(builder).arguments;
    EXPECT_EQ(args.at(2), "/DIR=\"\"");

    // DDL mode suppresses the row switches even with startRow at 10.
    builder.ddl = true;
    builder.startRow = 10;
    args = build(builder).arguments;
    EXPECT_EQ(args.at(2), "/DDL");
    EXPECT_FALSE(args.join(' ').contains("/SROW"));
}

TEST(DunmereCommandBuilder, FileListRuleWhenNoProjectFile)
{
    DunmereAssessmentModeCommandBuilder builder(kEngineDir);
    builder.fileList = "a.sql b.sql";
    QStringList args = build(builder).arguments;
    // The trailing blank belongs to the element, and contains() on a list compares whole elements,
    // so leaving it out would fail the check.
    EXPECT_TRUE(args.contains("/F=\"a.sql b.sql\" "));

    // fileList is still set here, which shows that the filter replaces the list instead of joining
    // it.
    builder.filesFilter = "*.sql";
    args = build(builder).arguments;
    EXPECT_TRUE(args.contains("/FF=\"*.sql\" "));
    EXPECT_FALSE(args.contains("/F=\"a.sql b.sql\" "));

    // Neither: nothing is appended and the build goes on.
    builder.fileList.clear();
    builder.filesFilter.clear();
    args = build(builder).arguments;
    for (const QString& a : args)
        EXPECT_FALSE(a.startsWith("/F") || a.startsWith("/PRJF")) << a.toStdString();
    EXPECT_EQ(args.last(), "/DUNHOL_WZD");
}

TEST(DunmereCommandBuilder, DisplayFormHidesProgressSwitchesAndMasksPassword)
{
    DunmereAssessmentModeCommandBuilder builder(kEngineDir);
    // The command is filled by hand, without buildImpl, so the display form can be tried on
    // arguments chosen as near misses.
    builder.command.program = "/x/Dunmere";
    builder.command.arguments = QStringList{"/D=S",
                                            "/P=secret",
                                            "/SHOWPROGRESS",
                                            "/EVENTPORT=30001",
                                            "/STATS",
                                            "/LAUNCHEREVENTPORT=9",
                                            "/P=",
                                            "/PRJF=\"/p/dunmere.xml\"",
                                            "/PX"};
    // Nine arguments go in and six come out: the progress switch and both event port switches are
    // dropped. Masking goes by the prefix "/P=", so /PRJF and /PX stay as they are, and an empty
    // password also shows as ***.
    const ExecutionCommand display = builder.getCommandWithoutHiddenOptions();
    EXPECT_EQ(display.program, "/x/Dunmere");
    EXPECT_EQ(display.arguments,
              (QStringList{"/D=S", "/P=***", "/STATS", "/P=***", "/PRJF=\"/p/dunmere.xml\"", "/PX"}));
    // The real command keeps the password.
    EXPECT_TRUE(builder.command.arguments.contains("/P=secret"));
}

TEST(DunmereCommandBuilder, BuildingTwiceWithoutEmptyingDoublesTheArguments)
{
    DunmereAssessmentModeCommandBuilder builder(kEngineDir);
    builder.buildImpl();
    const ExecutionCommand once = builder.command;
    // The program is assigned anew while the arguments are appended, so n arguments become 2n. The
    // last check shows that build() returns to n by emptying the command.
    builder.buildImpl();
    EXPECT_EQ(builder.command.program, once.program);
    EXPECT_EQ(builder.command.arguments, once.arguments + once.arguments);
    EXPECT_EQ(build(builder).arguments, once.arguments);
}

TEST(DunmereCommandBuilder, EngineIsAlwaysAnAbsolutePathInTheApplicationDirectory)
{
    // applicationDirPath() needs an existing application object.
    ensureCoreApplication();
    const QString appDir = QCoreApplication::applicationDirPath();
    struct Case
    {
        QString workingDirectory;
        QString program;
    };
    // An absolute directory is kept, an empty one means the application directory, and a relative
    // one is resolved against the application directory, not the current one.
    const Case cases[] = {
        {kEngineDir, kEngineDir + "Dunmere"},
        {QString(), appDir + "/Dunmere"},
        {"engine/", appDir + "/engine/Dunmere"},
    };
    for (const Case& c : cases) {
        DunmereAssessmentModeCommandBuilder builder(c.workingDirectory);
        EXPECT_EQ(build(builder).program, c.program) << c.workingDirectory.toStdString();
        EXPECT_TRUE(QDir::isAbsolutePath(builder.command.program));
    }
}

TEST(DunmereCommandBuilder, WorkingDirectoryIsReadAtBuildTime)
{
    QString directory = "/a/";
    DunmereAssessmentModeCommandBuilder builder(directory);
    // The change made after construction reaches the build, so the builder refers to the caller's
    // string and holds no copy. That string must outlive the builder; a temporary passed to the
    // constructor would be gone by build time.
    directory = "/b/";
    EXPECT_EQ(build(builder).program, "/b/Dunmere");
    // fillFromWizard never sets this field, so the /INI argument expected in the wizard cases
    // rests on this default.
    EXPECT_EQ(builder.iniFileName, "dunmere_wzd.ini");
}
