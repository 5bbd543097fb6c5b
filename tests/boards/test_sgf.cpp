#include "board_text.h"

#include "boards/game_file.h"
#include "boards/game_text.h"
#include "boards/sgf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

namespace {

using kv::GameFileProblem;
using kv::ImportedGoGame;

QStringList Leaves(const QString& text, ImportedGoGame* game = nullptr)
{
    ImportedGoGame scratch;
    return kv::ParseSgf(text, game ? *game : scratch, 100).leaves;
}

struct TreeCase {
    const char* text;
    QStringList leaves;
};

TEST(ParseSgf, LeafVariationsInTheOrderTheyClose)
{
    const TreeCase cases[] = {
        {"(;GM[1]SZ[19]PB[x]PW[y];B[pd];W[dp](;B[pp])(;B[dd]))", {"BpdWdpBpp", "BpdWdpBdd"}},
        {"(;B[aa];W[bb];B[cc])", {"BaaWbbBcc"}},
        // The deepest leaf closes first; a tree holding sub-trees is no leaf itself.
        {"(;B[aa](;W[bb](;B[cc];W[dd])(;B[ee]))(;W[ff]))", {"BaaWbbBccWdd", "BaaWbbBee", "BaaWff"}},
        // A move after a sub-tree makes the tree a leaf again, without the sub-tree.
        {"(;B[aa](;W[bb]);B[cc])", {"BaaWbb", "BaaBcc"}},
        // Properties outside every tree are not read.
        {";B[aa](;W[bb])", {"Wbb"}},
        // The first game tree ends the reading, and so does a ")" that closes no "(".
        {"(;B[aa])(;W[bb])", {"Baa"}},
        {")(;B[aa])", {}},
        // The end of the text closes what is open, also within a value.
        {"(;B[aa](;W[bb]", {"BaaWbb"}},
        {"(;B[aa];W[bb]C[cut sho", {"BaaWbb"}},
        // Passes and values of other lengths still give three characters.
        {"(;B[];W[t];B[tt];W[pdx];B[\\p\\d])", {"BttWttBttWpdBpd"}},
        // White space anywhere between nodes, properties and values.
        {"(\r\n ;B [pd]\n\t;W\t[dp]  ;  B\r\n[qq] )", {"BpdWdpBqq"}},
        // Lower-case letters of FF[3] names are ignored; names without a capital are none.
        {"(;Black[aa];White[bb];AddBlack[cc];b[dd];BL[1]C[x])", {"BaaWbb"}},
        // Only the first value of a move counts.
        {"(;B[aa][bb];W[cc])", {"BaaWcc"}},
        // An escaped "]" or "\" is text: a "(" or a move in a comment is no tree.
        {"(;C[a\\]B[cc]];B[dd])", {"Bdd"}},
        {"(;B[aa]C[xyz [3k\\]: (hi) ;W[bb]]W[cc])", {"BaaWcc"}},
        {"(;C[\\\\]B[aa])", {"Baa"}},
        {"", {}},
    };
    for (const TreeCase& c : cases) {
        EXPECT_EQ(Leaves(QString::fromUtf8(c.text)), c.leaves) << c.text;
    }
}

TEST(ParseSgf, KeepsOnlyTheLeavesAskedForButCountsAll)
{
    ImportedGoGame game;
    const kv::SgfReading reading = kv::ParseSgf(u"(;B[aa](;W[bb])(;W[cc])(;W[dd]))", game, 1);
    EXPECT_EQ(reading.leaves, QStringList{"BaaWbb"});
    EXPECT_EQ(reading.leafCount, 3);
}

// A board of the given stones: (column letter, row letter, colour).
QString Stones(std::initializer_list<std::tuple<char, char, char>> stones)
{
    QString board(361, u'_');
    for (const auto& [c, r, colour] : stones) board[(r - 'a') * 19 + (c - 'a')] = QChar(colour);
    return board;
}

TEST(ParseSgf, SetUpBeforeTheFirstMoveIsTheStartField)
{
    const struct {
        const char* text;
        QString start;
        QString moves;
    } cases[] = {
        {"(;AB[aa][bb]AW[cc];B[dd])", Stones({{'a', 'a', 'B'}, {'b', 'b', 'B'}, {'c', 'c', 'W'}}),
         "Bdd"},
        // A rectangle, a point taken off again; the first move is White's.
        {"(;AB[aa:bb]AE[ab];W[dd])",
         Stones({{'a', 'a', 'B'}, {'b', 'a', 'B'}, {'b', 'b', 'B'}}) + u'W', "Wdd"},
        {"(;PL[W]AB[dd];B[ee])", Stones({{'d', 'd', 'B'}}) + u'W', "Bee"},
        {"(;PL[b]AW[dd];W[ee])", Stones({{'d', 'd', 'W'}}), "Wee"},
        // A handicap without moves: White plays first.
        {"(;HA[2]AB[dp][pd])", Stones({{'d', 'p', 'B'}, {'p', 'd', 'B'}}) + u'W', ""},
        // The first node after the root, still before any move.
        {"(;GM[1];AB[aa];B[bb])", Stones({{'a', 'a', 'B'}}), "Bbb"},
        // Set-up in a later variation is not the main line's.
        {"(;B[aa](;W[bb])(;AB[cc]W[dd]))", "", "BaaWbb"},
        // Values that are no point put nothing; a game without set-up has no start field.
        {"(;AB[zz][a][]AW[aa:zz];B[aa])", "", "Baa"},
        {"(;B[aa];W[bb])", "", "BaaWbb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ImportedGoGame game;
        const kv::SgfReading reading = kv::ParseSgf(QString::fromUtf8(c.text), game, 1);
        EXPECT_EQ(game.start, c.start);
        EXPECT_EQ(reading.leaves.value(0), c.moves);
        EXPECT_EQ(reading.setUpAfter, -1);
    }
}

TEST(ReadSgf, SetUpInTheMiddleOfTheMainLineEndsItThere)
{
    const ImportedGoGame game =
        kv::ReadSgf(QByteArray("(;AB[aa];W[bb]PL[B];B[cc];AW[dd];W[ee](;B[ff])(;B[gg]))"), "t");
    EXPECT_EQ(game.start, Stones({{'a', 'a', 'B'}}) + u'W');
    EXPECT_EQ(game.moves, "WbbBcc");
    EXPECT_EQ(game.setUpAfter, 2);
    EXPECT_TRUE(game.problems.isEmpty());
    EXPECT_EQ(game.reading.skipped, QStringList{"2手目の後の石の配置替えから先"});
    // PL on a later node says nothing of the start and cuts nothing.
    EXPECT_EQ(kv::ReadSgf(QByteArray("(;B[aa];PL[B]W[bb];B[cc])"), "t").moves, "BaaWbbBcc");
}

TEST(ParseSgf, PropertiesSetOrExtendTheFields)
{
    ImportedGoGame game;
    game.title = QStringLiteral("file");
    Leaves(QStringLiteral("(;RO[r1]DT[d1]BR[1d]PB[b]BR[2d]WR[3d]PW[w]RE[W+R]GC[g]RO[r2]"
                          "DT[d2]pb[no]EVX[no])"),
           &game);
    EXPECT_EQ(game.title, QStringLiteral("file r1 r2"));
    EXPECT_EQ(game.date, QStringLiteral("d2"));
    EXPECT_EQ(game.player1, QStringLiteral("b 2d"));
    EXPECT_EQ(game.player2, QStringLiteral("w"));
    EXPECT_EQ(game.commentary, QStringLiteral("W+Rg"));

    Leaves(QStringLiteral("(;EV[event]RO[round])"), &game);
    EXPECT_EQ(game.title, QStringLiteral("event round"));

    // Escapes resolved, line breaks gone (a soft one with its "\"), FF[3] names.
    ImportedGoGame ff3;
    Leaves(QStringLiteral("(;PlayerBlack[a\\\\b\\]c]PlayerWhite[d\\\\\r\ne\\\nf]REsult[B+\\\nR])"),
           &ff3);
    EXPECT_EQ(ff3.player1, QStringLiteral("a\\b]c"));
    EXPECT_EQ(ff3.player2, QStringLiteral("d\\ef"));
    EXPECT_EQ(ff3.commentary, QStringLiteral("B+R"));
}

TEST(SgfValueText, EscapesAndLineBreaks)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"plain", u"plain"}, {u"a\\]b", u"a]b"},   {u"a\\\\b", u"a\\b"},
        {u"a\\\r\nb", u"ab"}, {u"a\\\n\rb", u"ab"}, {u"a\r\nb\nc", u"abc"},
        {u"a\\\n\nb", u"ab"}, {u"end\\", u"end"},   {u"\\:x", u":x"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(kv::SgfValueText(QStringView(value)), QString::fromUtf16(text))
            << QString::fromUtf16(value).toStdString();
    }
}

