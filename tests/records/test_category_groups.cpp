#include "records/category_groups.h"

#include "platform/code_page.h"
#include "records/game_type.h"
#include "support/file_bytes.h"
#include "support/program_directory.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using kv::GameType;
using kv::test::RecordedMessage;

using kv::test::ReadAll;

class CategoryGroupsTest : public ::testing::Test, protected kv::test::TempSettingsFile {
protected:
    kv::test::ScriptedDialogs dialogs;
    kv::RecordWindowState state;

    // Settings file text, given as UTF-8 with LF line ends, stored as CP932 with CRLF.
    void WriteIni(const QString& text)
    {
        QString crlf = text;
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const kv::Cp932Encoding bytes = kv::EncodeCp932(crlf);
        ASSERT_TRUE(bytes.ok());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.bytes);
    }
    QString IniText() const { return kv::DecodeCp932(ReadAll(path)); }

    bool Load(GameType game)
    {
        state.game = game;
        return kv::LoadCategoryGroups(settings, game, dialogs, state);
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const kv::CategoryGroup& g : state.groups) titles << g.title;
        return titles;
    }
};

TEST_F(CategoryGroupsTest, ShogiFirstStartWritesDefaultsAndListsThem)
{
    EXPECT_TRUE(Load(GameType::Shogi));

    EXPECT_EQ(IniText(),
              QStringLiteral("[KVSYOGI]\r\n"
                             "BUNRUI1=実践,友人,師匠\r\n"
                             "BUNRUI2=詰め将棋,詰め３手,詰め５手,詰め７手,詰め９手以上,詰め難問\r\n"
                             "BUNRUI3=棋力判定問題,棋力判定問題\r\n"
                             "BUNRUI4=プロ棋戦,プロ棋戦\r\n"));
    const QStringList filter{"注目",          "全て",          "実践",      " 友人",
                             " 師匠",         "詰め将棋",      " 詰め３手", " 詰め５手",
                             " 詰め７手",     " 詰め９手以上", " 詰め難問", "棋力判定問題",
                             " 棋力判定問題", "プロ棋戦",      " プロ棋戦", "その他"};
    EXPECT_EQ(state.filterEntries, filter);
    const QStringList categories{"友人",         "師匠",     "詰め３手",     "詰め５手", "詰め７手",
                                 "詰め９手以上", "詰め難問", "棋力判定問題", "プロ棋戦"};
    EXPECT_EQ(state.categoryEntries, categories);
    EXPECT_EQ(state.filterIndex, 0);
    EXPECT_EQ(state.card.category, QStringLiteral("友人"));

    ASSERT_EQ(state.groups.size(), kv::kCategoryGroupCount);
    EXPECT_EQ(state.groups.at(1).list, kv::ConstantsOf(GameType::Shogi).defaultGroups[1]);
    QStringList titles{"実践", "詰め将棋", "棋力判定問題", "プロ棋戦"};
    while (titles.size() < kv::kCategoryGroupCount) titles << QString();
    EXPECT_EQ(Titles(), titles);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CategoryGroupsTest, GoWritesAnEmptyFourthGroupAndListsNoGroupForIt)
{
    WriteIni(QStringLiteral("[kvgame]\nVERSION=" KV_PROGRAM_VERSION "\n[KVIGO]\nFILE=igo.txt\n"));
    EXPECT_TRUE(Load(GameType::Go));

    EXPECT_TRUE(
        IniText().endsWith(QStringLiteral("FILE=igo.txt\r\nBUNRUI1=実践,友人,師匠\r\n"
                                          "BUNRUI2=詰碁,詰碁,布石,手筋,死活,置碁,定石,中盤\r\n"
                                          "BUNRUI3=プロ戦,プロ戦\r\nBUNRUI4=\r\n")))
        << IniText().toStdString();
    EXPECT_EQ(state.filterEntries.mid(state.filterEntries.size() - 4),
              (QStringList{" 中盤", "プロ戦", " プロ戦", "その他"}));
    EXPECT_EQ(state.filterEntries.size(), 2 + 3 + 8 + 2 + 1);
    EXPECT_EQ(state.groups.at(3).list, QString());
    EXPECT_EQ(state.groups.at(3).title, QString());
}

