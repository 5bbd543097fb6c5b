// kvcard import: game record files from other programs become cards at their final
// position; a file that gives no game is named and the others still go in.

#include "kvcard_runner.h"

#include "platform/code_page.h"
#include "platform/startup.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(KV_TEST_DATA "/") + QString::fromUtf8(name);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Lines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    if (lines.value(lines.size() - 1).isEmpty()) lines.removeLast();
    return lines;
}

class KvcardImport : public ::testing::Test {
protected:
    QTemporaryDir dir;

    KvcardRun Run(const QString& game, const QStringList& arguments)
    {
        return RunKvcard(QStringList{"--home", dir.path(), "--game", game} + arguments);
    }
    // Title -> card number of every card listed under 全て.
    QMap<QString, int> Cards(const QString& game)
    {
        QMap<QString, int> cards;
        for (const QString& line : Lines(Run(game, {"list", "--filter", "全て"}).out)) {
            cards.insert(line.section(u'\t', 1), line.section(u'\t', 0, 0).toInt());
        }
        return cards;
    }
    // Field number -> field of the card as stored.
    QMap<int, QString> Show(const QString& game, int card)
    {
        QMap<int, QString> fields;
        for (const QString& line : Lines(Run(game, {"show", QString::number(card)}).out)) {
            fields.insert(line.section(u'\t', 0, 0).toInt(), line.section(u'\t', 1));
        }
        return fields;
    }
    QStringList Replay(const QString& game, int card)
    {
        return Lines(Run(game, {"replay", QString::number(card)}).out);
    }
    QStringList CardLines(const QString& section) const
    {
        QStringList lines =
            kv::DecodeCp932(ReadAll(dir.filePath(section + ".csv"))).split(QStringLiteral("\r\n"));
        lines.removeLast();
        lines.removeFirst();
        return lines;
    }
};

