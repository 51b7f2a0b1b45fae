// Qualified-name normalisation speed and memory: 100,000 names (tables and
// their columns over 50 schemas, with names that collide after conversion)
// normalised for a PostgreSQL and an Oracle target, each in a child process
// of its own so each peak is its own, best of three rounds. Budget: at least
// 200,000 names per second for each target.

#include "core/TestDatabaseSession.h"
#include "naming/CNormalizeName.h"
#include "registry/YVDBDatabaseType.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int g_Names = 100000; // a first argument sets another count
constexpr int kSchemas = 50;
constexpr int kColumnsPerTable = 7;
constexpr double kBudgetNamesPerSecond = 200000.0;

struct QualifiedName
{
    uint64_t kind;
    std::string schema;
    std::string table;
    std::string column;
};

// Every tenth table has a twin that differs only by a character the targets
// do not allow, and every fifth column name is long, sharing its first 70
// characters with another: both collide once converted.
std::vector<QualifiedName> MakeNames()
{
    std::vector<QualifiedName> names;
    names.reserve(static_cast<size_t>(g_Names));
    const std::string longStem(70, 'L');
    for (int table = 0; static_cast<int>(names.size()) < g_Names; ++table) {
        const std::string schema = "Schema" + std::to_string(table % kSchemas);
        const std::string tableName = table % 10 == 9 ? "Orders " + std::to_string(table - 1)
                                                      : "Orders_" + std::to_string(table);
        names.push_back({0, schema, tableName, ""});
        for (int column = 0; column < kColumnsPerTable && static_cast<int>(names.size()) < g_Names; ++column) {
            const std::string columnName =
                column % 5 == 4 ? longStem + "_" + std::to_string(column) : "Column_" + std::to_string(column);
            names.push_back({17, schema, tableName, columnName});
        }
    }
    return names;
}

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
        Yve::U8CString database, schema(name.schema.c_str()), object(name.table.c_str()),
            member(name.column.c_str());
        if (converter.NormalizeName(name.kind, database, schema, object, member, "", "", "", true, 0.0) != 0)
            ++result.failures;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpuSeconds = CpuSeconds() - cpuStart;
    result.reportEntries = converter.GetReportMap().size();
    return result;
}

// Runs one target in this process; 0 when within budget. The machine may be
// shared: the best of a few rounds is the one others disturbed least.
int RunTarget(const char* label, DB_VERSION_INFO target)
{
    constexpr int kRounds = 3;
    const std::vector<QualifiedName> names = MakeNames();
    const int64_t residentBefore = PeakResidentKb();
    RoundResult best;
    std::string rates;
    for (int round = 0; round < kRounds; ++round) {
        const RoundResult result = RunRound(names, target);
        rates += (round ? ", " : "") + std::to_string(static_cast<long>(names.size() / result.cpuSeconds));
        if (round == 0 || result.cpuSeconds < best.cpuSeconds) best = result;
        if (result.failures != 0) best.failures = result.failures;
    }
    // Judged by the processor time, which other work on a shared machine disturbs least.
    const double rate = names.size() / best.cpuSeconds;
    const int64_t peakKb = PeakResidentKb();
    std::printf("%s: %zu names in %.3f s (%.3f s processor), %.0f names/s (budget %.0f; rounds %s), peak resident "
                "%" PRId64 " KB (%" PRId64 " KB before), %zu report entries, %d failed\n",
                label, names.size(), best.seconds, best.cpuSeconds, rate, kBudgetNamesPerSecond, rates.c_str(), peakKb,
                residentBefore, best.reportEntries, best.failures);
    return rate >= kBudgetNamesPerSecond && best.failures == 0 ? 0 : 1;
}

int RunInChild(const char* label, DB_VERSION_INFO target)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int result = RunTarget(label, target);
        std::fflush(stdout);
        _exit(result);
    }
    if (child < 0) return RunTarget(label, target);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) g_Names = std::atoi(argv[1]);
    std::setlocale(LC_ALL, "en_US.UTF-8");
    int result = 0;
    result |= RunInChild("PostgreSQL", YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1, 15, 0));
    result |= RunInChild("Oracle", YVDBMakeVersionInfo(YVDB_DB_ORA, -1, 11, 2));
    std::printf(result == 0 ? "within budget\n" : "OVER BUDGET\n");
    return result;
}
