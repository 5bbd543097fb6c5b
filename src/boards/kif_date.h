#pragma once
// The date of a KIF header ("対局日：", "開始日時：") as the date field holds it.

#include <QString>
#include <QStringView>

namespace kv {

// "yyyy/mm/dd hh:mm" for text beginning with a date: a four-digit year, month and day
// separated by "/", "-", "." or written "2000年1月2日", then optionally a weekday in
// brackets and a time "h:mm", "h:mm:ss" or "h時m分". Full-width digits count as digits.
// Without a time the time is 00:00; text after the date and time is not read. Text that
// does not begin with a real calendar date is kept as it is, spaces at both ends removed.
QString KifDateText(QStringView text);

}  // namespace kv
