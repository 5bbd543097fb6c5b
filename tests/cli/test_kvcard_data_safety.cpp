// Nothing stored is lost when the disk fills, when two program names write one card
// file at once, or when a path names something that is no regular file.

#include "kvcard_runner.h"
#include "platform/code_page.h"
#include "support/file_bytes.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kv::test::ReadAll;
using kv::test::WriteAll;

// Every file under the folder with its bytes; lock files and the filler left out.
QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDir dir(root);
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : entries) {
        const QString path = dir.filePath(name);
        if (name.endsWith(QStringLiteral(".lock")) || name == u"filler") continue;
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            const QMap<QString, QByteArray> inner = Snapshot(path);
            for (auto it = inner.begin(); it != inner.end(); ++it)
                files.insert(name + u'/' + it.key(), it.value());
        } else {
            files.insert(name, ReadAll(path));
        }
    }
    return files;
}

QStringList Names(const QMap<QString, QByteArray>& files) { return files.keys(); }

// How the disk runs out: the process's file-size limit, or a small file system of its
// own (root only).
enum class Squeeze { FileSizeLimit, FullFileSystem };

// What is done when it runs out, and which file must then stay as it was.
enum class Operation { Add, Delete, SettingsRewrite, DailyCopy };

struct Case {
    Squeeze squeeze;
    Operation operation;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    static const char* const operations[] = {"Add", "Delete", "SettingsRewrite", "DailyCopy"};
    return std::string(info.param.squeeze == Squeeze::FileSizeLimit ? "SizeLimit_" : "FullDisk_") +
           operations[static_cast<int>(info.param.operation)];
}

class KvcardFullDisk : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir dir;
    QString home;
    QString roomy;  // daily copies outside the small file system
    bool mounted = false;

    void SetUp() override
    {
        home = dir.filePath(QStringLiteral("home"));
        roomy = dir.filePath(QStringLiteral("roomy"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(roomy));
        if (GetParam().squeeze == Squeeze::FullFileSystem) {
            if (::geteuid() != 0) GTEST_SKIP() << "a file system of its own needs root";
            if (::mount("tmpfs", home.toLocal8Bit().constData(), "tmpfs", 0, "size=1m") != 0) {
                GTEST_SKIP() << "cannot mount a tmpfs here";
            }
            mounted = true;
        }
    }
    void TearDown() override
    {
        if (mounted) ::umount2(home.toLocal8Bit().constData(), MNT_DETACH);
    }

    KvcardRun Run(QStringList arguments, const std::function<void()>& childSetup = {})
    {
        arguments.prepend(home);
        arguments.prepend(QStringLiteral("--home"));
        return RunKvcard(arguments, childSetup);
    }
    QString DataPath() const { return home + QStringLiteral("/KVSYOGI.csv"); }
    QString DailyCopyPath() const
    {
        return home + QStringLiteral("/bak/KVSYOGI%1.csv").arg(QDate::currentDate().day());
    }

    // A program directory with a card file of many cards.
    void MakeHome()
    {
        ASSERT_EQ(
            Run({"add", "--title", "T0000", "--category", "友人", "--date", "2024/01/01 10:00"})
                .exitCode,
            0);
        const QByteArray file = ReadAll(DataPath());
        const qsizetype lineStart = file.indexOf("\r\n") + 2;
        const QByteArray line = file.mid(lineStart);
        QByteArray bytes = file.left(lineStart);
        for (int i = 400; i > 0; --i) {
            bytes += QByteArray(line).replace(
                "T0000", QByteArray::number(i).rightJustified(4, '0').prepend('T'));
        }
        WriteAll(DataPath(), bytes);
    }

    // Fills the small file system, leaving about `room` bytes free.
    void Fill(qint64 room)
    {
        const QString filler = home + QStringLiteral("/filler");
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {}
        f.close();
        const qint64 size = QFileInfo(filler).size();
        ASSERT_EQ(::truncate(filler.toLocal8Bit().constData(), std::max<qint64>(0, size - room)),
                  0);
    }
};

