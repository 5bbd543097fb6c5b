// CSA files of any bytes: nothing crashes, a problem leaves every other field empty,
// every move entry parses as a Shogi entry and the moves replay to a full board, and
// the start position the file describes reads as a whole board or not at all.

#include "boards/csa.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/shogi_start.h"
#include "fuzz_check.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const kv::ImportedShogiGame game = kv::ReadCsa(bytes, QStringLiteral("game.csa"));
    if (!game.ok()) {
        kv::ImportedShogiGame onlyProblem;
        onlyProblem.problem = game.problem;
        KV_CHECK(game == onlyProblem);
        return 0;
    }
    KV_CHECK(game.noMoves == game.moves.isEmpty());
    KV_CHECK(game.moves.size() % kv::kPieceEntryWidth == 0);
    const int entries = kv::EntryCount(game.moves, kv::kPieceEntryWidth);
    for (int i = 1; i <= entries; ++i) {
        KV_CHECK(kv::ParseShogiEntry(kv::EntryAt(game.moves, kv::kPieceEntryWidth, i)));
    }
    const kv::BoardFields start{game.moves, {}, {}, kv::ShogiStartPosition()};
    KV_CHECK(kv::ReplayShogiMoves(start, entries).position.size() == 162);
    const std::optional<QString> board = kv::ShogiStartBoard(game.handicap, game.start);
    KV_CHECK(!board || board->size() == 162);
    kv::ShogiStartHands(game.start);
    return 0;
}
