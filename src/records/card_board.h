#pragma once
// The board on the card: the game data fields the boards work on, recording and
// deleting moves, the move slider, applying board edits, and the date label.

#include "boards/board_edit.h"
#include "boards/positions.h"
#include "platform/user_dialogs.h"
#include "records/card.h"
#include "records/game_type.h"
#include "records/record_window_state.h"

#include <QString>

#include <optional>

namespace kv {

// ---- The board of each game -------------------------------------------------
// The board each game's record window draws.

constexpr BoardKind BoardKindOf(GameType game)
{
    switch (game) {
    case GameType::Go: return BoardKind::Go;
    case GameType::Shogi: return BoardKind::Shogi;
    case GameType::Chess: return BoardKind::Chess;
    }
    return BoardKind::Shogi;
}

// ---- Board fields -----------------------------------------------------------
// The game data fields of a card that the boards work on: Txt_biko(5) .. Txt_biko(8),
// and the start field Txt_biko(4) (boards/setup.h).

inline constexpr int kStartField = 4;    // Txt_biko(4) the set-up replay starts from, card field 14
inline constexpr int kMovesField = 5;    // Txt_biko(5) "手順", card field 15
inline constexpr int kTopHandField = 6;  // Txt_biko(6) "持ち駒上手", card field 16
inline constexpr int kBottomHandField = 7;  // Txt_biko(7) "持ち駒下手", card field 17
inline constexpr int kPositionField = 8;    // Txt_biko(8) the position, card field 18

BoardFields BoardFieldsOf(const CardControls& card);
// Writes the five fields back; the other controls stay.
void SetBoardFields(CardControls& card, const BoardFields& fields);

// What drawing the board writes into the card before it draws: an empty position
// becomes the game's empty or start position, an empty Shogi hand 18 free slots.
// The window's DrawBoard runs it, so edits start from the board as drawn.
void FillEmptyBoardFields(CardControls& card, GameType game);

// ---- Questions --------------------------------------------------------------
// The questions of recording and deleting moves. Both use the program's default title.

// Asked with kStyleOkCancel before recording starts.
inline const QString kRecordMovesQuestion = QStringLiteral("手順を記録します");
// Asked with kStyleOkCancelDefaultCancel (257) before the move list is deleted.
inline const QString kDeleteMovesQuestion = QStringLiteral("手順を消します");

// ---- Final position ---------------------------------------------------------
// Showing a card's position after its last recorded move: after a card is loaded,
// cleared or imported, and after its moves are deleted.

// Recording stops and the record button shows its idle picture; the slider's maximum
// and value become the number of complete entries and the position and hands those
// of the replayed list. With an empty move list the fields stay as stored. The caller
// tells the window (CardChanged, RefreshBoard).
void ShowFinalPosition(RecordWindowState& state);

// ---- Move slider ------------------------------------------------------------
// The move slider: showing move number n of the recorded list.

// The slider value becomes n (kept within 0 .. the slider maximum). Unless the move
// list is empty, the board restarts from the game's start position and the first n
// entries are replayed into the position and hand fields. No notices.
void ShowMoveNumber(RecordWindowState& state, int n);

// The slider's change handler: ShowMoveNumber, then the window shows the card's fields
// and redraws the board with n in Lbl_tekazu. With an empty move list nothing is shown.
void ChangeMoveNumber(RecordWindowState& state, int n, RecordUi& ui);

// The slider's scroll handler, while its thumb is dragged: runs the change handler
// only when the value is 0.
void ScrollMoveNumber(RecordWindowState& state, int n, RecordUi& ui);

// ---- Recording --------------------------------------------------------------
// The record button Image1: switches recording of moves on and off.

// Inside the busy bracket. Idle: asks "手順を記録します" (OK and Cancel); Cancel changes
// nothing. On OK an empty date field gets the current date and time, the slider moves
// on to the last complete entry when it stands before it (the board then shows that
// move, as any slider change does), and recording starts with Image2(1) on the button.
// On a card without moves the board as shown becomes the start field (empty when it
// is the standard start; Go keeps the field's word on who moves first), so a position
// set up by hand is where the recorded moves start.
// Recording: it stops, the button shows Image2(0). Otherwise the board stays as shown.
void ToggleRecording(RecordWindowState& state, RecordUi& ui);

// ---- Deleting moves ---------------------------------------------------------
// The button Cmd_tejyun_del: deletes the recorded moves of the card.

// Inside the busy bracket. Asks "手順を消します" (OK and Cancel, Cancel the default);
// on OK the move list is emptied and ShowFinalPosition runs, so recording stops, the
// slider goes to 0 and the last shown position stays in the board field. The start
// field stays. False when the user cancels.
bool DeleteMoves(RecordWindowState& state, RecordUi& ui);

// ---- Board edits ------------------------------------------------------------
// Applying a mouse edit of the board (GoClick, ShogiDropOnBoard, ...) to the card.

// Inside the busy bracket. The edit's fields become the card's. While recording, an
// edit with an entry stores it at the slider value n: it becomes entry n + 1 and the
// later entries go, the slider's maximum and value become n + 1 and the board shows
// that move replayed from the start position. Then the window shows the card and
// redraws the board.
void ApplyBoardEdit(RecordWindowState& state, const BoardEdit& edit, RecordUi& ui);

// The mouse on the board pictures, for every game. The window, inside the busy
// bracket, takes its widgets into state.card and turns the pointer into a board cell
// (1 .. the board's cells, as CellNumberAt counts them) or a hand slot (1 .. 18); these
// decide the edit and apply it with ApplyBoardEdit. A drag they return is the window's
// to start, after the bracket.

// A press on the board. Go: the click edits the point, or records a stone while
// recording (GoClick), and no drag starts. Shogi: the left button starts a drag of a
// piece, any other button turns the piece over (ShogiBoardPress). Chess: the left button
// starts a drag of a piece (ChessBoardPress).
std::optional<Drag> PressBoard(RecordWindowState& state, int cell, MouseButton button,
                               RecordUi& ui);
// A press on a Shogi hand: any button on a slot holding a piece starts a drag from that
// hand. Nothing for the other games.
std::optional<Drag> PressHand(const RecordWindowState& state, Side hand, int slot);
// A drop of a drag on board cell `cell`: Shogi moves, captures into the mover's hand or
// drops from a hand (ShogiDropOnBoard), Chess moves and captures (ChessDropOnBoard). A
// refused drop changes nothing and tells the window nothing; Go takes no drops. True
// when the card changed.
bool DropOnBoard(RecordWindowState& state, const Drag& drag, int cell, RecordUi& ui);
// A drop on a Shogi hand: the piece goes into that hand, never recorded
// (ShogiDropOnHand). Nothing for the other games.
void DropOnHand(RecordWindowState& state, Side hand, const Drag& drag, RecordUi& ui);

// ---- Date label -------------------------------------------------------------
// A click on the "日時" label beside the date field (Label_data, Lbl_data).

// The date field becomes the current date and time, "yyyy/mm/dd hh:mm", whatever it
// held; the window shows the card.
void StampDate(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
