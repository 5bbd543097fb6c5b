// A rewrite killed at any moment leaves the card file whole: either the content before
// it or the content after it, never a mix or a cut.

#include "card_file_fixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace {

using namespace kv::test;

constexpr int kKills = 50;
constexpr int kCards = 4000;

QByteArray ManyCards(kv::GameType game)
{
    QByteArray bytes = HeaderBytes(game) + "\r\n";
    for (int i = kCards; i > 0; --i) {
        kv::CardControls card = CardOf(QStringLiteral("棋譜%1").arg(i, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("2024/01/01 10:00"));
        card.yobi[0] = QStringLiteral("▲７六歩　△３四歩\r\n▲２六歩\r\n");
        bytes += Cp932(kv::CardLineText(card, {})) + "\r\n";
    }
    return bytes;
}

TEST_F(CardFileTest, RewriteKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    const QString marker = QStringLiteral("棋譜%1").arg(kCards / 2, 5, 10, QLatin1Char('0')) + u'x';
    const QByteArray before = ManyCards(game);
    WriteAll(path, before);
    kv::RewriteRequest add;
    add.insert = InsertionOf(CardOf(marker, QStringLiteral("2024/01/01 10:00")));
    ASSERT_TRUE(kv::RewriteCardFile(path, game, add).ok);
    const QByteArray after = ReadAll(path);
    ASSERT_NE(after, before);
    WriteAll(path, before);

    QRandomGenerator random(20240506);
    int seenBefore = 0;
    int seenAfter = 0;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        QProcess loop;
        loop.start(QStringLiteral(KV_REWRITE_LOOP), {path, marker});
        ASSERT_TRUE(loop.waitForStarted(5000));
        ASSERT_TRUE(loop.waitForReadyRead(5000));
        QThread::usleep(random.bounded(1000, 30000));
        loop.kill();
        ASSERT_TRUE(loop.waitForFinished(5000));
        EXPECT_EQ(loop.exitStatus(), QProcess::CrashExit) << "the loop stopped by itself";

        const QByteArray now = ReadAll(path);
        if (now == before) {
            ++seenBefore;
        } else if (now == after) {
            ++seenAfter;
        } else {
            ADD_FAILURE() << "kill " << kill << ": the file is neither state (" << now.size() << " bytes)";
        }
    }
    // The kills fell while the loop was rewriting, not only before it began.
    EXPECT_GT(seenBefore, 0);
    EXPECT_GT(seenAfter, 0);
}

}  // namespace
