// Reading a generated 2,000-move KIF file from disk, in CP932 and in UTF-8, against the
// baseline of reading the same file and decoding it once. The ratios are printed after
// the runs.

#include "bench_support.h"
#include "boards/kif.h"
#include "platform/code_page.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int kMoves = 2000;

// A header, then move lines of every form: plain, 同, promoting, 不成, drops, 竜, with
// times, comments now and then, and a closing line.
QString GeneratedKif()
{
    static const QString files = QStringLiteral("１２３４５６７８９");
    static const QString ranks = QStringLiteral("一二三四五六七八九");
    static const QString pieces = QStringLiteral("歩香桂銀金角飛玉");
    std::mt19937 random(3);
    QString text = QStringLiteral(
        "# ---- 棋譜ファイル ----\r\n開始日時：2024/03/09(土) 13:30:00\r\n手合割：平手\r\n"
        "先手：山田\r\n後手：佐藤\r\n手数----指手---------消費時間--\r\n");
    for (int n = 1; n <= kMoves; ++n) {
        const auto pick = [&random](const QString& from) {
            return from[static_cast<qsizetype>(random() % static_cast<quint64>(from.size()))];
        };
        QString square = QString(pick(files)) + pick(ranks);
        if (random() % 5 == 0) square = QStringLiteral("同　");
        QString move = square + pick(pieces);
        switch (random() % 8) {
        case 0: move += QStringLiteral("打"); break;
        case 1:
            move += QStringLiteral("成(%1%2)").arg(random() % 9 + 1).arg(random() % 9 + 1);
            break;
        case 2:
            move += QStringLiteral("不成(%1%2)").arg(random() % 9 + 1).arg(random() % 9 + 1);
            break;
        case 3:
            move = square + QStringLiteral("竜(%1%2)").arg(random() % 9 + 1).arg(random() % 9 + 1);
            break;
        default:
            move += QStringLiteral("(%1%2)").arg(random() % 9 + 1).arg(random() % 9 + 1);
            break;
        }
        text += QStringLiteral("%1 %2   (%3:%4/00:%5:%6)\r\n")
                    .arg(n, 4)
                    .arg(move)
                    .arg(random() % 10, 2)
                    .arg(random() % 60, 2, 10, QChar(u'0'))
                    .arg(random() % 60, 2, 10, QChar(u'0'))
                    .arg(random() % 60, 2, 10, QChar(u'0'));
        if (n % 50 == 0) text += QStringLiteral("*ここで長考\r\n");
    }
    text += QStringLiteral("%1 投了\r\nまで%2手で後手の勝ち\r\n").arg(kMoves + 1, 4).arg(kMoves);
    return text;
}

struct Files {
    QTemporaryDir dir;
    QString cp932;
    QString utf8;
};

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

const Files& TestFiles()
{
    static const Files* files = [] {
        auto* f = new Files;
        const QString text = GeneratedKif();
        f->cp932 = f->dir.filePath(QStringLiteral("game_cp932.kif"));
        f->utf8 = f->dir.filePath(QStringLiteral("game_utf8.kif"));
        Write(f->cp932, kv::EncodeCp932(text).bytes);
        Write(f->utf8, text.toUtf8());
        return f;
    }();
    return *files;
}

using kv::test::ReadAll;

void BM_Cp932ReadDecodeBaseline(benchmark::State& state)
{
    const QString& path = TestFiles().cp932;
    for (auto _ : state) benchmark::DoNotOptimize(kv::DecodeCp932(ReadAll(path)));
}
BENCHMARK(BM_Cp932ReadDecodeBaseline);

void BM_Cp932ReadKif(benchmark::State& state)
{
    const QString& path = TestFiles().cp932;
    for (auto _ : state) {
        const kv::ImportedShogiGame game = kv::ReadKif(ReadAll(path), path);
        if (game.moves.size() < 6 * kMoves / 2) state.SkipWithError("moves not read");
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(BM_Cp932ReadKif);

void BM_Utf8ReadDecodeBaseline(benchmark::State& state)
{
    const QString& path = TestFiles().utf8;
    for (auto _ : state) benchmark::DoNotOptimize(QString::fromUtf8(ReadAll(path)));
}
BENCHMARK(BM_Utf8ReadDecodeBaseline);

void BM_Utf8ReadKif(benchmark::State& state)
{
    const QString& path = TestFiles().utf8;
    for (auto _ : state) {
        const kv::ImportedShogiGame game = kv::ReadKif(ReadAll(path), path);
        if (game.moves.size() < 6 * kMoves / 2) state.SkipWithError("moves not read");
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(BM_Utf8ReadKif);

}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.ratios = {{"BM_Cp932ReadKif", "BM_Cp932ReadDecodeBaseline"},
                      {"BM_Utf8ReadKif", "BM_Utf8ReadDecodeBaseline"}};
    return program;
}
