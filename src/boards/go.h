#pragma once
// The Go board: its position string, its move entries and mouse editing.

#include "boards/board_edit.h"
#include "boards/positions.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// --- Go positions --------------------------------------------------------------------
// The Go position string: one character per point in cell-number order, "B" a black
// stone, "W" a white stone, "_" an empty point.

inline constexpr int kGoPoints = 19 * 19;
inline constexpr QChar kBlackStone{u'B'};
inline constexpr QChar kWhiteStone{u'W'};
inline constexpr QChar kNoStone{u'_'};

// 361 "_".
QString EmptyGoPosition();
// The character of point 1 .. 361; nullopt beyond the board or the string.
std::optional<QChar> StoneAt(const QString& position, int point);

// --- Go rules ------------------------------------------------------------------------
// Putting a stone with its captures. A stone goes on its point whatever stood there;
// then every group of the other colour next to it that is left without a liberty is
// removed, and then the stone's own group when it has none (suicide is allowed).

// Plays on the 361-point board; point 1 .. 361. Nothing happens for another point, a
// colour other than "B" and "W", or a board of another length.
void PlayGoStone(QString& board, int point, QChar colour);

// Plays entries 1 .. count of a Go move list in turn (a pass, or an entry that does not
// parse, plays nothing). Nothing happens to a board of another length.
void PlayGoEntries(QString& board, const QString& moves, int count);

// --- Go move entries -----------------------------------------------------------------
// A Go move entry: colour "B" or "W", column letter, row letter ("a" = 1 .. "s" = 19).
// "Bdp" is a black stone on column 4, row 16.

inline constexpr int kGoEntryWidth = 3;

struct GoMove {
    QChar colour;  // kBlackStone or kWhiteStone
    Cell point;

    bool operator==(const GoMove&) const = default;
};

// The letter of column or row n: "a" + n - 1.
QChar PointLetter(int n);
QString MakeGoEntry(QChar colour, Cell point);
// nullopt for an entry that is not three characters, a colour other than "B" and "W",
// or a letter that is not "a" .. "s" (a pass written "tt" among them).
std::optional<GoMove> ParseGoEntry(QStringView entry);

// --- Go editing ----------------------------------------------------------------------
// A mouse-down on the Go board.

// The colour recorded at slider value n: black when n is even (Black moves first),
// white when it is odd, whatever the previous entry's colour. When White moves first
// (the start field says so) the colours change places.
QChar GoRecordingColour(int sliderValue, bool whiteFirst = false);

// Editing (not recording): the left button turns a black point empty and any other
// point black; any other button does the same with white. Recording: an empty point
// gets a stone of GoRecordingColour (White first as fields.start says), the stones it
// captures go, and the edit carries its entry. nullopt, nothing
// changing, for an occupied point while recording and for a point that is not 1 .. 361
// or lies beyond the position string.
std::optional<BoardEdit> GoClick(const BoardFields& fields, int point, MouseButton button,
                                 bool recording, int sliderValue);

}  // namespace kv
