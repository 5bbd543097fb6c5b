#pragma once
// Small builders for board strings in tests.

#include "boards/positions.h"
#include "boards/shogi.h"
#include "support/qt_print.h"

#include <QString>

#include <initializer_list>
#include <ostream>
#include <utility>

namespace kv {

inline void PrintTo(const BoardFields& f, std::ostream* os)
{
    *os << "{moves " << f.moves.toStdString() << ", top " << f.topHand.toStdString() << ", bottom "
        << f.bottomHand.toStdString() << ", position " << f.position.toStdString() << "}";
}

}  // namespace kv

namespace kv::test {

// `position` with the given cells (column, row) set to two-character cell texts.
inline QString Placed(QString position, int n,
                      std::initializer_list<std::pair<Cell, QString>> cells)
{
    for (const auto& [cell, text] : cells) {
        SetCellText(position, CellNumber(cell, n), n, CellText{text[0], text[1]});
    }
    return position;
}

// A hand holding `glyphs` in its first slots, the rest free.
inline QString Hand(const QString& glyphs)
{
    return glyphs + QString(kHandSlots - glyphs.size(), kEmptyGlyph);
}

// The fields a replay derives: position and hands, without the move list.
inline BoardFields Shown(BoardFields fields)
{
    fields.moves.clear();
    return fields;
}

inline QString CellAt(const QString& position, int n, Cell cell)
{
    const auto text = CellTextAt(position, CellNumber(cell, n), n);
    return text ? text->Text() : QString();
}

}  // namespace kv::test
