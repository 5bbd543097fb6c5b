// Showing, searching, clearing and adding a card show its final position and stop
// recording; update and delete leave recording as it is.

#include "boards/positions.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_list.h"
#include "support/record_store_fixture.h"

#include <gtest/gtest.h>

namespace {

using kv::SliderState;
using kv::test::CardLine;

// A Shogi card whose position field was stored before its two moves were recorded.
const QString kMoves = QStringLiteral("A歩3637V歩7473");

QString Replayed()
{
    QString position = kv::ShogiStartPosition();
    const auto set = [&](int c, int r, const char16_t* text) {
        position.replace(2 * ((r - 1) * 9 + c - 1), 2, QString::fromUtf16(text));
    };
    set(3, 7, u"_・");
    set(3, 6, u"A歩");
    set(7, 3, u"_・");
    set(7, 4, u"V歩");
    return position;
}

class FinalPositionActionsTest : public kv::test::RecordStoreTest {
protected:
    void SetUp() override
    {
        RecordStoreTest::SetUp();
        const QStringList more{QString(), QString(), QString(),
                               QString(), QString(), kMoves,
                               QString(), QString(), QStringLiteral("stale")};
        WriteCards(
            {CardLine(QStringLiteral("a"), QStringLiteral("友人"),
                      QStringLiteral("2024/01/01 10:00"), QStringLiteral("0|1|0|0|0|0|0|"), more)});
        Open();
        Recording();
    }
    // Recording on, at move 0 of an unrelated list.
    void Recording() { state.recording = {true, {0, 7}, kv::kRecordingBlinkPicture, 1}; }
    void ExpectIdle(int entries)
    {
        EXPECT_FALSE(state.recording.on);
        EXPECT_EQ(state.recording.buttonPicture, kv::kIdlePicture);
        EXPECT_EQ(state.recording.slider, (SliderState{entries, entries}));
    }
};

TEST_F(FinalPositionActionsTest, ALoadedCardShowsItsLastMove)
{
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    ExpectIdle(2);
    EXPECT_EQ(state.card.biko[kv::kPositionField], Replayed());
    EXPECT_EQ(view.log, (QStringList{"busy", "card", "board", "idle"}));

    // A search hit is loaded the same way.
    Recording();
    state.card = {};
    dialogs.searchAnswers = {{0, QStringLiteral("a")}};
    kv::SearchCards(state, ui);
    ASSERT_EQ(state.cardNumber, 2);
    ExpectIdle(2);
    EXPECT_EQ(state.card.biko[kv::kPositionField], Replayed());
}

TEST_F(FinalPositionActionsTest, ClearingOrAddingLeavesAnIdleEmptyBoard)
{
    for (int action : {kv::kActionClear, kv::kActionAdd}) {
        Select(2);
        ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
        state.card.title = QStringLiteral("b");
        Recording();
        ASSERT_TRUE(kv::RunCardAction(action, state, ui).done) << action;
        ExpectIdle(0);
        EXPECT_TRUE(state.card.biko[kv::kPositionField].isEmpty());
    }
}

TEST_F(FinalPositionActionsTest, UpdateAndDeleteKeepRecording)
{
    state.filterIndex = kv::kFilterAllIndex;
    Select(2);
    ASSERT_TRUE(kv::ShowSelectedCard(state, ui).done);
    state.recording.on = true;
    const kv::MoveRecording recording = state.recording;
    ASSERT_TRUE(kv::UpdateCard(state, ui).done);
    EXPECT_EQ(state.recording, recording);
    Select(state.cardNumber);
    ASSERT_TRUE(kv::DeleteSelectedCard(state, ui).done);
    EXPECT_EQ(state.recording, recording);
}

}  // namespace
