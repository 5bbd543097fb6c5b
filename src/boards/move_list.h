#pragma once
// A move list: entries of a fixed width concatenated without separators. Entry i
// (from 1) is characters (i - 1) * width + 1 .. i * width; a trailing piece shorter
// than one entry is no entry.

#include <QString>
#include <QStringView>

namespace kv {

// Complete entries in the list; 0 for a width below 1.
int EntryCount(const QString& moves, int width);
// Entry i (1 .. EntryCount); empty outside.
QStringView EntryAt(const QString& moves, int width, int i);
// The text without the spaces (" " only) at both ends.
QString TrimSpaces(const QString& text);

}  // namespace kv
