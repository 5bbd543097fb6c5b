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
// white when it is odd, whatever the previous entry's colour.
QChar GoRecordingColour(int sliderValue);

// Editing (not recording): the left button turns a black point empty and any other
// point black; any other button does the same with white. Recording: an empty point
// gets a stone of GoRecordingColour and the edit carries its entry. nullopt, nothing
// changing, for an occupied point while recording and for a point that is not 1 .. 361
// or lies beyond the position string.
std::optional<BoardEdit> GoClick(const BoardFields& fields, int point, MouseButton button,
                                 bool recording, int sliderValue);

}  // namespace kv
