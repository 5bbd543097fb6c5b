// Reading only regular files, writing completely or not at all, and the write lock.

#include "platform/safe_files.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using kv::test::ReadAll;
using kv::test::WriteAll;

// Every file of the folder, hidden ones too.
QStringList FilesIn(const QString& directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class SafeFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString PathOf(const char* name) const { return dir.filePath(QLatin1String(name)); }
};

TEST_F(SafeFiles, OnlyRegularFilesOfBoundedSizeAreRead)
{
    WriteAll(PathOf("card.csv"), "abc\r\n");
    WriteAll(PathOf("big.csv"), QByteArray(2000, 'x'));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(PathOf("fifo").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(PathOf("card.csv"), PathOf("link.csv")));
    ASSERT_TRUE(QFile::link(PathOf("gone.csv"), PathOf("dangling.csv")));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = PathOf("socket").toLocal8Bit();
    ASSERT_LT(socketPath.size(), qsizetype(sizeof(address.sun_path)));
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    struct Case {
        QString path;
        bool ok;
        bool missing;
        const char* reasonPart;
    };
    const Case cases[] = {
        {PathOf("card.csv"), true, false, ""},
        {PathOf("link.csv"), true, false, ""},
        {PathOf("nothing.csv"), false, true, ""},
        {PathOf("dangling.csv"), false, false, "ありません"},
        {PathOf("big.csv"), false, false, "MiB"},
        {PathOf("folder"), false, false, "フォルダ"},
        {PathOf("fifo"), false, false, "パイプ"},
        {PathOf("socket"), false, false, "ソケット"},
        {QStringLiteral("/dev/zero"), false, false, "デバイス"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes = "left over";
        QElapsedTimer timer;
        timer.start();
        const kv::FileReadResult read = kv::ReadRegularFile(c.path, 1000, &bytes);
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_EQ(read.ok, c.ok);
        EXPECT_EQ(read.missing, c.missing);
        if (c.ok) {
            EXPECT_EQ(bytes, "abc\r\n");
        } else {
            EXPECT_TRUE(bytes.isEmpty());
            if (!c.missing) {
                EXPECT_TRUE(read.reason.contains(QString::fromUtf8(c.reasonPart)))
                    << read.reason.toStdString();
            }
        }
    }
    ::close(sock);
}

// A mapped file that another program cuts short does not stop the program: the lost
// part reads as zeros and the reader is told. A fault elsewhere still ends the program.
TEST_F(SafeFiles, AMappedFileCutShortReadsAsZerosAndIsReported)
{
    const long page = ::sysconf(_SC_PAGESIZE);
    const QByteArray content(3 * page, 'x');
    WriteAll(PathOf("card.csv"), content);
    kv::RegularFileReader reader;
    ASSERT_TRUE(reader.Open(PathOf("card.csv"), 1 << 20).ok);
    const QByteArrayView mapped = reader.Map();
    ASSERT_EQ(mapped, QByteArrayView(content));
    EXPECT_FALSE(reader.CutShort());

    ASSERT_EQ(::truncate(QFile::encodeName(PathOf("card.csv")).constData(), page), 0);
    EXPECT_TRUE(reader.CutShort()) << "the file is smaller than it was mapped";
    EXPECT_EQ(mapped[0], 'x');
    EXPECT_EQ(mapped[mapped.size() - 1], '\0');
    EXPECT_EQ(mapped[2 * page], '\0');
    WriteAll(PathOf("card.csv"), content);  // as long as before, but not what was read
    EXPECT_TRUE(reader.CutShort());

    // Another reader's mapping is not touched; a bus error outside any mapping is not
    // swallowed.
    kv::RegularFileReader other;
    WriteAll(PathOf("other.csv"), content);
    ASSERT_TRUE(other.Open(PathOf("other.csv"), 1 << 20).ok);
    EXPECT_EQ(other.Map(), QByteArrayView(content));
    EXPECT_FALSE(other.CutShort());
    // Ended by the signal, or by a sanitizer's handler of it (which aborts or fails).
    const auto ended = [](int status) {
        return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
    };
    EXPECT_EXIT(std::raise(SIGBUS), ended, "");
    WriteAll(PathOf("third.csv"), content);
    const auto faultOutsideReaders = [&] {
        const int fd = ::open(QFile::encodeName(PathOf("third.csv")).constData(), O_RDWR);
        auto* bytes = static_cast<volatile char*>(
            ::mmap(nullptr, static_cast<size_t>(content.size()), PROT_READ, MAP_SHARED, fd, 0));
        if (::ftruncate(fd, 0) == 0) std::printf("%d", bytes[page]);
    };
    EXPECT_EXIT(faultOutsideReaders(), ended, "");
    EXPECT_FALSE(other.CutShort());
}

TEST_F(SafeFiles, AWriterReplacesTheFileWholeKeepingItsModeAndLinks)
{
    const QString target = PathOf("data.csv");
    WriteAll(target, "old");
    ASSERT_EQ(::chmod(target.toLocal8Bit().constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, PathOf("link.csv")));

    // Large and small pieces, so that both the buffer and the direct path are used.
    const QByteArray large(3 << 20, 'L');
    kv::AtomicFileWriter writer(PathOf("link.csv"));
    ASSERT_TRUE(writer.Open()) << writer.Reason().toStdString();
    EXPECT_TRUE(writer.Write("head,"));
    EXPECT_TRUE(writer.Write(large));
    EXPECT_TRUE(writer.Write(",tail"));
    EXPECT_EQ(ReadAll(target), "old") << "nothing shows before the commit";
    ASSERT_TRUE(writer.Commit()) << writer.Reason().toStdString();

    EXPECT_EQ(ReadAll(target), "head," + large + ",tail");
    EXPECT_TRUE(QFileInfo(PathOf("link.csv")).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(target.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesIn(dir.path()), QStringList({"data.csv", "link.csv"}));
}

TEST_F(SafeFiles, AnAbandonedOrRefusedWriteLeavesTheTargetAsItWas)
{
    const QString target = PathOf("data.csv");
    WriteAll(target, "old");
    {
        kv::AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        writer.Write("new");
    }  // destroyed without a commit
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(FilesIn(dir.path()), QStringList({"data.csv"}));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.csv")));
    EXPECT_FALSE(kv::WriteFileAtomically(PathOf("folder.csv"), "x").isEmpty());
    EXPECT_FALSE(kv::WriteFileAtomically(PathOf("missing/data.csv"), "x").isEmpty());
    EXPECT_FALSE(kv::WriteFileAtomically(QStringLiteral("/dev/null"), "x").isEmpty());
    if (::geteuid() != 0) {  // root writes through a read-only mode
        ASSERT_EQ(::chmod(target.toLocal8Bit().constData(), 0444), 0);
        EXPECT_FALSE(kv::WriteFileAtomically(target, "new").isEmpty());
        EXPECT_EQ(ReadAll(target), "old");
    }
}

// A write stopped by the file-size limit (as by a full disk): the reason, and the
// old content. Run in a child, so that the limit binds only there.
TEST_F(SafeFiles, AWriteCutShortByTheSizeLimitFailsAndKeepsTheOldFile)
{
    const QString target = PathOf("data.csv");
    WriteAll(target, "old content");
    const QByteArray big(256 * 1024, 'n');
    for (const qsizetype piece : {qsizetype(100), qsizetype(3 << 20)}) {
        SCOPED_TRACE(piece);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            kv::ReportFileSizeLimitAsError();
            const rlimit limit{100000, 100000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            kv::AtomicFileWriter writer(target);
            bool ok = writer.Open();
            const QByteArray content = piece < big.size() ? big : QByteArray(piece, 'n');
            for (qsizetype at = 0; ok && at < content.size(); at += piece) {
                ok = writer.Write(
                    QByteArrayView(content).sliced(at, std::min(piece, content.size() - at)));
            }
            ok = writer.Commit() && ok;
            const QByteArray reason = writer.Reason().toUtf8();
            [[maybe_unused]] const ssize_t n =
                ::write(pipeFds[1], reason.constData(), static_cast<size_t>(reason.size()));
            ::_exit(ok ? 0 : 1);
        }
        ::close(pipeFds[1]);
        QByteArray reason;
        char buffer[256];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, n);
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_TRUE(QString::fromUtf8(reason).contains(QStringLiteral("上限")))
            << reason.toStdString();
        EXPECT_EQ(ReadAll(target), "old content");
        EXPECT_EQ(FilesIn(dir.path()), QStringList({"data.csv"}));
    }
}

TEST_F(SafeFiles, TemporaryFilesOfDeadWritersAreRemovedByTheNextWriter)
{
    const QString target = PathOf("data.csv");
    WriteAll(target, "old");
    // A process that has ended: its pid is free until reused.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const QString leftover =
        PathOf(".data.csv.") + QString::number(dead) + QStringLiteral(".Ab12Cd");
    const QString alive =
        PathOf(".data.csv.") + QString::number(::getppid()) + QStringLiteral(".Ab12Cd");
    const QString other = PathOf(".other.csv.") + QString::number(dead) + QStringLiteral(".Ab12Cd");
    for (const QString& path : {leftover, alive, other}) WriteAll(path, "partial");

    EXPECT_TRUE(kv::WriteFileAtomically(target, "new").isEmpty());
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(alive)) << "a live writer's file stays";
    EXPECT_TRUE(QFile::exists(other)) << "another file's temporaries stay";
}

