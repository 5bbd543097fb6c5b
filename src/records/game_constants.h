#pragma once
// The fixed texts of each game's record window and card file: the window-title prefix,
// the caption of Chk_Active, the header line of the data file and the category groups
// written on first use.

#include "records/game_type.h"

#include <QString>

#include <array>

namespace kv {

// Groups BUNRUI1 .. BUNRUI<n> read when a record window opens. Ten leaves room beyond
// the four groups written with defaults; later keys are not read.
inline constexpr int kCategoryGroupCount = 10;
// Groups that get a default value on first use (BUNRUI1 .. BUNRUI4).
inline constexpr int kDefaultGroupCount = 4;

struct GameConstants {
    QString titlePrefix;    // window title while a file is open: prefix + file name
    QString activeCaption;  // caption of Chk_Active
    // Header line of the data file: the 18 field captions, comma-separated.
    QString headerLine;
    // The two fixed lines after the header; empty for every game, so not written.
    std::array<QString, 2> extraHeaderLines;
    // Values written to BUNRUI1 .. BUNRUI4 when BUNRUI1 is missing; Go's fourth is empty.
    std::array<QString, kDefaultGroupCount> defaultGroups;
};

const GameConstants& ConstantsOf(GameType game);

}  // namespace kv
