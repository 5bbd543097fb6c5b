// The card list and the search over 100,000 cards, each against reading and decoding
// the whole file once: filling the list (the core's FillCardList under "全て"), and a
// search whose only hit is the last card. The ratios are printed at the end.

#include "platform/code_page.h"
#include "records/card_list.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "sample_cards.h"
#include "support/scripted_record_ui.h"

namespace {

constexpr int kCards = kv::bench::kSampleCards;

using kv::test::QuietView;
using kv::test::ScriptedDialogs;

const kv::bench::SampleCardFile& Data() { return kv::bench::SampleCards(); }

void BM_ReadAndDecodeFileOnce(benchmark::State& state)
{
    kv::bench::ReadAndDecode(state, Data().path);
}
BENCHMARK(BM_ReadAndDecodeFileOnce)->Unit(benchmark::kMillisecond);

void BM_FillCardList(benchmark::State& state)
{
    ScriptedDialogs dialogs;
    QuietView view;
    kv::RecordUi ui{dialogs, view, {}};
    kv::RecordWindowState window;
    window.dataFilePath = Data().path;
    window.filterEntries = {kv::kFilterAttention, kv::kFilterAll};
    window.filterIndex = kv::kFilterAllIndex;
    for (auto _ : state) {
        kv::FillCardList(window, ui);
        benchmark::DoNotOptimize(window.listEntries.size());
    }
    if (window.listEntries.size() != kCards)
        state.SkipWithError("the list does not hold every card");
}
BENCHMARK(BM_FillCardList)->Unit(benchmark::kMillisecond);

void BM_SearchHitIsLastCard(benchmark::State& state)
{
    const QString text = kv::bench::SampleCard(1).title;
    for (auto _ : state) {
        const kv::SearchHit hit = kv::FindCardLine(Data().path, text, 0);
        if (hit.line.number != kCards + 1) state.SkipWithError("the hit is not the last card");
        benchmark::DoNotOptimize(hit.found);
    }
}
BENCHMARK(BM_SearchHitIsLastCard)->Unit(benchmark::kMillisecond);

}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.prepare = [] {
        std::printf("%d cards\n", kCards);
        (void)Data();  // made before timing
    };
    program.ratioHeading = "ratio to the baseline (aim: within 2x):";
    program.ratios = {{"BM_FillCardList", "BM_ReadAndDecodeFileOnce"},
                      {"BM_SearchHitIsLastCard", "BM_ReadAndDecodeFileOnce"}};
    return program;
}
