#pragma once
// Card lines as the data file stores them, written out field by field.

#include "records/game_type.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv::test {

inline const QString kTestCardDate = QStringLiteral("2024/01/01 10:00");
inline const QString kActiveFlags = QStringLiteral("0|1|0|0|0|0|0|");

// The fields of a card line: title, category, date, flags, then importance 3,
// proficiency 0, an empty commentary and empty fields up to the eighteenth; more
// replaces fields 10 and on (and may run past the eighteenth).
QStringList CardFields(const QString& title, const QString& category,
                       const QString& date = kTestCardDate, const QString& flags = kActiveFlags,
                       const QStringList& more = {});

// The fields each in quotes, joined by commas.
QString QuotedLine(const QStringList& fields);

// QuotedLine(CardFields(...)).
QString CardLine(const QString& title, const QString& category, const QString& date = kTestCardDate,
                 const QString& flags = kActiveFlags, const QStringList& more = {});

// A data file of the game: its header line, then the lines, in CP932 with CR LF; a
// character CP932 cannot hold fails the test.
QByteArray DataFileBytes(GameType game, const QStringList& lines);

// The card lines of a data file's bytes, the header left out.
QStringList CardLinesOf(const QByteArray& fileBytes);

}  // namespace kv::test
