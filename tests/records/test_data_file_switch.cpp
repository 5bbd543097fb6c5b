// Opening the data file with the window, and switching to another one.

#include "records/card_actions.h"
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

}  // namespace
