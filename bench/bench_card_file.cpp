// The card file over 100,000 cards: adding or deleting one card (one rewrite) against
// copying the file once, and reading every line against reading and decoding the file once. The
// ratios are printed at the end.

#include "platform/code_page.h"
#include "records/card.h"
#include "records/card_file.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "sample_cards.h"

#include <cstdio>

namespace {

constexpr int kCards = kv::bench::kSampleCards;


const kv::bench::SampleCardFile& Data() { return kv::bench::SampleCards(); }

void BM_CopyFileOnce(benchmark::State& state)
{
    for (auto _ : state) {
        QFile in(Data().path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QSaveFile out(Data().dir.filePath(QStringLiteral("copy.csv")));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        benchmark::DoNotOptimize(out.commit());
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes);
}
BENCHMARK(BM_CopyFileOnce)->Unit(benchmark::kMillisecond);

// Arg 0: the new card goes to the middle of the file; 1: to its end, after every key
// has been compared (the slowest case).
void BM_AddCard(benchmark::State& state)
{
    kv::CardControls card = kv::bench::SampleCard(kCards / 2);
    if (state.range(0) == 1) card.title = QStringLiteral("0");
    kv::RewriteRequest request;
    request.insert = kv::CardInsertion{kv::CardLineText(card, {}), card.title, card.date};
    for (auto _ : state) {
        const kv::RewriteResult result =
            kv::RewriteCardFile(Data().path, kv::GameType::Shogi, request);
        if (!result.ok) state.SkipWithError(result.error.toStdString().c_str());
        benchmark::DoNotOptimize(result.insertedNumber);
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes);
}
BENCHMARK(BM_AddCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Deleting a card in the middle of the file, as the delete action asks for it (the line
// and its bytes looked up first, untimed).
void BM_DeleteCard(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const kv::CardLineLookup lookup = kv::ReadCardLineAt(Data().path, kCards / 2);
        kv::RewriteRequest request;
        request.removeLine = kCards / 2;
        request.expectedBytes = lookup.line.bytes;
        state.ResumeTiming();
        const kv::RewriteResult result =
            kv::RewriteCardFile(Data().path, kv::GameType::Shogi, request);
        if (!result.ok) state.SkipWithError(result.error.toStdString().c_str());
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes);
}
BENCHMARK(BM_DeleteCard)->Unit(benchmark::kMillisecond);

void BM_ReadAndDecodeFileOnce(benchmark::State& state)
{
    kv::bench::ReadAndDecode(state, Data().path);
}
BENCHMARK(BM_ReadAndDecodeFileOnce)->Unit(benchmark::kMillisecond);

void BM_ReadCardLines(benchmark::State& state)
{
    for (auto _ : state) {
        qsizetype characters = 0;
        kv::ReadCardLines(Data().path, [&](const kv::CardFileLine& line) {
            characters += line.text.size();
            return true;
        });
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ReadCardLines)->Unit(benchmark::kMillisecond);


}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.prepare = [] {  // made before timing
        std::printf("%d cards, %lld bytes\n", kCards, static_cast<long long>(Data().bytes));
    };
    program.ratioHeading = "ratio to the baseline (aim: adding within 3x, reading within 2x):";
    program.ratios = {{"BM_AddCard/0", "BM_CopyFileOnce"},
                      {"BM_AddCard/1", "BM_CopyFileOnce"},
                      {"BM_DeleteCard", "BM_CopyFileOnce"},
                      {"BM_ReadCardLines", "BM_ReadAndDecodeFileOnce"}};
    return program;
}
