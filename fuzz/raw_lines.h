#pragma once
// The lines of a file as the program's readers hold them: split at LF, one CR before
// it dropped, no line after a final LF.

#include <QByteArray>
#include <QList>

inline QList<QByteArray> RawLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last) end = bytes.size();
        qsizetype lineEnd = end;
        if (!last && lineEnd > start && bytes[lineEnd - 1] == '\r') --lineEnd;
        lines.append(bytes.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}
