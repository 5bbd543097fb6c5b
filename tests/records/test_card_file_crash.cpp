// A rewrite killed at any moment leaves the card file whole: either the content before
// it or the content after it, never a mix or a cut, and the next writer cleans up what
// the killed one left.

#include "card_file_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kv::test;

constexpr int kCards = 100000;

// KV_CRASH_KILLS overrides the number of kills (a quick look by hand).
int Kills()
{
    const int kills = qEnvironmentVariableIntValue("KV_CRASH_KILLS");
    return kills > 0 ? kills : 1000;
}

QByteArray ManyCards(kv::GameType game)
{
    QByteArray bytes = HeaderBytes(game) + "\r\n";
    bytes.reserve(kCards * 120);
    for (int i = kCards; i > 0; --i) {
        kv::CardControls card = CardOf(QStringLiteral("棋譜%1").arg(i, 6, 10, QLatin1Char('0')),
                                       QStringLiteral("2024/01/01 10:00"));
        card.yobi[0] = QStringLiteral("▲７六歩　△３四歩");
        bytes += Cp932(kv::CardLineText(card, {})) + "\r\n";
    }
    return bytes;
}

// The files beside the card file other than the file itself and its lock.
QStringList Leftovers(const QString& directory)
{
    QStringList names = QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QStringLiteral("KVSYOGI.csv"));
    names.removeAll(QStringLiteral("KVSYOGI.csv.lock"));
    // The lock's own helper while it breaks a stale lock; the lock cleans it up itself.
    names.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".rmlock")); });
    return names;
}

// Waits for the loop to say `count` lines; false when it died or was silent too long.
bool WaitForLines(QProcess& loop, int count)
{
    for (int seen = 0; seen < count;) {
        while (!loop.canReadLine()) {
            if (!loop.waitForReadyRead(30000)) return false;
        }
        loop.readLine();
        ++seen;
    }
    return true;
}

// In memory when the machine has a tmpfs at /dev/shm: a kill tests the rename, not the
// disk, and syncing a large file a thousand times would only make the test slow.
QString FastTemporaryTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? QStringLiteral("/dev/shm/kvgame-crash-XXXXXX")
                                           : QString();
}

