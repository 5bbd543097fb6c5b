#include "platform/startup.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs lock_holder on the lock path; returns what it printed first.
std::unique_ptr<QProcess> StartHolder(const QString& lockPath, QByteArray* said)
{
    auto holder = std::make_unique<QProcess>();
    holder->start(QStringLiteral(KV_LOCK_HOLDER), {lockPath});
    if (!holder->waitForStarted(10000) || !holder->waitForReadyRead(10000)) {
        *said = "no answer";
    } else {
        *said = holder->readLine().trimmed();
    }
    return holder;
}

class InstanceLockTest : public testing::Test {
protected:
    QTemporaryDir dir_;
    QString LockPath() const { return dir_.filePath(QStringLiteral("kvgame.lock")); }
};

TEST_F(InstanceLockTest, LiveCopyBlocks)
{
    QByteArray said;
    auto holder = StartHolder(LockPath(), &said);
    ASSERT_EQ(said, "locked");

    kv::InstanceLock second(LockPath());
    EXPECT_FALSE(second.TryLock());
    EXPECT_FALSE(second.IsLocked());

    holder->closeWriteChannel();
    ASSERT_TRUE(holder->waitForFinished(10000));
    EXPECT_FALSE(QFile::exists(LockPath()));  // a normal end removes the lock
    EXPECT_TRUE(second.TryLock());
}

TEST_F(InstanceLockTest, CrashedCopyDoesNotBlock)
{
    QByteArray said;
    auto holder = StartHolder(LockPath(), &said);
    ASSERT_EQ(said, "locked");
    holder->kill();
    ASSERT_TRUE(holder->waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(LockPath()));  // left behind by the crash

    kv::InstanceLock next(LockPath());
    EXPECT_TRUE(next.TryLock());
    EXPECT_TRUE(next.IsLocked());
    EXPECT_TRUE(next.TryLock());  // asking again keeps the lock

    auto third = StartHolder(LockPath(), &said);
    EXPECT_EQ(said, "busy");
    third->waitForFinished(10000);
}

TEST_F(InstanceLockTest, LockOfALiveCopyIsNotStaleHoweverOld)
{
    // Where the file system has no native locks only the lock file's content counts:
    // a copy of this process's own lock, an hour old, names a live owner.
    kv::InstanceLock own(dir_.filePath(QStringLiteral("own.lock")));
    ASSERT_TRUE(own.TryLock());
    QFile ownFile(own.Path());
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    QFile file(LockPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(ownFile.readAll()) > 0 && file.flush());
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();

    kv::InstanceLock second(LockPath());
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(QFile::exists(LockPath()));
}

TEST_F(InstanceLockTest, SecondLockInTheSameProcessIsRefusedUntilTheFirstEnds)
{
    auto first = std::make_unique<kv::InstanceLock>(LockPath());
    ASSERT_TRUE(first->TryLock());
    kv::InstanceLock second(LockPath());
    EXPECT_FALSE(second.TryLock());
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST_F(InstanceLockTest, LockThatCannotBeMadeFails)
{
    QFile file(dir_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    kv::InstanceLock lock(dir_.filePath(QStringLiteral("file/kvgame.lock")));
    EXPECT_FALSE(lock.TryLock());
    EXPECT_FALSE(lock.IsLocked());
}

}  // namespace
