#include "platform/settings_file.h"
#include "platform/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/program_directory.h"

namespace {

using kv::test::ReadAll;
using kv::test::WriteAll;

class SettingsFileTest : public ::testing::Test, protected kv::test::TempSettingsFile {};

TEST_F(SettingsFileTest, WritesCp932WithCrlfAndTheMainSectionForAnEmptyName)
{
    EXPECT_EQ(settings.ReadSetting(QString(), QStringLiteral("ID")), QString());
    ASSERT_TRUE(settings.WriteSetting(QString(), QStringLiteral("VERSION"), kv::kProgramVersion));
    ASSERT_TRUE(settings.WriteSetting(QStringLiteral("SIZE_BIBLE"), QStringLiteral("HEAD_FONTNAME"),
                                      QStringLiteral("ＭＳ ゴシック")));
    EXPECT_EQ(ReadAll(path),
              QByteArray("[kvgame]\r\nVERSION=" KV_PROGRAM_VERSION "\r\n[SIZE_BIBLE]\r\n"
                         "HEAD_FONTNAME=\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E\r\n"));
    kv::SettingsFile again(path, QStringLiteral("KVGAME"));
    EXPECT_EQ(again.ReadSetting(QString(), QStringLiteral("version")), kv::kProgramVersion);
    EXPECT_EQ(again.ReadSetting(QStringLiteral("size_bible"), QStringLiteral("HEAD_FONTNAME")),
              QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(SettingsFileTest, KeepsLongValuesWhole)
{
    const QString longPath =
        QStringLiteral("/home/user/") + QString(300, u'棋') + QStringLiteral(".csv");
    ASSERT_TRUE(settings.WriteSetting(QStringLiteral("KVSYOGI"), QStringLiteral("FILE"), longPath));
    kv::SettingsFile again(path, QStringLiteral("kvgame"));
    EXPECT_EQ(again.ReadSetting(QStringLiteral("KVSYOGI"), QStringLiteral("FILE")), longPath);
}

TEST_F(SettingsFileTest, BatchSavesOnceAtTheEnd)
{
    {
        kv::SettingsFile::Batch batch(settings);
        ASSERT_TRUE(settings.WriteSetting(QString(), QStringLiteral("A"), QStringLiteral("1")));
        ASSERT_TRUE(settings.WriteSetting(QString(), QStringLiteral("B"), QStringLiteral("2")));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(settings.ReadSetting(QString(), QStringLiteral("B")), QStringLiteral("2"));
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(ReadAll(path), QByteArray("[kvgame]\r\nA=1\r\nB=2\r\n"));
}

TEST_F(SettingsFileTest, SeesEditsMadeByAnotherProgram)
{
    ASSERT_TRUE(settings.WriteSetting(QString(), QStringLiteral("X"), QStringLiteral("1")));
    WriteAll(path, "[kvgame]\r\nX=12345\r\nJUNK\r\n");
    EXPECT_EQ(settings.ReadSetting(QString(), QStringLiteral("X")), QStringLiteral("12345"));
    ASSERT_TRUE(settings.WriteSetting(QString(), QStringLiteral("Y"), QStringLiteral("2")));
    EXPECT_EQ(ReadAll(path), QByteArray("[kvgame]\r\nX=12345\r\nJUNK\r\nY=2\r\n"));
}

TEST_F(SettingsFileTest, AFailedWriteNamesTheFileAndChangesNothing)
{
    WriteAll(dir.filePath(QStringLiteral("plain")), "x");
    const QString badPath = dir.filePath(QStringLiteral("plain/kvgame.ini"));
    kv::SettingsFile bad(badPath, QStringLiteral("kvgame"));
    EXPECT_FALSE(bad.WriteSetting(QString(), QStringLiteral("X"), QStringLiteral("1")));
    EXPECT_TRUE(bad.LastError().contains(badPath));

    ASSERT_TRUE(settings.WriteSetting(QString(), QStringLiteral("X"), QStringLiteral("1")));
    EXPECT_FALSE(settings.WriteSetting(QString(), QStringLiteral("ID"), QStringLiteral("名前😀")));
    EXPECT_TRUE(settings.LastError().contains(QStringLiteral("😀")));
    EXPECT_EQ(ReadAll(path), QByteArray("[kvgame]\r\nX=1\r\n"));
}

}  // namespace