TEST_P(KvcardFullDisk, TheCommandFailsWithAMessageAndTheOldBytesStay)
{
    const Case c = GetParam();
    MakeHome();
    if (c.squeeze == Squeeze::FullFileSystem &&
        (c.operation == Operation::Add || c.operation == Operation::Delete)) {
        // The daily copy goes elsewhere, so that the card file's rewrite is what fails.
        ASSERT_TRUE(QDir(home + QStringLiteral("/bak")).removeRecursively());
        ASSERT_TRUE(QFile::link(roomy, home + QStringLiteral("/bak")));
    }
    QStringList command;
    QString target;  // the file whose write cannot be completed
    switch (c.operation) {
    case Operation::Add:
        command = {"add", "--title", "新しい棋譜", "--category", "友人"};
        target = DataPath();
        break;
    case Operation::Delete:
        if (c.squeeze == Squeeze::FileSizeLimit) {
            GTEST_SKIP() << "under a size limit the larger daily copy fails first";
        }
        command = {"delete", "200"};
        target = DataPath();
        break;
    case Operation::SettingsRewrite: {
        // Another version's settings file is rewritten at start.
        const QString ini = home + QStringLiteral("/kvgame.ini");
        QByteArray bytes = ReadAll(ini);
        const qsizetype at = bytes.indexOf("VERSION=");
        ASSERT_GE(at, 0);
        bytes.insert(at + 8, "0.");
        WriteAll(ini, bytes);
        command = {"init"};
        target = ini;
        break;
    }
    case Operation::DailyCopy:
        WriteAll(DailyCopyPath(), ReadAll(DataPath()).left(200) + "\r\n");
        command = {"list"};
        target = DailyCopyPath();
        break;
    }
    if (c.operation == Operation::Add || c.operation == Operation::Delete) {
        // Today's copy as the command will make it again, so that only the rewrite differs.
        WriteAll(DailyCopyPath(), ReadAll(DataPath()));
    }
    const qint64 targetSize = c.operation == Operation::DailyCopy ? QFileInfo(DataPath()).size()
                                                                  : QFileInfo(target).size();
    std::function<void()> limit;
    if (c.squeeze == Squeeze::FileSizeLimit) {
        // The daily copy (as large as the card file) still fits; a larger file does not.
        const rlim_t bytes =
            static_cast<rlim_t>(c.operation == Operation::Add ? targetSize + 10 : targetSize / 2);
        limit = [bytes] {
            const rlimit l{bytes, bytes};
            ::setrlimit(RLIMIT_FSIZE, &l);
            ::signal(SIGXFSZ, SIG_IGN);
        };
    } else {
        Fill(c.operation == Operation::SettingsRewrite ? 8192 : targetSize / 2);
    }
    const QMap<QString, QByteArray> before = Snapshot(home);
    const KvcardRun run = Run(command, limit);

    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(target)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.squeeze == Squeeze::FileSizeLimit ? QStringLiteral("上限")
                                                                     : QStringLiteral("空き")))
        << run.err.toStdString();
    const QMap<QString, QByteArray> after = Snapshot(home);
    EXPECT_EQ(Names(after), Names(before)) << "no file added or left over";
    for (auto it = before.begin(); it != before.end(); ++it) {
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString() << " changed";
    }
}

INSTANTIATE_TEST_SUITE_P(, KvcardFullDisk,
                         ::testing::Values(Case{Squeeze::FileSizeLimit, Operation::Add},
                                           Case{Squeeze::FileSizeLimit, Operation::Delete},
                                           Case{Squeeze::FileSizeLimit, Operation::SettingsRewrite},
                                           Case{Squeeze::FileSizeLimit, Operation::DailyCopy},
                                           Case{Squeeze::FullFileSystem, Operation::Add},
                                           Case{Squeeze::FullFileSystem, Operation::Delete},
                                           Case{Squeeze::FullFileSystem,
                                                Operation::SettingsRewrite},
                                           Case{Squeeze::FullFileSystem, Operation::DailyCopy}),
                         CaseName);

class KvcardSharedFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QStringList InHome(QStringList arguments) const
    {
        return QStringList{QStringLiteral("--home"), dir.path()} + arguments;
    }
    KvcardRun Run(const QStringList& arguments) { return RunKvcard(InHome(arguments)); }
    QString DataPath() const { return dir.filePath(QStringLiteral("KVSYOGI.csv")); }
};

// kvgame and kvsyogi share the program directory and so the Shogi card file; each
// holds its own single-copy lock, and the card file's write lock orders their adds.
TEST_F(KvcardSharedFiles, TwoProgramNamesAddingAtOnceLoseNoCard)
{
    ASSERT_EQ(Run({"--name", "kvgame", "init"}).exitCode, 0);
    ASSERT_EQ(Run({"--name", "kvsyogi", "init"}).exitCode, 0);
    int refused = 0;
    for (int pair = 0; pair < 20; ++pair) {
        const auto first =
            StartKvcard(InHome({"--name", "kvgame", "add", "--title",
                                QStringLiteral("甲%1").arg(pair), "--category", "友人"}));
        const auto second =
            StartKvcard(InHome({"--name", "kvsyogi", "add", "--title",
                                QStringLiteral("乙%1").arg(pair), "--category", "友人"}));
        for (const KvcardRun& run : {FinishKvcard(*first), FinishKvcard(*second)}) {
            if (run.exitCode != 0) {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_FALSE(run.err.isEmpty()) << "a refusal is told";
                ++refused;
            }
        }
    }
    const KvcardRun list = Run({"list", "--filter", "全て"});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out.count(u'\n'), 40 - refused);
    EXPECT_EQ(refused, 0) << "the adds wait for each other";
    EXPECT_FALSE(QFile::exists(DataPath() + QStringLiteral(".lock")));
}

