#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>

namespace {

TEST(Paths, ProgramBaseNameIsTheInvokedNameWithoutDirectoryAndExtension)
{
    const struct {
        const char* argv0;
        const char* expected;
    } cases[] = {
        {"/usr/bin/kvigo", "kvigo"},     {"kvgame", "kvgame"}, {"./kvsyogi.exe", "kvsyogi"},
        {"../links/kvchess", "kvchess"}, {"", "kvgame"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::ProgramBaseName(QString::fromUtf8(c.argv0)), QString::fromUtf8(c.expected))
            << c.argv0;
    }
}

TEST(Paths, FileNameOfAndDirectoryOfSplitAtTheLastSlash)
{
    const struct {
        const char* path;
        const char* name;
        const char* directory;
    } cases[] = {
        {"/home/u/kifu/igo.dat", "igo.dat", "/home/u/kifu/"},
        {"igo.dat", "igo.dat", ""},
        {"/home/u/kifu/", "", "/home/u/kifu/"},
        {"/igo.dat", "igo.dat", "/"},
        {"棋譜/将棋.dat", "将棋.dat", "棋譜/"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(kv::FileNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.name));
        EXPECT_EQ(kv::DirectoryOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.directory));
    }
}

class PathsOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("real/sub")));
        ASSERT_TRUE(Touch(QStringLiteral("real/sub/将棋.dat")));
        ASSERT_TRUE(QFile::link(Path("real"), Path("link")));
    }
    QString Path(const QString& relative) const { return dir_.path() + u'/' + relative; }
    bool Touch(const QString& relative) const
    {
        QFile file(Path(relative));
        return file.open(QIODevice::WriteOnly);
    }

    QTemporaryDir dir_;
};

TEST_F(PathsOnDisk, FileExistsNamesOnlyAnExistingFile)
{
    EXPECT_EQ(kv::FileExists(QString()), QString());
    EXPECT_EQ(kv::FileExists(QStringLiteral("  \t ")), QString());
    EXPECT_EQ(kv::FileExists(Path("real/sub/missing.dat")), QString());
    EXPECT_EQ(kv::FileExists(Path("real/sub")), QString());  // a directory is no file
    EXPECT_EQ(kv::FileExists(Path("real/sub/将棋.dat")), QStringLiteral("将棋.dat"));
    EXPECT_EQ(kv::FileExists(Path("link/sub/将棋.dat")), QStringLiteral("将棋.dat"));
}

TEST_F(PathsOnDisk, LongNameAndShortPathOfExistingPathsOnly)
{
    EXPECT_EQ(kv::LongNameOf(Path("link/sub/将棋.dat")), QStringLiteral("将棋.dat"));
    EXPECT_EQ(kv::LongNameOf(Path("real/sub")), QStringLiteral("sub"));
    EXPECT_EQ(kv::LongNameOf(Path("real/missing.dat")), QString());
    EXPECT_EQ(kv::LongNameOf(QString()), QString());

    const QString canonical = QFileInfo(dir_.path()).canonicalFilePath() + "/real/sub/将棋.dat";
    EXPECT_EQ(kv::ShortPathOf(Path("link/sub/../sub/将棋.dat")), canonical);
    EXPECT_EQ(kv::ShortPathOf(Path("link/missing.dat")), QString());
    EXPECT_EQ(kv::ShortPathOf(QString()), QString());
}

// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<QString> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name)) old_ = qEnvironmentVariable(name);
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }

private:
    void Set(const std::optional<QString>& value)
    {
        if (value)
            qputenv(name_, value->toLocal8Bit());
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QString> old_;
};

