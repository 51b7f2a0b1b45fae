// Qualified-name normalisation speed and memory: 100,000 names (tables and
// their columns over 50 schemas) normalised for a PostgreSQL and an Oracle
// target, in three mixes of names:
//   repeated  - every table has the same seven column names; every tenth
//               table has a twin differing by a character the targets do
//               not allow, every fifth column is long and collides with
//               another once truncated;
//   distinct  - every table's columns are named apart, so nearly every name
//               is met once;
//   mixed     - common column names (id, name, created_at ...) beside
//               unique ones, mixed case, blanks, and long names that
//               collide after truncation.
// Each mix and target runs in a child process of its own, so each peak is
// its own; a fresh converter per round, best of three rounds by processor
// time. Budget for each: at least 200,000 names per second and at most
// 1 KB of peak resident memory per name above the start.
//
// Arguments (all optional): name count, mix, target ("PostgreSQL" or
// "Oracle"), rounds; a profiler can run one small case with them.

#include "core/TestDatabaseSession.h"
#include "naming/CNormalizeName.h"
#include "registry/YVDBDatabaseType.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int g_Names = 100000;
int g_Rounds = 3;
constexpr int kSchemas = 50;
constexpr int kColumnsPerTable = 7;
constexpr double kBudgetNamesPerSecond = 200000.0;
constexpr double kBudgetBytesPerName = 1024.0;

struct QualifiedName
{
    uint64_t kind;
    std::string schema;
    std::string table;
    std::string column;
};

using ColumnNamer = std::string (*)(int table, int column);

// Every tenth table has a twin that differs only by a character the
// targets do not allow: the two collide once converted.
std::vector<QualifiedName> MakeNames(ColumnNamer columnName)
{
    std::vector<QualifiedName> names;
    names.reserve(static_cast<size_t>(g_Names));
    for (int table = 0; static_cast<int>(names.size()) < g_Names; ++table) {
        const std::string schema = "Schema" + std::to_string(table % kSchemas);
        const std::string tableName =
            table % 10 == 9 ? "Orders " + std::to_string(table - 1) : "Orders_" + std::to_string(table);
        names.push_back({0, schema, tableName, ""});
        for (int column = 0; column < kColumnsPerTable && static_cast<int>(names.size()) < g_Names; ++column)
            names.push_back({17, schema, tableName, columnName(table, column)});
    }
    return names;
}

const std::string& LongStem()
{
    static const std::string stem(70, 'L');
    return stem;
}

std::string RepeatedColumn(int /*table*/, int column)
{
    return column % 5 == 4 ? LongStem() + "_" + std::to_string(column) : "Column_" + std::to_string(column);
}

std::string DistinctColumn(int table, int column)
{
    return "Col_" + std::to_string(table) + "_" + std::to_string(column);
}

std::string MixedColumn(int table, int column)
{
    static const char* const common[] = {"id",     "name",       "created_at", "updated_at",
                                         "status", "CustomerId", "Order Date", "description",
                                         "amount", "is_active",  "Email",      "parent_id"};
    constexpr int commonCount = static_cast<int>(sizeof(common) / sizeof(common[0]));
    const std::string number = std::to_string(table);
    switch (column) {
    case 0:
        return "id";
    case 1:
        return common[table % commonCount];
    case 2:
        return "Attr_" + number;
    case 3:
        return "Unit Price " + number; // a blank the targets do not allow
    case 4:
        return "LastModifiedBy" + number; // mixed case
    case 5:
        return LongStem() + "_" + std::to_string(table % 4); // collide once truncated
    default:
        return common[(table * 5 + 3) % commonCount];
    }
}

struct Mix
{
    const char* label;
    ColumnNamer columns;
};

const Mix kMixes[] = {{"repeated", RepeatedColumn}, {"distinct", DistinctColumn}, {"mixed", MixedColumn}};

struct Target
{
    const char* label;
    DB_VERSION_INFO version;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int64_t PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int64_t>(usage.ru_maxrss);
}

struct RoundResult
{
    double seconds = 0;
    double cpuSeconds = 0;
    size_t reportEntries = 0;
    int failures = 0;
};

