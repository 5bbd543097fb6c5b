// Show, add, update, delete and clear on a real data file.

#include "records/card_actions.h"
#include "records/card_file_check.h"
#include "records/card_list.h"
#include "support/record_store_fixture.h"

#include <gtest/gtest.h>

namespace {

using kv::test::CardLine;
using kv::test::RecordedMessage;

const RecordedMessage kSelectFromList{kv::kSelectFromListMessage, kv::kStyleExclamation};
const RecordedMessage kRequired{kv::kRequiredFieldsMessage, kv::kStyleExclamation};

class CardActionsTest : public kv::test::RecordStoreTest {
protected:
    RecordedMessage Changed() const
    {
        return {kv::DataFileChangedMessage(DataPath()), kv::kStyleExclamation};
    }
};

TEST_F(CardActionsTest, AddStampsAnEmptyDateAndClearsTheFieldsButKeepsTheCategory)
{
    WriteCards({CardLine(QStringLiteral("b"), QStringLiteral("友人"),
                         QStringLiteral("2024/03/05 07:08"))});
    Open();
    state.card.title = QStringLiteral("c");
    state.card.category = QStringLiteral("師匠");
    state.card.importance = 5;
    state.card.active = 0;

    const kv::ActionResult result = kv::AddCard(state, ui);

    EXPECT_TRUE(result.done);
    EXPECT_EQ(result.insertedNumber, 2);
    EXPECT_EQ(
        CardLines(),
        (QStringList{CardLine(QStringLiteral("c"), QStringLiteral("師匠"),
                              QStringLiteral("2024/03/05 07:08"), QStringLiteral("0|0|0|0|0|0|0|"))
                         .replace(QStringLiteral("\"3\""), QStringLiteral("\"5\"")),
                     CardLine(QStringLiteral("b"), QStringLiteral("友人"),
                              QStringLiteral("2024/03/05 07:08"))}));
    kv::CardControls expected = kv::ClearedCard();
    expected.category = QStringLiteral("師匠");
    EXPECT_EQ(state.card, expected);
    EXPECT_EQ(state.cardNumber, -1);
    EXPECT_EQ(state.filterIndex, 0);
    EXPECT_EQ(ListedNumbers(), (QList<int>{3}));  // the new card is not marked 注目
    EXPECT_EQ(state.selectedEntry, -1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(view.BusyCount(), 1);
}

TEST_F(CardActionsTest, AddAndUpdateRequireTitleAndCategoryAndWriteNothingWithout)
{
    WriteCards({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    const QByteArray before = FileBytes();
    struct Case {
        QString title, category;
    } cases[] = {
        {QStringLiteral("t"), QString()},
        {QStringLiteral("t"), QStringLiteral("  ")},
        {QString(), QStringLiteral("友人")},
        {QStringLiteral("  "), QStringLiteral("友人")},
    };
    for (const Case& c : cases) {
        for (int action : {kv::kActionAdd, kv::kActionUpdate}) {
            dialogs.shown.clear();
            state.card.title = c.title;
            state.card.category = c.category;
            EXPECT_FALSE(kv::RunCardAction(action, state, ui).done);
            EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{kRequired}))
                << action << c.title.toStdString();
            EXPECT_EQ(FileBytes(), before);
            EXPECT_EQ(state.cardNumber, 2);
        }
    }
}

TEST_F(CardActionsTest, UpdateOrShowOrDeleteWithoutCardOrSelectionAsksToChooseFromTheList)
{
    WriteCards({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    state.card.title = QStringLiteral("a");
    state.card.category = QStringLiteral("友人");
    const QByteArray before = FileBytes();
    for (int action : {kv::kActionUpdate, kv::kActionShow, kv::kActionDelete}) {
        dialogs.shown.clear();
        EXPECT_FALSE(kv::RunCardAction(action, state, ui).done);
        EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{kSelectFromList})) << action;
    }
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(CardActionsTest, ShowLoadsTheLineAndAddsAnUnknownCategoryOnce)
{
    WriteCards({QStringLiteral(
        "\"  題 \",\" 手作り \",\" 2024/01/02 03:04 \",\"1|0|1|0|0|0|1|\",\"5\",\"2\","
        "\"一行目\\n二行目\\n\\n\",\"pic\",\"att\",\"平手\",\"上\",\"下\",\"\",\"76歩\"")});
    Open();
    state.filterIndex = kv::kFilterAllIndex;
    ASSERT_TRUE(kv::FillCardList(state, ui));
    view.log.clear();
    const QStringList configured = state.categoryEntries;
    Select(2);

    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
        EXPECT_EQ(state.categoryEntries, configured + QStringList{QStringLiteral("手作り")});
    }
    const kv::CardControls& c = state.card;
    EXPECT_EQ(c.title, QStringLiteral("題"));
    EXPECT_EQ(c.category, QStringLiteral("手作り"));
    EXPECT_EQ(c.date, QStringLiteral("2024/01/02 03:04"));
    EXPECT_EQ(c.noPrint, 1);
    EXPECT_EQ(c.active, 0);
    EXPECT_EQ(c.etc, (std::array<int, 5>{1, 0, 0, 0, 1}));
    EXPECT_EQ(c.importance, 5);
    EXPECT_EQ(c.level, 2);
    EXPECT_EQ(c.yobi[0], QStringLiteral("一行目\r\n二行目\r\n"));
    EXPECT_EQ(c.biko[0], QStringLiteral("平手"));
    EXPECT_EQ(c.biko[4], QStringLiteral("76歩"));
    EXPECT_EQ(state.cardNumber, 2);
    EXPECT_EQ(view.log,
              (QStringList{"busy", "card", "board", "idle", "busy", "card", "board", "idle"}));
}

TEST_F(CardActionsTest, UpdateReplacesTheLineInOneRewriteKeepingFurtherFields)
{
    // The card has fields 19 and 20; it moves from the end to the front by its new title.
    const QString fixture = QString::fromUtf8(
        kv::test::ReadAll(QStringLiteral(KV_TEST_DATA "/card_further_fields.csv")));
    ASSERT_FALSE(fixture.isEmpty());
    kv::test::WriteAll(DataPath(), kv::EncodeCp932(fixture).bytes);
    Open();
    const QStringList before = CardLines();
    ASSERT_EQ(before.size(), 3);
    Select(4);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    EXPECT_EQ(state.furtherFields.mid(0, 2),
              (QStringList{QStringLiteral("十九"), QStringLiteral(" 二十 ")}));

    state.card.title = QStringLiteral("  zz ");
    dialogs.shown.clear();
    const kv::ActionResult result = kv::UpdateCard(state, ui);

    ASSERT_TRUE(result.done);
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{{QStringLiteral("「zz」を更新します"),
                                                      kv::kStyleExclamationOkCancel}}));
    const QStringList after = CardLines();
    ASSERT_EQ(after.size(), 3);
    EXPECT_TRUE(after.at(0).startsWith(QStringLiteral("\"  zz \",")));
    EXPECT_TRUE(after.at(0).endsWith(QStringLiteral(",\"十九\",\" 二十 \"")))
        << after.at(0).toStdString();
    EXPECT_EQ(after.mid(1), before.mid(0, 2));
    EXPECT_EQ(state.cardNumber, 2);
    EXPECT_EQ(state.selectedEntry, 0);
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 3, 4}));

    // The card stays loaded at its new line: a second update in a row works too.
    state.card.title = QStringLiteral("a0");
    ASSERT_TRUE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(CardLines().size(), 3);
    EXPECT_EQ(CardLines().filter(QStringLiteral("十九")).size(), 1);
}

