// Opening the data file with the window, and switching to another one.

#include "records/card_actions.h"
#include "records/card_file_check.h"
#include "records/given_files.h"
#include "records/record_window_state.h"
#include "support/record_store_fixture.h"

#include <gtest/gtest.h>

namespace {

using kv::test::CardLine;

class DataFileSwitchTest : public kv::test::RecordStoreTest {
protected:
    QString other = dir.filePath(QStringLiteral("elsewhere/棋譜.csv"));

    void SetUp() override
    {
        RecordStoreTest::SetUp();
        WriteCards({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
        Open();
        QDir().mkpath(dir.filePath(QStringLiteral("elsewhere")));
    }
    QString FileKey()
    {
        return env.settings->ReadSetting(QStringLiteral("KVSYOGI"), QStringLiteral("FILE"));
    }
};

TEST_F(DataFileSwitchTest, OpeningCreatesAMissingFileWithItsHeaderAndNamesAFileItCannotMake)
{
    QFile::remove(DataPath());
    ASSERT_TRUE(kv::OpenRecordStore(state, env, QDate(2024, 3, 5), dialogs));
    EXPECT_EQ(kv::test::ReadAll(DataPath()),
              kv::EncodeCp932(kv::ConstantsOf(kv::GameType::Shogi).headerLine).bytes + "\r\n");
    EXPECT_EQ(FileKey(), QStringLiteral("KVSYOGI.csv"));

    const QString blocked = dir.filePath(QStringLiteral("kvgame.ini/x.csv"));
    ASSERT_TRUE(
        env.settings->WriteSetting(QStringLiteral("KVSYOGI"), QStringLiteral("FILE"), blocked));
    EXPECT_FALSE(kv::OpenRecordStore(state, env, QDate(2024, 3, 5), dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.at(0).message.contains(blocked))
        << dialogs.shown.at(0).message.toStdString();
    EXPECT_EQ(state.cardNumber, -1);
}

TEST_F(DataFileSwitchTest, TheChosenFileIsStoredListedAndNoCardStaysLoaded)
{
    kv::test::WriteAll(
        other, kv::EncodeCp932(
                   kv::ConstantsOf(kv::GameType::Shogi).headerLine + QStringLiteral("\r\n") +
                   CardLine(QStringLiteral("z"), QStringLiteral("師匠")) + QStringLiteral("\r\n") +
                   CardLine(QStringLiteral("y"), QStringLiteral("師匠")) + QStringLiteral("\r\n"))
                   .bytes);
    const QByteArray otherBefore = kv::test::ReadAll(other);
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    dialogs.chosenFiles = {other};

    ASSERT_TRUE(kv::SwitchDataFile(state, env, ui));

    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    const kv::FileDialogRequest& r = dialogs.fileRequests.at(0);
    EXPECT_TRUE(r.open);
    EXPECT_EQ(r.filter, QStringLiteral("ＣＳＶ (*.csv)|*.csv|全て (*.*)|*.*||"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.initialDirectory, env.programDirectory);
    EXPECT_EQ(r.lastFolderKey, QStringLiteral("LASTDIR_FILE"));
    EXPECT_TRUE(r.presetFileName.isEmpty());
    EXPECT_EQ(r.title, QStringLiteral("将棋 - KVSYOGI.csv"));

    EXPECT_EQ(FileKey(), other);
    EXPECT_EQ(state.dataFilePath, other);
    EXPECT_EQ(state.windowTitle, QStringLiteral("将棋 - 棋譜.csv"));
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 3}));
    EXPECT_EQ(state.card.title, QStringLiteral("a"));  // the fields stay
    EXPECT_EQ(state.cardNumber, -1);

    // The card of the old file cannot overwrite line 2 of the new one.
    EXPECT_FALSE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(kv::test::ReadAll(other), otherBefore);
    EXPECT_EQ(
        dialogs.shown,
        (QList<kv::test::RecordedMessage>{{kv::kSelectFromListMessage, kv::kStyleExclamation}}));
}

TEST_F(DataFileSwitchTest, CancelOrAPathThatDoesNotExistChangesNothing)
{
    const QString key = FileKey();
    const QList<kv::CardListEntry> listed = state.listEntries;
    state.cardNumber = 2;
    dialogs.chosenFiles = {QString(), dir.filePath(QStringLiteral("missing.csv"))};
    EXPECT_FALSE(kv::SwitchDataFile(state, env, ui));
    EXPECT_FALSE(kv::SwitchDataFile(state, env, ui));
    EXPECT_EQ(FileKey(), key);
    EXPECT_EQ(state.dataFilePath, DataPath());
    EXPECT_EQ(state.listEntries, listed);
    EXPECT_EQ(state.cardNumber, 2);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DataFileSwitchTest, AnEmptyFileHoldsOnlyTheHeaderAndIsWrittenWithTheFirstCard)
{
    kv::test::WriteAll(other, QByteArray());
    dialogs.chosenFiles = {other};
    ASSERT_TRUE(kv::SwitchDataFile(state, env, ui));
    EXPECT_TRUE(state.listEntries.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(kv::test::ReadAll(other).isEmpty());

    state.card.title = QStringLiteral("first");
    state.card.date = QStringLiteral("2024/01/01 10:00");
    const kv::ActionResult added = kv::AddCard(state, ui);
    ASSERT_TRUE(added.done);
    EXPECT_EQ(added.insertedNumber, 2);
    EXPECT_EQ(kv::DecodeCp932(kv::test::ReadAll(other)),
              kv::ConstantsOf(kv::GameType::Shogi).headerLine + QStringLiteral("\r\n") +
                  CardLine(QStringLiteral("first"), QStringLiteral("友人")) +
                  QStringLiteral("\r\n"));
}

// What is taken as a card file of the game, by the bytes of the file.
TEST(CardFileCheck, OnlyTextWhoseFirstLineIsAHeaderOrACardIsACardFile)
{
    const QString header = kv::ConstantsOf(kv::GameType::Shogi).headerLine;
    const QByteArray headerCp932 = kv::EncodeCp932(header).bytes;
    const QByteArray card =
        kv::EncodeCp932(CardLine(QStringLiteral("対局"), QStringLiteral("友人"))).bytes;
    const struct {
        const char* name;
        QByteArray bytes;
        bool cardFile;
    } cases[] = {
        {"empty", QByteArray(), true},
        {"header only, CP932", headerCp932 + "\r\n", true},
        {"header without line end", headerCp932, true},
        {"header and card, UTF-8 with mark",
         QByteArray("\xEF\xBB\xBF") + header.toUtf8() + "\r\n" +
             CardLine(QStringLiteral("対局"), QStringLiteral("友人")).toUtf8() + "\r\n",
         true},
        {"a card first, no header", card + "\r\n", true},
        {"the Go header", kv::EncodeCp932(kv::ConstantsOf(kv::GameType::Go).headerLine).bytes,
         true},
        {"another CSV", QByteArray("name,score\r\nalice,3\r\n"), false},
        {"a card cut short", card.left(card.indexOf("\"0|")) + "\r\n", false},
        {"an empty first line", QByteArray("\r\n") + card, false},
        {"NUL bytes", headerCp932 + "\r\n" + QByteArray("\0\0\x01", 3), false},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {"neither CP932 nor UTF-8", headerCp932 + "\r\n\xFF\xFE\xFD", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::IsCardFileOf(c.bytes, kv::GameType::Shogi), c.cardFile) << c.name;
    }
}

TEST_F(DataFileSwitchTest, AFileThatIsNoCardFileIsRefusedAndLeftAlone)
{
    const QString data = FileKey();
    for (const QByteArray& bytes : {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20),
                                    QByteArray("name,score\r\nalice,3\r\n")}) {
        kv::test::WriteAll(other, bytes);
        const QList<kv::CardListEntry> listed = state.listEntries;
        dialogs.shown.clear();
        dialogs.chosenFiles = {other};
        EXPECT_FALSE(kv::SwitchDataFile(state, env, ui));
        EXPECT_EQ(dialogs.shown, (QList<kv::test::RecordedMessage>{
                                     {kv::NotACardFileMessage(other), kv::kStyleExclamation}}));
        EXPECT_EQ(kv::test::ReadAll(other), bytes);
        EXPECT_EQ(FileKey(), data);
        EXPECT_EQ(state.dataFilePath, DataPath());
        EXPECT_EQ(state.listEntries, listed);

        // An add afterwards still goes to the old file.
        state.card.title = QStringLiteral("next");
        ASSERT_TRUE(kv::AddCard(state, ui).done);
        EXPECT_EQ(kv::test::ReadAll(other), bytes);
    }
}

TEST_F(DataFileSwitchTest, AVanishedDataFileIsNamedOnTheNextListFill)
{
    ASSERT_TRUE(QFile::remove(DataPath()));
    EXPECT_FALSE(kv::FillCardList(state, ui));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.at(0).message.contains(DataPath()))
        << dialogs.shown.at(0).message.toStdString();
    EXPECT_TRUE(state.listEntries.isEmpty());
    EXPECT_FALSE(QFile::exists(DataPath()));
}

// Files handed over from outside: dropped on the window or named on the command line.
TEST_F(DataFileSwitchTest, GivenFilesAreTakenByKindAndRefusedWithTheirName)
{
    const QString folder = dir.filePath(QStringLiteral("elsewhere"));
    const QString sgf = dir.filePath(QStringLiteral("elsewhere/g.SGF"));
    const QString text = dir.filePath(QStringLiteral("elsewhere/notes.txt"));
    const QString missing = dir.filePath(QStringLiteral("elsewhere/gone.kif"));
    kv::test::WriteAll(sgf, "(;GM[1]SZ[19];B[pd])");
    kv::test::WriteAll(text, "hello");
    const struct {
        QStringList paths;
        QString message;
    } refused[] = {
        {{folder}, kv::FolderGivenMessage(folder)},
        {{missing}, kv::NothingAtPathMessage(missing)},
        {{sgf}, kv::NotForThisGameMessage(sgf, kv::GameType::Shogi)},
        {{text}, kv::NotATakenFileMessage(text)},
    };
    const kv::CardControls card = state.card;
    for (const auto& r : refused) {
        dialogs.shown.clear();
        EXPECT_FALSE(kv::TakeGivenFiles(state, env, r.paths, ui));
        EXPECT_EQ(dialogs.Messages(), QStringList{r.message});
        EXPECT_EQ(state.card, card);
        EXPECT_EQ(state.dataFilePath, DataPath());
    }

    // Several: the first is taken, after a word that the others are not.
    kv::test::WriteAll(other, kv::EncodeCp932(kv::ConstantsOf(kv::GameType::Shogi).headerLine +
                                              QStringLiteral("\r\n"))
                                  .bytes);
    dialogs.shown.clear();
    EXPECT_TRUE(kv::TakeGivenFiles(state, env, {other, sgf}, ui));
    EXPECT_EQ(dialogs.Messages(), QStringList{kv::OnlyFirstFileMessage(other)});
    EXPECT_EQ(state.dataFilePath, other);
    EXPECT_EQ(FileKey(), other);
}

TEST(GivenFiles, TheExtensionNamesTheGame)
{
    const struct {
        const char* path;
        std::optional<kv::GameType> game;
    } cases[] = {
        {"/a/b.sgf", kv::GameType::Go},  {"b.UGF", kv::GameType::Go},
        {"b.ugi", kv::GameType::Go},     {"b.kif", kv::GameType::Shogi},
        {"b.KIFU", kv::GameType::Shogi}, {"b.ki2", kv::GameType::Shogi},
        {"b.csa", kv::GameType::Shogi},  {"b.csv", std::nullopt},
        {"b.kif.txt", std::nullopt},     {"kif", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::GameOfRecordFile(QString::fromUtf8(c.path)), c.game) << c.path;
    }
    EXPECT_TRUE(kv::IsCardFileName(QStringLiteral("x.CSV")));
    EXPECT_FALSE(kv::IsCardFileName(QStringLiteral("x.csv.bak")));
}

}  // namespace