// One round: a fresh converter normalises every name.
RoundResult RunRound(const std::vector<QualifiedName>& names, DB_VERSION_INFO target)
{
    auto source = yvtest::TestDatabaseSession::Create(YVDBMakeVersionInfo(YVDB_DB_MSSQL, -1));
    auto targetDescription = yvtest::TestDatabaseSession::Create(target);
    CNormalizeName converter;
    converter.Init(source, targetDescription);
    converter.SetTranslateRules(false, "_", false, nullptr, true, false, nullptr, false, nullptr, nullptr, 3, 0, 0,
                                nullptr);

    RoundResult result;
    const double cpuStart = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (const QualifiedName& name : names) {
        Yve::U8CString database, schema(name.schema.c_str()), object(name.table.c_str()), member(name.column.c_str());
        if (converter.NormalizeName(name.kind, database, schema, object, member, "", "", "", true, 0.0) != 0)
            ++result.failures;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpuSeconds = CpuSeconds() - cpuStart;
    result.reportEntries = converter.GetReportMap().size();
    return result;
}

// Runs one mix for one target in this process; 0 when within budget. The
// machine may be shared: the best of a few rounds is the one others
// disturbed least, judged by the processor time, which they disturb least.
int RunCase(const Mix& mix, const Target& target)
{
    const std::vector<QualifiedName> names = MakeNames(mix.columns);
    const int64_t residentBefore = PeakResidentKb();
    RoundResult best;
    std::string rates;
    for (int round = 0; round < g_Rounds; ++round) {
        const RoundResult result = RunRound(names, target.version);
        rates += (round ? ", " : "") + std::to_string(static_cast<long>(names.size() / result.cpuSeconds));
        if (round == 0 || result.cpuSeconds < best.cpuSeconds)
            best = result;
        if (result.failures != 0)
            best.failures = result.failures;
    }
    const double rate = names.size() / best.cpuSeconds;
    const int64_t peakKb = PeakResidentKb();
    const double bytesPerName = (peakKb - residentBefore) * 1024.0 / static_cast<double>(names.size());
    const bool within = rate >= kBudgetNamesPerSecond && bytesPerName <= kBudgetBytesPerName && best.failures == 0;
    std::printf("%-8s %-10s: %zu names in %.3f s (%.3f s processor), %.0f names/s (budget %.0f; rounds %s), "
                "peak resident %" PRId64 " KB (%" PRId64 " KB before), %.0f bytes/name (budget %.0f), "
                "%zu report entries, %d failed%s\n",
                mix.label, target.label, names.size(), best.seconds, best.cpuSeconds, rate, kBudgetNamesPerSecond,
                rates.c_str(), peakKb, residentBefore, bytesPerName, kBudgetBytesPerName, best.reportEntries,
                best.failures, within ? "" : "  OVER BUDGET");
    return within ? 0 : 1;
}

int RunInChild(const Mix& mix, const Target& target)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int result = RunCase(mix, target);
        std::fflush(stdout);
        _exit(result);
    }
    if (child < 0)
        return RunCase(mix, target);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        g_Names = std::atoi(argv[1]);
    const char* onlyMix = argc > 2 ? argv[2] : nullptr;
    const char* onlyTarget = argc > 3 ? argv[3] : nullptr;
    if (argc > 4)
        g_Rounds = std::max(1, std::atoi(argv[4]));
    std::setlocale(LC_ALL, "en_US.UTF-8");
    const Target targets[] = {{"PostgreSQL", YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1, 15, 0)},
                              {"Oracle", YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2)}};
    int result = 0;
    for (const Mix& mix : kMixes) {
        if (onlyMix && std::strcmp(onlyMix, mix.label) != 0)
            continue;
        for (const Target& target : targets) {
            if (onlyTarget && std::strcmp(onlyTarget, target.label) != 0)
                continue;
            result |= RunInChild(mix, target);
        }
    }
    std::printf(result == 0 ? "within budget\n" : "OVER BUDGET\n");
    return result;
}
