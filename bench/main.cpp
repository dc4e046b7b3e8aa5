// Times each piece of work several times, in random order, and ends in tables of ratios. With "--check" it
// only checks the answers.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>

#include "ratios.h"

namespace {

/// Keeps each benchmark's best time, which the machine's other work has disturbed least.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the run go on; the library skips the benchmarks if this gives false.
    bool ReportContext(const Context&) override { return true; }

    // The library calls this with finished runs. `function_name` is the name given at
    // registration, without the suffixes that options add, so it equals what `dividend()` and
    // `divisor()` build.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the standard deviation,
            // which could be smaller than a real time and so win the minimum.
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
    }

    // `at` throws for a name that has not run, for example one that a filter left out, and `main`
    // then ends with 1.
    double nanoseconds(const std::string& name) const { return std::ranges::min(m_times.at(name)); }

private:
    std::map<std::string, std::vector<double>> m_times;
};

// `meets` receives the quotient first and the bound second. A row that misses its bound is marked,
// but the exit code stays 0.
void printTable(const BestTimes& times, const char* heading, const std::vector<Ratio>& ratios, auto meets) {
    std::printf("\n%s\n|---|---|--:|--:|--:|--:|\n", heading);
    for (const Ratio& ratio : ratios) {
        const double divisor = times.nanoseconds(ratio.divisor());
        const double dividend = times.nanoseconds(ratio.dividend());
        std::printf("| %-34s | %-30s | %8.1f | %9.1f | %5.2f | %3g%s |\n", ratio.work.c_str(),
                    ratio.detail.c_str(), divisor, dividend, dividend / divisor, ratio.bound,
                    meets(dividend / divisor, ratio.bound) ? "" : " MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const bool checkOnly = argc == 2 && std::string_view(argv[1]) == "--check";
    // These two calls check the answers and register the benchmarks, so they have to come before
    // the run. A wrong answer throws here, before anything is timed.
    const std::vector<Ratio> peers = measureAgainstPeers();
    const std::vector<Ratio> growth = measureGrowth();
    std::puts("Every answer is right.");
    if (checkOnly)
        return 0;

    benchmark::Initialize(&argc, argv);
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    printTable(times, "| work | peer | ours, ns | peer, ns | our speed ÷ the peer's | at least |", peers,
               std::greater_equal());
    printTable(times, "| work | text | once, ns | 16 times, ns | ratio | at most |", growth,
               std::less_equal());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
