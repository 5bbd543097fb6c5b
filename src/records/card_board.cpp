#include "records/card_board.h"

#include "boards/chess.h"
#include "boards/go.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/setup.h"
#include "boards/shogi.h"
#include "records/card.h"

#include <algorithm>

namespace kv {

BoardFields BoardFieldsOf(const CardControls& card)
{
    return BoardFields{card.biko[kMovesField], card.biko[kTopHandField],
                       card.biko[kBottomHandField], card.biko[kPositionField],
                       card.biko[kStartField]};
}

void SetBoardFields(CardControls& card, const BoardFields& fields)
{
    card.biko[kMovesField] = fields.moves;
    card.biko[kTopHandField] = fields.topHand;
    card.biko[kBottomHandField] = fields.bottomHand;
    card.biko[kPositionField] = fields.position;
    card.biko[kStartField] = fields.start;
}

void FillEmptyBoardFields(CardControls& card, GameType game)
{
    SetBoardFields(card, FillEmptyFields(BoardKindOf(game), BoardFieldsOf(card)));
}

void ShowFinalPosition(RecordWindowState& state)
{
    state.recording.on = false;
    state.recording.buttonPicture = kIdlePicture;
    const FinalPosition shown = FinalPositionOf(BoardKindOf(state.game), BoardFieldsOf(state.card));
    SetBoardFields(state.card, shown.fields);
    state.recording.slider = shown.slider;
}

void ShowMoveNumber(RecordWindowState& state, int n)
{
    SliderState& slider = state.recording.slider;
    slider.value = std::clamp(n, 0, std::max(slider.maximum, 0));
    if (state.card.biko[kMovesField].isEmpty()) return;
    SetBoardFields(state.card, ShowMoveNumber(BoardKindOf(state.game), BoardFieldsOf(state.card),
                                              slider.value));
}

void ChangeMoveNumber(RecordWindowState& state, int n, RecordUi& ui)
{
    ShowMoveNumber(state, n);
    if (state.card.biko[kMovesField].isEmpty()) return;
    ui.view.CardChanged();
    ui.view.RefreshBoard();
}

void ScrollMoveNumber(RecordWindowState& state, int n, RecordUi& ui)
{
    if (n == 0) ChangeMoveNumber(state, n, ui);
}

void ToggleRecording(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    MoveRecording& recording = state.recording;
    if (recording.on) {
        recording.on = false;
        recording.buttonPicture = kIdlePicture;
        ui.view.RefreshBoard();
        return;
    }
    if (!ui.dialogs.Confirm(kRecordMovesQuestion, kStyleOkCancel)) return;

    bool cardChanged = false;
    const BoardKind kind = BoardKindOf(state.game);
    if (state.card.biko[kMovesField].isEmpty()) {
        // The board as drawn is where the moves start.
        QString& start = state.card.biko[kStartField];
        const BoardFields drawn = FillEmptyFields(kind, BoardFieldsOf(state.card));
        const QString setUp = SetUpText(kind, SetUpOfBoard(kind, drawn, WhiteMovesFirst(start)));
        if (setUp != start) {
            start = setUp;
            cardChanged = true;
        }
    }
    if (TrimSpaces(state.card.date).isEmpty()) {
        state.card.date = DateStampText(ui.Now());
        cardChanged = true;
    }
    // Complete entries only: a trailing partial entry would leave a gap of blanks in
    // front of the next stored one.
    const int entries = EntryCount(state.card.biko[kMovesField], EntryWidth(kind));
    if (entries > recording.slider.value) {
        recording.slider.maximum = std::max(recording.slider.maximum, entries);
        ShowMoveNumber(state, entries);
        cardChanged = true;
    }
    recording.on = true;
    recording.buttonPicture = kRecordingPicture;
    if (cardChanged) ui.view.CardChanged();
    ui.view.RefreshBoard();
}

bool DeleteMoves(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    if (!ui.dialogs.Confirm(kDeleteMovesQuestion, kStyleOkCancelDefaultCancel)) return false;
    state.card.biko[kMovesField].clear();
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    return true;
}

void ApplyBoardEdit(RecordWindowState& state, const BoardEdit& edit, RecordUi& ui)
{
    BusyScope busy(ui.view);
    SetBoardFields(state.card, edit.fields);
    if (state.recording.on && !edit.entry.isEmpty()) {
        QString& moves = state.card.biko[kMovesField];
        const std::optional<StoredEntry> stored = StoreEntry(
            moves, edit.entry, EntryWidth(BoardKindOf(state.game)), state.recording.slider.value);
        if (stored) {
            moves = stored->moves;
            state.recording.slider.maximum = stored->slider.maximum;
            ShowMoveNumber(state, stored->slider.value);
        }
    }
    ui.view.CardChanged();
    ui.view.RefreshBoard();
}

void StampDate(RecordWindowState& state, RecordUi& ui)
{
    state.card.date = DateStampText(ui.Now());
    ui.view.CardChanged();
}

std::optional<Drag> PressBoard(RecordWindowState& state, int cell, MouseButton button, RecordUi& ui)
{
    const BoardFields fields = BoardFieldsOf(state.card);
    switch (state.game) {
    case GameType::Go:
        if (const auto edit =
                GoClick(fields, cell, button, state.recording.on, state.recording.slider.value)) {
            ApplyBoardEdit(state, *edit, ui);
        }
        return std::nullopt;
    case GameType::Shogi: {
        const BoardPress press = ShogiBoardPress(fields, cell, button);
        if (press.changed) ApplyBoardEdit(state, BoardEdit{*press.changed, QString()}, ui);
        return press.drag;
    }
    case GameType::Chess: return ChessBoardPress(fields, cell, button);
    }
    return std::nullopt;
}

std::optional<Drag> PressHand(const RecordWindowState& state, Side hand, int slot)
{
    if (state.game != GameType::Shogi) return std::nullopt;
    return ShogiHandPress(BoardFieldsOf(state.card), hand, slot);
}

bool DropOnBoard(RecordWindowState& state, const Drag& drag, int cell, RecordUi& ui)
{
    const BoardFields fields = BoardFieldsOf(state.card);
    std::optional<BoardEdit> edit;
    switch (state.game) {
    case GameType::Go: return false;
    case GameType::Shogi: edit = ShogiDropOnBoard(fields, drag, cell); break;
    case GameType::Chess: edit = ChessDropOnBoard(fields, drag, cell); break;
    }
    if (!edit) return false;
    ApplyBoardEdit(state, *edit, ui);
    return true;
}

void DropOnHand(RecordWindowState& state, Side hand, const Drag& drag, RecordUi& ui)
{
    if (state.game != GameType::Shogi) return;
    ApplyBoardEdit(
        state, BoardEdit{ShogiDropOnHand(BoardFieldsOf(state.card), hand, drag), QString()}, ui);
}

}  // namespace kv