// Kills a loop of rewrites at random moments. With keepDailyCopy each rewrite keeps the
// file it replaces as a daily copy in bak/, which must then always be one of the two
// states too, and never a second name of the card file.
void KillRewrites(bool keepDailyCopy, int kills)
{
    const QString fast = FastTemporaryTemplate();
    QTemporaryDir dir = fast.isEmpty() ? QTemporaryDir() : QTemporaryDir(fast);
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("KVSYOGI.csv"));
    const kv::GameType game = kv::GameType::Shogi;
    const QString marker = QStringLiteral("棋譜%1").arg(kCards / 2, 6, 10, QLatin1Char('0')) + u'x';
    const QByteArray before = ManyCards(game);
    WriteAll(path, before);
    kv::RewriteRequest add;
    add.insert = InsertionOf(CardOf(marker, QStringLiteral("2024/01/01 10:00")));
    ASSERT_TRUE(kv::RewriteCardFile(path, game, add).ok);
    const QByteArray after = ReadAll(path);
    ASSERT_NE(after, before);
    WriteAll(path, before);
    const QString backups = dir.filePath(QStringLiteral("bak"));
    const QString copy = backups + QStringLiteral("/KVSYOGI7.csv");
    QStringList loopArguments{path, marker};
    if (keepDailyCopy) {
        ASSERT_TRUE(QDir().mkpath(backups));
        WriteAll(copy, before);
        loopArguments << copy;
    }
    int killedAfterKeeping = 0;
    // The copy's folder holds the copy and at most the killed writer's temporary file.
    const auto checkDailyCopy = [&](int kill) {
        if (!keepDailyCopy) return;
        const QByteArray kept = ReadAll(copy);
        EXPECT_TRUE(kept == before || kept == after)
            << "kill " << kill << ": the daily copy is neither state (" << kept.size() << " bytes)";
        if (kv::StampOf(copy).inode == kv::StampOf(path).inode) {
            // Killed between keeping the copy and replacing the file: the next opening
            // makes the copy a file of its own.
            ++killedAfterKeeping;
            EXPECT_EQ(kv::PrepareDataFile(path, kv::GameType::Shogi, backups, QDate(2024, 5, 7)),
                      QString());
            EXPECT_NE(kv::StampOf(copy).inode, kv::StampOf(path).inode)
                << "kill " << kill << ": the daily copy is the card file itself";
            EXPECT_EQ(ReadAll(copy), ReadAll(path));
        }
        const QStringList names = QDir(backups).entryList(QDir::Files | QDir::Hidden);
        EXPECT_LE(names.size(), 2) << names.join(u' ').toStdString();
    };

    // How long one rewrite takes here: the kills are spread over that time.
    QElapsedTimer timer;
    qint64 rewriteMicroseconds = 0;
    {
        QProcess loop;
        loop.start(QStringLiteral(KV_REWRITE_LOOP), loopArguments);
        ASSERT_TRUE(WaitForLines(loop, 1));
        timer.start();
        ASSERT_TRUE(WaitForLines(loop, 4));
        rewriteMicroseconds = timer.nsecsElapsed() / 4000;
        loop.kill();
        loop.waitForFinished(5000);
    }
    WriteAll(path, before);
    ASSERT_GT(rewriteMicroseconds, 0);
    std::printf("one rewrite of %d cards: %lld us\n", kCards,
                static_cast<long long>(rewriteMicroseconds));

    QRandomGenerator random(20240506);
    int seenBefore = 0;
    int seenAfter = 0;
    int killedMidWrite = 0;
    for (int kill = 0; kill < kills && !::testing::Test::HasFailure(); ++kill) {
        QProcess loop;
        loop.start(QStringLiteral(KV_REWRITE_LOOP), loopArguments);
        // "ready", then perhaps a finished rewrite, then a moment within the next.
        ASSERT_TRUE(WaitForLines(loop, 1 + static_cast<int>(random.bounded(2))))
            << "the loop stopped: " << loop.readAllStandardError().toStdString();
        QThread::usleep(random.bounded(static_cast<quint64>(rewriteMicroseconds) * 5 / 4 + 1));
        loop.kill();
        ASSERT_TRUE(loop.waitForFinished(5000));
        EXPECT_EQ(loop.exitStatus(), QProcess::CrashExit) << "the loop stopped by itself";

        const QByteArray now = ReadAll(path);
        if (now == before) {
            ++seenBefore;
        } else if (now == after) {
            ++seenAfter;
        } else {
            ADD_FAILURE() << "kill " << kill << ": the file is neither state (" << now.size()
                          << " bytes)";
        }
        // At most the killed writer's own temporary file: the next writer removes it.
        const QStringList left = Leftovers(dir.path());
        EXPECT_LE(left.size(), 1) << left.join(u' ').toStdString();
        if (!left.isEmpty()) ++killedMidWrite;
        checkDailyCopy(kill);
    }
    // The kills fell while the loop was rewriting, not only between rewrites.
    EXPECT_GT(seenBefore, 0);
    EXPECT_GT(seenAfter, 0);
    EXPECT_GT(killedMidWrite, 0);
    if (keepDailyCopy) std::printf("killed after keeping the copy: %d\n", killedAfterKeeping);

    // One more rewrite, not killed: nothing is left over.
    ASSERT_TRUE(kv::RewriteCardFile(path, game, add).ok || ReadAll(path) == after);
    EXPECT_TRUE(Leftovers(dir.path()).isEmpty()) << Leftovers(dir.path()).join(u' ').toStdString();
}

TEST(CardFileCrash, RewriteKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    KillRewrites(false, Kills());
}

TEST(CardFileCrash, RewriteKeepingTheDailyCopyKilledAtAnyMomentLeavesBothWhole)
{
    KillRewrites(true, std::max(1, Kills() / 10));
}

// An update (removal and insertion in one rewrite) that the disk cannot hold: the
// reason, and the old file. The file-size limit binds only the child that rewrites.
TEST_F(CardFileTest, AnUpdateThatDoesNotFitLeavesTheFileAsItWas)
{
    for (int i = 0; i < 300; ++i) Add(QStringLiteral("棋譜%1").arg(i, 3, 10, QLatin1Char('0')));
    const QList<Listed> cards = Cards();
    const QByteArray stored = ReadAll(path);
    kv::RewriteRequest update;
    update.removeLine = cards.at(150).number;
    update.expectedBytes = cards.at(150).bytes;
    kv::CardControls changed =
        CardOf(QStringLiteral("改めた棋譜"), QStringLiteral("2024/01/01 10:00"));
    update.insert = InsertionOf(changed);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = static_cast<rlim_t>(stored.size() / 2);
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const kv::RewriteResult result = kv::RewriteCardFile(path, game, update);
        const bool told = !result.ok && result.error.contains(path) &&
                          result.error.contains(QStringLiteral("上限"));
        ::_exit(told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the update was not refused with the reason";
    EXPECT_EQ(ReadAll(path), stored);
    EXPECT_TRUE(Leftovers(dir.path()).isEmpty());
}

}  // namespace
