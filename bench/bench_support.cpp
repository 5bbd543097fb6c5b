#include "bench_support.h"

#include "platform/code_page.h"
#include "ratio_reporter.h"
#include "support/file_bytes.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace kv::bench {

void ReadAndDecode(benchmark::State& state, const QString& path)
{
    for (auto _ : state) benchmark::DoNotOptimize(DecodeCp932(test::ReadAll(path)));
}

}  // namespace kv::bench

int main(int argc, char** argv)
{
    const kv::bench::BenchmarkProgram program = kv::bench::ThisBenchmark();
    std::unique_ptr<QApplication> app;
    if (program.widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (program.prepare) program.prepare();
    kv::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (program.ratioHeading) std::printf("\n%s\n", program.ratioHeading);
    for (const kv::bench::Ratio& r : program.ratios) reporter.PrintRatio(r.name, r.baseline);
    if (program.finish) program.finish();
    benchmark::Shutdown();
    return 0;
}
