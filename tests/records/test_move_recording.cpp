// The board on the card: final position, recording, storing edits, the move slider,
// deleting moves and the date stamp.

#include "boards/chess.h"
#include "boards/go.h"
#include "boards/positions.h"
#include "boards/shogi.h"
#include "records/card_board.h"
#include "support/qt_print.h"
#include "support/scripted_record_ui.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

using kv::GameType;
using kv::SliderState;
using kv::test::RecordedMessage;

constexpr int kMoves = kv::kMovesField;
constexpr int kTop = kv::kTopHandField;
constexpr int kBottom = kv::kBottomHandField;
constexpr int kPosition = kv::kPositionField;

// The stones (column, row, colour) on an empty Go board.
QString GoBoard(std::initializer_list<std::tuple<int, int, char>> stones)
{
    QString board(361, u'_');
    for (const auto& [c, r, colour] : stones) board[(r - 1) * 19 + c - 1] = QChar(colour);
    return board;
}

// n Go entries along the top row: Black on column 1, White on column 2, ...
QString GoRow(int n)
{
    QString moves;
    for (int i = 1; i <= n; ++i) {
        moves += QChar(i % 2 ? u'B' : u'W');
        moves += QChar(u'a' + i - 1);
        moves += u'a';
    }
    return moves;
}

// The top row after the first n of those entries.
QString GoRowBoard(int n)
{
    QString board(361, u'_');
    for (int i = 1; i <= n; ++i) board[i - 1] = QChar(i % 2 ? u'B' : u'W');
    return board;
}

// The start position of a piece board with cells (column, row) replaced.
QString Pieces(kv::BoardKind kind, std::initializer_list<std::tuple<int, int, QString>> cells)
{
    QString position = kv::StartPosition(kind);
    const int n = kv::BoardSize(kind);
    for (const auto& [c, r, text] : cells) position.replace(2 * ((r - 1) * n + c - 1), 2, text);
    return position;
}

QString Hand(const QString& glyphs) { return glyphs + QString(18 - glyphs.size(), u'・'); }

class MoveRecordingTest : public ::testing::Test {
protected:
    kv::RecordWindowState state;
    kv::test::ScriptedUi scripted;
    kv::test::ScriptedDialogs& dialogs = scripted.dialogs;
    kv::test::LoggingView& view = scripted.view;
    kv::RecordUi& ui = scripted.ui;

    void Card(GameType game, const QString& moves, const QString& position = {})
    {
        state.game = game;
        state.card.biko[kMoves] = moves;
        state.card.biko[kPosition] = position;
    }
    void TearDown() override
    {
        EXPECT_TRUE(view.BusyBalanced()) << view.log.join(u' ').toStdString();
    }
};

TEST(BoardOnCard, GamesTheirBoardsSlidersAndTheFourFields)
{
    EXPECT_EQ(kv::BoardKindOf(GameType::Go), kv::BoardKind::Go);
    EXPECT_EQ(kv::BoardKindOf(GameType::Shogi), kv::BoardKind::Shogi);
    EXPECT_EQ(kv::BoardKindOf(GameType::Chess), kv::BoardKind::Chess);
    EXPECT_EQ(kv::MoveSliderName(GameType::Go), QStringLiteral("VScroll1"));
    EXPECT_EQ(kv::MoveSliderName(GameType::Shogi), QStringLiteral("HScroll1"));
    EXPECT_EQ(kv::MoveSliderName(GameType::Chess), QStringLiteral("VScroll1"));

    kv::CardControls card;
    for (int i = 0; i < kv::kGameFieldCount; ++i)
        card.biko[static_cast<std::size_t>(i)] = QStringLiteral("b%1").arg(i);
    EXPECT_EQ(kv::BoardFieldsOf(card), (kv::BoardFields{"b5", "b6", "b7", "b8", "b4"}));
    kv::CardControls filled;
    kv::FillEmptyBoardFields(filled, GameType::Shogi);
    EXPECT_EQ(filled.biko[8], kv::ShogiStartPosition());
    EXPECT_EQ(filled.biko[6], Hand(""));
    EXPECT_EQ(filled.biko[7], Hand(""));
    filled.biko[8] = "A王";
    kv::FillEmptyBoardFields(filled, GameType::Go);
    EXPECT_EQ(filled.biko[8], "A王");

    kv::CardControls written = card;
    kv::SetBoardFields(written, {"m", "t", "u", "p", "s"});
    kv::CardControls expected = card;
    expected.biko[4] = "s";
    expected.biko[5] = "m";
    expected.biko[6] = "t";
    expected.biko[7] = "u";
    expected.biko[8] = "p";
    EXPECT_EQ(written, expected);
}