// Without recursion, depth is only a matter of memory.
TEST(ReadSgf, MillionLevelsDeep)
{
    constexpr int kDepth = 1000000;
    QByteArray nested;
    nested.reserve(kDepth * 8);
    for (int i = 0; i < kDepth; ++i) nested += i % 2 ? "(;W[dp]" : "(;B[pd]";
    const QByteArray closed = nested + QByteArray(kDepth, ')');

    const ImportedGoGame game = kv::ReadSgf(closed, QString());
    EXPECT_TRUE(game.problems.isEmpty());
    ASSERT_EQ(game.moves.size(), qsizetype(kDepth) * 3);
    EXPECT_TRUE(game.moves.startsWith(u"BpdWdp"));
    EXPECT_TRUE(game.moves.endsWith(u"BpdWdp"));

    // Left open, the trees close at the end of the text.
    const ImportedGoGame open = kv::ReadSgf(QByteArray(kDepth, '(') + "(;B[pd]", QString());
    EXPECT_TRUE(open.problems.isEmpty());
    EXPECT_EQ(open.moves, QStringLiteral("Bpd"));
}

// The game of the file's whole text: every byte decoded, then read.
ImportedGoGame WholeTextGame(const QByteArray& bytes)
{
    return kv::ReadSgfWholeText(bytes, QStringLiteral("t"));
}