TEST_F(CardActionsTest, UpdateFillsAnEmptyDateAndCancelWritesNothing)
{
    WriteCards({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    state.card.date.clear();
    const QByteArray before = FileBytes();

    dialogs.confirmAnswers = {false};
    EXPECT_FALSE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(state.card.date.isEmpty());

    ASSERT_TRUE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(state.card.date, QStringLiteral("2024/03/05 07:08"));
    EXPECT_EQ(CardLines(), (QStringList{CardLine(QStringLiteral("a"), QStringLiteral("友人"),
                                                 QStringLiteral("2024/03/05 07:08"))}));
}

TEST_F(CardActionsTest, UpdateWithACharacterTheCodePageLacksKeepsTheOldLine)
{
    WriteCards({CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    const QByteArray before = FileBytes();
    state.card.title = QStringLiteral("café");
    dialogs.shown.clear();

    EXPECT_FALSE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(FileBytes(), before);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown.at(1), (RecordedMessage{kv::Cp932CannotHoldMessage(QStringLiteral("é")),
                                                    kv::kStyleExclamation}));
    EXPECT_EQ(state.card.title, QStringLiteral("café"));
    EXPECT_EQ(state.cardNumber, 2);
}

TEST_F(CardActionsTest, DeleteAsksWithCancelAsDefaultAndRemovesExactlyThatLine)
{
    WriteCards({CardLine(QStringLiteral("c"), QStringLiteral("友人")),
                CardLine(QStringLiteral(" b "), QStringLiteral("友人")),
                CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    const QStringList before = CardLines();
    Select(3);

    dialogs.confirmAnswers = {false};
    EXPECT_FALSE(kv::DeleteSelectedCard(state, ui).done);
    EXPECT_EQ(dialogs.shown,
              (QList<RecordedMessage>{{QStringLiteral("「 b 」を削除します"),
                                       kv::kStyleExclamationOkCancelDefaultCancel}}));
    EXPECT_EQ(CardLines(), before);

    ASSERT_TRUE(kv::DeleteSelectedCard(state, ui).done);
    EXPECT_EQ(CardLines(), (QStringList{before.at(0), before.at(2)}));
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 3}));
    EXPECT_EQ(state.cardNumber, -1);
}

TEST_F(CardActionsTest, UpdateAndDeleteRefuseWhenTheLineIsNoLongerTheCard)
{
    WriteCards({CardLine(QStringLiteral("b"), QStringLiteral("友人")),
                CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    Select(3);
    // Another program puts a card in front: every line moves down by one.
    WriteCards({CardLine(QStringLiteral("c"), QStringLiteral("友人")),
                CardLine(QStringLiteral("b"), QStringLiteral("友人")),
                CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    const QByteArray changed = FileBytes();

    dialogs.shown.clear();
    EXPECT_FALSE(kv::DeleteSelectedCard(state, ui).done);
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{Changed()}));
    EXPECT_EQ(FileBytes(), changed);
    EXPECT_EQ(ListedNumbers(), (QList<int>{2, 3, 4}));
    EXPECT_EQ(state.selectedEntry, 0);  // the loaded card's number, now another card

    dialogs.shown.clear();
    state.card.title = QStringLiteral("b2");
    EXPECT_FALSE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{Changed()}));
    EXPECT_EQ(FileBytes(), changed);
    EXPECT_EQ(state.cardNumber, -1);
    EXPECT_EQ(state.card.title, QStringLiteral("b2"));

    // Nothing is loaded any more; the fields can still be stored as a new card.
    dialogs.shown.clear();
    EXPECT_FALSE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{kSelectFromList}));
}

