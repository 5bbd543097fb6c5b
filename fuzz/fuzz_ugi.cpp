// UGI files of any bytes: nothing crashes, and the moves are exactly the entries of the
// data-section lines that match the move pattern, each three characters.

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
        QStringLiteral("^([A-Za-z]{2}),([BbWw])[0-9]+,[0-9]+,[0-9]+$"));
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

    QString text = kv::DecodeGameFileText(bytes, kv::ChooseGameFileEncoding(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString expected;
    bool inData = false;
    for (const QString& line : text.split(u'\n')) {
        const QRegularExpressionMatch m = MoveLine().match(line);
        const std::optional<QString> entry = kv::UgiMoveEntry(line);
        KV_CHECK(entry.has_value() == m.hasMatch());
        if (line.startsWith(u"[Data]")) {
            inData = true;
        } else if (inData && m.hasMatch()) {
            expected += m.captured(2).toUpper() + m.captured(1).toLower();
            KV_CHECK(*entry == m.captured(2).toUpper() + m.captured(1).toLower());
        }
    }
    KV_CHECK(game.moves == expected);
    return 0;
}
