#include "boards/game_file.h"

#include "boards/sgf.h"
#include "boards/ugi.h"
#include "platform/code_page.h"
#include "platform/paths.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {

// --- Problems ------------------------------------------------------------------------

QString GameFileProblemMessage(GameFileProblem problem, const QString& path)
{
    const QString quoted = QStringLiteral("「") + FileNameOf(path) + QStringLiteral("」");
    switch (problem) {
    case GameFileProblem::Empty: return quoted + QStringLiteral("は空のファイルです");
    case GameFileProblem::Binary:
        return quoted + QStringLiteral("はテキストファイルではないため読み込めません");
    case GameFileProblem::NoMoves: return quoted + QStringLiteral("には棋譜の手順がありません");
    }
    return quoted + QStringLiteral("を読み込めません");
}

// --- Text and code pages -------------------------------------------------------------

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHigh = 0x8080808080808080u;

std::uint64_t Word(const unsigned char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

bool IsBinaryByte(unsigned char c)
{
    return c <= 0x08 || (c >= 0x0E && c <= 0x19) || (c >= 0x1C && c <= 0x1F);
}

// Eight bytes at a time: only a word holding a byte below 0x20 (a line break, mostly)
// is looked at byte by byte.
bool HasBinaryByte(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t word = Word(p + i);
        if (((word - kOnes * 0x20) & ~word & kHigh) == 0) continue;  // no byte below 0x20
        for (int k = 0; k < 8; ++k) {
            if (IsBinaryByte(p[i + k])) return true;
        }
    }
    for (; i < n; ++i) {
        if (IsBinaryByte(p[i])) return true;
    }
    return false;
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<GameFileProblem> CheckGameFileBytes(QByteArrayView bytes)
{
    if (HasBinaryByte(bytes)) return GameFileProblem::Binary;
    const QByteArrayView body = bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(3) : bytes;
    if (std::all_of(body.begin(), body.end(), IsWhiteSpace)) return GameFileProblem::Empty;
    return std::nullopt;
}

GameFileEncoding ChooseGameFileEncoding(QByteArrayView bytes, bool declaredUtf8)
{
    if (declaredUtf8 || bytes.startsWith(kUtf8ByteOrderMark)) return GameFileEncoding::Utf8;
    switch (ClassifyTextBytes(bytes)) {
    case TextBytesKind::Ascii: return GameFileEncoding::Ascii;
    case TextBytesKind::Utf8: return GameFileEncoding::Utf8;
    case TextBytesKind::Cp932: break;
    }
    return GameFileEncoding::Cp932;
}

QString DecodeGameFileText(QByteArrayView bytes, GameFileEncoding encoding)
{
    switch (encoding) {
    case GameFileEncoding::Ascii: return QString::fromLatin1(bytes);
    case GameFileEncoding::Utf8: {
        // The default flags drop a leading byte-order mark and keep one further on.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    case GameFileEncoding::Cp932: break;
    }
    return DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

// --- Go file import ------------------------------------------------------------------

GoFileFormat GoFileFormatOf(const QString& path)
{
    const QString ending = path.right(4).toUpper();
    if (ending == u".SGF") return GoFileFormat::Sgf;
    if (ending == u".UGI") return GoFileFormat::Ugi;
    return GoFileFormat::None;
}

QString GoImportTitle(const QString& path)
{
    const QString name = FileNameOf(path);
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

ImportedGoGame ReadGoGameFile(const QString& path, QByteArrayView bytes)
{
    const QString title = GoImportTitle(path);
    switch (GoFileFormatOf(path)) {
    case GoFileFormat::Sgf: return ReadSgf(bytes, title);
    case GoFileFormat::Ugi: return ReadUgi(bytes, title);
    case GoFileFormat::None: break;
    }
    ImportedGoGame game;
    game.title = title;
    return game;
}

}  // namespace kv