TEST_F(CardActionsTest, AChangeWhileTheQuestionIsOpenIsCaughtByTheRewrite)
{
    const QStringList original{CardLine(QStringLiteral("b"), QStringLiteral("友人")),
                               CardLine(QStringLiteral("a"), QStringLiteral("友人"))};
    const QStringList edited{CardLine(QStringLiteral("b"), QStringLiteral("師匠")),
                             CardLine(QStringLiteral("a"), QStringLiteral("師匠"))};
    WriteCards(edited);
    const QByteArray changed = FileBytes();
    WriteCards(original);
    Open();
    for (int action : {kv::kActionUpdate, kv::kActionDelete}) {
        WriteCards(original);
        state.cardNumber = -1;
        ASSERT_TRUE(kv::FillCardList(state, ui));
        Select(2);
        ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
        // Another program saves the file while the user reads the question.
        dialogs.onConfirm = [&] { kv::test::WriteAll(DataPath(), changed); };
        dialogs.shown.clear();

        EXPECT_FALSE(kv::RunCardAction(action, state, ui).done) << action;
        EXPECT_EQ(FileBytes(), changed) << action;
        ASSERT_EQ(dialogs.shown.size(), 2) << action;
        EXPECT_EQ(dialogs.shown.at(1), Changed()) << action;
        dialogs.onConfirm = nullptr;
    }
}

TEST_F(CardActionsTest, ShowRefusesAnEntryWhoseLineChanged)
{
    WriteCards({CardLine(QStringLiteral("b"), QStringLiteral("友人")),
                CardLine(QStringLiteral("a"), QStringLiteral("友人"))});
    Open();
    Select(3);
    WriteCards({CardLine(QStringLiteral("b"), QStringLiteral("友人"))});

    EXPECT_FALSE(kv::ShowSelectedCard(state, ui).done);
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{Changed()}));
    EXPECT_EQ(ListedNumbers(), (QList<int>{2}));
    EXPECT_EQ(state.cardNumber, -1);
    EXPECT_TRUE(state.card.title.isEmpty());
}