TEST_F(KvcardImport, GoFilesGoInAndABinaryOneIsNamed)
{
    const QString binary = Fixture("sgf_binary.sgf");
    const KvcardRun run =
        Run("IGO", {"import", Fixture("sgf_example.sgf"), binary, Fixture("ugi_unpadded.ugi")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // One report line per file, in order: format, code page, moves, what was left out.
    const QStringList errors = Lines(run.err);
    ASSERT_EQ(errors.size(), 3) << run.err.toStdString();
    EXPECT_EQ(errors[0], Fixture("sgf_example.sgf") + ": SGF, ASCII, 3手, 読み飛ばし: 変化 1");
    EXPECT_TRUE(errors[1].startsWith(binary + ": 「sgf_binary.sgf」")) << run.err.toStdString();
    EXPECT_EQ(errors[2], Fixture("ugi_unpadded.ugi") + ": UGF, CP932, 4手");

    const QMap<QString, int> cards = Cards("IGO");
    ASSERT_EQ(cards.keys(), (QStringList{"sgf_example", "第1局"}));

    QMap<int, QString> sgf = Show("IGO", cards["sgf_example"]);
    EXPECT_EQ(sgf[2], "友人");
    EXPECT_EQ(sgf[11], "x");
    EXPECT_EQ(sgf[12], "y");
    EXPECT_EQ(sgf[15], "BpdWdpBpp");
    QString board(361, u'_');
    board[3 * 19 + 15] = u'B';
    board[15 * 19 + 3] = u'W';
    board[15 * 19 + 15] = u'B';
    EXPECT_EQ(sgf[18], board);

    // UGF: PlayerB into field 11 ("黒"), PlayerW into field 12; the data lines in any case,
    // rows from the bottom edge.
    QMap<int, QString> ugi = Show("IGO", cards["第1局"]);
    EXPECT_EQ(ugi[3], "2024/05/01");
    EXPECT_EQ(ugi[11], "黒太郎 9d");
    EXPECT_EQ(ugi[12], "白次郎 8d");
    EXPECT_EQ(ugi[15], "BppWddBqpWpd");
    // Stored at the position replay shows.
    EXPECT_EQ(Replay("IGO", cards["第1局"]), QStringList{ugi[18]});
}

TEST_F(KvcardImport, AShogiGameIsStoredAtItsFinalPosition)
{
    const KvcardRun run =
        Run("SYOGI", {"import", "--category", "手作り", Fixture("kif_game_cp932.kif")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, Fixture("kif_game_cp932.kif") + ": KIF, CP932, 25手, 読み飛ばし: 変化 1\n");

    const QMap<QString, int> cards = Cards("SYOGI");
    ASSERT_EQ(cards.keys(), QStringList{"横歩取り"});
    QMap<int, QString> card = Show("SYOGI", cards.first());
    EXPECT_EQ(card[2], "手作り");
    EXPECT_EQ(card[3], "2024/03/09 13:30");
    EXPECT_EQ(card[10], "平手");
    EXPECT_EQ(card[11], "山田");
    EXPECT_EQ(card[12], "佐藤");
    // 25 moves up to the resignation, the variation left out; the last drops a bishop on 55.
    EXPECT_EQ(card[15].size(), 25 * 6);
    EXPECT_TRUE(card[15].startsWith("A歩3637V歩7473")) << card[15].toStdString();
    EXPECT_TRUE(card[15].endsWith("A角5500")) << card[15].toStdString();
    EXPECT_EQ(card[18].mid(2 * (4 * 9 + 4), 2), "A角");
    EXPECT_EQ(Replay("SYOGI", cards.first()), (QStringList{card[18], card[16], card[17]}));
}

// A folder of files from many writers: one report line each, in order; the files that
// give a game go in, the others are named, and the status says that one failed.
TEST_F(KvcardImport, MixedShogiFilesOneReportLineEach)
{
    const QString noMoves = dir.filePath("header_only.kif");
    QFile file(noMoves);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("先手：x\n後手：y\n");
    file.close();
    const QStringList files{Fixture("real/20091203.ki2"),        Fixture("real/9fu.csa"),
                            Fixture("real/no_moves_header.kif"), noMoves,
                            Fixture("real/chinese.sgf"),         Fixture("sgf_binary.sgf")};
    const KvcardRun run = Run("SYOGI", QStringList{"import"} + files);
    EXPECT_EQ(run.exitCode, 1);
    const QStringList errors = Lines(run.err);
    ASSERT_EQ(errors.size(), files.size()) << run.err.toStdString();
    EXPECT_EQ(errors[0], files[0] + ": KI2, CP932, 172手");
    EXPECT_EQ(errors[1], files[1] + ": CSA, CP932, 61手");
    EXPECT_EQ(errors[2], files[2] + ": KIF, CP932, 61手");
    EXPECT_EQ(errors[3],
              files[3] + ": KIF, UTF-8, 0手: 「header_only.kif」には棋譜の手順がありません");
    EXPECT_EQ(errors[4],
              files[4] + ": 「chinese.sgf」は将棋の棋譜ファイル (KIF, KI2, CSA) ではありません");
    EXPECT_TRUE(errors[5].startsWith(files[5] + ": 「sgf_binary.sgf」を読み込めません。"))
        << errors[5].toStdString();
    EXPECT_EQ(Cards("SYOGI").size(), 3);
}

TEST_F(KvcardImport, DryRunPrintsTheLinesAndWritesNothing)
{
    const QStringList files{Fixture("sgf_header_cp932.sgf"), Fixture("ugi_unpadded.ugi")};
    ASSERT_EQ(Run("IGO", {"init"}).exitCode, 0);
    ASSERT_EQ(Run("IGO", {"list"}).exitCode, 0);  // creates the data file
    const QByteArray before = ReadAll(dir.filePath("KVIGO.csv"));
    KvcardRun dry;
    {
        // No lock: it runs beside the program.
        kv::InstanceLock running(dir.filePath(QStringLiteral("kvgame.lock")));
        ASSERT_TRUE(running.TryLock());
        dry = Run("IGO", QStringList{"import", "--dry-run", "--category", "手作り"} + files);
        const KvcardRun refused = Run("IGO", QStringList{"import"} + files);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, "既に起動されています\n");
    }
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("KVIGO.csv")), before);
    const QStringList printed = Lines(dry.out);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed.first().startsWith("\"第1期名人戦 第3局\",\"手作り\",\"2024-05-01\","))
        << printed.first().toStdString();

    // Both files carry a date, so the lines written are the lines printed.
    ASSERT_EQ(Run("IGO", QStringList{"import", "--category", "手作り"} + files).exitCode, 0);
    QStringList written = CardLines("KVIGO");
    written.sort();
    QStringList expected = printed;
    expected.sort();
    EXPECT_EQ(written, expected);
}

TEST_F(KvcardImport, UsageAndChess)
{
    KvcardRun run = Run("CHESS", {"import", Fixture("kif_game_utf8.kif")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "チェスの棋譜は読み込めません\n");
    EXPECT_EQ(Run("SYOGI", {"import"}).exitCode, 2);
    EXPECT_EQ(Run("SYOGI", {"import", "--dry-run", "--category"}).exitCode, 2);
    EXPECT_EQ(Run("SYOGI", {"import", "--force", Fixture("kif_game_utf8.kif")}).exitCode, 2);
    // Refused before any data file is opened.
    EXPECT_FALSE(QFile::exists(dir.filePath("KVCHESS.csv")));
    EXPECT_FALSE(QFile::exists(dir.filePath("KVSYOGI.csv")));
}

}  // namespace
