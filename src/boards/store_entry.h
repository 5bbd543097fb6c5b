#pragma once
// Storing a recorded entry at the slider position.

#include "boards/slider_state.h"

#include <QString>

#include <optional>

namespace kv {

struct StoredEntry {
    QString moves;       // the new move list
    SliderState slider;  // maximum and value n + 1
};

// The entry becomes entry n + 1 of the list, n being the slider value: at the end it
// extends the list, further back it replaces entry n + 1 and drops the later ones, so
// the list then holds n + 1 entries. n is kept within 0 .. the complete entries of the
// list, so no gap of blanks can open. nullopt when the entry is not `width` long.
std::optional<StoredEntry> StoreEntry(const QString& moves, const QString& entry, int width,
                                      int sliderValue);

}  // namespace kv
