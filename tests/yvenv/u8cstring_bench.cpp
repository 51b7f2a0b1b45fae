// Speed of Yve::U8CString against the same work on std::string. Prints each
// ratio and fails when a workload's ratio is over its budget.

#include "YVEUnicodeString.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Best of several runs, in milliseconds, after one run that is not timed
// (page faults, cold caches).
double bestOf(int runs, const std::function<void()>& work)
{
    work();
    // Larger than any real timing, so the first timed run replaces it. With runs at 0 this value
    // itself would be returned.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        // The minimum is kept rather than the mean, because other work on the machine can only
        // make a run slower.
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

volatile size_t g_sink; // keeps the optimiser from dropping the work

// One row of the report. Both times are in milliseconds from bestOf, and the ratio is u8 divided
// by std, so 2.0 means that U8CString took twice as long. The name is not owned and has to outlive
// the row; string literals do.
struct Result
{
    const char* name;
    double u8;
    double std;
    double budget; // largest ratio allowed; 0 for none
};

// Joins randomly picked alphabet entries until the text has at least the given number of bytes.
// Entries are added whole, so the result can run up to 3 bytes over with a four-byte entry, which
// the 8 spare bytes reserved cover. The alphabet must not be empty, since size() - 1 would wrap
// around. The same seed gives the same text on every run of one build.
std::string randomText(size_t bytes, unsigned seed, const std::vector<std::string>& alphabet)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    text.reserve(bytes + 8);
    while (text.size() < bytes)
        text += alphabet[pick(random)];
    return text;
}

} // namespace

