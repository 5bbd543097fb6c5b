#pragma once
// Print settings as a first run leaves them, for the layout and printing tests.

#include "print/print_settings.h"

namespace kv::test {

// The bible refill (paper size 0) as the defaults step writes it and start-up loads
// it: 8..88 mm across, 170 mm less the 3 mm frame down, title style 1, hole marks,
// the ＭＳ fonts, all text colours 0.
const PrintSettings& BibleRefillSettings();

// The default print settings of any paper size 0..13, as start-up loads them.
PrintSettings DefaultPrintSettings(int paperSize);

}  // namespace kv::test