// A tree of program folders:
//   portable/kvgame, portable/kvgame.ini   a portable copy
//   bin/kvgame, bin/kvigo.ini              settings of another name only
//   links/kvigo -> ../bin/kvgame, links/kvigo.ini
//   home/                                  HOME
class ProgramDirectoryTest : public PathsOnDisk {
protected:
    void SetUp() override
    {
        PathsOnDisk::SetUp();
        QDir root(dir_.path());
        for (const char* d : {"portable", "bin", "links", "home"}) ASSERT_TRUE(root.mkdir(d));
        for (const char* f : {"portable/kvgame", "portable/kvgame.ini", "bin/kvgame",
                              "bin/kvigo.ini", "links/kvigo.ini", "file"}) {
            ASSERT_TRUE(Touch(QString::fromUtf8(f)));
        }
        ASSERT_TRUE(QFile::setPermissions(Path("bin/kvgame"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ASSERT_TRUE(QFile::link(QStringLiteral("../bin/kvgame"), Path("links/kvigo")));
    }

    struct Env {
        std::optional<QString> override_, kvgameHome, xdgDataHome;
        QString path = QStringLiteral("/nonexistent");
    };
    kv::ProgramDirectoryChoice Choose(const QString& argv0, const Env& env)
    {
        ScopedEnv home("HOME", Path("home"));
        ScopedEnv kvHome("KVGAME_HOME", env.kvgameHome);
        ScopedEnv xdg("XDG_DATA_HOME", env.xdgDataHome);
        ScopedEnv path("PATH", env.path);
        return kv::ChooseProgramDirectory(argv0, kv::ProgramBaseName(argv0),
                                          env.override_.value_or(QString()));
    }
};

TEST_F(ProgramDirectoryTest, FollowsOverrideThenKvgameHomeThenPortableIniThenXdg)
{
    const struct {
        const char* what;
        QString argv0;
        Env env;
        QString expected;
    } cases[] = {
        {"--home beats KVGAME_HOME",
         Path("portable/kvgame"),
         {Path("over"), Path("env"), Path("xdg")},
         Path("over/")},
        {"KVGAME_HOME beats a portable ini, created with its parents",
         Path("portable/kvgame"),
         {{}, Path("env/deep/er"), Path("xdg")},
         Path("env/deep/er/")},
        {"empty KVGAME_HOME counts as unset",
         Path("portable/kvgame"),
         {{}, QString(), Path("xdg")},
         Path("portable/")},
        {"ini beside argv0", Path("portable/kvgame"), {{}, {}, Path("xdg")}, Path("portable/")},
        {"ini of another base name",
         Path("bin/kvgame"),
         {{}, {}, Path("xdg")},
         Path("xdg/kvgame/")},
        {"link kept as invoked", Path("links/kvigo"), {{}, {}, Path("xdg")}, Path("links/")},
        {"bare name found in PATH",
         QStringLiteral("kvigo"),
         {{}, {}, Path("xdg"), Path("links")},
         Path("links/")},
        {"XDG_DATA_HOME unset", Path("bin/kvgame"), {}, Path("home/.local/share/kvgame/")},
        {"XDG_DATA_HOME relative",
         Path("bin/kvgame"),
         {{}, {}, QStringLiteral("rel")},
         Path("home/.local/share/kvgame/")},
        {"relative KVGAME_HOME made absolute",
         Path("bin/kvgame"),
         {{}, QDir::current().relativeFilePath(Path("rel")), {}},
         Path("rel/")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const kv::ProgramDirectoryChoice choice = Choose(c.argv0, c.env);
        EXPECT_EQ(choice.directory, c.expected);
        EXPECT_EQ(choice.error, QString());
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
    }
}

TEST_F(ProgramDirectoryTest, DirectoryThatCannotBeCreatedIsNamedInTheError)
{
    // Nothing, not even root, can make a directory below a regular file.
    for (const QString& directory : {Path("file/sub"), Path("file")}) {
        const kv::ProgramDirectoryChoice choice = Choose(Path("bin/kvgame"), {{}, directory, {}});
        EXPECT_EQ(choice.error,
                  QStringLiteral("プログラムのフォルダ「%1」を作成できません").arg(directory));
    }
}

TEST_F(ProgramDirectoryTest, DirectoryThatCannotBeWrittenIsNamedInTheError)
{
    // Root writes anywhere but in a pseudo file system.
    const bool root = geteuid() == 0;
    const QString directory = root ? QStringLiteral("/proc") : Path("readonly");
    if (!root) {
        ASSERT_TRUE(QDir().mkdir(directory));
        ASSERT_TRUE(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner));
    }
    const kv::ProgramDirectoryChoice choice = Choose(Path("bin/kvgame"), {{}, directory, {}});
    EXPECT_EQ(choice.directory, directory + u'/');
    EXPECT_EQ(choice.error,
              QStringLiteral("プログラムのフォルダ「%1」に書き込めません").arg(directory));
    if (!root)
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
