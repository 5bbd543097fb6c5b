// The card file over 100,000 cards: adding one card (one rewrite) against copying the
// file once, and reading every line against reading and decoding the file once. The
// ratios are printed at the end.

#include "platform/code_page.h"
#include "records/card_file.h"
#include "records/card_line.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCards = 100000;

kv::CardControls SampleCard(int i)
{
    kv::CardControls card = kv::ClearedCard();
    card.title = QStringLiteral("第%1期 名人戦 第%2局").arg(i, 6, 10, QLatin1Char('0')).arg(i % 7 + 1);
    card.category = QStringLiteral("プロ棋戦");
    card.date = QStringLiteral("2024/%1/%2 10:00").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    card.yobi[0] = QStringLiteral("序盤は相掛かり。\r\n中盤で先手が桂を跳ねて攻勢に出た。\r\n");
    card.biko[1] = QStringLiteral("羽生");
    card.biko[2] = QStringLiteral("谷川");
    card.biko[4] = QStringLiteral("7g7f,3c3d,2g2f,8c8d,2f2e,8d8e,6i7h,4a3b,2e2d,2c2d,2h2d,P*2c");
    card.biko[7] = QStringLiteral("香桂銀金玉金銀桂香");
    return card;
}

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("KVSYOGI.csv"));
    QString copy = dir.filePath(QStringLiteral("copy.csv"));
    qint64 bytes = 0;

    Fixture()
    {
        kv::PrepareDataFile(path, kv::GameType::Shogi, dir.path(), QDate::currentDate());
        QFile file(path);
        file.open(QIODevice::Append);
        for (int i = kCards; i > 0; --i) {
            file.write(kv::EncodeCp932(kv::CardLineText(SampleCard(i), {})).bytes + "\r\n");
        }
        bytes = file.size();
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BM_CopyFileOnce(benchmark::State& state)
{
    for (auto _ : state) {
        QFile in(Data().path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QSaveFile out(Data().copy);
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
    kv::CardControls card = SampleCard(kCards / 2);
    if (state.range(0) == 1) card.title = QStringLiteral("0");
    kv::RewriteRequest request;
    request.insert = kv::CardInsertion{kv::CardLineText(card, {}), card.title, card.date};
    for (auto _ : state) {
        const kv::RewriteResult result = kv::RewriteCardFile(Data().path, kv::GameType::Shogi, request);
        if (!result.ok) state.SkipWithError(result.error.toStdString().c_str());
        benchmark::DoNotOptimize(result.insertedNumber);
    }
    state.SetBytesProcessed(state.iterations() * Data().bytes);
}
BENCHMARK(BM_AddCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadAndDecodeFileOnce(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(Data().path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(kv::DecodeCp932(file.readAll()));
    }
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

// Keeps the real time of every run, for the ratios. With --benchmark_repetitions the
// medians are compared.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred) times_[QString::fromStdString(run.benchmark_name())] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatio(const char* name, const char* baseline) const
    {
        const double time = Time(QLatin1String(name));
        const double base = Time(QLatin1String(baseline));
        if (time > 0 && base > 0) std::printf("%-28s %5.2fx %s\n", name, time / base, baseline);
    }

private:
    double Time(const QString& name) const
    {
        return times_.value(name + QStringLiteral("_median"), times_.value(name));
    }

    QMap<QString, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("%d cards, %lld bytes\n", kCards, static_cast<long long>(Data().bytes));  // made before timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio to the baseline (aim: adding within 3x, reading within 2x):\n");
    reporter.PrintRatio("BM_AddCard/0", "BM_CopyFileOnce");
    reporter.PrintRatio("BM_AddCard/1", "BM_CopyFileOnce");
    reporter.PrintRatio("BM_ReadCardLines", "BM_ReadAndDecodeFileOnce");
    benchmark::Shutdown();
    return 0;
}
