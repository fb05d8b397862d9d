#pragma once
// A small timing harness: the median of repeated runs, and figures reported
// as ratios against a baseline measured in the same run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Median seconds of one call of `work`, over `runs` runs of `calls` calls each.
inline double medianSeconds(const std::function<void()>& work, int calls, int runs = 21) {
    std::vector<double> times;
    work();  // warm up
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        times.push_back(took.count() / calls);
    }
    return median(times);
}

struct Medians {
    double seconds;
    double baselineSeconds;
};

// Like medianSeconds for `work` and for `baseline`, their runs alternating
// so that a change in the machine's load falls on both alike.
inline Medians alternatingMedians(const std::function<void()>& work, const std::function<void()>& baseline, int calls,
                                  int runs = 21) {
    std::vector<double> times, baselineTimes;
    auto timeOneRun = [calls](const std::function<void()>& f) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) f();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count() / calls;
    };
    work();  // warm up
    baseline();
    for (int r = 0; r < runs; ++r) {
        times.push_back(timeOneRun(work));
        baselineTimes.push_back(timeOneRun(baseline));
    }
    return {median(times), median(baselineTimes)};
}

inline void report(const char* what, double seconds, double baselineSeconds, const char* baseline, double target = 0) {
    const double ratio = seconds / baselineSeconds;
    std::printf("%-54s %10.3f us  %-32s %10.3f us  ratio %6.2f", what, seconds * 1e6, baseline, baselineSeconds * 1e6,
                ratio);
    if (target > 0) std::printf("  (target <= %.1f: %s)", target, ratio <= target ? "met" : "MISSED");
    std::printf("\n");
}

}  // namespace bench
