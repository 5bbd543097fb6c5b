#pragma once
// The date and time the program writes into a card's date field.

#include <QDateTime>
#include <QString>

namespace kv {

// "yyyy/mm/dd hh:mm", the hour from 00 to 23.
QString DateStampText(const QDateTime& when);

}  // namespace kv
