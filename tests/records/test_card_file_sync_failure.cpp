// A rewrite whose new file cannot be synced to the disk (an I/O error reported by
// fdatasync) leaves the card file as it was, and never leaves the day's copy as a
// second name of it, where a later write in place would change the copy too.
//
// This program replaces fdatasync for everything linked into it: while armed, a sync of
// a writer's temporary file for the card file KVSYOGI.csv fails with EIO; every other
// sync (the day's copy among them) is the system's.

#include "card_file_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> failTemporarySyncs{false};

// Whether fd is open on a writer's temporary file for the card file
// (".KVSYOGI.csv.<pid>.XXXXXX").
bool IsCardFileTemporary(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    const char* slash = std::strrchr(target, '/');
    const char* name = slash ? slash + 1 : target;
    return std::strncmp(name, ".KVSYOGI.csv.", 13) == 0;
}

}  // namespace

extern "C" int fdatasync(int fd)
{
    if (failTemporarySyncs && IsCardFileTemporary(fd)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace {

using namespace kv::test;
using kv::RewriteRequest;
using kv::RewriteResult;

struct ArmedSyncFailure {
    ArmedSyncFailure() { failTemporarySyncs = true; }
    ~ArmedSyncFailure() { failTemporarySyncs = false; }
};

nlink_t LinksOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_nlink : 0;
}

QStringList FilesIn(const QString& directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST_F(CardFileTest, ARewriteWhoseSyncFailsLeavesTheFileAndASeparateDailyCopy)
{
    struct Case {
        const char* name;
        bool dailyCopyDue;  // the rewrite makes the day's copy of the file it replaces
    };
    const Case cases[] = {{"daily copy due", true}, {"daily copy current", false}};
    const QString backups = dir.filePath(QStringLiteral("bak"));
    ASSERT_TRUE(QDir().mkpath(backups));
    int day = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(QStringLiteral("card for day %1").arg(day));
        const QDate today(2024, 5, day++);
        const QString copy = backups + QStringLiteral("/KVSYOGI%1.csv").arg(today.day());
        WriteAll(copy, "older copy");
        kv::LockedCardFile file;
        ASSERT_EQ(kv::PrepareLockedDataFile(
                      path, game, backups, today, &file,
                      c.dailyCopyDue ? kv::DailyCopy::AtRewrite : kv::DailyCopy::Now),
                  QString());
        const QByteArray before = ReadAll(path);
        const qint64 inode = kv::StampOf(path).inode;
        const QStringList backupFiles = FilesIn(backups);

        RewriteRequest add;
        add.insert = InsertionOf(CardOf(QStringLiteral("b"), QStringLiteral("2024/01/01 10:00")));
        RewriteResult result;
        {
            ArmedSyncFailure armed;
            result = kv::RewriteLockedCardFile(game, add, file);
        }
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.insertedNumber, -1);
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();

        // The card file is the file it was, with its bytes, and its only name.
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_EQ(kv::StampOf(path).inode, inode);
        EXPECT_EQ(LinksOf(path), 1u) << "the day's copy must not share the card file";
        // The day's copy holds the file as it was (made before the failed sync) and is a
        // file of its own.
        EXPECT_EQ(ReadAll(copy), before);
        EXPECT_NE(kv::StampOf(copy).inode, inode);
        EXPECT_EQ(FilesIn(backups), backupFiles) << "nothing left over in bak/";
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
                  QStringList())
            << "no temporary file is left";

        // With the disk well again, the same rewrite goes through.
        kv::LockedCardFile again;
        ASSERT_EQ(kv::PrepareLockedDataFile(path, game, backups, today, &again), QString());
        EXPECT_TRUE(kv::RewriteLockedCardFile(game, add, again).ok);
        EXPECT_EQ(ReadAll(copy), before);
    }
}

}  // namespace
