// Arbitrary file bytes through the KIF reader: nothing crashes, a problem leaves every
// other field empty, every move entry parses as a Shogi entry, and the moves replay to
// a full board.
//
// Input: one byte choosing the file name (low bit: "game.kifu" or "game.kif"), then the
// file's bytes.

#include "boards/kif.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "fuzz_check.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const QString name = (data[0] & 1) ? QStringLiteral("game.kifu") : QStringLiteral("game.kif");
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const kv::ImportedShogiGame game = kv::ReadKif(bytes, name);

    if (!game.ok()) {
        kv::ImportedShogiGame onlyProblem;
        onlyProblem.problem = game.problem;
        KV_CHECK(game == onlyProblem);
        return 0;
    }
    KV_CHECK(game.moves.size() % kv::kPieceEntryWidth == 0);
    const int entries = kv::EntryCount(game.moves, kv::kPieceEntryWidth);
    for (int i = 1; i <= entries; ++i) {
        KV_CHECK(kv::ParseShogiEntry(kv::EntryAt(game.moves, kv::kPieceEntryWidth, i)));
    }
    const kv::BoardFields start{game.moves, {}, {}, kv::ShogiStartPosition()};
    const kv::BoardFields end = kv::ReplayShogiMoves(start, entries);
    KV_CHECK(end.position.size() == kv::ShogiStartPosition().size());
    return 0;
}
