#include "platform/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/scripted_dialogs.h"

namespace {

class RecordingPrint : public kv::StartUpPrintHooks {
public:
    int defaultsWritten = 0;
    int readPaper = -1;
    int marginAsked = 0;
    bool WriteDefaultPrintSettings(kv::SettingsFile& s) override
    {
        ++defaultsWritten;
        return s.WriteSetting(QString(), QStringLiteral("YOUSI"), QStringLiteral("2"));
    }
    void ReadPrintSettings(kv::SettingsFile&, int paper) override { readPaper = paper; }
    void AdoptPrinterMargin() override { ++marginAsked; }
};

using kv::test::ReadAll;

class StartUpTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RecordingPrint print;
    kv::test::ScriptedDialogs dialogs;

    kv::StartUpRequest Request(const QString& home) const
    {
        kv::StartUpRequest r;
        r.argv0 = QStringLiteral("/usr/bin/kvgame");
        r.homeOverride = home;
        r.screen = {28800, 16200, 9600, 6600};
        return r;
    }
    kv::StartUpResult Run(kv::AppEnvironment& env, const QString& home)
    {
        return kv::StartUp(Request(home), env, print, dialogs);
    }
    QString Ini() const { return dir.filePath(QStringLiteral("kvgame.ini")); }
};

TEST_F(StartUpTest, FirstRunCreatesFoldersAndSettingsThenNormalRunsChangeNothing)
{
    {
        kv::AppEnvironment env;
        const kv::StartUpResult r = Run(env, dir.path());
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.status, kv::kStartCreated);
        EXPECT_EQ(env.baseName, QStringLiteral("kvgame"));
        EXPECT_EQ(env.programDirectory, dir.path() + u'/');
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("bak"))).isDir());
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("pic"))).isDir());
        EXPECT_EQ(ReadAll(Ini()),
                  QByteArray("[kvgame]\r\nVERSION=" KV_PROGRAM_VERSION "\r\nID=\r\nX=9600\r\n"
                             "Y=4800\r\nYOUSI=2\r\n"));
        EXPECT_EQ(env.windowLeft, 9600);
        EXPECT_EQ(env.windowTop, 4800);
        EXPECT_EQ(print.defaultsWritten, 1);
        EXPECT_EQ(print.readPaper, 2);
        EXPECT_EQ(print.marginAsked, 1);
        EXPECT_EQ(env.userId, QStringLiteral(" "));
        EXPECT_EQ(env.printJobMode, 1);
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
    const QByteArray before = ReadAll(Ini());
    kv::AppEnvironment env;
    const kv::StartUpResult r = Run(env, dir.path());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, kv::kStartNormal);
    EXPECT_EQ(ReadAll(Ini()), before);
    EXPECT_EQ(print.defaultsWritten, 1);
}

TEST_F(StartUpTest, AnotherVersionRewritesTheDefaults)
{
    QFile f(Ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[kvgame]\r\nVERSION=0.03.00\r\nX=100\r\nY=200\r\nID=qjw\r\nIMEKANA=1\r\n");
    f.close();
    kv::AppEnvironment env;
    const kv::StartUpResult r = Run(env, dir.path());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, kv::kStartOtherVersion);
    EXPECT_EQ(print.defaultsWritten, 1);
    EXPECT_EQ(env.settings->ReadSetting(QString(), QStringLiteral("VERSION")), kv::kProgramVersion);
    EXPECT_EQ(env.windowLeft, 100);
    EXPECT_EQ(env.windowTop, 200);
    // The duplex test identifier switches to one job per print command.
    EXPECT_EQ(env.userId, QStringLiteral("QJW "));
    EXPECT_EQ(env.printJobMode, 0);
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("両面印刷てすと")});
    EXPECT_EQ(env.imeKanaSwitch, 1);
}

TEST_F(StartUpTest, ASecondCopyIsRefusedUntilTheFirstEnds)
{
    kv::AppEnvironment first;
    ASSERT_TRUE(Run(first, dir.path()).ok);
    {
        kv::AppEnvironment second;
        const kv::StartUpResult r = Run(second, dir.path());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.alreadyRunning);
        EXPECT_EQ(r.error, QStringLiteral("既に起動されています"));
    }
    first.lock.reset();
    kv::AppEnvironment third;
    EXPECT_TRUE(Run(third, dir.path()).ok);
}

TEST_F(StartUpTest, AProgramDirectoryThatCannotBeMadeIsNamedAndNothingIsWritten)
{
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString home = dir.filePath(QStringLiteral("plain/home"));
    kv::AppEnvironment env;
    const kv::StartUpResult r = Run(env, home);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(home)) << r.error.toStdString();
    EXPECT_EQ(print.defaultsWritten, 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("plain")});
}

TEST(ImeAdjustment, ClearsOnAndKanaModesOnlyWhenSwitchedOn)
{
    for (int mode = 0; mode <= 7; ++mode) EXPECT_EQ(kv::AdjustedImeMode(0, mode), mode);
    const int expected[] = {0, 0, 2, 3, 0, 0, 0, 0};
    for (int mode = 0; mode <= 7; ++mode) EXPECT_EQ(kv::AdjustedImeMode(1, mode), expected[mode]);
}

}  // namespace
