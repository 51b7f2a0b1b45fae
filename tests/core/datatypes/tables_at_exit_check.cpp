// Parameter tables read while the process ends. The exit handler and the
// static object below are set up before the registry's first use, so they run
// after the registry's own clean-up (exit-time work runs in the reverse order
// of its registration): the tables they were handed must still be there.
// Under the address sanitizer a freed table is a heap-use-after-free and the
// leak checker must stay quiet; without it, the rows and name indexes are
// compared with copies taken while the program ran.
//
// A program of its own, not a GoogleTest case: the handler has to be
// registered before the registry's static initialisation.

#include "datatypes/DataTypeRegistry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Key
{
    const char* what;
    int64_t dbType;
    int64_t subType;
};

// Tables registered at start-up, one made empty by a lookup of a kind that
// has none, and the shared table of kinds outside the registry.
const Key kKeys[] = {
    {"PostgreSQL", 8, -1},
    {"MariaDB", 5, 1},
    {"EnterpriseDB PPAS", 9, 1},
    {"Oracle", 1, -1},
    {"a kind without tables", 60, -1},
    {"a kind outside the registry", 500, -1},
};

struct Observed
{
    const char* what = nullptr;
    const std::vector<SDataTypeParams>* rows = nullptr;
    const DataTypeNameIndex* first = nullptr;
    const DataTypeNameIndex* last = nullptr;
    std::vector<std::string> names;
    std::map<std::string, uint64_t> firstCopy;
    std::map<std::string, uint64_t> lastCopy;
};

std::vector<Observed>* g_observed = nullptr;
int g_exitTimeReadings = 0;

void fail(const Observed& table, const std::string& why)
{
    std::fprintf(stderr, "FAILED at exit: table of %s: %s\n", table.what, why.c_str());
    std::fflush(stderr);
    _exit(1);
}

bool sameIndex(const DataTypeNameIndex& index, const std::map<std::string, uint64_t>& copy)
{
    if (index.size() != copy.size())
        return false;
    for (const auto& [name, row] : copy) {
        const auto found = index.find(Yve::U8CString(name.c_str()));
        if (found == index.end() || found->second != row)
            return false;
    }
    return true;
}

void readTables(const char* when)
{
    if (g_observed == nullptr)
        return;
    for (const Observed& table : *g_observed) {
        if (table.rows->size() != table.names.size())
            fail(table, std::string(when) + ": " + std::to_string(table.rows->size()) + " rows instead of " +
                            std::to_string(table.names.size()));
        for (std::size_t i = 0; i < table.names.size(); ++i)
            if (table.names[i] != (*table.rows)[i].typeName)
                fail(table, std::string(when) + ": row " + std::to_string(i) + " changed");
        if (!sameIndex(*table.first, table.firstCopy) || !sameIndex(*table.last, table.lastCopy))
            fail(table, std::string(when) + ": a name index changed");
    }
    std::printf("parameter tables readable %s: %zu\n", when, g_observed->size());
    std::fflush(stdout);
}

// The two exit-time readers run in either order; the last one says both did.
void readTablesAtExit(const char* when)
{
    readTables(when);
    if (g_observed != nullptr && ++g_exitTimeReadings == 2) {
        std::printf("parameter tables readable by both exit-time readers\n");
        std::fflush(stdout);
    }
}

void readTablesInExitHandler()
{
    readTablesAtExit("in an exit handler");
}

// Destroyed after the registry, as a static object constructed before it.
struct ReaderAtDestruction
{
    ~ReaderAtDestruction() { readTablesAtExit("in a static destructor"); }
};

__attribute__((init_priority(101))) ReaderAtDestruction g_readerAtDestruction;

__attribute__((constructor(101))) void registerExitHandler()
{
    std::atexit(readTablesInExitHandler);
}

} // namespace

int main()
{
    // Never freed: the readers above need it after main has returned.
    static auto* const observed = new std::vector<Observed>();
    for (const Key& key : kKeys) {
        Observed table;
        table.what = key.what;
        table.rows = &GetDBMSDataTypeParamsList(key.dbType, key.subType);
        table.first = &GetDBMSDataTypeParamsMapFirst(key.dbType, key.subType);
        table.last = &GetDBMSDataTypeParamsMapLast(key.dbType, key.subType);
        for (const SDataTypeParams& row : *table.rows)
            table.names.emplace_back(row.typeName);
        for (const auto& [name, row] : *table.first)
            table.firstCopy.emplace(name.c_str(), row);
        for (const auto& [name, row] : *table.last)
            table.lastCopy.emplace(name.c_str(), row);
        observed->push_back(std::move(table));
    }
    // The check is worth something only where tables have rows.
    if ((*observed)[0].names.empty() || (*observed)[1].names.empty()) {
        std::fprintf(stderr, "FAILED: the PostgreSQL and MariaDB tables are empty\n");
        return 1;
    }
    g_observed = observed;
    readTables("while running");
    return 0;
}
