#include "boards/sgf_reader.h"

#include "boards/game_file_text.h"
#include "boards/sgf_parse.h"
#include "boards/sgf_scan.h"

#include <QByteArray>

#include <string_view>

namespace kv {

namespace {

// Finds a CA property before the first move. Scanning the bytes one by one finds the
// same properties as reading the decoded text wherever UTF-8 is concerned: bytes of
// multi-byte characters are never ASCII.
class CharsetScan {
public:
    bool Open() { return true; }
    bool Close() { return true; }
    bool Property(std::string_view name, std::string_view value)
    {
        if (name == "B" || name == "W") return false;
        if (name != "CA") return true;
        QByteArray charset(value.data(), qsizetype(value.size()));
        charset.replace('\r', "").replace('\n', "");
        charset = charset.trimmed().toUpper();
        utf8_ = charset == "UTF-8" || charset == "UTF8";
        return false;
    }
    bool utf8() const { return utf8_; }

private:
    bool utf8_ = false;
};

bool DeclaresUtf8(QByteArrayView bytes)
{
    CharsetScan scan;
    ScanSgf(std::string_view(bytes.data(), std::size_t(bytes.size())), scan);
    return scan.utf8();
}

}  // namespace

ImportedGoGame ReadSgf(QByteArrayView bytes, const QString& title)
{
    ImportedGoGame game;
    game.title = title;
    if (const std::optional<GameFileProblem> problem = CheckGameFileBytes(bytes)) {
        game.problems.append(*problem);
        return game;
    }
    SgfReading reading;
    const GameFileEncoding encoding = ChooseGameFileEncoding(bytes, DeclaresUtf8(bytes));
    if (encoding == GameFileEncoding::Cp932) {
        reading = ParseSgf(DecodeGameFileText(bytes, encoding), game, 1);
    } else {
        // ASCII and UTF-8 are read as bytes; each value kept is decoded by itself.
        const QByteArrayView body = bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(3) : bytes;
        reading = ParseSgfUtf8(body, game, 1);
    }
    if (reading.leaves.isEmpty()) {
        game.problems.append(GameFileProblem::NoMoves);
    } else {
        game.moves = std::move(reading.leaves.first());
    }
    return game;
}

}  // namespace kv
