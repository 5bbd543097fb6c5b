// Reading the print settings of one paper size through the settings layer, against
// the baseline of reading and decoding the same settings file once.

#include "platform/code_page.h"
#include "platform/settings_file.h"
#include "print/print_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("kvgame.ini"));
    Fixture()
    {
        kv::SettingsFile settings(path, QStringLiteral("kvgame"));
        kv::WriteDefaultPrintSettings(settings);
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BM_ReadAndDecodeFile(benchmark::State& state) { kv::bench::ReadAndDecode(state, Data().path); }
BENCHMARK(BM_ReadAndDecodeFile);

void BM_ReadPrintSettings(benchmark::State& state)
{
    kv::SettingsFile settings(Data().path, QStringLiteral("kvgame"));
    kv::PrintSettings print;
    for (auto _ : state) {
        kv::ReadPrintSettings(settings, 0, print);
        benchmark::DoNotOptimize(print);
    }
}
BENCHMARK(BM_ReadPrintSettings);

}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark() { return {}; }
