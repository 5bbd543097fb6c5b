// kvcard init on real program directories: first run, normal run, new version.

#include "kvcard_runner.h"

#include "platform/code_page.h"
#include "platform/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/file_bytes.h"

namespace {

using kv::test::ReadAll;
using kv::test::WriteAll;

// Section names in file order, and the keys of one section in order.
QStringList Sections(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(u'[')) out << l.mid(1, l.indexOf(u']') - 1);
    return out;
}

QStringList KeysOf(const QStringList& lines, const QString& section)
{
    QStringList out;
    bool in = false;
    for (const QString& l : lines) {
        if (l.startsWith(u'['))
            in = l == u'[' + section + u']';
        else if (in && l.contains(u'='))
            out << l.left(l.indexOf(u'='));
    }
    return out;
}

TEST(KvcardInit, FirstRunNormalRunAndNewVersion)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kvgame.ini"));

    KvcardRun run = RunKvcard({QStringLiteral("--home"), dir.path(), QStringLiteral("init")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1\n"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("bak"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("pic"))).isDir());

    const QByteArray bytes = ReadAll(ini);
    ASSERT_TRUE(kv::IsValidCp932(bytes));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    const QStringList lines = kv::DecodeCp932(bytes).split(QStringLiteral("\r\n"));

    EXPECT_EQ(Sections(lines),
              (QStringList{"kvgame", "SIZE_BIBLE", "SIZE_POKET", "SIZE_MINI", "SIZE_NARROW",
                           "SIZE_TECHO8", "SIZE_A6", "SIZE_A5", "SIZE_A4", "SIZE_A3", "SIZE_LETTER",
                           "SIZE_B6", "SIZE_B5", "SIZE_FUSEN_DAI", "SIZE_CARD", "KVPOST",
                           "KVPOST_CARD", "KVPOST_L4"}));
    EXPECT_EQ(KeysOf(lines, QStringLiteral("kvgame")),
              (QStringList{"VERSION", "ID", "X", "Y", "YOUSI", "YOHAKU", "KAZARI", "ANAAKE",
                           "COLOR", "LINE_COLOR", "HEAD_COLOR", "DATA_COLOR", "DEFAULT_COLOR",
                           "AMIKAKE_COLOR", "KIRITORI_COLOR", "TABSTOP", "FOOT_DOWN", "DAISI"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("VERSION=") + kv::kProgramVersion));
    EXPECT_TRUE(lines.contains(QStringLiteral("ID=")));
    EXPECT_TRUE(lines.contains(QStringLiteral("AMIKAKE_COLOR=&HEEEEEE")));
    EXPECT_TRUE(lines.contains(QStringLiteral("FOOT_DOWN=-4")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DATA_FONTNAME=ＭＳ 明朝")));

    // A normal start changes nothing.
    run = RunKvcard({QStringLiteral("--home"), dir.path(), QStringLiteral("init")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("0\n"));
    EXPECT_EQ(ReadAll(ini), bytes);

    // Another version brings the defaults back but keeps the footer distance's sign.
    QByteArray edited = bytes;
    edited.replace("VERSION=" KV_PROGRAM_VERSION, "VERSION=0.04.01");
    edited.replace("FOOT_DOWN=-4", "FOOT_DOWN=4");
    edited.replace("LEFT=8\r\nWIDTH=88", "LEFT=20\r\nWIDTH=88");
    WriteAll(ini, edited);
    run = RunKvcard({QStringLiteral("--home"), dir.path(), QStringLiteral("init")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("2\n"));
    QByteArray expected = bytes;
    expected.replace("FOOT_DOWN=-4", "FOOT_DOWN=4");
    EXPECT_EQ(ReadAll(ini), expected);
}

TEST(KvcardInit, UsageAndProblemsHaveTheirExitCodes)
{
    EXPECT_EQ(RunKvcard({QStringLiteral("--help")}).exitCode, 0);
    EXPECT_EQ(RunKvcard({}).exitCode, 2);
    EXPECT_EQ(RunKvcard({QStringLiteral("frobnicate")}).exitCode, 2);
    EXPECT_EQ(RunKvcard({QStringLiteral("--game"), QStringLiteral("GOLF"), QStringLiteral("init")})
                  .exitCode,
              2);

    QTemporaryDir dir;
    WriteAll(dir.filePath(QStringLiteral("plain")), "x");
    const QString home = dir.filePath(QStringLiteral("plain/home"));
    const KvcardRun run = RunKvcard({QStringLiteral("--home"), home, QStringLiteral("init")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(home)) << run.err.toStdString();
}

TEST(KvcardInit, NameChoosesTheSettingsFileAndItsMainSection)
{
    QTemporaryDir dir;
    const KvcardRun run = RunKvcard({QStringLiteral("--home"), dir.path(), QStringLiteral("--name"),
                                     QStringLiteral("kvigo"), QStringLiteral("init")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1\n"));
    EXPECT_TRUE(ReadAll(dir.filePath(QStringLiteral("kvigo.ini")))
                    .startsWith("[kvigo]\r\nVERSION=" KV_PROGRAM_VERSION "\r\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("kvgame.ini"))));
}

}  // namespace
