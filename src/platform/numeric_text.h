#pragma once
// The usual numeric-text conversion of settings values: leading blanks, an optional
// sign, decimal digits with an optional fraction and exponent, or "&H" followed by
// hexadecimal digits (read as an unsigned 32-bit value), up to the first character
// that does not fit. Empty or unreadable text is 0.

#include <QString>
#include <QStringView>

namespace kv {

double NumericValue(QStringView text);

// NumericValue taken to the nearest integer (halves to even), held within int range.
int IntegerValue(QStringView text);

// The same, held within the 16-bit range of the stored integer settings.
int Int16Value(QStringView text);

// Rounds to the nearest integer (halves to even) within int range.
int RoundToInt(double value);

// "&H" + upper-case hexadecimal digits without leading zeros ("&HEEEEEE", "&H0").
QString HexText(quint32 value);

}  // namespace kv
