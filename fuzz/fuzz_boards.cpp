// Arbitrary board, hand and move strings through replay and the mouse edits: nothing
// crashes, position and hand strings keep their lengths, every recorded entry parses,
// and an edit recorded on a replayed board replays to the board the edit showed.
//
// Input: 16 header bytes (board, flags, two cell numbers, slider value, a pointer
// coordinate as raw double bits), then UTF-8 text whose lines are the move list, the
// top hand, the bottom hand, the position and the start field.

#include "boards/chess.h"
#include "boards/go.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/setup.h"
#include "boards/shogi.h"
#include "fuzz_check.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {


using kv::BoardFields;
using kv::BoardKind;

constexpr std::size_t kHeader = 16;

struct Input {
    BoardKind kind = BoardKind::Go;
    kv::MouseButton button = kv::MouseButton::Left;
    bool recording = false;
    kv::DragSource source = kv::DragSource::Board;
    kv::Side hand = kv::Side::Top;
    bool dropOnHand = false;
    int cellA = 0;
    int cellB = 0;
    int slider = 0;
    double x = 0;
    BoardFields fields;
};

Input Decode(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t h[kHeader] = {};
    std::memcpy(h, data, std::min(size, kHeader));
    Input in;
    in.kind = static_cast<BoardKind>(h[0] % 3);
    in.button = (h[1] & 1) ? kv::MouseButton::Other : kv::MouseButton::Left;
    in.recording = (h[1] & 2) != 0;
    in.source = static_cast<kv::DragSource>((h[1] >> 2) % 3);
    in.hand = (h[1] & 16) ? kv::Side::Bottom : kv::Side::Top;
    in.dropOnHand = (h[1] & 32) != 0;
    in.cellA = int((h[2] | (h[3] << 8)) % 400) - 10;
    in.cellB = int((h[4] | (h[5] << 8)) % 400) - 10;
    in.slider = int(static_cast<std::int8_t>(h[6]));
    std::memcpy(&in.x, h + 8, sizeof in.x);
    if (size > kHeader) {
        const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data + kHeader),
                                                    qsizetype(size - kHeader))
                                      .split(u'\n');
        QString* fields[] = {&in.fields.moves, &in.fields.topHand, &in.fields.bottomHand,
                             &in.fields.position, &in.fields.start};
        for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 5); ++i) *fields[i] = lines[i];
    }
    return in;
}

bool EntryParses(BoardKind kind, const QString& entry)
{
    switch (kind) {
    case BoardKind::Go: return kv::ParseGoEntry(entry).has_value();
    case BoardKind::Shogi: return kv::ParseShogiEntry(entry).has_value();
    case BoardKind::Chess: return kv::ParseChessEntry(entry).has_value();
    }
    return false;
}

// Replay always yields a board of the right size and keeps the start field; Shogi
// hands have 18 slots, Chess hands those of its set-up (16), or else keep their
// length, or are empty after the slider moved.
void CheckReplayed(BoardKind kind, const BoardFields& before, const BoardFields& after,
                   bool sliderMoved = false)
{
    KV_CHECK(after.moves == before.moves);
    KV_CHECK(after.start == before.start);
    if (before.moves.isEmpty()) {
        KV_CHECK(after == before);
        return;
    }
    KV_CHECK(after.position.size() == kv::StartPosition(kind).size());
    if (kind == BoardKind::Shogi) {
        KV_CHECK(after.topHand.size() == kv::kHandSlots);
        KV_CHECK(after.bottomHand.size() == kv::kHandSlots);
    } else if (kind == BoardKind::Chess && kv::ParseSetUp(kind, before.start)) {
        KV_CHECK(after.topHand.size() == kv::kChessCaptureSlots);
        KV_CHECK(after.bottomHand.size() == kv::kChessCaptureSlots);
    } else if (kind == BoardKind::Chess && sliderMoved) {
        KV_CHECK(after.topHand.isEmpty() && after.bottomHand.isEmpty());
    } else {
        KV_CHECK(after.topHand.size() == before.topHand.size());
        KV_CHECK(after.bottomHand.size() == before.bottomHand.size());
    }
}

// A start field reads as a set-up of the game's lengths, which writes a text that reads
// back the same; the boards as drawn write a set-up that does too. Replaying no moves
// shows the set-up.
void CheckSetUp(BoardKind kind, const BoardFields& f)
{
    const kv::SetUpPosition setUp = kv::SetUpOf(kind, f.start);
    KV_CHECK(setUp.position.size() == kv::StartPosition(kind).size());
    for (const kv::SetUpPosition& s :
         {setUp, kv::SetUpOfBoard(kind, kv::FillEmptyFields(kind, f), f.start.endsWith(u'W'))}) {
        const QString text = kv::SetUpText(kind, s);
        KV_CHECK(kv::SetUpOf(kind, text) == s);
        KV_CHECK(text.isEmpty() || kv::ParseSetUp(kind, text));
    }
    if (f.moves.isEmpty()) return;
    const BoardFields none = kv::ReplayMoves(kind, f, 0);
    KV_CHECK(none.position == setUp.position);
    if (kind == BoardKind::Shogi) KV_CHECK(none.topHand == setUp.topHand);
}

void CheckLengthsKept(const BoardFields& before, const BoardFields& after)
{
    KV_CHECK(after.moves == before.moves);
    KV_CHECK(after.topHand.size() == before.topHand.size());
    KV_CHECK(after.bottomHand.size() == before.bottomHand.size());
    KV_CHECK(after.position.size() == before.position.size());
}

