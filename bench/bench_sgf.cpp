// Reading a 10 MB SGF collection (games with Japanese names, comments and variations),
// in CP932 and in UTF-8 with CA[UTF-8], against the baseline of reading the file and
// decoding it once. The ratios are printed after the runs.

#include "boards/sgf.h"
#include "platform/code_page.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "support/file_bytes.h"

#include <cstdio>
#include <random>

namespace {

constexpr qsizetype kFileSize = 10 * 1024 * 1024;

QString Point(std::mt19937& random)
{
    return QString(QChar(char16_t(u'a' + random() % 19))) + QChar(char16_t(u'a' + random() % 19));
}

QString Collection(bool utf8)
{
    std::mt19937 random(5);
    const QString names[] = {QStringLiteral("本因坊秀策"), QStringLiteral("呉清源"),
                             QStringLiteral("井山裕太"), QStringLiteral("趙治勲")};
    QString text;
    for (int game = 0; text.size() < kFileSize; ++game) {
        text += QStringLiteral(
                    "(;GM[1]FF[4]%1SZ[19]EV[第%2期名人戦]RO[第1局]DT[2024-05-01]\n"
                    "PB[%3]BR[九段]PW[%4]WR[九段]KM[6.5]RE[B+R]GC[リーグ戦]\n")
                    .arg(utf8 ? QStringLiteral("CA[UTF-8]") : QString())
                    .arg(game)
                    .arg(names[game % 4], names[(game + 1) % 4]);
        for (int move = 0; move < 250; ++move) {
            text +=
                (move % 2 ? QStringLiteral(";W[") : QStringLiteral(";B[")) + Point(random) + u']';
            if (move % 10 == 9) text += u'\n';
            if (move % 50 == 0) text += QStringLiteral("C[ここは%1が好手。]").arg(Point(random));
            if (move == 200) text += QStringLiteral("(;B[aa];W[bb])(;B[cc]");
        }
        text += QStringLiteral("))\n");
    }
    return text;
}

QString WriteCollection(bool utf8)
{
    const QString path = QDir::tempPath() + (utf8 ? QStringLiteral("/kv_bench_utf8.sgf")
                                                  : QStringLiteral("/kv_bench_cp932.sgf"));
    const QString text = Collection(utf8);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(utf8 ? text.toUtf8() : kv::EncodeCp932(text).bytes);
    return path;
}

const QString& Cp932File()
{
    static const QString path = WriteCollection(false);
    return path;
}

const QString& Utf8File()
{
    static const QString path = WriteCollection(true);
    return path;
}

using kv::test::ReadAll;

void BM_Cp932ReadDecode(benchmark::State& state)
{
    const QString& path = Cp932File();  // written before the timing starts
    for (auto _ : state) benchmark::DoNotOptimize(kv::DecodeCp932(ReadAll(path)));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_Cp932ReadDecode)->Unit(benchmark::kMillisecond);

void BM_Cp932ReadSgf(benchmark::State& state)
{
    const QString& path = Cp932File();  // written before the timing starts
    for (auto _ : state) benchmark::DoNotOptimize(kv::ReadSgf(ReadAll(path), QString()));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_Cp932ReadSgf)->Unit(benchmark::kMillisecond);

void BM_Utf8ReadDecode(benchmark::State& state)
{
    const QString& path = Utf8File();  // written before the timing starts
    for (auto _ : state) {
        QStringDecoder decoder(QStringConverter::Utf8);
        benchmark::DoNotOptimize(QString(decoder.decode(ReadAll(path))));
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_Utf8ReadDecode)->Unit(benchmark::kMillisecond);

void BM_Utf8ReadSgf(benchmark::State& state)
{
    const QString& path = Utf8File();  // written before the timing starts
    for (auto _ : state) benchmark::DoNotOptimize(kv::ReadSgf(ReadAll(path), QString()));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_Utf8ReadSgf)->Unit(benchmark::kMillisecond);


}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.ratios = {{"BM_Cp932ReadSgf", "BM_Cp932ReadDecode"},
                      {"BM_Utf8ReadSgf", "BM_Utf8ReadDecode"}};
    program.finish = [] {
        QFile::remove(Cp932File());
        QFile::remove(Utf8File());
    };
    return program;
}
