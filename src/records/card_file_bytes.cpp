#include "records/card_file_bytes.h"

#include "records/card_file_encoding.h"

#include "platform/safe_files.h"

#include <cstring>

namespace kv {

QString DataFileMissingMessage(const QString& path)
{
    return QStringLiteral("データファイル「%1」が見つかりません").arg(path);
}

QString CannotReadDataFileMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("データファイル「%1」を読めません: %2").arg(path, reason);
}

QString DataFileBusyMessage(const QString& path)
{
    return QStringLiteral("データファイル「%1」は他のプログラムが書き込み中です。しばらくしてからもう一度試してください")
        .arg(path);
}

QString LoadCardFileBytes(const QString& path, CardFileBytes* file)
{
    const FileReadResult read = ReadRegularFile(path, kMaxCardFileBytes, &file->bytes);
    if (read.missing) return DataFileMissingMessage(path);
    if (!read.ok) return CannotReadDataFileMessage(path, read.reason);
    file->encoding = DetectCardFileEncoding(file->bytes);
    file->bodyStart = HasByteOrderMark(file->encoding) ? kUtf8ByteOrderMark.size() : 0;
    return QString();
}

bool NextLine(const QByteArray& bytes, qsizetype pos, qsizetype end, LineSpan* line)
{
    if (pos >= end) return false;
    const char* data = bytes.constData();
    const void* lf = std::memchr(data + pos, '\n', static_cast<size_t>(end - pos));
    line->begin = pos;
    if (!lf) {
        line->size = end - pos;
        line->next = end;
        line->hasLf = false;
        line->hasCr = false;
        return true;
    }
    const qsizetype at = static_cast<const char*>(lf) - data;
    line->hasLf = true;
    line->hasCr = at > pos && data[at - 1] == '\r';
    line->size = at - pos - (line->hasCr ? 1 : 0);
    line->next = at + 1;
    return true;
}

bool IsHeaderLine(const QString& text)
{
    return text.startsWith(QStringLiteral("題名,"));
}

}  // namespace kv
