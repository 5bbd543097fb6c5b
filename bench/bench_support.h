#pragma once
// The shared main of the benchmark programs and the measurements several of them use.
// Each program defines ThisBenchmark(): what to make before timing, which ratios to
// print after the runs, and whether it needs the widgets.

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace kv::bench {

struct Ratio {
    const char* name;
    const char* baseline;
};

struct BenchmarkProgram {
    std::function<void()> prepare;       // before timing: make the data, print its size
    const char* ratioHeading = nullptr;  // printed above the ratios
    std::vector<Ratio> ratios;
    std::function<void()> finish;  // after the runs: remove what prepare made
    bool widgets = false;          // a QApplication, offscreen unless QT_QPA_PLATFORM is set
};

BenchmarkProgram ThisBenchmark();

// The baseline of the file benchmarks: read the whole file and decode it from CP932.
void ReadAndDecode(benchmark::State& state, const QString& path);

}  // namespace kv::bench
