#include "card_file_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

using namespace kv::test;
using kv::RewriteRequest;

RewriteRequest AddRequest()
{
    RewriteRequest request;
    request.insert = InsertionOf(CardOf(QStringLiteral("a"), QStringLiteral("d")));
    return request;
}

// Every operation on the path fails with a message naming it.
void ExpectEveryOperationNamesThePath(const QString& path, kv::GameType game,
                                      const QString& backups)
{
    const QString read = kv::ReadCardLines(path, [](const kv::CardFileLine&) { return true; });
    EXPECT_TRUE(read.contains(path)) << read.toStdString();

    const kv::RewriteResult rewrite = kv::RewriteCardFile(path, game, AddRequest());
    EXPECT_FALSE(rewrite.ok);
    EXPECT_FALSE(rewrite.stale);
    EXPECT_TRUE(rewrite.error.contains(path)) << rewrite.error.toStdString();
    EXPECT_EQ(rewrite.insertedNumber, -1);

    const QString prepare = kv::PrepareDataFile(path, game, backups, QDate(2024, 5, 6));
    EXPECT_TRUE(prepare.contains(path)) << prepare.toStdString();
}

TEST_F(CardFileTest, FolderAtTheDataFilePathIsNamedAndLeftAlone)
{
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ExpectEveryOperationNamesThePath(folder, game, dir.path());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(CardFileTest, VanishedDataFileIsNamedAndNotCreatedAgainByARewrite)
{
    const QString gone = dir.filePath(QStringLiteral("gone/KVSYOGI.csv"));
    ExpectEveryOperationNamesThePath(gone, game, dir.path());
    EXPECT_FALSE(QFileInfo::exists(gone));

    ASSERT_TRUE(QFile::remove(path));
    const kv::RewriteResult rewrite = kv::RewriteCardFile(path, game, AddRequest());
    EXPECT_TRUE(rewrite.error.contains(path)) << rewrite.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(CardFileTest, FileThatCannotBeWrittenIsNamedAndKeepsItsContent)
{
    // Root writes anywhere but in a pseudo file system.
    const bool root = geteuid() == 0;
    QString target = QStringLiteral("/proc/version");
    if (!root) {
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        target = locked + QStringLiteral("/KVSYOGI.csv");
        ASSERT_TRUE(kv::PrepareDataFile(target, game, dir.path(), QDate(2024, 5, 6)).isEmpty());
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QByteArray before = ReadAll(target);
    const kv::RewriteResult rewrite = kv::RewriteCardFile(target, game, AddRequest());
    EXPECT_FALSE(rewrite.ok);
    EXPECT_TRUE(rewrite.error.contains(target)) << rewrite.error.toStdString();
    EXPECT_EQ(ReadAll(target), before);
    if (!root)
        QFile::setPermissions(QFileInfo(target).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(CardFileTest, MissingBackupFolderIsNamedAndTheDataFileKept)
{
    Add(QStringLiteral("a"));
    const QByteArray before = ReadAll(path);
    const QString backups = dir.filePath(QStringLiteral("no-bak"));
    const QString message = kv::PrepareDataFile(path, game, backups, QDate(2024, 5, 6));
    EXPECT_TRUE(message.contains(backups + QStringLiteral("/KVSYOGI6.csv")))
        << message.toStdString();
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(CardFileTest, DataFileReachedThroughALinkStaysALink)
{
    const QString target = dir.filePath(QStringLiteral("real.csv"));
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
    Add(QStringLiteral("a"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(CrLfLines(ReadAll(target)).size(), 2);
}

}  // namespace
