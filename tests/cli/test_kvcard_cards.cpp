// kvcard list, show, add, delete and search on real program directories.

#include "kvcard_runner.h"

#include "platform/code_page.h"
#include "platform/startup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/file_bytes.h"

namespace {

using kv::test::ReadAll;

class KvcardCards : public ::testing::Test {
protected:
    QTemporaryDir dir;

    KvcardRun Run(QStringList arguments)
    {
        arguments.prepend(dir.path());
        arguments.prepend(QStringLiteral("--home"));
        return RunKvcard(arguments);
    }
    // Adds a card and returns its card number.
    int Add(const QStringList& arguments)
    {
        const KvcardRun run = Run(QStringList{QStringLiteral("add")} + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.trimmed().toInt();
    }
    QString DataPath(const QString& section = QStringLiteral("KVSYOGI")) const
    {
        return dir.filePath(section + QStringLiteral(".csv"));
    }
    QStringList CardLines(const QString& section = QStringLiteral("KVSYOGI")) const
    {
        QStringList lines =
            kv::DecodeCp932(ReadAll(DataPath(section))).split(QStringLiteral("\r\n"));
        lines.removeLast();
        lines.removeFirst();
        return lines;
    }
};

TEST_F(KvcardCards, AddListShowSearchAndDelete)
{
    EXPECT_EQ(Add({"--title", "b", "--date", "2024/01/01 10:00"}), 2);
    EXPECT_EQ(Add({"--title", "c", "--date", "2024/01/01 10:00", "--category", "手作り",
                   "--comment", "一行目\n二行目"}),
              2);
    // Not marked 注目: only under 全て.
    EXPECT_EQ(Add({"--title", "a", "--date", "2024/01/01 10:00", "--field", "4=0|0|0|0|0|0|0|",
                   "--field", "14=abc"}),
              4);

    KvcardRun run = Run({"list"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("2\tc\n3\tb\n"));
    run = Run({"list", "--filter", "全て"});
    EXPECT_EQ(run.out, QStringLiteral("2\tc\n3\tb\n4\ta\n"));
    run = Run({"list", "--filter", "その他"});
    EXPECT_EQ(run.out, QStringLiteral("2\tc\n"));

    run = Run({"show", "2"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              QStringLiteral("1\tc\n2\t手作り\n3\t2024/01/01 10:00\n4\t0|1|0|0|0|0|0|\n5\t3\n6\t0\n"
                             "7\t一行目\\n二行目\\n\n8\t\n9\t\n10\t\n11\t\n12\t\n13\t\n14\t\n15\t\n"
                             "16\t\n17\t\n18\t\n"));

    run = Run({"search", "ABC"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("4\n"));
    run = Run({"search", ""});
    EXPECT_EQ(run.out, QStringLiteral("2\n3\n4\n"));
    run = Run({"search", "zzz"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());

    const QStringList before = CardLines();
    run = Run({"delete", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(CardLines(), (QStringList{before.at(0), before.at(2)}));
}

TEST_F(KvcardCards, FieldsRoundTripWithFurtherFieldsAndADateIsFilledWhenEmpty)
{
    EXPECT_EQ(
        Add({"--field", "1=題", "--field", "5=5", "--field", "7=a\\nb\\n", "--field", "20=二十"}),
        2);
    const KvcardRun run = Run({"show", "2"});
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 20) << run.out.toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("1\t題"));
    EXPECT_EQ(lines.at(1), QStringLiteral("2\t友人"));  // the first category of the list
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^3\t\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
                    .match(lines.at(2))
                    .hasMatch())
        << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(4), QStringLiteral("5\t5"));
    EXPECT_EQ(lines.at(6), QStringLiteral("7\ta\\nb\\n"));
    EXPECT_EQ(lines.at(18), QStringLiteral("19\t"));
    EXPECT_EQ(lines.at(19), QStringLiteral("20\t二十"));
}

TEST_F(KvcardCards, ProblemsAreToldInTheProgramsWordsAndWrongUsageIsExitTwo)
{
    KvcardRun run = Run({"add", "--category", "友人"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("表題が青色の項目は必須入力です\n"));
    EXPECT_TRUE(CardLines().isEmpty());

    run = Run({"show", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("カード番号2のカードはありません\n"));
    run = Run({"delete", "2"});
    EXPECT_EQ(run.exitCode, 1);
    run = Run({"list", "--filter", "ない分類"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("分類「ない分類」は一覧にありません\n"));

    for (const QStringList& wrong :
         {QStringList{"show"}, QStringList{"show", "x"}, QStringList{"delete", "2", "3"},
          QStringList{"list", "--bogus"}, QStringList{"search"},
          QStringList{"add", "--field", "0=x"}, QStringList{"add", "--field", "x"},
          QStringList{"add", "--title"}, QStringList{"add", "--colour", "red"}}) {
        run = Run(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST_F(KvcardCards, WritingCommandsRefuseWhileTheProgramRunsReadingOnesDoNot)
{
    EXPECT_EQ(Add({"--title", "a"}), 2);
    const QByteArray before = ReadAll(DataPath());
    kv::InstanceLock running(dir.filePath(QStringLiteral("kvgame.lock")));
    ASSERT_TRUE(running.TryLock());

    for (const QStringList& command :
         {QStringList{"add", "--title", "b"}, QStringList{"delete", "2"}}) {
        const KvcardRun run = Run(command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, QStringLiteral("既に起動されています\n"));
    }
    EXPECT_EQ(ReadAll(DataPath()), before);
    EXPECT_EQ(Run({"list"}).out, QStringLiteral("2\ta\n"));
    EXPECT_EQ(Run({"search", "a"}).exitCode, 0);
    EXPECT_EQ(Run({"show", "2"}).exitCode, 0);
}

TEST_F(KvcardCards, TheGameChoosesTheDataFileAndItsCategories)
{
    EXPECT_EQ(Add({"--title", "将棋"}), 2);
    const KvcardRun run = Run({"--game", "IGO", "add", "--title", "碁", "--category", "定石"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Run({"--game", "IGO", "list", "--filter", "詰碁"}).out, QStringLiteral("2\t碁\n"));
    EXPECT_EQ(CardLines(QStringLiteral("KVIGO")).size(), 1);
    EXPECT_EQ(CardLines().size(), 1);
    // The day's copy of each file that existed when a command opened it.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("bak"))).entryList({"KVIGO*.csv"}).isEmpty());
}

}  // namespace
