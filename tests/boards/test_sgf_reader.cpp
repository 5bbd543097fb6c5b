#include "board_text.h"

#include "boards/game_file.h"
#include "boards/sgf.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace kv {

void PrintTo(const ImportedGoGame& g, std::ostream* os)
{
    *os << "{title " << g.title.toStdString() << ", date " << g.date.toStdString()
        << ", commentary " << g.commentary.toStdString() << ", player1 "
        << g.player1.toStdString() << ", player2 " << g.player2.toStdString() << ", moves "
        << g.moves.toStdString() << ", problems " << g.problems.size() << ", showMoves "
        << g.showMoves << "}";
}

}  // namespace kv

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

struct FileCase {
    const char* file;
    const char* title;
    const char* date;
    const char* commentary;
    const char* player1;
    const char* player2;
    const char* moves;
    QList<GameFileProblem> problems;
    bool showMoves;
};

ImportedGoGame Expected(const FileCase& c)
{
    return ImportedGoGame{QString::fromUtf8(c.title),    QString::fromUtf8(c.date),
                          QString::fromUtf8(c.commentary), QString::fromUtf8(c.player1),
                          QString::fromUtf8(c.player2),    QString::fromUtf8(c.moves),
                          c.problems,                      c.showMoves};
}

TEST(ReadGoGameFile, Fixtures)
{
    using P = GameFileProblem;
    const FileCase cases[] = {
        {"sgf_example.sgf", "sgf_example", "", "", "x", "y", "BpdWdpBpp", {}, false},
        // CP932 names with "ソ" and "ゾ", whose second bytes are "\" and "]"; a value
        // broken over two lines; passes; B[ after a space, b[ and a "]" after "\".
        {"sgf_header_cp932.sgf", "第1期名人戦 第3局", "2024-05-01", "B+R解説の続き",
         "ソゾ山 9段", "白次郎 8段", "BpdWdpBttWttBqdBcc", {}, false},
        // The first game's main line; properties of every game apply.
        {"sgf_collection.sgf", "sgf_collection R1 R2", "", "", "second", "", "BaaWbb", {}, false},
        // UTF-8 bytes that are valid CP932 too: the declaration or the mark decides.
        {"sgf_ca_utf8.sgf", "sgf_ca_utf8", "", "", "井山裕太", "", "Bpd", {}, false},
        {"sgf_bom.sgf", "sgf_bom", "", "", "井山裕太", "", "Bpd", {}, false},
        {"sgf_utf8.sgf", "sgf_utf8", "", "", "本因坊秀策", "", "Bpd", {}, false},
        {"sgf_no_moves.sgf", "sgf_no_moves", "", "", "x", "", "", {P::NoMoves}, false},
        {"sgf_empty.sgf", "sgf_empty", "", "", "", "", "", {P::Empty}, false},
        {"sgf_binary.sgf", "sgf_binary", "", "", "", "", "", {P::Binary}, false},
        // Unpadded move numbers; PlayerW goes to the first player field; headers are not
        // read after [Data], moves not before it.
        {"ugi_unpadded.ugi", "第1局", "2024/05/01", "", "白次郎,8d", "黒太郎,9d",
         "BpdWdpBqdWpp", {}, true},
        {"ugi_no_data.ugi", "見出しだけ", "", "", "", "x", "", {P::NoMoves}, false},
        {"ugi_binary.ugi", "ugi_binary", "", "", "", "", "", {P::Binary}, false},
    };
    for (const FileCase& c : cases) {
        const QString path = QStringLiteral(KV_TEST_DATA "/") + QString::fromUtf8(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_EQ(kv::ReadGoGameFile(path, file.readAll()), Expected(c)) << c.file;
    }
}

TEST(ReadGoGameFile, FormatAndTitleFromThePath)
{
    struct Case {
        const char* path;
        kv::GoFileFormat format;
        const char* title;
    };
    const Case cases[] = {
        {"/home/u/game1.sgf", kv::GoFileFormat::Sgf, "game1"},
        {"GAME1.SGF", kv::GoFileFormat::Sgf, "GAME1"},
        {"/d.ugi/g.Ugi", kv::GoFileFormat::Ugi, "g"},
        {"/home/u/game1.ugf", kv::GoFileFormat::None, "game1"},
        {"/home/u/game1.sgf.txt", kv::GoFileFormat::None, "game1.sgf"},
        {"/u/sgf", kv::GoFileFormat::None, ""},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(kv::GoFileFormatOf(path), c.format) << c.path;
        EXPECT_EQ(kv::GoImportTitle(path), QString::fromUtf8(c.title)) << c.path;
    }
    // Another format reads nothing, whatever the bytes.
    ImportedGoGame titleOnly;
    titleOnly.title = QStringLiteral("game1");
    EXPECT_EQ(kv::ReadGoGameFile(QStringLiteral("game1.txt"), "(;B[pd])"), titleOnly);
}

}  // namespace
