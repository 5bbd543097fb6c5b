#pragma once
// A card file's bytes as read for one operation, cut into lines, and the messages that
// name the file when it cannot be read or written.

#include "records/card_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kv {

struct CardFileBytes {
    QByteArray bytes;                                // the whole file
    CardFileEncoding encoding = CardFileEncoding::Cp932;
    qsizetype bodyStart = 0;                         // after a byte-order mark
};

// Card files larger than this are refused before they are read.
inline constexpr qint64 kMaxCardFileBytes = qint64(2) * 1024 * 1024 * 1024;

// Reads the whole file. Empty on success; else a message naming the file, also when
// it is missing, a folder, a device or pipe, or larger than kMaxCardFileBytes.
QString LoadCardFileBytes(const QString& path, CardFileBytes* file);

// One line of bytes: [begin, begin + size) without its line end; the next line starts
// at next. A line ends at LF, and a CR just before the LF belongs to the line end; the
// bytes after the last LF are a line when there are any.
struct LineSpan {
    qsizetype begin = 0;
    qsizetype size = 0;
    qsizetype next = 0;
    bool hasLf = false;  // false only for the last line of the bytes
    bool hasCr = false;  // CR LF
};

// The line starting at pos, within bytes up to end. False when pos >= end.
bool NextLine(const QByteArray& bytes, qsizetype pos, qsizetype end, LineSpan* line);

inline QByteArrayView LineBytes(const QByteArray& bytes, const LineSpan& line)
{
    return QByteArrayView(bytes).sliced(line.begin, line.size);
}

// A header line, as this program and its predecessors wrote it, starts with "題名,".
// Any other first line is a card.
bool IsHeaderLine(const QString& text);

QString DataFileMissingMessage(const QString& path);
QString CannotReadDataFileMessage(const QString& path, const QString& reason);
// Another program holds the file's write lock longer than a writer waits.
QString DataFileBusyMessage(const QString& path);

// How long a writer waits for another one to finish its rewrite.
inline constexpr int kDataFileLockWaitMilliseconds = 5000;

}  // namespace kv