TEST_F(MoveRecordingTest, FinalPositionReplaysEveryCompleteEntryAndStopsRecording)
{
    using kv::BoardKind;
    struct Case {
        GameType game;
        QString moves, storedPosition;
        QString position, topHand, bottomHand;
        int entries;
    } cases[] = {
        {GameType::Go, "BddWpp", GoBoard({{1, 1, 'W'}}), GoBoard({{4, 4, 'B'}, {16, 16, 'W'}}), "",
         "", 2},
        // A trailing piece shorter than an entry is no move.
        {GameType::Go, "BddWp", "", GoBoard({{4, 4, 'B'}}), "", "", 1},
        // Bishops captured into both hands, then the bottom side drops its own again:
        // its slot is free once more.
        {GameType::Shogi, "A角8228V銀8271A角5500", "",
         Pieces(BoardKind::Shogi, {{2, 8, "_・"}, {7, 1, "_・"}, {8, 2, "V銀"}, {5, 5, "A角"}}),
         Hand("角"), Hand(""), 3},
        {GameType::Chess, "A兵5557", "", Pieces(BoardKind::Chess, {{5, 7, "_・"}, {5, 5, "A兵"}}),
         "", "", 1},
        // Without moves a hand-made position stays as it is.
        {GameType::Shogi, "", "A王", "A王", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves.toStdString());
        state = {};
        Card(c.game, c.moves, c.storedPosition);
        state.recording = {true, {0, 5}, kv::kRecordingBlinkPicture, 1};

        kv::ShowFinalPosition(state);

        EXPECT_EQ(state.card.biko[kPosition], c.position);
        EXPECT_EQ(state.card.biko[kTop], c.topHand);
        EXPECT_EQ(state.card.biko[kBottom], c.bottomHand);
        EXPECT_EQ(state.card.biko[kMoves], c.moves);
        EXPECT_EQ(state.recording.slider, (SliderState{c.entries, c.entries}));
        EXPECT_FALSE(state.recording.on);
        EXPECT_EQ(state.recording.buttonPicture, kv::kIdlePicture);
    }
}

TEST_F(MoveRecordingTest, CancellingTheRecordQuestionChangesNothing)
{
    Card(GameType::Go, GoRow(3), GoRowBoard(3));
    state.recording.slider = {1, 3};
    const kv::RecordWindowState before = state;
    dialogs.confirmAnswers = {false};

    kv::ToggleRecording(state, ui);

    EXPECT_EQ(dialogs.shown,
              (QList<RecordedMessage>{{kv::kRecordMovesQuestion, kv::kStyleOkCancel}}));
    EXPECT_EQ(state.card, before.card);
    EXPECT_EQ(state.recording, before.recording);
    EXPECT_EQ(view.log, (QStringList{"busy", "idle"}));
}

