#include "boards/store_entry.h"

#include "boards/move_list.h"

#include <algorithm>
#include <limits>

namespace kv {

std::optional<StoredEntry> StoreEntry(const QString& moves, const QString& entry, int width,
                                      int sliderValue)
{
    if (width < 1 || entry.size() != width) return std::nullopt;
    const int last = std::min(EntryCount(moves, width), std::numeric_limits<int>::max() - 1);
    const int n = std::clamp(sliderValue, 0, last);
    // Everything after the new entry goes: later entries, a trailing partial entry.
    QString stored = moves.left(qsizetype(n) * width) + entry;
    stored = TrimSpaces(stored);
    return StoredEntry{stored, SliderState{n + 1, n + 1}};
}

}  // namespace kv
