#include "board_text.h"

#include "boards/kif.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/shogi.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace kv {

inline void PrintTo(const ImportedShogiGame& g, std::ostream* os)
{
    *os << "{title " << g.title.toStdString() << ", handicap " << g.handicap.toStdString()
        << ", bottom " << g.bottomPlayer.toStdString() << ", top " << g.topPlayer.toStdString()
        << ", date " << g.date.toStdString() << ", moves " << g.moves.toStdString() << ", problem "
        << g.problem.toStdString() << "}";
}

}  // namespace kv

namespace {

using kv::Cell;
using kv::ImportedShogiGame;

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(KV_TEST_DATA "/") + QString::fromUtf8(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    return file.readAll();
}

// The game's fields, without what the reader tells of the format and code page.
ImportedShogiGame Fields(ImportedShogiGame game)
{
    game.reading = {};
    return game;
}

ImportedShogiGame ReadFixture(const char* name)
{
    return Fields(
        kv::ReadKif(Fixture(name), QStringLiteral("/some/folder/") + QString::fromUtf8(name)));
}

// UTF-8 text read as a .kifu file, so that the code page does not depend on the text.
ImportedShogiGame ReadText(const char* utf8)
{
    return Fields(kv::ReadKif(QByteArrayView(utf8), QStringLiteral("t.kifu")));
}

// The 25 moves of kif_game_*: a rook exchange, a bishop taken without promotion, drops,
// a rook promoted on 21 that moves on as 竜 and is taken.
const QString kGameMoves = QStringLiteral(
    "A歩3637V歩7473A歩8687V歩2423A歩8586V歩2524A金3849V金7261A歩8485V歩8483"
    "A飛8488V歩2625A歩2627V飛2622A飛7484V角2882A銀2839V角7300A飛8474V玉6251"
    "A龍8184V銀8271A龍8281V金8272A角5500");

TEST(KifReader, ReadsHeaderAndMainLineOfEachFixture)
{
    struct Case {
        const char* file;
        ImportedShogiGame expected;
    };
    const ImportedShogiGame game{QStringLiteral("横歩取り"),
                                 QStringLiteral("平手"),
                                 QStringLiteral("山田"),
                                 QStringLiteral("佐藤"),
                                 QStringLiteral("2024/03/09 13:30"),
                                 kGameMoves,
                                 QString()};
    const Case cases[] = {
        // The moves of the format description, each as it stands there; no 戦型, so
        // the title is the file name; 投了 adds nothing.
        {"kif_examples.kif",
         {QStringLiteral("kif_examples.kif"), QStringLiteral("平手"), QStringLiteral("x"),
          QStringLiteral("y"), QStringLiteral("2000/01/02 00:00"),
          QStringLiteral("A歩3637V歩7473A角7428V馬8228A全8271A角5500"), QString()}},
        // One game in CP932 with CRLF, UTF-8 with LF, and UTF-8 with a byte-order mark;
        // the moves of its 変化 section are not part of the main line.
        {"kif_game_cp932.kif", game},
        {"kif_game_utf8.kif", game},
        {"kif_game_bom.kifu", game},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFixture(c.file), c.expected) << c.file;
    }
}

TEST(KifReader, GameReplaysToItsFinalPosition)
{
    const ImportedShogiGame game = ReadFixture("kif_game_cp932.kif");
    const kv::BoardFields start{game.moves, {}, {}, kv::ShogiStartPosition()};
    const kv::BoardFields end =
        kv::ReplayShogiMoves(start, kv::EntryCount(game.moves, kv::kPieceEntryWidth));

    using kv::test::Hand;
    // The bishop dropped on 55 left its slot free; 龍 taken on 22 went back as 飛.
    EXPECT_EQ(end.bottomHand, QStringLiteral("歩歩歩・桂銀") + QString(12, u'・'));
    EXPECT_EQ(end.topHand, Hand(QStringLiteral("歩歩飛")));
    const QString expected = kv::test::Placed(
        kv::ShogiStartPosition(), 9,
        {{Cell{3, 7}, "_・"}, {Cell{3, 6}, "A歩"}, {Cell{7, 3}, "V角"}, {Cell{7, 4}, "_・"},
         {Cell{8, 7}, "_・"}, {Cell{8, 3}, "_・"}, {Cell{2, 3}, "_・"}, {Cell{2, 6}, "V飛"},
         {Cell{2, 7}, "_・"}, {Cell{2, 2}, "_・"}, {Cell{4, 9}, "_・"}, {Cell{3, 8}, "A金"},
         {Cell{6, 1}, "_・"}, {Cell{8, 2}, "V金"}, {Cell{8, 8}, "_・"}, {Cell{2, 8}, "A銀"},
         {Cell{3, 9}, "_・"}, {Cell{5, 1}, "_・"}, {Cell{6, 2}, "V玉"}, {Cell{8, 1}, "_・"},
         {Cell{7, 1}, "_・"}, {Cell{5, 5}, "A角"}});
    EXPECT_EQ(end.position, expected);
}

