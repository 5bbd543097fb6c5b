#include "platform/text_lines.h"

namespace kv {

namespace {

// Removes every trailing `mark`, appends one, then replaces each `mark` found going
// from the start by `replacement`. The scan is left to right without overlaps, so
// "\\\\n" (backslash, backslash, n) holds one mark, at its second backslash.
QString ReplaceMarks(const QString& text, const QString& mark, const QString& replacement)
{
    QString t = text;
    while (t.endsWith(mark)) t.chop(mark.size());
    t += mark;

    QString result;
    result.reserve(t.size() + t.size() / 8);
    qsizetype segmentStart = 0;
    qsizetype i = 0;
    const qsizetype n = t.size();
    const qsizetype m = mark.size();
    while (i + m <= n) {
        if (QStringView(t).sliced(i, m) == mark) {
            result += QStringView(t).sliced(segmentStart, i - segmentStart);
            result += replacement;
            i += m;
            segmentStart = i;
        } else {
            ++i;
        }
    }
    // The text always ends with a mark, so nothing is left after the last one.
    return result;
}

}  // namespace

QString EncodeLineBreaks(const QString& text)
{
    return ReplaceMarks(text, kLineBreak, kLineBreakMark);
}

QString DecodeLineBreaks(const QString& text)
{
    return ReplaceMarks(text, kLineBreakMark, kLineBreak);
}

}  // namespace kv