TEST_F(CategoryGroupsTest, StoredGroupsAreNotOverwrittenAndADeletedGroupStaysDeleted)
{
    WriteIni(
        QStringLiteral("[KVCHESS]\nBUNRUI1=a,b\nBUNRUI2=c,d\nBUNRUI4=  \nBUNRUI10=j,k\n"
                       "BUNRUI11=l,m\n"));
    const QByteArray before = ReadAll(path);

    EXPECT_TRUE(Load(GameType::Chess));
    EXPECT_TRUE(Load(GameType::Chess));  // lists are rebuilt, not appended to

    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(state.filterEntries,
              (QStringList{"注目", "全て", "a", " b", "c", " d", "j", " k", "その他"}));
    EXPECT_EQ(state.categoryEntries, (QStringList{"b", "d", "k"}));
    EXPECT_EQ(state.groups.size(), kv::kCategoryGroupCount);
    EXPECT_EQ(state.groups.at(9).title, QStringLiteral("j"));
}

struct GroupCase {
    const char* name;
    QString value;           // BUNRUI1
    QStringList listed;      // filter entries between "全て" and "その他"
    QStringList categories;  // card category list
    QString title;
    QStringList rejected;  // the words of the messages, in order
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupValueTest : public CategoryGroupsTest,
                       public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupValueTest, ListsTitleAndCategories)
{
    const GroupCase& c = GetParam();
    WriteIni(QStringLiteral("[KVSYOGI]\nBUNRUI1=") + c.value + QStringLiteral("\n"));
    Load(GameType::Shogi);

    EXPECT_EQ(state.filterEntries,
              (QStringList{"注目", "全て"} + c.listed + QStringList{"その他"}));
    EXPECT_EQ(state.categoryEntries, c.categories);
    EXPECT_EQ(state.card.category, c.categories.value(0));
    EXPECT_EQ(state.groups.at(0).list, c.value.trimmed());
    EXPECT_EQ(state.groups.at(0).title, c.title);
    QList<RecordedMessage> messages;
    for (const QString& word : c.rejected) {
        messages.append(
            {QStringLiteral("分類に「") + word + QStringLiteral("」は指定できません"), 48});
    }
    EXPECT_EQ(dialogs.shown, messages);
}

QString ManyItems(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i) items << QStringLiteral("c%1").arg(i);
    return items.join(QLatin1Char(','));
}

QStringList Categories(int from, int to, const QString& prefix = QString())
{
    QStringList items;
    for (int i = from; i <= to; ++i) items << prefix + QStringLiteral("c%1").arg(i);
    return items;
}

INSTANTIATE_TEST_SUITE_P(
    Values, GroupValueTest,
    ::testing::Values(GroupCase{"reserved second item",
                                QStringLiteral("実践,全て,師匠"),
                                {"実践", " 師匠"},
                                {"師匠"},
                                QStringLiteral("実践"),
                                {"全て"}},
                      GroupCase{"reserved title: no title, categories kept",
                                QStringLiteral("注目,a,その他,b"),
                                {" a", " b"},
                                {"a", "b"},
                                QString(),
                                {"注目", "その他"}},
                      GroupCase{"empty title: the next item is no title",
                                QStringLiteral(",a,b"),
                                {" a", " b"},
                                {"a", "b"},
                                QString(),
                                {}},
                      GroupCase{"each occurrence reported",
                                QStringLiteral("t,全て,全て"),
                                {"t"},
                                {},
                                QStringLiteral("t"),
                                {"全て", "全て"}},
                      GroupCase{"items trimmed, empty items skipped",
                                QStringLiteral("x , y ,, 　z　,"),
                                {"x", " y", " z"},
                                {"y", "z"},
                                QStringLiteral("x"),
                                {}},
                      GroupCase{"quoted item with a comma",
                                QStringLiteral("\"a,b\",c"),
                                {"a,b", " c"},
                                {"c"},
                                QStringLiteral("a,b"),
                                {}},
                      GroupCase{"only the first 20 items",
                                ManyItems(22),
                                QStringList{"c1"} + Categories(2, 20, QStringLiteral(" ")),
                                Categories(2, 20),
                                QStringLiteral("c1"),
                                {}},
                      GroupCase{"reserved word past the 20th item not reported",
                                ManyItems(20) + QStringLiteral(",全て"),
                                QStringList{"c1"} + Categories(2, 20, QStringLiteral(" ")),
                                Categories(2, 20),
                                QStringLiteral("c1"),
                                {}}));

TEST_F(CategoryGroupsTest, UnwritableSettingsFileIsReportedAndTheDefaultsServeThisRun)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kvgame.ini")));  // cannot be a file

    EXPECT_FALSE(Load(GameType::Shogi));

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.at(0).message.contains(path))
        << dialogs.shown.at(0).message.toStdString();
    EXPECT_EQ(dialogs.shown.at(0).style, 48);
    EXPECT_EQ(state.filterEntries.size(), 16);
    EXPECT_EQ(state.categoryEntries.size(), 9);
    EXPECT_EQ(state.groups.at(3).title, QStringLiteral("プロ棋戦"));
}

}  // namespace
