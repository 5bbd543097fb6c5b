#include "boards/kif_pieces.h"

#include "boards/shogi_pieces.h"

#include <array>
#include <iterator>

namespace kv {

namespace {

constexpr QChar kTopKing{u'玉'};
constexpr QChar kBottomKing{u'王'};
constexpr char16_t kEitherKing = u'玉';  // the glyph listed for both king names

// KIF names and the glyphs stored for them.
constexpr char16_t kNames[] = u"飛角銀桂香歩龍馬全令重と金竜圭杏玉王";
constexpr char16_t kGlyphs[] = u"飛角銀桂香歩龍馬全令重と金龍令重玉玉";
constexpr int kNameCount = int(std::size(kNames)) - 1;
static_assert(std::size(kGlyphs) == std::size(kNames));

// A table with one bucket per name: the names on move lines follow no pattern a
// search's branches could learn, a bucket costs one look.
constexpr int kBuckets = 69;

struct Bucket {
    char16_t name = 0;
    char16_t glyph = 0;
};

constexpr std::array<Bucket, kBuckets> MakeTable()
{
    std::array<Bucket, kBuckets> table{};
    for (int i = 0; i < kNameCount; ++i) table[kNames[i] % kBuckets] = {kNames[i], kGlyphs[i]};
    return table;
}

constexpr bool EveryNameHasItsBucket()
{
    const std::array<Bucket, kBuckets> table = MakeTable();
    for (int i = 0; i < kNameCount; ++i) {
        if (table[kNames[i] % kBuckets].name != kNames[i]) return false;
    }
    return true;
}
static_assert(EveryNameHasItsBucket());

constexpr std::array<Bucket, kBuckets> kTable = MakeTable();

}  // namespace

QChar KifPieceGlyph(QChar name, Side side)
{
    const Bucket& bucket = kTable[name.unicode() % kBuckets];
    if (bucket.glyph == 0 || bucket.name != name.unicode()) return QChar();
    if (bucket.glyph == kEitherKing) return side == Side::Top ? kTopKing : kBottomKing;
    return QChar(bucket.glyph);
}

QChar PromotedOf(QChar glyph)
{
    const qsizetype i = kShogiUnpromoted.indexOf(glyph);
    return i < 0 ? glyph : kShogiPromoted[i];
}

}  // namespace kv
