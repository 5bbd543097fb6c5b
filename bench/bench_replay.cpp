// Replaying a long Shogi move list with captures and drops, and a long Go list, against
// the baseline of copying the board strings once per entry; and a Go game of 400 moves
// with many captures against putting the same stones without the rules. The ratios
// are printed after the runs.

#include "boards/go.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/shogi.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cstdio>
#include <random>

namespace {

constexpr int kShogiEntries = 4000;
constexpr int kGoEntries = 4000;

// A list recorded by dragging pieces at random, board to board and hand to board.
kv::BoardFields RecordedShogiGame()
{
    kv::BoardFields f = kv::FillEmptyFields(kv::BoardKind::Shogi, {});
    std::mt19937 random(7);
    QString moves;
    int entries = 0;
    while (entries < kShogiEntries) {
        const int target = int(random() % 81) + 1;
        std::optional<kv::Drag> drag;
        if (random() % 4 == 0) {
            drag = kv::ShogiHandPress(f, random() % 2 ? kv::Side::Top : kv::Side::Bottom,
                                      int(random() % 18) + 1);
        } else {
            drag = kv::ShogiBoardPress(f, int(random() % 81) + 1, kv::MouseButton::Left).drag;
        }
        if (!drag) continue;
        const std::optional<kv::BoardEdit> edit = kv::ShogiDropOnBoard(f, *drag, target);
        if (!edit) continue;
        f = edit->fields;
        moves += edit->entry;
        ++entries;
    }
    f.moves = moves;
    return f;
}

QString GoGame()
{
    std::mt19937 random(11);
    QString moves;
    for (int i = 0; i < kGoEntries; ++i) {
        const kv::Cell point{int(random() % 19) + 1, int(random() % 19) + 1};
        moves += kv::MakeGoEntry(i % 2 ? u'W' : u'B', point);
    }
    return moves;
}

const kv::BoardFields& ShogiData()
{
    static const kv::BoardFields fields = RecordedShogiGame();
    return fields;
}

const kv::BoardFields& GoData()
{
    static const kv::BoardFields fields{GoGame(), QString(), QString(), QString(361, u'_')};
    return fields;
}

// One deep copy of each board string per entry.
void CopyStrings(benchmark::State& state, const kv::BoardFields& fields, int width)
{
    const int entries = kv::EntryCount(fields.moves, width);
    for (auto _ : state) {
        for (int i = 0; i < entries; ++i) {
            QString position(fields.position.constData(), fields.position.size());
            QString top(fields.topHand.constData(), fields.topHand.size());
            QString bottom(fields.bottomHand.constData(), fields.bottomHand.size());
            benchmark::DoNotOptimize(position.data());
            benchmark::DoNotOptimize(top.data());
            benchmark::DoNotOptimize(bottom.data());
        }
    }
}

void BM_ShogiCopyBaseline(benchmark::State& state) { CopyStrings(state, ShogiData(), 6); }
BENCHMARK(BM_ShogiCopyBaseline);

void BM_ShogiReplay(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::ReplayShogiMoves(ShogiData(), kShogiEntries));
    }
}
BENCHMARK(BM_ShogiReplay);

void BM_GoCopyBaseline(benchmark::State& state) { CopyStrings(state, GoData(), 3); }
BENCHMARK(BM_GoCopyBaseline);

void BM_GoReplay(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(kv::ReplayGoMoves(GoData(), kGoEntries));
    }
}
BENCHMARK(BM_GoReplay);

// A game of 400 moves on empty points, played with the rules, so that its second half
// is full of captures.
const kv::BoardFields& CapturingGoGame()
{
    static const kv::BoardFields fields = [] {
        std::mt19937 random(400);
        QString board = kv::EmptyGoPosition();
        QString moves;
        int captures = 0;
        for (int i = 0; i < 400; ++i) {
            int point = 0;
            do point = int(random() % 361) + 1;
            while (board[point - 1] != u'_');
            const QChar colour = i % 2 ? u'W' : u'B';
            const qsizetype before = board.count(u'_');
            kv::PlayGoStone(board, point, colour);
            if (board.count(u'_') >= before) ++captures;
            moves += kv::MakeGoEntry(colour, kv::CellOfNumber(point, 19));
        }
        std::fprintf(stderr, "400 Go moves, %d of them capture or are captured\n", captures);
        return kv::BoardFields{moves, QString(), QString(), kv::EmptyGoPosition()};
    }();
    return fields;
}

// The stones of the list put on their points, no stone removed.
void BM_Go400PutWithoutRules(benchmark::State& state)
{
    const kv::BoardFields& f = CapturingGoGame();
    for (auto _ : state) {
        QString board = kv::EmptyGoPosition();
        for (int i = 1; i <= 400; ++i) {
            const std::optional<kv::GoMove> move =
                kv::ParseGoEntry(kv::EntryAt(f.moves, kv::kGoEntryWidth, i));
            if (move) board[kv::CellNumber(move->point, 19) - 1] = move->colour;
        }
        benchmark::DoNotOptimize(board.data());
    }
}
BENCHMARK(BM_Go400PutWithoutRules);

void BM_Go400ReplayWithCaptures(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(kv::ReplayGoMoves(CapturingGoGame(), 400));
}
BENCHMARK(BM_Go400ReplayWithCaptures);

}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.ratios = {{"BM_ShogiReplay", "BM_ShogiCopyBaseline"},
                      {"BM_GoReplay", "BM_GoCopyBaseline"},
                      {"BM_Go400ReplayWithCaptures", "BM_Go400PutWithoutRules"}};
    return program;
}