QString Sorted(QString hand)
{
    std::sort(hand.begin(), hand.end());
    return hand;
}

// The edit with its entry stored at the slider and the list replayed to it.
void CheckRecordedEdit(BoardKind kind, const BoardFields& shown, int sliderValue,
                       const kv::BoardEdit& edit)
{
    const int width = kv::EntryWidth(kind);
    KV_CHECK(edit.entry.size() == width);
    KV_CHECK(EntryParses(kind, edit.entry));
    const std::optional<kv::StoredEntry> stored =
        kv::StoreEntry(shown.moves, edit.entry, width, sliderValue);
    KV_CHECK(stored);
    KV_CHECK(stored->moves.endsWith(edit.entry));
    KV_CHECK(stored->slider.value == stored->slider.maximum);
    KV_CHECK(stored->moves.size() <= qsizetype(stored->slider.value) * width);

    // Alignment holds for a list that the store does not trim at the front.
    if (shown.moves.isEmpty() || shown.moves.startsWith(u' ')) return;
    BoardFields next = shown;
    next.moves = stored->moves;
    const BoardFields replayed = kv::ShowMoveNumber(kind, next, stored->slider.value);
    KV_CHECK(replayed.position == edit.fields.position);
    if (kind == BoardKind::Shogi) {
        // A drop frees the first slot holding its glyph, not always the slot dragged.
        KV_CHECK(Sorted(replayed.topHand) == Sorted(edit.fields.topHand));
        KV_CHECK(Sorted(replayed.bottomHand) == Sorted(edit.fields.bottomHand));
    }
}

std::optional<kv::BoardEdit> Drop(const Input& in, const BoardFields& f, const kv::Drag& drag)
{
    if (in.kind == BoardKind::Chess) return kv::ChessDropOnBoard(f, drag, in.cellB);
    if (in.dropOnHand) {
        const BoardFields put = kv::ShogiDropOnHand(f, in.hand, drag);
        CheckLengthsKept(f, put);
        return std::nullopt;
    }
    return kv::ShogiDropOnBoard(f, drag, in.cellB);
}

// The edits on one set of fields; `replayed` when the fields come from a replay.
void RunEdits(const Input& in, const BoardFields& f, int sliderValue, bool replayed)
{
    if (in.kind == BoardKind::Go) {
        const std::optional<kv::BoardEdit> edit =
            kv::GoClick(f, in.cellA, in.button, in.recording, sliderValue);
        if (!edit) return;
        CheckLengthsKept(f, edit->fields);
        KV_CHECK(edit->entry.isEmpty() == !in.recording);
        if (in.recording && replayed) CheckRecordedEdit(in.kind, f, sliderValue, *edit);
        return;
    }

    // A drag as the press functions start it, and one made up.
    std::optional<kv::Drag> drag;
    if (in.kind == BoardKind::Chess) {
        drag = kv::ChessBoardPress(f, in.cellA, in.button);
    } else if (in.source == kv::DragSource::Board) {
        const kv::BoardPress press = kv::ShogiBoardPress(f, in.cellA, in.button);
        if (press.changed) CheckLengthsKept(f, *press.changed);
        drag = press.drag;
    } else {
        drag = kv::ShogiHandPress(f, in.hand, in.cellA);
    }
    for (const kv::Drag& d :
         {drag.value_or(kv::Drag{in.source, in.cellA}), kv::Drag{in.source, in.cellA}}) {
        const std::optional<kv::BoardEdit> edit = Drop(in, f, d);
        if (!edit) continue;
        CheckLengthsKept(f, edit->fields);
        if (replayed) {
            CheckRecordedEdit(in.kind, f, sliderValue, *edit);
        } else {
            KV_CHECK(EntryParses(in.kind, edit->entry));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input in = Decode(data, size);
    const int n = kv::BoardSize(in.kind);

    if (const std::optional<int> cell = kv::CellNumberAt(in.x, in.slider, 400.0, 400.0, n)) {
        KV_CHECK(*cell >= 1 && *cell <= n * n);
    }
    if (const std::optional<int> slot = kv::HandSlotAt(in.slider, in.x, 20.0, 90.0)) {
        KV_CHECK(*slot >= 1 && *slot <= kv::kHandSlots);
    }

    for (BoardKind kind : {BoardKind::Go, BoardKind::Shogi, BoardKind::Chess}) {
        CheckSetUp(kind, in.fields);
        CheckReplayed(kind, in.fields, kv::ReplayMoves(kind, in.fields, in.slider));
        CheckReplayed(kind, in.fields, kv::ShowMoveNumber(kind, in.fields, in.slider), true);
        const kv::FinalPosition final = kv::FinalPositionOf(kind, in.fields);
        CheckReplayed(kind, in.fields, final.fields);
        const int count = kv::EntryCount(in.fields.moves, kv::EntryWidth(kind));
        KV_CHECK(final.slider.maximum == count && final.slider.value == count);
    }

    // The fields as loaded, as drawn, and as shown after replaying the whole list.
    RunEdits(in, in.fields, in.slider, false);
    RunEdits(in, kv::FillEmptyFields(in.kind, in.fields), in.slider, false);
    const kv::FinalPosition final = kv::FinalPositionOf(in.kind, in.fields);
    RunEdits(in, final.fields, final.slider.value, !in.fields.moves.isEmpty());
    return 0;
}
