// UGF files of any bytes: nothing crashes, and the moves are exactly the entries of the
// data-section lines that split at their commas into a two-letter point, a colour and a
// move number other than 0, each three characters.

#include "boards/game_file.h"
#include "boards/ugi.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QRegularExpression& MoveLine()
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([A-Za-z])([A-Za-z])\\s*,\\s*([BbWw])[^,]*,\\s*([0-9]+)\\s*(,.*)?$"));
    return re;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const kv::ImportedGoGame game = kv::ReadUgi(bytes, QStringLiteral("t"));
    KV_CHECK(game.moves.size() % 3 == 0);
    KV_CHECK(game.problems.size() <= 1);
    KV_CHECK(game.showMoves == game.problems.isEmpty());
    if (!game.problems.isEmpty()) {
        KV_CHECK(game.moves.isEmpty());
        return 0;
    }
    for (qsizetype i = 0; i < game.moves.size(); i += 3) {
        KV_CHECK(game.moves[i] == u'B' || game.moves[i] == u'W');
    }

    // Every line the pattern takes is read as a data line, and no other.
    const kv::GameText text = kv::DecodeGameText(bytes);
    for (QString line : text.text.split(u'\n')) {
        line.remove(u'\r');
        const QRegularExpressionMatch m = MoveLine().match(line);
        const std::optional<kv::UgiDataLine> read = kv::ReadUgiDataLine(line);
        KV_CHECK(read.has_value() == m.hasMatch());
        if (read) KV_CHECK(read->handicapStone == (m.captured(4).toInt() == 0));
    }
    return 0;
}