// A data file or a game file that is a device, a FIFO or a folder: a message at once,
// and no lock left behind.
TEST_F(KvcardSharedFiles, PathsThatAreNoRegularFileAreRefusedAtOnce)
{
    ASSERT_EQ(Run({"list"}).exitCode, 0);
    const QString fifo = dir.filePath(QStringLiteral("pipe.kif"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.kif"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString ini = dir.filePath(QStringLiteral("kvgame.ini"));
    const QByteArray settings = ReadAll(ini);

    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, folder}) {
        SCOPED_TRACE(path.toStdString());
        QElapsedTimer timer;
        timer.start();
        KvcardRun run = Run({"import", path});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(path)) << run.err.toStdString();

        // The same path as the data file.
        QByteArray changed = settings;
        changed.replace("FILE=KVSYOGI.csv", "FILE=" + path.toLocal8Bit());
        ASSERT_NE(changed, settings);
        WriteAll(ini, changed);
        for (const QStringList& command :
             {QStringList{"list"}, QStringList{"add", "--title", "x", "--category", "友人"}}) {
            run = Run(command);
            EXPECT_EQ(run.exitCode, 1) << command.first().toStdString() << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(path))
                << command.first().toStdString() << run.err.toStdString();
        }
        EXPECT_LT(timer.elapsed(), 5000);
        WriteAll(ini, settings);
        const QStringList locks =
            QDir(dir.path()).entryList({"*.lock"}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(locks.isEmpty()) << locks.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
    }
}

}  // namespace

namespace {

// A CP932 card file that an editor saved with a UTF-8 byte-order mark: the cards list
// as they are, and an add writes CP932 and keeps the mark, the header and every line.
TEST_F(KvcardSharedFiles, AByteOrderMarkBeforeCp932LinesIsKeptAndTheLinesStayCp932)
{
    ASSERT_EQ(Run({"add", "--title", "第一局", "--category", "友人", "--date", "2024/01/01 10:00"})
                  .exitCode,
              0);
    const QByteArray plain = ReadAll(DataPath());
    ASSERT_TRUE(plain.contains(kv::EncodeCp932(QStringLiteral("第一局")).bytes));
    WriteAll(DataPath(), "\xEF\xBB\xBF" + plain);

    KvcardRun run = Run({"list"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("2\t第一局\n"));

    run = Run({"add", "--title", "第二局", "--category", "友人", "--date", "2024/01/02 10:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray after = ReadAll(DataPath());
    ASSERT_TRUE(after.startsWith("\xEF\xBB\xBF" + plain.left(plain.indexOf("\r\n") + 2)))
        << "mark and header";
    EXPECT_TRUE(after.contains(kv::EncodeCp932(QStringLiteral("第二局")).bytes));
    EXPECT_FALSE(after.contains(QStringLiteral("第二局").toUtf8())) << "one code page in one file";
    EXPECT_TRUE(after.endsWith(plain.mid(plain.indexOf("\r\n") + 2))) << "the old card as it was";
    run = Run({"list"});
    EXPECT_EQ(run.out, QStringLiteral("2\t第二局\n3\t第一局\n"));
}

}  // namespace

namespace {

// Today's copy is the card file as it was before each command, whether the command
// rewrote the file or ended without a rewrite, and never a name of the card file.
TEST_F(KvcardSharedFiles, TodaysCopyIsTheFileAsItWasBeforeEachCommand)
{
    const QString copy =
        dir.filePath(QStringLiteral("bak/KVSYOGI%1.csv").arg(QDate::currentDate().day()));
    const QStringList add{"add",  "--title", "第一局",          "--category",
                          "友人", "--date",  "2024/01/01 10:00"};
    struct Step {
        const char* name;
        QStringList command;
        int exitCode;
    };
    const Step steps[] = {
        {"add", add, 0},
        {"a second add", {"add", "--title", "第二局", "--date", "2024/01/02 10:00"}, 0},
        {"delete", {"delete", "2"}, 0},
        {"delete of no card, no rewrite", {"delete", "9"}, 1},
        {"add of a title CP932 cannot hold", {"add", "--title", "🀄", "--date", "2024/01/03"}, 1},
    };
    // The first command creates the file, which leaves no copy.
    ASSERT_EQ(Run({"list"}).exitCode, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const QByteArray before = ReadAll(DataPath());
        const KvcardRun run = Run(step.command);
        EXPECT_EQ(run.exitCode, step.exitCode) << run.err.toStdString();
        EXPECT_EQ(ReadAll(copy), before);
        struct stat data {};
        struct stat kept {};
        ASSERT_EQ(::stat(QFile::encodeName(DataPath()).constData(), &data), 0);
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &kept), 0);
        EXPECT_NE(data.st_ino, kept.st_ino);
        EXPECT_EQ(kept.st_nlink, 1u);
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("bak"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(copy).fileName()});
    }
}

}  // namespace
