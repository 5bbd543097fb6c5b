#pragma once
// Line breaks of the multi-line commentary, encoded as the two characters "\n" in the
// card file. Every line, the last one included, ends with the mark.

#include <QString>

namespace kv {

inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kTab = QStringLiteral("\t");
inline const QString kLineBreakMark = QStringLiteral("\\n");

// "a\r\nb\r\n\r\n" -> "a\\nb\\n"; "" -> "\\n".
QString EncodeLineBreaks(const QString& text);
// "a\\nb\\n" -> "a\r\nb\r\n"; "" -> "\r\n".
QString DecodeLineBreaks(const QString& text);

}  // namespace kv
