/*
 * Times small pieces of work and prints each figure against its limit and baseline. Repeated
 * timings go through doubling batches and a median, single ones through one call. Report remembers
 * a miss in a flag for the whole process, which Result turns into the exit code, so Result belongs
 * after the last Report.
 */
#include "bench/harness/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <vector>

namespace {

constexpr double ShortestBatch = 0.002;
constexpr double TimeForSamples = 0.5;
constexpr std::size_t FewestSamples = 5;

#ifdef NDEBUG
constexpr bool IsOptimised = true;
#else
constexpr bool IsOptimised = false;
#endif

bool hasMissed = false;

double SecondsOfBatch(const std::function<void()>& work, long calls) {
    const auto start = std::chrono::steady_clock::now();
    for (long call = 0; call < calls; ++call) {
        work();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only seconds are scaled, in steps of 1000 until the value reaches 1 or the unit is ns: 0.0003 s
// becomes 0.3 ms, then 300 us.
std::string WithUnit(double value, std::string_view unit) {
    if (unit == "s") {
        for (const std::string_view smaller : {"ms", "us", "ns"}) {
            if (value < 1) {
                value *= 1000;
                unit = smaller;
            }
        }
    }
    return value < 1000 ? fmt::format("{:.3g} {}", value, unit) : fmt::format("{:.0f} {}", value, unit);
}

} // namespace

double Bench::SecondsPer(const std::function<void()>& work) {
    // An untimed call first, so that one-time set-up doesn't count.
    work();
    long calls = 1;
    // Doubles until a batch outlasts the clock's noise: work of 0.3 ms ends at 8 calls, or 2.4 ms.
    while (SecondsOfBatch(work, calls) < ShortestBatch) {
        calls *= 2;
    }
    std::vector<double> samples;
    // Slow work still gets five samples, even when the first alone uses up the time.
    for (double spent = 0; spent < TimeForSamples || samples.size() < FewestSamples; spent += samples.back()) {
        samples.push_back(SecondsOfBatch(work, calls));
    }
    std::ranges::sort(samples);
    // The median keeps a few disturbed batches from shifting the figure.
    return samples[samples.size() / 2] / static_cast<double>(calls);
}

double Bench::SecondsOnce(const std::function<void()>& work) {
    return SecondsOfBatch(work, 1);
}

void Bench::Report(const Figure& figure) {
    // A value equal to its limit passes.
    const bool isMissed =
        (figure.AtMost && figure.Value > *figure.AtMost) || (figure.AtLeast && figure.Value < *figure.AtLeast);
    hasMissed = hasMissed || isMissed;

    std::string target;
    if (figure.AtMost || figure.AtLeast) {
        const std::string limit = WithUnit(figure.AtMost ? *figure.AtMost : *figure.AtLeast, figure.Unit);
        target = fmt::format("{} {} {}", isMissed ? "MISSED" : "ok", figure.AtMost ? "<=" : ">=", limit);
    }
    std::string baseline;
    if (!figure.BaselineName.empty()) {
        baseline = fmt::format("{}: {}", figure.BaselineName, WithUnit(figure.Baseline, figure.Unit));
    }
    fmt::print("{:<62} {:>12}  {:<20} {}{}\n", figure.Name, WithUnit(figure.Value, figure.Unit), target, baseline,
               IsOptimised ? "" : " (not optimised)");
    std::fflush(stdout);
}

int Bench::Result() {
    // A build without NDEBUG still prints MISSED but exits with success, as its timings say
    // little.
    return hasMissed && IsOptimised ? EXIT_FAILURE : EXIT_SUCCESS;
}
