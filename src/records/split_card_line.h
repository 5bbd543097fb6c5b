#pragma once
// Splitting one card line (or one comma-separated settings value) into its fields.

#include <QString>
#include <QStringList>

namespace kv {

// Fields 1, 2, 3, ... of the line as elements 0, 1, 2, ...; there is always at least
// one field, and fields past the end read as empty through QStringList::value().
// - A comma or a tab outside quotes ends a field; inside quotes it is text.
// - A double quote outside quotes opens a quoted part and drops the blanks before it.
//   Inside quotes, "" stands for one quote; a quote as the last character of the line
//   closes; any other quote closes and the blanks after it are skipped.
// - Control characters (below U+0020, and DEL) are dropped wherever they stand.
// Works in one pass over any input; never fails.
QStringList SplitCardLine(const QString& line);

// SplitCardLine(line).mid(0, count), but stops reading the line after field count,
// for readers that need only the first fields (the card list reads 1, 2 and 4).
QStringList SplitLeadingFields(const QString& line, qsizetype count);

}  // namespace kv
