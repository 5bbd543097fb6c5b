#include "records/card_file_check.h"

#include "platform/code_page.h"
#include "platform/safe_files.h"
#include "records/card.h"
#include "records/card_file.h"

#include <QFileInfo>

namespace kv {

namespace {

bool HasControlBytes(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n') return true;
        if (b == 0x7F) return true;
    }
    return false;
}

QByteArrayView FirstLine(QByteArrayView bytes)
{
    qsizetype end = bytes.indexOf('\n');
    if (end < 0) end = bytes.size();
    if (end > 0 && bytes.at(end - 1) == '\r') --end;
    return bytes.first(end);
}

}  // namespace

bool IsCardFileOf(QByteArrayView bytes, GameType game)
{
    if (bytes.startsWith(kUtf8ByteOrderMark)) bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    if (bytes.isEmpty()) return true;
    if (HasControlBytes(bytes)) return false;
    CardFileEncoding encoding = CardFileEncoding::Cp932;
    if (IsWellFormedUtf8(bytes)) {
        encoding = CardFileEncoding::Utf8;
    } else if (!IsValidCp932Text(bytes)) {
        return false;
    }
    const QString first = DecodeCardText(FirstLine(bytes), encoding);
    if (first == ConstantsOf(game).headerLine) return true;
    return SplitLeadingFields(first, kCardFieldCount).size() >= kCardFieldCount;
}

CardFileCheck CheckCardFile(const QString& path, GameType game)
{
    CardFileBytes file;
    const QString error = LoadCardFileBytes(path, &file);
    if (!error.isEmpty()) return {false, error};
    if (!IsCardFileOf(file.bytes, game)) return {false, NotACardFileMessage(path)};
    return {true, QString()};
}

QString NotACardFileMessage(const QString& path)
{
    return QStringLiteral("「") + path + QStringLiteral("」はカードのデータファイルではありません");
}

QString CreateMissingDataFileQuestion(const QString& path)
{
    return QStringLiteral("「") + path + QStringLiteral("」がありません。新しく作りますか");
}

QString CreateDataFile(const QString& path, GameType game)
{
    const auto cannotCreate = [&path](const QString& reason) {
        return QStringLiteral("データファイル「%1」を作成できません: %2").arg(path, reason);
    };
    FileWriteLock lock(path);
    switch (lock.Lock(kDataFileLockWaitMilliseconds)) {
    case FileWriteLock::Outcome::Busy: return DataFileBusyMessage(path);
    case FileWriteLock::Outcome::Failed: return cannotCreate(lock.Reason());
    case FileWriteLock::Outcome::Locked: break;
    }
    // Another program may have made it since the question was asked.
    if (QFileInfo(path).exists()) return QString();
    const GameConstants& constants = ConstantsOf(game);
    QByteArray bytes = EncodeCp932(constants.headerLine).bytes + "\r\n";
    for (const QString& line : constants.extraHeaderLines) {
        if (!line.isEmpty()) bytes += EncodeCp932(line).bytes + "\r\n";
    }
    const QString reason = WriteFileAtomically(path, bytes);
    return reason.isEmpty() ? QString() : cannotCreate(reason);
}

}  // namespace kv
