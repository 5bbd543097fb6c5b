#pragma once
// One card line of the data file by its number.

#include "records/card_file.h"

#include <QString>

namespace kv {

struct CardLineLookup {
    bool found = false;   // the file has a card line with that number
    CardFileLine line;
    QString error;        // the file cannot be read: a message naming it
};

// Reads the data file up to line number (the header is 1, so cards start at 2).
// Not found when the file has no card line with that number.
CardLineLookup ReadCardLineAt(const QString& path, int number);

}  // namespace kv