TEST_F(SafeFiles, TheWriteLockIsSharedWaitsBoundedAndOutlivesNoProcess)
{
    const QString target = PathOf("KVSYOGI.csv");
    kv::FileWriteLock first(target);
    ASSERT_EQ(first.Lock(0), kv::FileWriteLock::Outcome::Locked);
    EXPECT_EQ(first.LockPath(), target + QStringLiteral(".lock"));

    // A lock of another process (a child keeps it): the second writer waits, then gives up.
    const pid_t holder = ::fork();
    if (holder == 0) {
        kv::FileWriteLock other(target);
        ::_exit(other.Lock(300) == kv::FileWriteLock::Outcome::Busy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A lock file left by a killed process does not block.
    const pid_t killed = ::fork();
    if (killed == 0) {
        kv::FileWriteLock mine(PathOf("other.csv"));
        mine.Lock(0);
        ::raise(SIGKILL);
    }
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(QFile::exists(PathOf("other.csv.lock")));
    kv::FileWriteLock next(PathOf("other.csv"));
    EXPECT_EQ(next.Lock(1000), kv::FileWriteLock::Outcome::Locked);

    kv::FileWriteLock nowhere(PathOf("missing/KVSYOGI.csv"));
    EXPECT_EQ(nowhere.Lock(0), kv::FileWriteLock::Outcome::Failed);
    EXPECT_FALSE(nowhere.Reason().isEmpty());
}

}  // namespace
