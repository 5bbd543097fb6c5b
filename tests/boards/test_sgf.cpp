#include "board_text.h"

#include "boards/game_file.h"
#include "boards/sgf.h"

#include <gtest/gtest.h>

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

}  // namespace
