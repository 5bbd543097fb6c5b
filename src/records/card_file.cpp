#include "records/card_file.h"

#include "platform/code_page.h"
#include "platform/safe_files.h"
#include "records/card_file_bytes.h"
#include "records/card_file_encoding.h"
#include "records/game_constants.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

const QString kFileKey = QStringLiteral("FILE");
const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// Lines are decoded a block at a time: one conversion per block instead of per line.
constexpr qsizetype kDecodeBlock = 1024 * 1024;

QString CannotCreateMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("データファイル「%1」を作成できません: %2").arg(path, reason);
}

QString CannotBackUpMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("バックアップ「%1」を作成できません: %2").arg(path, reason);
}

QByteArray NewFileContent(GameType game)
{
    const GameConstants& constants = ConstantsOf(game);
    QByteArray bytes = EncodeCp932(constants.headerLine).bytes + kCrLf;
    for (const QString& line : constants.extraHeaderLines) {
        if (!line.isEmpty()) bytes += EncodeCp932(line).bytes + kCrLf;
    }
    return bytes;
}

// The block of whole lines from pos: about kDecodeBlock bytes, ending after a LF or at
// the end of the file.
qsizetype BlockEnd(const QByteArray& bytes, qsizetype pos)
{
    if (bytes.size() - pos <= kDecodeBlock) return bytes.size();
    const qsizetype lf = bytes.indexOf('\n', pos + kDecodeBlock - 1);
    return lf < 0 ? bytes.size() : lf + 1;
}

}  // namespace

QString DataFilePath(SettingsFile& settings, GameType game, const QString& programDirectory)
{
    const QString& section = NamesOf(game).section;
    QString value = settings.ReadSetting(section, kFileKey).trimmed();
    if (value.isEmpty()) {
        value = section + QStringLiteral(".csv");
        settings.WriteSetting(section, kFileKey, value);
    }
    if (value.contains(u'/')) return value;
    QString directory = programDirectory;
    if (!directory.isEmpty() && !directory.endsWith(u'/')) directory += u'/';
    return directory + value;
}

QString PrepareDataFile(const QString& path, GameType game, const QString& backupDirectory,
                        const QDate& today)
{
    if (!QFileInfo(path).exists()) {
        // Under the write lock, so that a file another program has just created (and
        // perhaps added to) is not replaced by an empty one.
        FileWriteLock lock(path);
        switch (lock.Lock(kDataFileLockWaitMilliseconds)) {
        case FileWriteLock::Outcome::Busy:
            return DataFileBusyMessage(path);
        case FileWriteLock::Outcome::Failed:
            return CannotCreateMessage(path, lock.Reason());
        case FileWriteLock::Outcome::Locked:
            break;
        }
        if (!QFileInfo(path).exists()) {
            const QString reason = WriteFileAtomically(path, NewFileContent(game));
            return reason.isEmpty() ? QString() : CannotCreateMessage(path, reason);
        }
    }
    CardFileBytes file;
    const QString error = LoadCardFileBytes(path, &file);
    if (!error.isEmpty()) return error;
    const QString backup = QDir(backupDirectory)
                               .filePath(NamesOf(game).section + QString::number(today.day()) +
                                         QStringLiteral(".csv"));
    // Written beside and renamed like the card file: a failed copy leaves the last
    // good one.
    const QString reason = WriteFileAtomically(backup, file.bytes);
    return reason.isEmpty() ? QString() : CannotBackUpMessage(backup, reason);
}

QString ReadCardLines(const QString& path, const std::function<bool(const CardFileLine&)>& visit,
                      CardFileEncoding* encoding)
{
    CardFileBytes file;
    const QString error = LoadCardFileBytes(path, &file);
    if (!error.isEmpty()) return error;
    if (encoding) *encoding = file.encoding;

    const QByteArray& bytes = file.bytes;
    CardFileLine line;
    qsizetype pos = file.bodyStart;
    while (pos < bytes.size()) {
        const qsizetype end = BlockEnd(bytes, pos);
        const QString text = DecodeCardText(QByteArrayView(bytes).sliced(pos, end - pos), file.encoding);
        // A LF byte is always a line feed character and never part of another
        // character, so the text's lines are the bytes' lines. Should the two ever
        // disagree, the rest of the block is decoded line by line.
        bool inStep = true;
        qsizetype t = 0;
        LineSpan span;
        for (qsizetype p = pos; NextLine(bytes, p, end, &span); p = span.next) {
            ++line.number;
            line.bytes = LineBytes(bytes, span).toByteArray();
            if (inStep) {
                const qsizetype lf = text.indexOf(u'\n', t);
                qsizetype stop = lf < 0 ? text.size() : lf;
                inStep = (lf >= 0) == span.hasLf;
                if (span.hasCr) {
                    inStep = inStep && stop > t && text.at(stop - 1) == u'\r';
                    --stop;
                }
                if (inStep) line.text = text.sliced(t, stop - t);
                t = lf < 0 ? text.size() : lf + 1;
            }
            if (!inStep) line.text = DecodeCardText(line.bytes, file.encoding);
            if (line.number == 1 && IsHeaderLine(line.text)) continue;
            if (!visit(line)) return QString();
        }
        pos = end;
    }
    return QString();
}

}  // namespace kv
