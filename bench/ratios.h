#pragma once

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

/// Two benchmarks, and a bound on the time of one over that of the other.
struct Ratio {
    std::string work;
    /// The peer, or the input.
    std::string detail;
    double bound;

    std::string dividend() const { return work + " [" + detail + "] a"; }
    std::string divisor() const { return work + " [" + detail + "] b"; }
};

/// Registers the two benchmarks of a ratio.
Ratio measure(Ratio ratio, auto dividend, auto divisor) {
    const auto add = [](const std::string& name, auto work) {
        benchmark::RegisterBenchmark(name.c_str(), [work](benchmark::State& state) {
            for ([[maybe_unused]] auto iteration : state) {
                auto answer = work();
                benchmark::DoNotOptimize(answer);
            }
        });
    };
    add(ratio.dividend(), dividend);
    add(ratio.divisor(), divisor);
    return ratio;
}

/// The time of a wrong answer says nothing.
inline void requireRight(bool right, const std::string& work) {
    if (!right)
        throw std::runtime_error("wrong answer: " + work);
}

/// A peer's time over ours, which is to reach the bound.
std::vector<Ratio> measureAgainstPeers();
/// The time for 16 times the text over that for the text, which is to stay within the bound.
std::vector<Ratio> measureGrowth();
