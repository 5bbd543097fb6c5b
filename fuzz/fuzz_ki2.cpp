// KI2 files of any bytes: nothing crashes, a problem leaves every other field empty,
// and every move entry parses as a Shogi entry whose source, on the board the moves
// before it reached from the file's start position, holds a piece of the mover with
// the entry's glyph (or its unpromoted form, for a move that promotes), or is a drop
// onto an empty square.
//
// Input: one byte choosing the file name (low bit: "game.ki2u" or "game.ki2"), then the
// file's bytes.

#include "boards/ki2.h"
#include "boards/kif.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/shogi.h"
#include "boards/shogi_start.h"
#include "fuzz_check.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const QString name = (data[0] & 1) ? QStringLiteral("game.ki2u") : QStringLiteral("game.ki2");
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const kv::ImportedShogiGame game = kv::ReadKi2(bytes, name);
    if (!game.ok()) {
        kv::ImportedShogiGame onlyProblem;
        onlyProblem.problem = game.problem;
        KV_CHECK(game == onlyProblem);
        return 0;
    }
    KV_CHECK(game.noMoves == game.moves.isEmpty());
    KV_CHECK(game.moves.size() % kv::kPieceEntryWidth == 0);
    const int entries = kv::EntryCount(game.moves, kv::kPieceEntryWidth);
    if (entries == 0) return 0;
    std::optional<QString> position = kv::ShogiStartBoard(game.handicap, game.start);
    KV_CHECK(position.has_value());
    for (int i = 1; i <= entries; ++i) {
        const QStringView entry = kv::EntryAt(game.moves, kv::kPieceEntryWidth, i);
        const std::optional<kv::PieceMove> move = kv::ParseShogiEntry(entry);
        KV_CHECK(move.has_value());
        if (move->source) {
            const std::optional<kv::CellText> from =
                kv::CellTextAt(*position, kv::CellNumber(*move->source, 9), 9);
            KV_CHECK(from.has_value());
            KV_CHECK(from->side == move->piece.side);
            KV_CHECK(from->glyph == move->piece.glyph ||
                     kv::PromotedOf(from->glyph) == move->piece.glyph);
        } else {
            const std::optional<kv::CellText> to =
                kv::CellTextAt(*position, kv::CellNumber(move->target, 9), 9);
            KV_CHECK(to.has_value() && !kv::SideOfLetter(to->side).has_value());
        }
        kv::ApplyShogiEntry(*position, entry);
    }
    return 0;
}
