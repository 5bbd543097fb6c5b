// SGF files of any bytes: nothing crashes, every move entry is three characters
// starting with B or W, the tree reader, which keeps its nesting on a stack of its own
// and skips line breaks as it goes, gives exactly the leaf variations and fields of a
// plain recursive reading of the text with its line breaks removed (for inputs nested at
// most kMaxRecursiveDepth deep), and reading the bytes as UTF-8 directly gives what
// reading their decoded text gives.

#include "boards/game_file.h"
#include "boards/go.h"
#include "boards/moves.h"
#include "boards/sgf.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {


// Deepest nesting of trees the recursive reading follows. Deeper inputs are still read by
// the program's reader (which keeps its own stack) and checked for everything else; only
// the comparison with the recursive reading is left out, whose stack would not take them.
constexpr int kMaxRecursiveDepth = 500;

// The reading as first written: one call per parenthesised tree, the prefix passed down.
struct Recursive {
    QString text;
    qsizetype pos = 0;
    QStringList variations;
    kv::ImportedGoGame game;
    bool tooDeep = false;

    QChar At(qsizetype i) const { return i < text.size() ? text[i] : QChar(); }

    void Property(const QString& name, const QString& value, QString& moves, bool& subtree)
    {
        if (name == u"B" || name == u"W") {
            subtree = false;
            moves += name + (value.size() < 2 ? QStringLiteral("tt") : value.left(2));
        } else if (name == u"EV") {
            game.title = value;
        } else if (name == u"RO") {
            game.title += u' ' + value;
        } else if (name == u"RE" || name == u"GC") {
            game.commentary += value;
        } else if (name == u"DT") {
            game.date = value;
        } else if (name == u"PB") {
            game.player1 = value;
        } else if (name == u"PW") {
            game.player2 = value;
        } else if (name == u"BR") {
            game.player1 += u' ' + value;
        } else if (name == u"WR") {
            game.player2 += u' ' + value;
        }
    }

    void Sequence(const QString& prefix, int depth = 0)
    {
        if (depth > kMaxRecursiveDepth) {
            tooDeep = true;
            return;
        }
        QString moves;
        bool subtree = false;
        while (pos < text.size()) {
            const QChar c1 = At(pos);
            const QChar c2 = At(pos + 1);
            const QChar c3 = At(pos + 2);
            ++pos;
            if (c1 == u'(') {
                Sequence(prefix + moves, depth + 1);
                if (tooDeep) return;
                subtree = true;
            } else if (c1 == u')') {
                if (!subtree) variations.append(prefix + moves);
                return;
            } else if (c1 == u';' || c1.unicode() <= 13) {
            } else if (c2 == u'[' || c3 == u'[') {
                const qsizetype nameSize = c2 == u'[' ? 1 : 2;
                const qsizetype start = pos - 1 + nameSize + 1;
                const qsizetype close = text.indexOf(u']', start);
                if (close < 0) continue;
                Property(text.mid(pos - 1, nameSize), text.mid(start, close - start), moves,
                         subtree);
                pos = close + 1;
            }
        }
    }
};

void CheckEntries(const QString& moves)
{
    KV_CHECK(moves.size() % kv::kGoEntryWidth == 0);
    for (qsizetype i = 0; i < moves.size(); i += kv::kGoEntryWidth) {
        KV_CHECK(moves[i] == u'B' || moves[i] == u'W');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const kv::ImportedGoGame game = kv::ReadSgf(bytes, QStringLiteral("t"));
    CheckEntries(game.moves);
    KV_CHECK(game.problems.size() <= 1);
    KV_CHECK(game.problems.isEmpty() || game.moves.isEmpty());
    const kv::BoardFields replayed = kv::ReplayGoMoves({game.moves, {}, {}, {}}, 1 << 20);
    KV_CHECK(game.moves.isEmpty() || replayed.position.size() == 19 * 19);

    // The text as it stands, control characters and all, against the recursive reading
    // (kept to inputs of a size and a depth the recursion can take).
    if (size > 16384) return 0;
    const QString text =
        (size > 0 && (data[0] & 1)) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    kv::ImportedGoGame fields;
    const kv::SgfReading reading = kv::ParseSgf(text, fields, 1 << 20);
    Recursive recursive;
    recursive.text = QString(text).remove(u'\r').remove(u'\n');
    recursive.Sequence(QString());
    if (!recursive.tooDeep) {
        KV_CHECK(reading.leaves == recursive.variations);
        KV_CHECK(reading.leafCount == recursive.variations.size());
        KV_CHECK(fields == recursive.game);
    }
    for (const QString& leaf : reading.leaves) CheckEntries(leaf);

    QStringDecoder keepMark(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = keepMark.decode(bytes);
    kv::ImportedGoGame fromText;
    kv::ImportedGoGame fromBytes;
    const kv::SgfReading textReading = kv::ParseSgf(decoded, fromText, 1 << 20);
    const kv::SgfReading byteReading = kv::ParseSgfUtf8(bytes, fromBytes, 1 << 20);
    KV_CHECK(byteReading.leaves == textReading.leaves);
    KV_CHECK(byteReading.leafCount == textReading.leafCount);
    KV_CHECK(fromBytes == fromText);
    return 0;
}
