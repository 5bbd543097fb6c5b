#pragma once
// The first fields of a card line, for readers that need only those (the card list
// reads fields 1, 2 and 4 of every line).

#include <QString>
#include <QStringList>

namespace kv {

// SplitCardLine(line).mid(0, count), but stops reading the line after field count.
QStringList SplitLeadingFields(const QString& line, qsizetype count);

}  // namespace kv
