#include "records/card_file_bytes.h"

#include "records/card_file_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString WriteFailureReason(const QFileDevice& device, const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("同じ名前のフォルダがあります");
    if (!info.dir().exists()) return QStringLiteral("フォルダ「%1」がありません").arg(info.path());
    const QString reason = device.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error")) return reason;
    return QStringLiteral("フォルダ「%1」に書き込めません").arg(info.path());
}

QString LoadCardFileBytes(const QString& path, CardFileBytes* file)
{
    const QFileInfo info(path);
    if (!info.exists()) return DataFileMissingMessage(path);
    if (info.isDir()) return CannotReadDataFileMessage(path, QStringLiteral("フォルダです"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return CannotReadDataFileMessage(path, f.errorString());
    file->bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return CannotReadDataFileMessage(path, f.errorString());
    file->encoding = DetectCardFileEncoding(file->bytes);
    file->bodyStart = file->encoding == CardFileEncoding::Utf8WithBom ? kUtf8ByteOrderMark.size() : 0;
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
