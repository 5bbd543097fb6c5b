#pragma once
// The four game data fields the boards read and write: Txt_biko(5) .. Txt_biko(8).

#include "boards/side.h"

#include <QString>

namespace kv {

struct BoardFields {
    QString moves;       // Txt_biko(5): the move list
    QString topHand;     // Txt_biko(6): pieces in hand of the top side "V"
    QString bottomHand;  // Txt_biko(7): pieces in hand of the bottom side "A"
    QString position;    // Txt_biko(8): the position string

    bool operator==(const BoardFields&) const = default;
};

// The hand field of a side: top -> Txt_biko(6), bottom -> Txt_biko(7).
inline QString& HandOf(BoardFields& fields, Side side)
{
    return side == Side::Top ? fields.topHand : fields.bottomHand;
}

inline const QString& HandOf(const BoardFields& fields, Side side)
{
    return side == Side::Top ? fields.topHand : fields.bottomHand;
}

}  // namespace kv
