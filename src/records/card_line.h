#pragma once
// One card as a line of the card file: the eighteen quoted fields and the further
// fields, and the sort key the file is ordered by.

#include "records/card.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv {

struct LoadedCard {
    CardControls card;          // category as stored (trimmed); the window adds it to
                                // its category list when it is not there
    QStringList furtherFields;  // fields 19.. exactly as read (untrimmed)
};

// The controls a card line loads into (what showing a card does with fields 1..18),
// from the fields SplitCardLine gave. Texts are trimmed, the commentary decoded (it
// ends with one CR LF). Flags: the digit at character 1 of field 4 (untrimmed), 3, and
// 3 + 2i for chk_etc(i - 1); a missing or non-digit character is 0. Importance and
// proficiency: the numeric value of the field, an empty one 0; outside 0..5 the
// defaults stay. Missing fields read as empty.
LoadedCard CardFromFields(const QStringList& fields);

// The line written for a card: each field in double quotes (a quote inside written
// doubled), separated by commas; field 4 the seven check values as digits each followed
// by "|"; field 7 with every line break (CR LF, or a lone CR or LF) encoded as "\n"; a
// line break in any other field written as a blank; the further fields appended up to
// the last non-empty one. No line end, and no CR or LF anywhere in it.
QString CardLineText(const CardControls& card, const QStringList& furtherFields);

// The sort key: title and date, each trimmed and padded with blanks or cut to 20
// characters, as CP932 bytes (a character CP932 cannot hold, a surrogate pair among
// them, counts as "?"). Lines stand in descending order of this key, compared bytewise
// (unsigned), also in a file kept in UTF-8.
QByteArray CardSortKey(const QString& title, const QString& date);

}  // namespace kv
