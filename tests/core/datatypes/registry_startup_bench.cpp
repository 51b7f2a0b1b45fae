// Start-up cost of the data-type registry: the time from process start to the
// end of static initialisation, and the memory the registration leaves, for a
// program that links the registry against the same program without it. Each
// sample is a fresh child process, so loading, relocation and every
// registration step count. Budget: under 20 ms and under 8 MB.
//
// Built twice from this source: core_datatypes_startup_bench (the driver, and
// its own child with the registry) and core_datatypes_startup_baseline (the
// child without the registry, found next to the driver).

#ifndef REGISTRY_STARTUP_BASELINE
#include "datatypes/DataTypeRegistry.h"
#endif

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRuns = 30;
constexpr double kTimeBudgetMs = 20.0;
constexpr double kMemoryBudgetBytes = 8.0 * 1024 * 1024;

int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return -1;
}

// What a child reports, first thing in main.
struct Sample
{
    int64_t mainNs = 0; // CLOCK_MONOTONIC at the start of main
    int64_t heapBytes = 0; // heap in use after static initialisation
    int64_t residentKb = 0;
    int64_t registryNs = 0; // the registry's own span, 0 without it
    int64_t steps = 0;
    int64_t spawnNs = 0; // set by the driver
};

int runChild()
{
    Sample s;
    s.mainNs = monotonicNs();
    s.heapBytes = static_cast<int64_t>(mallinfo2().uordblks);
    s.residentKb = residentKb();
#ifndef REGISTRY_STARTUP_BASELINE
    s.registryNs = GetDataTypeRegistrationNanoseconds();
    s.steps = static_cast<int64_t>(GetDataTypeRegistrationSteps().size()) + 1;
#endif
    std::printf("%" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 " %" PRId64 "\n", s.mainNs, s.heapBytes, s.residentKb,
                s.registryNs, s.steps);
    return 0;
}

#ifndef REGISTRY_STARTUP_BASELINE
bool sample(const std::string& program, Sample& s)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string childFlag = "--child";
    char* argv[] = {const_cast<char*>(program.c_str()), childFlag.data(), nullptr};
    pid_t pid = 0;
    s.spawnNs = monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return std::sscanf(output.c_str(), "%" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %" SCNd64, &s.mainNs,
                       &s.heapBytes, &s.residentKb, &s.registryNs, &s.steps) == 5;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string selfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    path[n] = '\0';
    return path;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild();
#ifdef REGISTRY_STARTUP_BASELINE
    std::fprintf(stderr, "run core_datatypes_startup_bench; this program is its baseline child\n");
    return 2;
#else
    const std::string self = selfPath();
    const std::string baseline = self.substr(0, self.rfind('/') + 1) + "core_datatypes_startup_baseline";
    std::vector<double> withMs, withoutMs, registryMs;
    Sample with, without;
    sample(self, with); // warm the file cache once
    sample(baseline, without);
    for (int run = 0; run < kRuns; ++run) {
        if (!sample(self, with) || !sample(baseline, without)) {
            std::fprintf(stderr, "a child failed (baseline %s)\n", baseline.c_str());
            return 2;
        }
        withMs.push_back(static_cast<double>(with.mainNs - with.spawnNs) / 1e6);
        withoutMs.push_back(static_cast<double>(without.mainNs - without.spawnNs) / 1e6);
        registryMs.push_back(static_cast<double>(with.registryNs) / 1e6);
    }
    const double startWith = median(withMs);
    const double startWithout = median(withoutMs);
    const double share = startWith - startWithout;
    const double registration = median(registryMs);
    const double heap = static_cast<double>(with.heapBytes - without.heapBytes);
    const double resident = static_cast<double>(with.residentKb - without.residentKb) * 1024;
    std::printf("steps run before main: %" PRId64 "\n", with.steps);
    std::printf("process start to main, median of %d: with the registry %.2f ms, without %.2f ms, "
                "share %.2f ms\n",
                kRuns, startWith, startWithout, share);
    std::printf("registration steps alone: %.2f ms\n", registration);
    std::printf("memory after start-up: heap %+.2f MB, resident %+.2f MB (heap %.2f MB, resident %.2f MB "
                "in all)\n",
                heap / 1048576, resident / 1048576, static_cast<double>(with.heapBytes) / 1048576,
                static_cast<double>(with.residentKb) / 1024);
    const double worstMemory = std::max(heap, resident);
    const bool withinBudget = share < kTimeBudgetMs && registration < kTimeBudgetMs && worstMemory < kMemoryBudgetBytes;
    std::printf("budget: under %.0f ms and %.0f MB: %s\n", kTimeBudgetMs, kMemoryBudgetBytes / 1048576,
                withinBudget ? "met" : "EXCEEDED");
    return withinBudget ? 0 : 1;
#endif
}