int main()
{
    const int runs = 5;
    std::vector<Result> results;
    const std::vector<std::string> ascii = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", " "};
    // Three entries of one byte and one each of two, three and four bytes: 12 bytes over 6
    // entries, so about 2 bytes per code point on average.
    const std::vector<std::string> mixed = {"a", "b", " ", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};

    // 1. Append one million characters one at a time.
    const int appendCount = 1000000;
    results.push_back({"append 1M ASCII characters",
                       bestOf(runs,
                              [&] {
                                  // The string is created inside the timed work, so every run
                                  // starts empty and pays for growing the buffer again.
                                  Yve::U8CString s;
                                  for (int i = 0; i < appendCount; ++i)
                                      s += static_cast<char>('a' + i % 26);
                                  g_sink = static_cast<size_t>(s.GetLength());
                              }),
                       bestOf(runs,
                              [&] {
                                  std::string s;
                                  for (int i = 0; i < appendCount; ++i)
                                      s += static_cast<char>('a' + i % 26);
                                  g_sink = s.size();
                              }),
                       3.0});
    results.push_back({"append 1M euro signs (counted)",
                       bestOf(runs,
                              [&] {
                                  Yve::U8CString s;
                                  for (int i = 0; i < appendCount; ++i)
                                      s.AppendImpl("\xE2\x82\xAC", 1);
                                  g_sink = static_cast<size_t>(s.GetLength());
                              }),
                       bestOf(runs,
                              [&] {
                                  std::string s;
                                  for (int i = 0; i < appendCount; ++i)
                                      s.append("\xE2\x82\xAC");
                                  g_sink = s.size();
                              }),
                       0.0});

    // 2. Find a 10-character needle at the end of a 10 MB text. Both sides
    // read the text once; a run takes well under a millisecond, so it takes
    // more runs to find the best on a busy machine.
    const char* const needle = "XYZXYZXYZQ";
    const int findRuns = 20;
    for (const bool multiByte : {false, true}) {
        const std::string text = randomText(10 * 1000 * 1000, 7, multiByte ? mixed : ascii) + needle;
        // Built outside the timed lambdas, so the cost of copying 10 MB is not part of the result.
        const Yve::U8CString u8(text);
        // The two results differ on mixed text: Find gives an index in code points while
        // std::string gives a byte offset, so the U8CString side also has to count. That row has
        // no budget; the ASCII row may take up to twice the std time.
        results.push_back({multiByte ? "find at the end of 10 MB, mixed widths" : "find at the end of 10 MB ASCII",
                           bestOf(findRuns, [&] { g_sink = static_cast<size_t>(u8.Find(needle, 0)); }),
                           bestOf(findRuns, [&] { g_sink = text.find(needle); }), multiByte ? 0.0 : 2.0});
    }

    // 3. GetLength and Mid at random positions, 100,000 times.
    {
        const std::string text = randomText(10 * 1000 * 1000, 11, ascii);
        const Yve::U8CString u8(text);
        // Drawn once before the timing, so both sides visit the same positions and the cost of the
        // generator is left out.
        std::vector<unsigned> positions(100000);
        std::mt19937 random(3);
        for (auto& p : positions)
            p = random();
        results.push_back(
            {"GetLength + Mid(10) x 100k on 10 MB ASCII",
             bestOf(runs,
                    [&] {
                        size_t total = 0;
                        for (unsigned p : positions) {
                            const int length = u8.GetLength();
                            // The modulo is done on unsigned values because p can be above INT_MAX
                            // and would turn negative if cast first. For p = 4,000,000,007 and a
                            // length of 10,000,000 the position is 7, and any result is below
                            // length, so it fits an int. A length of 0 would divide by zero; the
                            // text here is never empty.
                            total += u8.Mid(static_cast<int>(p % static_cast<unsigned>(length)), 10).GetByteLength();
                        }
                        g_sink = total;
                    }),
             bestOf(runs,
                    [&] {
                        size_t total = 0;
                        for (unsigned p : positions) {
                            const size_t length = text.size();
                            total += text.substr(p % length, 10).size();
                        }
                        g_sink = total;
                    }),
             3.0});
    }

    // 4. Sequential access by index over mixed-width text: amortised O(1) per
    // step thanks to the position hint (forwards and backwards).
    {
        const std::string text = randomText(4 * 1000 * 1000, 5, mixed);
        const Yve::U8CString u8(text);
        results.push_back({"GetUTF8At(i) for every i, mixed widths",
                           bestOf(runs,
                                  [&] {
                                      size_t total = 0;
                                      const int length = u8.GetLength();
                                      // The first member is the width of the code point in bytes,
                                      // so each step adds 1 to 4. The std loop below takes one
                                      // step per byte, about twice as many, so the ratio compares
                                      // whole walks and not single steps.
                                      for (int i = 0; i < length; ++i)
                                          total += u8.GetUTF8At(i).first;
                                      g_sink = total;
                                  }),
                           bestOf(runs,
                                  [&] {
                                      size_t total = 0;
                                      for (size_t i = 0; i < text.size(); ++i)
                                          total += static_cast<unsigned char>(text[i]);
                                      g_sink = total;
                                  }),
                           0.0});
        results.push_back({"GetUTF8At(i) backwards, mixed widths",
                           bestOf(runs,
                                  [&] {
                                      size_t total = 0;
                                      // The index is signed so that the loop can end at -1.
                                      for (int i = u8.GetLength() - 1; i >= 0; --i)
                                          total += u8.GetUTF8At(i).first;
                                      g_sink = total;
                                  }),
                           bestOf(runs,
                                  [&] {
                                      size_t total = 0;
                                      // The test comes before the decrement, which lets an
                                      // unsigned index visit 0 and still stop: a size of 3 gives
                                      // 2, 1, 0.
                                      for (size_t i = text.size(); i-- > 0;)
                                          total += static_cast<unsigned char>(text[i]);
                                      g_sink = total;
                                  }),
                           0.0});
        // Mid at random positions needs a walk on mixed-width text: linear.
        const std::string small = randomText(100 * 1000, 9, mixed);
        const Yve::U8CString smallU8(small);
        std::vector<unsigned> positions(10000);
        std::mt19937 random(4);
        for (auto& p : positions)
            p = random();
        results.push_back(
            {"GetLength + Mid(10) x 10k on 100 KB mixed",
             bestOf(runs,
                    [&] {
                        size_t total = 0;
                        for (unsigned p : positions) {
                            const int length = smallU8.GetLength();
                            total +=
                                smallU8.Mid(static_cast<int>(p % static_cast<unsigned>(length)), 10).GetByteLength();
                        }
                        g_sink = total;
                    }),
             bestOf(runs,
                    [&] {
                        size_t total = 0;
                        // Here p is reduced by the size in bytes, while the other side reduces it
                        // by the length in code points, so the two sides read different places and
                        // 10 bytes stand against 10 code points.
                        for (unsigned p : positions)
                            total += small.substr(p % small.size(), 10).size();
                        g_sink = total;
                    }),
             0.0});
    }

    // Turns false at the first row over budget and stays so, but the remaining rows are still
    // printed.
    bool withinBudget = true;
    std::printf("%-46s %12s %12s %8s\n", "workload", "U8CString ms", "std ms", "ratio");
    for (const auto& r : results) {
        // The floor of 1e-6 ms avoids a division by zero when the clock sees no time pass.
        const double ratio = r.u8 / std::max(r.std, 1e-6);
        // A ratio equal to the budget still passes: with a budget of 3, 9 ms against 3 ms is
        // accepted and 9.3 ms is not. A budget of 0 can never be exceeded.
        const bool over = r.budget > 0 && ratio > r.budget;
        withinBudget = withinBudget && !over;
        char verdict[32] = "  (no budget)";
        if (r.budget > 0)
            std::snprintf(verdict, sizeof verdict, over ? "  OVER BUDGET (%gx)" : "  (budget %gx)", r.budget);
        std::printf("%-46s %12.3f %12.3f %8.2f%s\n", r.name, r.u8, r.std, ratio, verdict);
    }
    // The exit status lets a calling script or test runner detect a workload over budget.
    return withinBudget ? 0 : 1;
}
