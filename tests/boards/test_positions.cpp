#include "board_text.h"

#include "boards/positions.h"
#include "boards/shogi.h"

#include <gtest/gtest.h>

namespace {

using kv::Cell;
using kv::test::CellAt;

TEST(StartPositions, ChessKingsInColumnFourQueensInFive)
{
    const QString& p = kv::ChessStartPosition();
    ASSERT_EQ(p.size(), 128);
    EXPECT_EQ(p.first(16), QStringLiteral("V城V馬V僧V王V妃V僧V馬V城"));
    EXPECT_EQ(p.last(16), QStringLiteral("A城A馬A僧A王A妃A僧A馬A城"));
    EXPECT_EQ(CellAt(p, 8, Cell{4, 1}), QStringLiteral("V王"));
    EXPECT_EQ(CellAt(p, 8, Cell{5, 8}), QStringLiteral("A妃"));
    EXPECT_EQ(p.sliced(16, 16), QStringLiteral("V兵").repeated(8));
    EXPECT_EQ(p.sliced(32, 64), QStringLiteral("_・").repeated(32));
    EXPECT_EQ(p.sliced(96, 16), QStringLiteral("A兵").repeated(8));
}

TEST(StartPositions, ShogiRowsAndKings)
{
    const QString& p = kv::ShogiStartPosition();
    ASSERT_EQ(p.size(), 162);
    EXPECT_EQ(p.first(18), QStringLiteral("V香V桂V銀V金V玉V金V銀V桂V香"));
    EXPECT_EQ(p.sliced(18, 18), QStringLiteral("_・V飛_・_・_・_・_・V角_・"));
    EXPECT_EQ(p.sliced(36, 18), QStringLiteral("V歩").repeated(9));
    EXPECT_EQ(p.sliced(54, 54), QStringLiteral("_・").repeated(27));
    EXPECT_EQ(p.sliced(108, 18), QStringLiteral("A歩").repeated(9));
    EXPECT_EQ(p.sliced(126, 18), QStringLiteral("_・A角_・_・_・_・_・A飛_・"));
    EXPECT_EQ(p.last(18), QStringLiteral("A香A桂A銀A金A王A金A銀A桂A香"));
}

TEST(FillEmptyFields, OnlyEmptyFieldsAreFilled)
{
    const kv::BoardFields empty;
    EXPECT_EQ(kv::FillEmptyFields(kv::BoardKind::Go, empty).position, QString(361, u'_'));
    EXPECT_TRUE(kv::FillEmptyFields(kv::BoardKind::Go, empty).topHand.isEmpty());

    const kv::BoardFields shogi = kv::FillEmptyFields(kv::BoardKind::Shogi, empty);
    EXPECT_EQ(shogi.position, kv::ShogiStartPosition());
    EXPECT_EQ(shogi.topHand, QString(18, u'・'));
    EXPECT_EQ(shogi.bottomHand, QString(18, u'・'));

    const kv::BoardFields chess = kv::FillEmptyFields(kv::BoardKind::Chess, empty);
    EXPECT_EQ(chess.position, kv::ChessStartPosition());
    EXPECT_TRUE(chess.topHand.isEmpty());

    // Malformed text is kept; only empty fields are written.
    const kv::BoardFields odd{QString(), QStringLiteral("歩"), QString(), QStringLiteral("xyz")};
    const kv::BoardFields kept = kv::FillEmptyFields(kv::BoardKind::Shogi, odd);
    EXPECT_EQ(kept.position, QStringLiteral("xyz"));
    EXPECT_EQ(kept.topHand, QStringLiteral("歩"));
    EXPECT_EQ(kept.bottomHand, QString(18, u'・'));
}

TEST(ShogiPieces, TurnOverAndUnpromote)
{
    struct Case {
        QChar glyph;
        std::optional<QChar> turned;
        QChar unpromoted;
    };
    const Case cases[] = {
        {u'歩', u'と', u'歩'}, {u'と', u'歩', u'歩'}, {u'桂', u'令', u'桂'}, {u'令', u'桂', u'桂'},
        {u'香', u'重', u'香'}, {u'重', u'香', u'香'}, {u'飛', u'龍', u'飛'}, {u'馬', u'角', u'角'},
        {u'金', std::nullopt, u'金'}, {u'玉', std::nullopt, u'玉'}, {u'王', std::nullopt, u'王'},
        {u'竜', std::nullopt, u'竜'}, {u'・', std::nullopt, u'・'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::TurnedOver(c.glyph), c.turned) << QString(c.glyph).toStdString();
        EXPECT_EQ(kv::UnpromotedOf(c.glyph), c.unpromoted) << QString(c.glyph).toStdString();
    }
}

}  // namespace