TEST_F(CardActionsTest, ClearSetsTheDefaultsWhateverWasLoaded)
{
    WriteCards({CardLine(QStringLiteral("a"), QStringLiteral("師匠"),
                         QStringLiteral("2024/01/01 10:00"), QStringLiteral("1|0|1|1|1|1|1|"),
                         {QString(), QString(), QString(), QString(), QString(), QString(),
                          QString(), QString(), QString(), QStringLiteral("f19")})
                    .replace(QStringLiteral("\"3\",\"0\""), QStringLiteral("\"5\",\"4\""))});
    Open();
    state.filterIndex = 1;
    ASSERT_TRUE(kv::FillCardList(state, ui));
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    ASSERT_EQ(state.card.importance, 5);
    ASSERT_EQ(state.furtherFields.value(0), QStringLiteral("f19"));
    view.log.clear();

    ASSERT_TRUE(kv::ClearCard(state, ui).done);

    kv::CardControls expected = kv::ClearedCard();
    expected.category = state.categoryEntries.value(0);
    EXPECT_EQ(expected.category, QStringLiteral("友人"));
    EXPECT_EQ(state.card, expected);
    EXPECT_EQ(state.card.active, 1);
    EXPECT_EQ(state.card.importance, 3);
    EXPECT_EQ(state.card.level, 0);
    EXPECT_TRUE(state.furtherFields.isEmpty());
    EXPECT_EQ(state.cardNumber, -1);
    EXPECT_EQ(state.filterIndex, 0);
    EXPECT_TRUE(view.log.contains(QStringLiteral("reset")));
}

TEST_F(CardActionsTest, AFileThatCannotBeWrittenIsNamedAndTheCardStays)
{
    WriteCards({});
    Open();
    state.dataFilePath = dir.filePath(QStringLiteral("gone/KVSYOGI.csv"));
    state.card.title = QStringLiteral("a");
    const kv::CardControls card = state.card;

    // Asked whether to make it, then told that it cannot be made.
    EXPECT_FALSE(kv::AddCard(state, ui).done);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown.at(0),
              RecordedMessage(kv::CreateMissingDataFileQuestion(state.dataFilePath),
                              kv::kStyleExclamationOkCancel));
    EXPECT_TRUE(dialogs.shown.at(1).message.contains(state.dataFilePath))
        << dialogs.shown.at(1).message.toStdString();
    EXPECT_EQ(state.card, card);
    EXPECT_FALSE(QFile::exists(state.dataFilePath));
}

TEST_F(CardActionsTest, AddToAVanishedFileMakesItAnewOnlyWhenTheUserSaysSo)
{
    WriteCards({CardLine(QStringLiteral("b"), QStringLiteral("友人"))});
    Open();
    ASSERT_TRUE(QFile::remove(DataPath()));
    state.card.title = QStringLiteral("c");
    state.card.date = QStringLiteral("2024/03/05 07:08");
    const kv::CardControls card = state.card;

    // Cancel: nothing is made and the card stays on the screen.
    dialogs.confirmAnswers = {false};
    EXPECT_FALSE(kv::AddCard(state, ui).done);
    EXPECT_EQ(dialogs.Messages(), QStringList{kv::CreateMissingDataFileQuestion(DataPath())});
    EXPECT_FALSE(QFile::exists(DataPath()));
    EXPECT_EQ(state.card, card);

    // OK: the file is made with its header and holds the one new card.
    dialogs.shown.clear();
    dialogs.confirmAnswers = {true};
    EXPECT_TRUE(kv::AddCard(state, ui).done);
    EXPECT_EQ(dialogs.Messages(), QStringList{kv::CreateMissingDataFileQuestion(DataPath())});
    EXPECT_EQ(CardLines(), QStringList{CardLine(QStringLiteral("c"), card.category,
                                                QStringLiteral("2024/03/05 07:08"))});
    EXPECT_TRUE(FileBytes().startsWith(
        kv::EncodeCp932(kv::ConstantsOf(kv::GameType::Shogi).headerLine).bytes + "\r\n"));
}

}  // namespace