// The reader decodes only the bytes up to the end of the first game tree, which it finds
// on the bytes; the game must be the one of the whole text, whatever the bytes around.
TEST(ReadSgf, FirstTreeFromItsBytesIsTheGameOfTheWholeText)
{
    struct Case {
        QByteArray bytes;
        const char* encoding;
        QString moves;
        QString player1;
    };
    const Case cases[] = {
        // "]" and "\\" as second bytes of CP932 characters (ゾ, ソ) in a collection.
        {"(;CA[SHIFT_JIS]PB[\x83\x5D\x83\x5C]PW[x];B[pd];W[dp])(;PB[y];B[aa])", "CP932", "BpdWdp",
         QStringLiteral("ゾソ")},
        {"(;PB[\x83\x5C]C[)\x83\x5D(];B[pd](;W[dp])(;W[dd]))\r\n(;B[aa])", "CP932", "BpdWdp",
         QStringLiteral("ソ")},
        // A lead byte at the very end, after the first tree and inside it.
        {"(;B[pd])(;C[\x82", "CP932", "Bpd", {}},
        {"(;B[pd];C[\x82", "CP932", "Bpd", {}},
        // No closing ")".
        {"(;PB[\x83\x5D];B[pd];W[dp]", "CP932", "BpdWdp", QStringLiteral("ゾ")},
        // Lead bytes CP932 does not pair with the "]" or "\\" after them: those stand
        // alone in the text, so the tree ends elsewhere than where two-byte steps find it.
        {"(;B[pd]C[\x85])(;W[dp])(;B[aa])", "CP932", "Bpd", {}},
        {"(;B[pd]C[\x85\\])];W[dp])(;B[aa])", "CP932", "BpdWdp", {}},
        // A control byte in a later game still makes the file binary.
        {"(;B[pd])(;B[aa]\x01)", "", "", {}},
        // UTF-8, with and without a byte-order mark; declared CP932 that is UTF-8.
        {QStringLiteral("(;PB[井山]PW[張栩];B[pd])(;B[aa])").toUtf8(), "UTF-8", "Bpd",
         QStringLiteral("井山")},
        {"\xEF\xBB\xBF" + QStringLiteral("(;PB[井山];B[pd])(;B[aa])").toUtf8(), "UTF-8", "Bpd",
         QStringLiteral("井山")},
        {QStringLiteral("(;CA[SJIS]PB[本因坊秀策];B[pd])(;B[aa])").toUtf8(), "UTF-8", "Bpd",
         QStringLiteral("本因坊秀策")},
        // A declared code page other than CP932: 乗 is 0x81 0x5C in GBK.
        {"(;CA[gb2312]PB[\x81\x5C]B[pd])(;B[aa])", "GB2312", "Bpd", QStringLiteral("乗")},
    };
    for (const Case& c : cases) {
        const std::string where = c.bytes.toHex().toStdString();
        const ImportedGoGame game = kv::ReadSgf(c.bytes, QStringLiteral("t"));
        EXPECT_EQ(game, WholeTextGame(c.bytes)) << where;
        EXPECT_EQ(game.reading.encoding, QString::fromUtf8(c.encoding)) << where;
        EXPECT_EQ(game.moves, c.moves) << where;
        EXPECT_EQ(game.player1, c.player1) << where;
    }
}

}  // namespace