TEST_F(MoveRecordingTest, StartingRecordingFillsAnEmptyDateAndMovesTheSliderToTheLastEntry)
{
    struct Case {
        QString date, moves;
        int sliderBefore;
        QString expectedDate;
        int sliderAfter;
        QString position;  // shown afterwards
    } cases[] = {
        {"", "", 0, "2024/03/05 07:08", 0, ""},
        {"  ", GoRow(10), 10, "2024/03/05 07:08", 10, GoRowBoard(10)},
        {"2023/01/01 09:00", GoRow(10), 10, "2023/01/01 09:00", 10, GoRowBoard(10)},
        // The slider moved back goes on to the end, and the board follows it.
        {"x", GoRow(10), 4, "x", 10, GoRowBoard(10)},
        // 32 characters are ten entries and a piece: recording continues after entry 10.
        {"x", GoRow(10) + "Bk", 4, "x", 10, GoRowBoard(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves.toStdString() + " at " + std::to_string(c.sliderBefore));
        state = {};
        Card(GameType::Go, c.moves, c.sliderBefore == 0 ? QString() : GoRowBoard(c.sliderBefore));
        state.card.date = c.date;
        state.recording.slider = {c.sliderBefore, int(c.moves.size() / 3)};
        dialogs.shown.clear();

        kv::ToggleRecording(state, ui);

        EXPECT_EQ(dialogs.shown,
                  (QList<RecordedMessage>{{kv::kRecordMovesQuestion, kv::kStyleOkCancel}}));
        EXPECT_TRUE(state.recording.on);
        EXPECT_EQ(state.recording.buttonPicture, kv::kRecordingPicture);
        EXPECT_EQ(kv::BlinkInterval(state.recording), 300);
        EXPECT_EQ(state.card.date, c.expectedDate);
        EXPECT_EQ(state.recording.slider.value, c.sliderAfter);
        EXPECT_LE(state.recording.slider.value, state.recording.slider.maximum);
        EXPECT_EQ(state.card.biko[kPosition], c.position);
    }
}

TEST_F(MoveRecordingTest, TheRecordButtonBlinksWhileRecordingAndAClickStopsIt)
{
    kv::ToggleRecording(state, ui);
    ASSERT_TRUE(state.recording.on);
    QList<int> pictures;
    for (int i = 0; i < 3; ++i) {
        kv::BlinkRecordButton(state.recording);
        pictures << state.recording.buttonPicture;
    }
    EXPECT_EQ(pictures, (QList<int>{2, 1, 2}));

    dialogs.shown.clear();
    kv::ToggleRecording(state, ui);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(state.recording.on);
    EXPECT_EQ(state.recording.buttonPicture, kv::kIdlePicture);
    EXPECT_EQ(kv::BlinkInterval(state.recording), 0);
    kv::BlinkRecordButton(state.recording);
    EXPECT_EQ(state.recording.buttonPicture, kv::kIdlePicture);
}

TEST_F(MoveRecordingTest, GoStonesAreStoredAtTheSliderPosition)
{
    const auto click = [&](int c, int r) {
        const auto edit =
            kv::GoClick(kv::BoardFieldsOf(state.card), (r - 1) * 19 + c, kv::MouseButton::Other,
                        state.recording.on, state.recording.slider.value);
        ASSERT_TRUE(edit);
        kv::ApplyBoardEdit(state, *edit, ui);
    };

    // An empty card, as drawn: the first stone is black, whatever the button.
    Card(GameType::Go, "");
    kv::FillEmptyBoardFields(state.card, state.game);
    state.recording.on = true;
    click(4, 4);
    EXPECT_EQ(state.card.biko[kMoves], QStringLiteral("Bdd"));
    EXPECT_EQ(state.recording.slider, (SliderState{1, 1}));
    EXPECT_EQ(state.card.biko[kPosition], GoBoard({{4, 4, 'B'}}));
    EXPECT_EQ(view.log, (QStringList{"busy", "card", "board", "idle"}));

    // Ten entries, the slider moved back to 4: the next stone is entry 5, black because
    // 4 is even, and entries 6 to 10 go.
    Card(GameType::Go, GoRow(10));
    state.recording.slider = {10, 10};
    kv::ChangeMoveNumber(state, 4, ui);
    EXPECT_EQ(state.card.biko[kPosition], GoRowBoard(4));
    click(1, 19);
    EXPECT_EQ(state.card.biko[kMoves], GoRow(4) + "Bas");
    EXPECT_EQ(state.recording.slider, (SliderState{5, 5}));
    EXPECT_EQ(state.card.biko[kPosition],
              GoBoard({{1, 1, 'B'}, {2, 1, 'W'}, {3, 1, 'B'}, {4, 1, 'W'}, {1, 19, 'B'}}));

    // Not recording: the click edits the board, the list and the slider stay.
    state.recording.on = false;
    click(10, 10);
    EXPECT_EQ(state.card.biko[kMoves], GoRow(4) + "Bas");
    EXPECT_EQ(state.recording.slider, (SliderState{5, 5}));
    EXPECT_EQ(state.card.biko[kPosition][9 * 19 + 9], u'W');
}

TEST_F(MoveRecordingTest, PieceDropsAreStoredAndReplayedFromTheStartPosition)
{
    using kv::BoardKind;
    using kv::Drag;
    using kv::DragSource;
    struct Case {
        GameType game;
        int from, to;  // cell numbers
        QString entry, position;
    } cases[] = {
        {GameType::Shogi, (7 - 1) * 9 + 3, (6 - 1) * 9 + 3, "A歩3637",
         Pieces(BoardKind::Shogi, {{3, 7, "_・"}, {3, 6, "A歩"}})},
        {GameType::Chess, (7 - 1) * 8 + 5, (5 - 1) * 8 + 5, "A兵5557",
         Pieces(BoardKind::Chess, {{5, 7, "_・"}, {5, 5, "A兵"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        state = {};
        // Recording switched on without the record button keeps no set-up: a piece
        // removed by hand disappears with the first entry.
        const BoardKind kind = kv::BoardKindOf(c.game);
        Card(c.game, "", Pieces(kind, {{1, 1, "_・"}}));
        state.recording.on = true;
        const Drag drag{DragSource::Board, c.from};
        const kv::BoardFields fields = kv::BoardFieldsOf(state.card);
        const auto edit = c.game == GameType::Shogi ? kv::ShogiDropOnBoard(fields, drag, c.to)
                                                    : kv::ChessDropOnBoard(fields, drag, c.to);
        ASSERT_TRUE(edit);
        kv::ApplyBoardEdit(state, *edit, ui);
        EXPECT_EQ(state.card.biko[kMoves], c.entry);
        EXPECT_EQ(state.recording.slider, (SliderState{1, 1}));
        EXPECT_EQ(state.card.biko[kPosition], c.position);
    }
}

TEST_F(MoveRecordingTest, RecordingOnACardWithoutMovesKeepsTheBoardSetUpByHand)
{
    using kv::BoardKind;
    const QString goSetUp = GoBoard({{3, 3, 'W'}, {4, 4, 'B'}});
    const QString shogiSetUp = Pieces(BoardKind::Shogi, {{1, 1, "_・"}});
    const QString chessSetUp = Pieces(BoardKind::Chess, {{1, 1, "_・"}});
    const struct {
        GameType game;
        QString position, topHand;
        QString start;       // the start field afterwards
        int from, to;        // the first recorded move (Go: the point clicked)
        QString afterwards;  // the board after it
    } cases[] = {
        {GameType::Go, goSetUp, "", goSetUp, 361, 0,
         GoBoard({{3, 3, 'W'}, {4, 4, 'B'}, {19, 19, 'B'}})},
        {GameType::Shogi, shogiSetUp, Hand("香"), shogiSetUp + Hand("香") + Hand(""), 63, 54,
         Pieces(BoardKind::Shogi, {{1, 1, "_・"}, {9, 7, "_・"}, {9, 6, "A歩"}})},
        {GameType::Chess, chessSetUp, "", chessSetUp + QString(32, u'・'), 56, 48,
         Pieces(BoardKind::Chess, {{1, 1, "_・"}, {8, 7, "_・"}, {8, 6, "A兵"}})},
        // The standard start writes nothing.
        {GameType::Go, GoBoard({}), "", "", 361, 0, GoBoard({{19, 19, 'B'}})},
        {GameType::Shogi, kv::ShogiStartPosition(), Hand(""), "", 63, 54,
         Pieces(BoardKind::Shogi, {{9, 7, "_・"}, {9, 6, "A歩"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterwards.toStdString());
        state = {};
        Card(c.game, "", c.position);
        state.card.biko[kTop] = c.topHand;
        kv::ToggleRecording(state, ui);
        ASSERT_TRUE(state.recording.on);
        EXPECT_EQ(state.card.biko[kv::kStartField], c.start);

        // The first recorded move keeps the set-up, and so does deleting the moves.
        const auto drag = kv::PressBoard(state, c.from, kv::MouseButton::Left, ui);
        if (c.game != GameType::Go) {
            ASSERT_TRUE(drag);
            ASSERT_TRUE(kv::DropOnBoard(state, *drag, c.to, ui));
        }
        EXPECT_EQ(state.recording.slider, (SliderState{1, 1}));
        EXPECT_EQ(state.card.biko[kPosition], c.afterwards);
        if (c.game != GameType::Chess) {
            EXPECT_EQ(state.card.biko[kTop], c.topHand);
        }
        dialogs.confirmAnswers = {true};
        ASSERT_TRUE(kv::DeleteMoves(state, ui));
        EXPECT_EQ(state.card.biko[kv::kStartField], c.start);
    }

    // On a card with moves the start field stays as it is.
    state = {};
    Card(GameType::Go, GoRow(2), GoRowBoard(2));
    state.card.biko[kv::kStartField] = "kept";
    state.recording.slider = {2, 2};
    kv::ToggleRecording(state, ui);
    EXPECT_EQ(state.card.biko[kv::kStartField], "kept");
}

TEST_F(MoveRecordingTest, TheSliderReplaysOnlyAListThatHasEntries)
{
    // No moves: nothing is replayed or shown.
    Card(GameType::Go, "", GoBoard({{3, 3, 'W'}}));
    kv::ChangeMoveNumber(state, 0, ui);
    EXPECT_EQ(state.card.biko[kPosition], GoBoard({{3, 3, 'W'}}));
    EXPECT_TRUE(view.log.isEmpty());

    Card(GameType::Go, GoRow(6), GoRowBoard(6));
    state.recording.slider = {6, 6};
    const struct {
        int requested, shown;
    } cases[] = {{2, 2}, {0, 0}, {9, 6}, {-1, 0}};
    for (const auto& c : cases) {
        view.log.clear();
        kv::ChangeMoveNumber(state, c.requested, ui);
        EXPECT_EQ(state.recording.slider.value, c.shown) << c.requested;
        EXPECT_EQ(state.card.biko[kPosition], GoRowBoard(c.shown)) << c.requested;
        EXPECT_EQ(view.log, (QStringList{"card", "board"}));
    }
    // Dragging the thumb shows a move only when it reaches 0.
    kv::ChangeMoveNumber(state, 5, ui);
    kv::ScrollMoveNumber(state, 3, ui);
    EXPECT_EQ(state.recording.slider.value, 5);
    kv::ScrollMoveNumber(state, 0, ui);
    EXPECT_EQ(state.card.biko[kPosition], GoRowBoard(0));
}

TEST_F(MoveRecordingTest, DeletingTheMovesKeepsTheShownPositionAndStopsRecording)
{
    Card(GameType::Go, GoRow(6), GoRowBoard(6));
    state.recording = {true, {6, 6}, kv::kRecordingPicture, 0};
    kv::ChangeMoveNumber(state, 3, ui);

    dialogs.confirmAnswers = {false, true};
    EXPECT_FALSE(kv::DeleteMoves(state, ui));
    EXPECT_EQ(state.card.biko[kMoves], GoRow(6));
    EXPECT_TRUE(state.recording.on);

    EXPECT_TRUE(kv::DeleteMoves(state, ui));
    const RecordedMessage question{kv::kDeleteMovesQuestion, kv::kStyleOkCancelDefaultCancel};
    EXPECT_EQ(dialogs.shown, (QList<RecordedMessage>{question, question}));
    EXPECT_TRUE(state.card.biko[kMoves].isEmpty());
    EXPECT_EQ(state.card.biko[kPosition], GoRowBoard(3));
    EXPECT_EQ(state.recording.slider, (SliderState{0, 0}));
    EXPECT_FALSE(state.recording.on);
    EXPECT_EQ(state.recording.buttonPicture, kv::kIdlePicture);
}

TEST_F(MoveRecordingTest, TheDateLabelStampsTheDateReplacingItsContent)
{
    state.card.date = QStringLiteral("昨日");
    kv::StampDate(state, ui);
    EXPECT_EQ(state.card.date, QStringLiteral("2024/03/05 07:08"));
    scripted.clock = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59));
    kv::StampDate(state, ui);
    EXPECT_EQ(state.card.date, QStringLiteral("2025/12/31 23:59"));
    EXPECT_EQ(view.log, (QStringList{"card", "card"}));
}

// The mouse on the board pictures through PressBoard, PressHand, DropOnBoard and
// DropOnHand, one press or drop per case, for every game.
TEST_F(MoveRecordingTest, PressesAndDropsEditTheBoardOfEveryGame)
{
    using kv::BoardKind;
    using kv::Drag;
    using kv::DragSource;
    using kv::MouseButton;
    using kv::Side;
    enum class Do { PressBoard, PressHand, DropOnBoard, DropOnHand };
    const auto cell = [](BoardKind kind, int c, int r) {
        return (r - 1) * kv::BoardSize(kind) + c;
    };
    const int shogi37 = cell(BoardKind::Shogi, 3, 7);
    const int chess57 = cell(BoardKind::Chess, 5, 7);
    const QString shogiStart = kv::ShogiStartPosition();
    const QString chessStart = kv::ChessStartPosition();
    // A bottom pawn at 3-7 faced by a top pawn at 3-6 (the top pawn taken from 3-3).
    const QString shogiFacing = Pieces(BoardKind::Shogi, {{3, 3, "_・"}, {3, 6, "V歩"}});
    const QString noHand = Hand("");
    struct Case {
        const char* name;
        GameType game;
        bool recording;
        QString position, topHand, bottomHand;
        Do action;
        int at;                       // board cell, or hand slot
        MouseButton button;           // presses
        Side hand;                    // hand presses and hand drops
        Drag drag;                    // drops
        std::optional<Drag> started;  // the drag a press returns
        bool changed;                 // the card changed and the window was told
        QString moves, newPosition, newTopHand, newBottomHand;
    };
    // One case a row reads better than one field a line.
    // clang-format off
    const Case cases[] = {
        {"Go: the left button places a black stone", GameType::Go, false, GoBoard({}), "", "",
         Do::PressBoard, cell(BoardKind::Go, 4, 4), MouseButton::Left, Side::Top, {}, std::nullopt, true,
         "", GoBoard({{4, 4, 'B'}}), "", ""},
        {"Go: the left button removes a black stone", GameType::Go, false, GoBoard({{4, 4, 'B'}}), "", "",
         Do::PressBoard, cell(BoardKind::Go, 4, 4), MouseButton::Left, Side::Top, {}, std::nullopt, true,
         "", GoBoard({}), "", ""},
        {"Go: the other button places a white stone", GameType::Go, false, GoBoard({}), "", "",
         Do::PressBoard, cell(BoardKind::Go, 1, 19), MouseButton::Other, Side::Top, {}, std::nullopt, true,
         "", GoBoard({{1, 19, 'W'}}), "", ""},
        {"Go: recording stores the stone as an entry", GameType::Go, true, GoBoard({}), "", "",
         Do::PressBoard, cell(BoardKind::Go, 4, 4), MouseButton::Other, Side::Top, {}, std::nullopt, true,
         "Bdd", GoBoard({{4, 4, 'B'}}), "", ""},
        {"Go: an occupied point while recording is refused", GameType::Go, true, GoBoard({{4, 4, 'W'}}), "",
         "", Do::PressBoard, cell(BoardKind::Go, 4, 4), MouseButton::Left, Side::Top, {}, std::nullopt,
         false, "", GoBoard({{4, 4, 'W'}}), "", ""},
        {"Go: no drop", GameType::Go, false, GoBoard({}), "", "", Do::DropOnBoard, 1, MouseButton::Left,
         Side::Top, {DragSource::Board, 2}, std::nullopt, false, "", GoBoard({}), "", ""},
        {"Shogi: the left button starts a drag", GameType::Shogi, false, shogiStart, noHand, noHand,
         Do::PressBoard, shogi37, MouseButton::Left, Side::Top, {}, Drag{DragSource::Board, shogi37}, false,
         "", shogiStart, noHand, noHand},
        {"Shogi: the other button turns the piece over", GameType::Shogi, false, shogiStart, noHand, noHand,
         Do::PressBoard, shogi37, MouseButton::Other, Side::Top, {}, std::nullopt, true, "",
         Pieces(BoardKind::Shogi, {{3, 7, "Aと"}}), noHand, noHand},
        {"Shogi: a move", GameType::Shogi, false, shogiStart, noHand, noHand, Do::DropOnBoard,
         cell(BoardKind::Shogi, 3, 6), MouseButton::Left, Side::Top, {DragSource::Board, shogi37},
         std::nullopt, true, "", Pieces(BoardKind::Shogi, {{3, 7, "_・"}, {3, 6, "A歩"}}), noHand, noHand},
        {"Shogi: a recorded move", GameType::Shogi, true, shogiStart, noHand, noHand, Do::DropOnBoard,
         cell(BoardKind::Shogi, 3, 6), MouseButton::Left, Side::Top, {DragSource::Board, shogi37},
         std::nullopt, true, "A歩3637", Pieces(BoardKind::Shogi, {{3, 7, "_・"}, {3, 6, "A歩"}}), noHand,
         noHand},
        {"Shogi: a capture goes into the mover's hand", GameType::Shogi, false, shogiFacing, noHand, noHand,
         Do::DropOnBoard, cell(BoardKind::Shogi, 3, 6), MouseButton::Left, Side::Top,
         {DragSource::Board, shogi37}, std::nullopt, true, "",
         Pieces(BoardKind::Shogi, {{3, 3, "_・"}, {3, 7, "_・"}, {3, 6, "A歩"}}), noHand, Hand("歩")},
        {"Shogi: a press on a hand starts a drag", GameType::Shogi, false, shogiStart, noHand, Hand("金"),
         Do::PressHand, 1, MouseButton::Other, Side::Bottom, {}, Drag{DragSource::BottomHand, 1}, false, "",
         shogiStart, noHand, Hand("金")},
        {"Shogi: a press on a free slot starts nothing", GameType::Shogi, false, shogiStart, noHand,
         Hand("金"), Do::PressHand, 2, MouseButton::Left, Side::Bottom, {}, std::nullopt, false, "",
         shogiStart, noHand, Hand("金")},
        {"Shogi: a drop from a hand", GameType::Shogi, false, shogiStart, noHand, Hand("金"),
         Do::DropOnBoard, cell(BoardKind::Shogi, 5, 5), MouseButton::Left, Side::Top,
         {DragSource::BottomHand, 1}, std::nullopt, true, "",
         Pieces(BoardKind::Shogi, {{5, 5, "A金"}}), noHand, noHand},
        {"Shogi: a drop from a hand onto a piece is refused", GameType::Shogi, false, shogiStart, noHand,
         Hand("金"), Do::DropOnBoard, shogi37, MouseButton::Left, Side::Top, {DragSource::BottomHand, 1},
         std::nullopt, false, "", shogiStart, noHand, Hand("金")},
        {"Shogi: a piece dropped on a hand", GameType::Shogi, false, shogiStart, noHand, noHand,
         Do::DropOnHand, 0, MouseButton::Left, Side::Top, {DragSource::Board, shogi37}, std::nullopt, true,
         "", Pieces(BoardKind::Shogi, {{3, 7, "_・"}}), Hand("歩"), noHand},
        {"Chess: the left button starts a drag", GameType::Chess, false, chessStart, "", "",
         Do::PressBoard, chess57, MouseButton::Left, Side::Top, {}, Drag{DragSource::Board, chess57}, false,
         "", chessStart, "", ""},
        {"Chess: the other button does nothing", GameType::Chess, false, chessStart, "", "",
         Do::PressBoard, chess57, MouseButton::Other, Side::Top, {}, std::nullopt, false, "", chessStart, "",
         ""},
        {"Chess: a move", GameType::Chess, false, chessStart, "", "", Do::DropOnBoard,
         cell(BoardKind::Chess, 5, 5), MouseButton::Left, Side::Top, {DragSource::Board, chess57},
         std::nullopt, true, "", Pieces(BoardKind::Chess, {{5, 7, "_・"}, {5, 5, "A兵"}}), "", ""},
        {"Chess: a capture replaces the piece", GameType::Chess, false, chessStart, "", "", Do::DropOnBoard,
         cell(BoardKind::Chess, 5, 2), MouseButton::Left, Side::Top, {DragSource::Board, chess57},
         std::nullopt, true, "", Pieces(BoardKind::Chess, {{5, 7, "_・"}, {5, 2, "A兵"}}), "", ""},
        {"Chess: no hands", GameType::Chess, false, chessStart, "", "", Do::PressHand, 1, MouseButton::Left,
         Side::Top, {}, std::nullopt, false, "", chessStart, "", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = {};
        view.log.clear();
        Card(c.game, "", c.position);
        state.card.biko[kTop] = c.topHand;
        state.card.biko[kBottom] = c.bottomHand;
        state.recording.on = c.recording;
        std::optional<Drag> started;
        switch (c.action) {
        case Do::PressBoard: started = kv::PressBoard(state, c.at, c.button, ui); break;
        case Do::PressHand: started = kv::PressHand(state, c.hand, c.at); break;
        case Do::DropOnBoard: EXPECT_EQ(kv::DropOnBoard(state, c.drag, c.at, ui), c.changed); break;
        case Do::DropOnHand: kv::DropOnHand(state, c.hand, c.drag, ui); break;
        }
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(state.card.biko[kMoves], c.moves);
        EXPECT_EQ(state.card.biko[kPosition], c.newPosition);
        EXPECT_EQ(state.card.biko[kTop], c.newTopHand);
        EXPECT_EQ(state.card.biko[kBottom], c.newBottomHand);
        EXPECT_EQ(state.recording.slider,
                  (SliderState{c.moves.isEmpty() ? 0 : 1, c.moves.isEmpty() ? 0 : 1}));
        const QStringList told =
            c.changed ? QStringList{"busy", "card", "board", "idle"} : QStringList();
        EXPECT_EQ(view.log, told);
    }
}

}  // namespace
