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

using kv::GameFileEncoding;
using kv::GameFileProblem;
using kv::ImportedGoGame;

TEST(CheckGameFileBytes, EmptyBinaryOrText)
{
    struct Case {
        QByteArray bytes;
        std::optional<GameFileProblem> problem;
    };
    const Case cases[] = {
        {"", GameFileProblem::Empty},
        {"\xEF\xBB\xBF \r\n\t\f", GameFileProblem::Empty},
        {QByteArray("(;B[pd]\0)", 9), GameFileProblem::Binary},
        {"(;B[pd]\x01)", GameFileProblem::Binary},
        {"(;B[pd]\x1F)", GameFileProblem::Binary},
        {"\xEF\xBB\xBF"
         "x",
         std::nullopt},
        {"(;B[pd])\r\n\x1A", std::nullopt},    // DOS end-of-file mark
        {"C[\x1B$B$\"\x1B(B]", std::nullopt},  // ISO-2022 escapes
        {"\x83\x5C\x83\x5D", std::nullopt},    // CP932 ソゾ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::CheckGameFileBytes(c.bytes), c.problem) << c.bytes.toHex().constData();
    }
}

TEST(ChooseGameFileEncoding, Utf8OnlyWhenMarkedDeclaredOrNotCp932)
{
    const QByteArray honinbo = QStringLiteral("本因坊").toUtf8();  // not valid CP932
    const QByteArray both = QStringLiteral("井山裕太").toUtf8();   // valid CP932 as well
    struct Case {
        QByteArray bytes;
        bool declared;
        GameFileEncoding encoding;
        QString text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF" + both, false, GameFileEncoding::Utf8, QStringLiteral("井山裕太")},
        {both, true, GameFileEncoding::Utf8, QStringLiteral("井山裕太")},
        {both, false, GameFileEncoding::Cp932, QStringLiteral("莠募ｱｱ陬募､ｪ")},
        {honinbo + "]", false, GameFileEncoding::Utf8, QStringLiteral("本因坊]")},
        {"PB[\x83\x5C]", false, GameFileEncoding::Cp932, QStringLiteral("PB[ソ]")},
        {"a\\~", false, GameFileEncoding::Ascii, QStringLiteral("a\\~")},
        // Not UTF-8: cut short at the end, overlong, a surrogate.
        {honinbo.left(8), false, GameFileEncoding::Cp932, kv::DecodeCp932(honinbo.left(8))},
        {"\xC0\xAF", false, GameFileEncoding::Cp932, kv::DecodeCp932("\xC0\xAF")},
        {"\xED\xA0\x80", false, GameFileEncoding::Cp932, kv::DecodeCp932("\xED\xA0\x80")},
        // Declared UTF-8 that is not: the bad bytes alone are lost.
        {"a\xFF"
         "b",
         true, GameFileEncoding::Utf8, QStringLiteral("a\uFFFDb")},
    };
    for (const Case& c : cases) {
        const GameFileEncoding encoding = kv::ChooseGameFileEncoding(c.bytes, c.declared);
        EXPECT_EQ(encoding, c.encoding) << c.bytes.toHex().constData();
        EXPECT_EQ(kv::DecodeGameFileText(c.bytes, encoding), c.text) << c.bytes.toHex().constData();
    }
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
        // broken over two lines; passes; B[ after a space, b[ and a "]" after "\".
        {"sgf_header_cp932.sgf",
         "第1期名人戦 第3局",
         "2024-05-01",
         "B+R解説の続き",
         "ソゾ山 9段",
         "白次郎 8段",
         "BpdWdpBttWttBqdBcc",
         {},
         false},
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
        {"ugi_unpadded.ugi",
         "第1局",
         "2024/05/01",
         "",
         "白次郎,8d",
         "黒太郎,9d",
         "BpdWdpBqdWpp",
         {},
         true},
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
