#include "boards/sgf.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kv {

// --- Game tree -----------------------------------------------------------------------

namespace {

QString ToString(std::u16string_view v)
{
    return QString(reinterpret_cast<const QChar*>(v.data()), qsizetype(v.size()));
}

// Decoded as the whole text would be: a byte-order mark within it is kept.
QString ToString(std::string_view v)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(v.data(), qsizetype(v.size())));
}

// A value of the text as a string: the text's own units, or the value's bytes decoded.
template <typename Unit>
using ValueDecoder = std::function<QString(std::basic_string_view<Unit>)>;

// The value with the line breaks of the text left out. Decoded first, as the lines
// of the file are: bytes on both sides of a break never form one character.
template <typename Unit>
QString JoinedValue(std::basic_string_view<Unit> value, const ValueDecoder<Unit>& decode)
{
    const Unit breaks[] = {Unit('\r'), Unit('\n')};
    QString text = decode(value);
    if (value.find_first_of(breaks, 0, 2) != std::basic_string_view<Unit>::npos) {
        text.remove(u'\r').remove(u'\n');
    }
    return text;
}

// One open tree: where its own moves begin in the path, and whether a sub-tree has
// been closed since its last move.
struct Frame {
    std::size_t start = 0;
    bool subtreeRead = false;
};

template <typename Unit>
class TreeReader {
public:
    using View = std::basic_string_view<Unit>;

    TreeReader(ImportedGoGame& game, qsizetype keepLeaves, ValueDecoder<Unit> decode)
        : game_(game), keep_(keepLeaves), decode_(std::move(decode))
    {
        frames_.push_back(Frame{});
    }

    bool Open()
    {
        frames_.push_back(Frame{path_.size(), false});
        return true;
    }

    bool Close()
    {
        const Frame frame = frames_.back();
        frames_.pop_back();
        if (!frame.subtreeRead) {
            ++reading_.leafCount;
            if (reading_.leaves.size() < keep_)
                reading_.leaves.append(ToString(std::u16string_view(path_.data(), path_.size())));
        }
        path_.resize(frame.start);
        if (frames_.empty()) return false;  // the ")" closed the text itself
        frames_.back().subtreeRead = true;
        return true;
    }

    bool Property(View name, View value)
    {
        if (name.size() == 1) {
            if (name[0] == Unit('B') || name[0] == Unit('W')) AddMove(char16_t(name[0]), value);
        } else {
            SetField(name, value);
        }
        return true;
    }

    SgfReading Take() { return std::move(reading_); }

private:
    // Colour and the first two characters of the value; "tt" for a shorter value.
    void AddMove(char16_t colour, View value)
    {
        frames_.back().subtreeRead = false;
        char16_t first = u't';
        char16_t second = u't';
        if (value.size() >= 2 && IsPlain(value[0]) && IsPlain(value[1])) {
            first = char16_t(value[0]);
            second = char16_t(value[1]);
        } else {
            const QString joined = Joined(value);
            if (joined.size() >= 2) {
                first = joined[0].unicode();
                second = joined[1].unicode();
            }
        }
        path_.push_back(colour);
        path_.push_back(first);
        path_.push_back(second);
    }

    // A unit that is a whole character by itself and no line break.
    static bool IsPlain(Unit u)
    {
        return !IsSgfLineBreak(u) && (sizeof(Unit) > 1 || SgfCode(u) < 0x80);
    }

    static bool Is(View name, const char (&two)[3])
    {
        return name[0] == Unit(two[0]) && name[1] == Unit(two[1]);
    }

    QString Joined(View value) const { return JoinedValue(value, decode_); }

    void SetField(View name, View value)
    {
        if (Is(name, "EV")) {
            game_.title = Joined(value);
        } else if (Is(name, "RO")) {
            game_.title += u' ' + Joined(value);
        } else if (Is(name, "RE") || Is(name, "GC")) {
            game_.commentary += Joined(value);
        } else if (Is(name, "DT")) {
            game_.date = Joined(value);
        } else if (Is(name, "PB")) {
            game_.player1 = Joined(value);
        } else if (Is(name, "PW")) {
            game_.player2 = Joined(value);
        } else if (Is(name, "BR")) {
            game_.player1 += u' ' + Joined(value);
        } else if (Is(name, "WR")) {
            game_.player2 += u' ' + Joined(value);
        }
    }

    ImportedGoGame& game_;
    const qsizetype keep_;
    const ValueDecoder<Unit> decode_;
    std::vector<Frame> frames_;
    std::vector<char16_t> path_;  // the moves from the start to the current node
    SgfReading reading_;
};

template <typename Unit>
SgfReading Parse(std::basic_string_view<Unit> text, ImportedGoGame& game, qsizetype keepLeaves,
                 ValueDecoder<Unit> decode)
{
    TreeReader<Unit> reader(game, keepLeaves, std::move(decode));
    ScanSgf(text, reader);
    return reader.Take();
}

// Which bytes of CP932 text begin a character of two bytes, as the decoder takes them:
// a pair is one character when it decodes to one (an invalid pair is a replaced first
// byte, and its second byte starts anew). Pairs are looked up once each.
class Cp932Pairs {
public:
    bool IsPair(unsigned char first, unsigned char second)
    {
        std::uint8_t& known = known_[std::size_t(first) << 8 | second];
        if (known == 0) {
            const char pair[2] = {char(first), char(second)};
            bool valid = false;
            const QString text = DecodeCp932(QByteArray(pair, 2));
            valid = text.size() == 1 && IsValidCp932(QByteArray(pair, 2));
            known = valid ? 1 : 2;
        }
        return known == 1;
    }

private:
    std::vector<std::uint8_t> known_ = std::vector<std::uint8_t>(0x10000);
};

// The bytes with the second byte of every double-byte character replaced by 0xFF, so
// that no such byte reads as "[", "]", a letter or another character that shapes the
// text, and every other byte at its place.
QByteArray MaskSecondBytes(QByteArrayView bytes)
{
    QByteArray masked(bytes.data(), bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    Cp932Pairs pairs;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (p[i] < 0x80 || !pairs.IsPair(p[i], p[i + 1])) continue;
        masked[i + 1] = char(0xFF);
        ++i;
    }
    return masked;
}

}  // namespace

SgfReading ParseSgf(QStringView text, ImportedGoGame& game, qsizetype keepLeaves)
{
    return Parse<char16_t>(std::u16string_view(text.utf16(), std::size_t(text.size())), game,
                           keepLeaves, [](std::u16string_view v) { return ToString(v); });
}

SgfReading ParseSgfUtf8(QByteArrayView utf8, ImportedGoGame& game, qsizetype keepLeaves)
{
    return Parse<char>(std::string_view(utf8.data(), std::size_t(utf8.size())), game, keepLeaves,
                       [](std::string_view v) { return ToString(v); });
}

SgfReading ParseSgfCp932(QByteArrayView cp932, ImportedGoGame& game, qsizetype keepLeaves)
{
    const QByteArray masked = MaskSecondBytes(cp932);
    const char* const base = masked.constData();
    return Parse<char>(
        std::string_view(base, std::size_t(masked.size())), game, keepLeaves,
        [&](std::string_view v) {
            const qsizetype at = v.data() - base;
            return DecodeCp932(QByteArray::fromRawData(cp932.data() + at, qsizetype(v.size())));
        });
}

// --- Reader --------------------------------------------------------------------------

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
        reading = ParseSgfCp932(bytes, game, 1);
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
