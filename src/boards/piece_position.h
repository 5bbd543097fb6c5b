#pragma once
// The piece position string of Shogi and Chess: two characters per cell in cell-number
// order, a side letter and a glyph. Cell k is characters 2k - 1 and 2k.

#include "boards/side.h"

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

inline constexpr QChar kEmptyGlyph{u'・'};
// Drawn as nothing and counted as a free hand slot, like the empty glyph.
inline constexpr QChar kFreeMark{u'□'};

struct CellText {
    QChar side;
    QChar glyph;

    QString Text() const { return QString(side) + glyph; }
    bool operator==(const CellText&) const = default;
};

inline constexpr CellText kEmptyCell{kNoSideLetter, kEmptyGlyph};  // "_・"

constexpr bool IsBlankGlyph(QChar glyph)
{
    return glyph == kEmptyGlyph || glyph == kFreeMark;
}

// The text of cell `cell` (1 .. n * n); nullopt when the cell is off the board or the
// string is too short to hold it.
std::optional<CellText> CellTextAt(const QString& position, int cell, int n);

// Writes cell `cell` in place; false, and nothing written, where CellTextAt is nullopt.
bool SetCellText(QString& position, int cell, int n, CellText text);

}  // namespace kv
