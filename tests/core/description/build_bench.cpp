// Build of a whole description from the test kit: 5,000, 10,000 and 20,000
// tables of 10 columns each, full form. Prints time and peak memory per run
// and fails when the largest run takes 2 s or more, peaks at 1 GB or more, or
// grows clearly faster than the number of tables.
#include "DescriptionFixtures.h"

#include "description/CXMLDatabaseInfoBuilder.h"

#include <sys/resource.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

using namespace desctest;

constexpr int kColumnsPerTable = 10;

long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Run
{
    int tables;
    double seconds;
    long peakKilobytes;
    long fixtureKilobytes; // the peak once the test kit's objects exist
    size_t documentBytes;
};

Run BuildDescription(int tableCount)
{
    auto session = MakeSession(YVDB_DB_ORA, 19);
    // The columns share the session's two types, as columns of one type do.
    const auto number = MakeDataType("NUMBER", 2, 10, 2);
    const auto varchar = MakeDataType("VARCHAR2", 12, 50);
    session->dataTypes->steps.push_back({0, number, std::nullopt});
    session->dataTypes->steps.push_back({0, varchar, std::nullopt});
    std::vector<InfoHandle> tables;
    tables.reserve(static_cast<size_t>(tableCount));
    for (int t = 0; t < tableCount; ++t) {
        const std::string name = "TABLE_" + std::to_string(t);
        auto table = MakeTable("APP", name.c_str());
        std::vector<ObjectHandle> columns;
        for (int c = 0; c < kColumnsPerTable; ++c) {
            const std::string column = "COLUMN_" + std::to_string(c);
            columns.push_back(MakeColumn(column.c_str(), c % 2 ? number : varchar));
        }
        table->tableObjects[17] = {0, ListOf<ObjectHandle>(std::move(columns))};
        tables.push_back(table);
    }
    session->cachedLists[0] = {0, ListOf<InfoHandle>(std::move(tables))};

    const long fixtureKilobytes = PeakResidentKilobytes();
    CXMLDatabaseInfoBuilder builder(session);
    const auto started = std::chrono::steady_clock::now();
    const int rc = builder.Build(0x1, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (rc != 0)
        std::printf("Build failed: %d\n", rc);
    return {tableCount, seconds, PeakResidentKilobytes(), fixtureKilobytes,
            std::char_traits<char>::length(builder.get_Xml())};
}

} // namespace

int main()
{
    std::vector<Run> runs;
    for (int tables : {5000, 10000, 20000}) {
        runs.push_back(BuildDescription(tables));
        const Run& run = runs.back();
        std::printf("Build of %d tables x %d columns: %.3f s, peak %ld KB (objects alone %ld KB), document %zu "
                    "bytes\n",
                    run.tables, kColumnsPerTable, run.seconds, run.peakKilobytes, run.fixtureKilobytes,
                    run.documentBytes);
    }
    const Run& largest = runs.back();
    bool ok = true;
    if (largest.seconds >= 2.0) {
        std::printf("FAIL: 20,000 tables took %.3f s (budget 2 s)\n", largest.seconds);
        ok = false;
    }
    if (largest.peakKilobytes >= 1024L * 1024L) {
        std::printf("FAIL: peak memory %ld KB (budget 1 GB)\n", largest.peakKilobytes);
        ok = false;
    }
    // Four times the tables in clearly more than four times (with slack for
    // noise) the time is not linear.
    if (runs.front().seconds > 0.01 && largest.seconds > runs.front().seconds * 4.0 * 1.6) {
        std::printf("FAIL: time grows faster than linearly (%.3f s for 5,000, %.3f s for 20,000)\n",
                    runs.front().seconds, largest.seconds);
        ok = false;
    }
    return ok ? 0 : 1;
}
