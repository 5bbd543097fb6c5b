#pragma once
// A Go move entry: colour "B" or "W", column letter, row letter ("a" = 1 .. "s" = 19).
// "Bdp" is a black stone on column 4, row 16.

#include "boards/cell_geometry.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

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

}  // namespace kv
