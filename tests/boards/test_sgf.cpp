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
        // Moves before the first "(" start every variation.
        {";B[aa](;W[bb])", {"BaaWbb"}},
        // A ")" that closes no "(" closes the text: nothing after it is read.
        {"(;B[aa]))(;W[bb])", {"Baa"}},
        {"(;B[aa](;W[bb]", {}},
        // Passes and values of other lengths still give three characters.
        {"(;B[];W[t];B[tt];W[pdx])", {"BttWttBttWpd"}},
        // Only exact one-letter names B and W are moves.
        {"(;B[aa]; W[bb];b[cc];AB[dd]BL[1]C[x])", {"Baa"}},
        // The first "]" ends a value: no escapes.
        {"(;C[a\\]B[cc]])", {"Bcc"}},
        // A value without "]" takes nothing; the ")" within it is read.
        {"(;B[aa]C[x)", {"Baa"}},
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

    const ImportedGoGame open = kv::ReadSgf(QByteArray(kDepth, '(') + "(;B[pd]", QString());
    EXPECT_EQ(open.problems, QList<GameFileProblem>{GameFileProblem::NoMoves});
}

}  // namespace

namespace {

// What the reading of the decoded text gives, and what the byte reading gives.
struct Both {
    kv::SgfReading reading;
    ImportedGoGame game;
};

Both OfDecodedText(const QByteArray& cp932)
{
    Both b;
    b.reading = kv::ParseSgf(kv::DecodeCp932(cp932), b.game, 10);
    return b;
}

Both OfBytes(const QByteArray& cp932)
{
    Both b;
    b.reading = kv::ParseSgfCp932(cp932, b.game, 10);
    return b;
}

void ExpectSameReading(const QByteArray& cp932)
{
    const Both text = OfDecodedText(cp932);
    const Both bytes = OfBytes(cp932);
    EXPECT_EQ(bytes.reading.leaves, text.reading.leaves) << cp932.toHex().toStdString();
    EXPECT_EQ(bytes.reading.leafCount, text.reading.leafCount) << cp932.toHex().toStdString();
    EXPECT_EQ(bytes.game, text.game) << cp932.toHex().toStdString();
}

}  // namespace

// CP932 second bytes run from 0x40: "ー" is 81 5B ("["), "‐" 81 5D ("]"), "ソ" 83 5C,
// "ア" 83 41 ("A"), "B" in "ＢB"... Read as bytes they must shape nothing.
TEST(ParseSgfCp932, SecondBytesThatLookLikeBracketsOrLettersShapeNothing)
{
    const QByteArray cases[] = {
        // PB holds "ー" and "‐", a comment "ソ"; the moves follow.
        "(;PB[\x81[\x81]]PW[\x83\\]C[\x83\\];B[pd];W[dp])",
        // A move whose value is two double-byte characters: its first two characters.
        "(;B[\x82\xa0\x82\xa2];W[aa])",
        // A name of a double-byte character with second byte "B" before "[".
        "(;\x82"
        "B[pd];W[dd])",
        // Line breaks inside a value between double-byte characters.
        "(;EV[\x96\xbc\r\n\x90l]RO[\x91\xe6\n1\x8b\xc7];B[aa])",
        // Half-width katakana are single bytes, also before "[".
        "(;PB[\xb1\xb2]\xb3[x];B[aa])",
        // Invalid pairs: the first byte is replaced and the second starts anew.
        "(;PB[\x85]];B[aa])",
        "(;PB[\x81\n]B[aa];W[bb])",
        "(;B[aa];W[bb]\xfc",
        "(;B[aa]\x81",
        "\xa0\x80\xfd\xfe\xff(;B[aa])",
    };
    for (const QByteArray& cp932 : cases) ExpectSameReading(cp932);
}

// The two readings agree on any bytes: random texts of the characters that shape SGF
// and bytes that begin or end double-byte characters.
TEST(ParseSgfCp932, AgreesWithTheReadingOfTheDecodedTextOnAnyBytes)
{
    const char alphabet[] =
        "()[];BWEVROPDTC \r\n\x81\x82\x83\x85\x9f\xe0\xfc\x40\x5b\x5d\x5c\x7e\x80\xa1\xdf\xfd";
    const int size = int(sizeof alphabet) - 1;
    quint32 state = 12345;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return int(state >> 8);
    };
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        const int length = next() % 60;
        for (int i = 0; i < length; ++i) text += alphabet[next() % size];
        ExpectSameReading(text);
    }
}
