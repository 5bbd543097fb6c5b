// Real game files of many writers (tests/data/real, described in its README): each
// imports with the main line, players and code page that a reader of its own derived
// for expected.txt.

#include "boards/game_file.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Read {
    QString encoding;
    QString moves;
    QString player1;
    QString player2;
    QString problem;
};

Read ReadGameFile(const QString& path)
{
    const QByteArray bytes = ReadAll(path);
    if (path.endsWith(u".sgf") || path.endsWith(u".ugf") || path.endsWith(u".ugi")) {
        const kv::ImportedGoGame game = kv::ReadGoGameFile(path, bytes);
        return {game.reading.encoding, game.moves, game.player1, game.player2,
                game.problems.isEmpty() ? QString()
                                        : kv::GameFileProblemMessage(game.problems.first(), path)};
    }
    const kv::ImportedShogiGame game = kv::ReadShogiGameFile(path, bytes);
    return {game.reading.encoding, game.moves, game.bottomPlayer, game.topPlayer, game.problem};
}

TEST(RealGameFiles, ImportAsTheirSecondReaderReadsThem)
{
    const QString folder = QStringLiteral(KV_TEST_DATA "/real/");
    const QStringList lines =
        QString::fromUtf8(ReadAll(folder + QStringLiteral("expected.txt"))).split(u'\n');
    int files = 0;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const QStringList f = line.split(u'\t');
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        SCOPED_TRACE(f[0].toStdString());
        const Read read = ReadGameFile(folder + f[0]);
        EXPECT_EQ(read.problem.toStdString(), "");
        EXPECT_EQ(read.encoding.toStdString(), f[1].toStdString());
        EXPECT_EQ(read.moves.toStdString(), f[2].toStdString());
        EXPECT_EQ(read.player1.toStdString(), f[3].toStdString());
        EXPECT_EQ(read.player2.toStdString(), f[4].toStdString());
        ++files;
    }
    EXPECT_GT(files, 0);
}

// One game in the three Shogi formats gives one move list.
TEST(RealGameFiles, OneGameInKifKi2AndCsa)
{
    const QString folder = QStringLiteral(KV_TEST_DATA "/real/");
    const QString kif = ReadGameFile(folder + QStringLiteral("9fu.kif")).moves;
    EXPECT_EQ(kif.size(), 61 * 6);
    EXPECT_EQ(ReadGameFile(folder + QStringLiteral("9fu.ki2")).moves, kif);
    EXPECT_EQ(ReadGameFile(folder + QStringLiteral("9fu.csa")).moves, kif);
    EXPECT_EQ(ReadGameFile(folder + QStringLiteral("8mai.ki2")).moves,
              ReadGameFile(folder + QStringLiteral("8mai.csa")).moves);
}

}  // namespace
