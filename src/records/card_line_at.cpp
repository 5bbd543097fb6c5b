#include "records/card_line_at.h"

namespace kv {

CardLineLookup ReadCardLineAt(const QString& path, int number)
{
    CardLineLookup lookup;
    lookup.error = ReadCardLines(path, [&](const CardFileLine& line) {
        if (line.number != number) return true;
        lookup.found = true;
        lookup.line = line;
        return false;
    });
    if (!lookup.error.isEmpty()) lookup.found = false;
    return lookup;
}

}  // namespace kv
