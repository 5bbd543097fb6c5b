#include "board_text.h"

#include "boards/game_file.h"
#include "platform/code_page.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace kv {

void PrintTo(const ImportedGoGame& g, std::ostream* os)
{
    *os << "{title " << g.title.toStdString() << ", date " << g.date.toStdString()
        << ", commentary " << g.commentary.toStdString() << ", player1 " << g.player1.toStdString()
        << ", player2 " << g.player2.toStdString() << ", moves " << g.moves.toStdString()
        << ", problems " << g.problems.size() << ", showMoves " << g.showMoves << "}";
}

}  // namespace kv

namespace {

using kv::GameFileProblem;
using kv::ImportedGoGame;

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
    return ImportedGoGame{QString::fromUtf8(c.title),
                          QString::fromUtf8(c.date),
                          QString::fromUtf8(c.commentary),
                          QString::fromUtf8(c.player1),
                          QString::fromUtf8(c.player2),
                          QString::fromUtf8(c.moves),
                          c.problems,
                          c.showMoves};
}

TEST(ReadGoGameFile, Fixtures)
{
    using P = GameFileProblem;
    const FileCase cases[] = {
        {"sgf_example.sgf", "sgf_example", "", "", "x", "y", "BpdWdpBpp", {}, false},
        // CP932 names with "ソ" and "ゾ", whose second bytes are "\" and "]"; a value
        // broken over two lines; passes; a move after a space; b[ and an escaped "]".
        {"sgf_header_cp932.sgf",
         "第1期名人戦 第3局",
         "2024-05-01",
         "B+R解説の続き",
         "ソゾ山 9段",
         "白次郎 8段",
         "BpdWdpBttWttBqdBaa",
         {},
         false},
        // The first game's main line and header.
        {"sgf_collection.sgf", "sgf_collection R1", "", "", "first", "", "BaaWbb", {}, false},
        // UTF-8 bytes that are valid CP932 too: the declaration or the mark decides.
        {"sgf_ca_utf8.sgf", "sgf_ca_utf8", "", "", "井山裕太", "", "Bpd", {}, false},
        {"sgf_bom.sgf", "sgf_bom", "", "", "井山裕太", "", "Bpd", {}, false},
        {"sgf_utf8.sgf", "sgf_utf8", "", "", "本因坊秀策", "", "Bpd", {}, false},
        // Cut short: the moves up to the end are the game.
        {"sgf_no_moves.sgf", "sgf_no_moves", "", "", "x", "", "BpdWdp", {}, false},
        {"sgf_empty.sgf", "sgf_empty", "", "", "", "", "", {P::Empty}, false},
        {"sgf_binary.sgf", "sgf_binary", "", "", "", "", "", {P::Binary}, false},
        // Unpadded move numbers; PlayerB is the black player; headers are not read
        // after [Data], moves not outside it; rows count from the bottom edge.
        {"ugi_unpadded.ugi",
         "第1局",
         "2024/05/01",
         "",
         "黒太郎 9d",
         "白次郎 8d",
         "BppWddBqpWpd",
         {},
         true},
        {"ugi_no_data.ugi", "見出しだけ", "", "", "x", "", "", {P::NoMoves}, false},
        {"ugi_binary.ugi", "ugi_binary", "", "", "", "", "", {P::Binary}, false},
    };
    for (const FileCase& c : cases) {
        const QString path = QStringLiteral(KV_TEST_DATA "/") + QString::fromUtf8(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        ImportedGoGame game = kv::ReadGoGameFile(path, file.readAll());
        game.reading = {};
        EXPECT_EQ(game, Expected(c)) << c.file;
    }
}

TEST(ReadGoGameFile, FormatByExtensionOrContent)
{
    struct Case {
        const char* path;
        QByteArray bytes;
        kv::GoFileFormat format;
        const char* title;
    };
    const Case cases[] = {
        {"/home/u/game1.sgf", "[Header]", kv::GoFileFormat::Sgf, "game1"},
        {"GAME1.SGF", "", kv::GoFileFormat::Sgf, "GAME1"},
        {"/d.ugi/g.Ugi", "(;B[aa])", kv::GoFileFormat::Ugi, "g"},
        {"/home/u/game1.ugf", "", kv::GoFileFormat::Ugi, "game1"},
        {"/home/u/game1.sgf.txt", "\xEF\xBB\xBF \r\n( \n;GM[1]", kv::GoFileFormat::Sgf,
         "game1.sgf"},
        {"/home/u/kifu", "\r\n[Header]\r\nLang=SJIS", kv::GoFileFormat::Ugi, ""},
        {"/home/u/game1.txt", "(B[aa])", kv::GoFileFormat::None, "game1"},
        {"/home/u/game1.kif", "手合割：平手", kv::GoFileFormat::None, "game1"},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(kv::GoFileFormatOf(path, c.bytes), c.format) << c.path;
        EXPECT_EQ(kv::GoImportTitle(path), QString::fromUtf8(c.title)) << c.path;
    }
    // A file of no Go format reads nothing and says so.
    const ImportedGoGame none = kv::ReadGoGameFile(QStringLiteral("game1.kif"), "手合割：平手");
    EXPECT_EQ(none.problems, QList<GameFileProblem>{GameFileProblem::NotGoGame});
    EXPECT_EQ(none.moves, QString());
    const ImportedGoGame binary =
        kv::ReadGoGameFile(QStringLiteral("game1.jpg"), QByteArray("\xFF\xD8\x00", 3));
    EXPECT_EQ(binary.problems, QList<GameFileProblem>{GameFileProblem::Binary});
}

}  // namespace