TEST(KifReader, MoveLines)
{
    struct Case {
        const char* line;
        const char* entry;  // "" when the line adds no move
    };
    const Case cases[] = {
        {"1 ２三銀不成(34)", "A銀8374"},  // a move from 34, not a drop
        {"1 ２三銀成(34)", "A全8374"},
        {"2 ２二竜(21)", "V龍8281"},
        {"2 ２二龍(21)", "V龍8281"},
        {"1 ３三成桂(21)", "A令7381"},
        {"1 ３三圭(21)", "A令7381"},
        {"1 １二成香(13)", "A重9293"},
        {"1 １二杏(13)", "A重9293"},
        {"1 ４四全(55)", "A全6455"},
        {"1 ５八玉(59)", "A王5859"},  // each side keeps its own king glyph
        {"2 ５二王(51)", "V玉5251"},
        {"1 ５五と打", "Aと5500"},
        {"1 ５五歩", "A歩5500"},  // no source: read as a drop
        {"1 ２四同　歩(25)", "A歩8485"},
        {"11 ２四歩(25)+", "A歩8485"},
        {"1  ７六歩(77)\t( 0:01/00:00:01)", "A歩3637"},
        {"0 ７六歩(77)", ""},
        {"3 中断", ""},
        {"3 千日手", ""},
        {"3 ７十歩(77)", ""},
        {"3 ７六象(77)", ""},
        {"3 ７六歩(7X)", ""},
        {"3 同　歩(77)", ""},  // no previous target
        {"3７六歩(77)", ""},
    };
    for (const Case& c : cases) {
        const QByteArray text = QByteArray("手数----指手----\n") + c.line + "\n";
        EXPECT_EQ(kv::ReadKif(text, QStringLiteral("t.kifu")).moves, QString::fromUtf8(c.entry))
            << c.line;
    }
}

TEST(KifReader, HeaderLines)
{
    struct Case {
        const char* text;
        ImportedShogiGame expected;
    };
    const Case cases[] = {
        // No moves: the fields, and the note that the moves are missing.
        {"ファイル名：対局１\n下手：x\n上手：y\n手合割：香落ち\n",
         {QStringLiteral("対局１"),
          QStringLiteral("香落ち"),
          QStringLiteral("x"),
          QStringLiteral("y"),
          {},
          {},
          {},
          {},
          true}},
        // Comments are no headers; without a 手数-- line the moves start at move 1.
        {"*先手：z\n  先手：　x \n後手：y\n対局日：2000/01/02\n1 ７六歩(77)\n",
         {QStringLiteral("t.kifu"),
          {},
          QStringLiteral("x"),
          QStringLiteral("y"),
          QStringLiteral("2000/01/02 00:00"),
          QStringLiteral("A歩3637"),
          {}}},
        // Lines ending in CR only.
        {"先手：x\r後手：y\r手数--\r1 ７六歩(77)\r",
         {QStringLiteral("t.kifu"),
          {},
          QStringLiteral("x"),
          QStringLiteral("y"),
          {},
          QStringLiteral("A歩3637"),
          {}}},
        {"開始日時：いつか\n手数--\n1 ７六歩(77)\n手数--\n2 ３四歩(33)\n",
         {QStringLiteral("t.kifu"),
          {},
          {},
          {},
          QStringLiteral("いつか"),
          QStringLiteral("A歩3637V歩7473"),
          {}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadText(c.text), c.expected) << c.text;
    }
}

TEST(KifReader, EmptyAndBinaryFilesAreProblems)
{
    struct Case {
        QByteArray bytes;
        QString problem;
    };
    const Case cases[] = {
        {Fixture("kif_empty.kif"), kv::kKifEmptyProblem},
        {QByteArray("\xEF\xBB\xBF \r\n\t\r\n"), kv::kKifEmptyProblem},
        {Fixture("kif_binary.kif"), kv::kKifBinaryProblem},
        {QByteArray("先手：x\n\0\n", 13), kv::kKifBinaryProblem},
    };
    for (const Case& c : cases) {
        ImportedShogiGame expected;
        expected.problem = c.problem;
        EXPECT_EQ(kv::ReadKif(c.bytes, QStringLiteral("a.kif")), expected)
            << c.bytes.toHex().data();
    }
}

TEST(KifDate, ReadsTheUsualFormsAndKeepsOtherText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2000/01/02", "2000/01/02 00:00"},
        {"2024/03/09(土) 13:30:00", "2024/03/09 13:30"},
        {"2000-1-2 7:05", "2000/01/02 07:05"},
        {"2000年1月2日（日） 9時5分", "2000/01/02 09:05"},
        {"２０００／０１／０２　１０：３０", "2000/01/02 10:30"},
        {"2000/01/02 25:00", "2000/01/02 00:00"},
        {"2000/02/30", "2000/02/30"},
        {"平成12年1月2日", "平成12年1月2日"},
        {" 不明 ", "不明"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(kv::KifDateText(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
    }
}

}  // namespace
