// RewriteCardFile: the one rewrite of a card file that removes and/or inserts a card.

#include "records/card_file.h"

#include "platform/code_page.h"
#include "platform/safe_files.h"
#include "records/card_file_bytes.h"
#include "records/card_file_encoding.h"
#include "records/card_line.h"
#include "records/game_constants.h"
#include "records/split_card_line.h"


#include <algorithm>

namespace kv {

namespace {

constexpr QByteArrayView kCrLf("\r\n", 2);

QString ChangedMessage(const QString& path)
{
    return QStringLiteral("データファイル「%1」は一覧を作った後に変更されています").arg(path);
}

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("データファイル「%1」に書き込めません: %2").arg(path, reason);
}

// The bytes up to and including the separator that ends field `count`, or the whole
// line. Quotes, commas, tabs and blanks are ASCII bytes that are never part of another
// character in CP932 or UTF-8, so this is where SplitCardLine ends the field, and the
// bytes before it decode as the start of the line does.
qsizetype LeadingFieldsSize(QByteArrayView line, int count)
{
    bool quoted = false;
    int k = 1;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = line[i];
        if (c == ',' || c == '\t') {
            if (!quoted && k++ == count) return i + 1;
        } else if (c == '"') {
            if (!quoted) {
                quoted = true;
            } else if (i + 1 == n) {
                quoted = false;
            } else if (line[i + 1] == '"') {
                ++i;
            } else {
                quoted = false;
                while (i + 1 < n && line[i + 1] == ' ') ++i;
            }
        }
    }
    return n;
}

// The sort keys of stored lines, from their fields 1 and 3. Only the start of each line
// is decoded and split, and the starts of many lines are decoded in one conversion.
class LineKeys {
public:
    LineKeys(const QByteArray& bytes, CardFileEncoding encoding) : bytes_(bytes), encoding_(encoding) {}

    QByteArray Of(const LineSpan& line)
    {
        while (next_ < keys_.size() && keys_[next_].begin < line.begin) ++next_;
        if (next_ == keys_.size() || keys_[next_].begin != line.begin) Read(line);
        return keys_[next_++].key;
    }

private:
    static constexpr int kBatch = 256;

    // Keys of the lines from `first` on.
    void Read(const LineSpan& first)
    {
        keys_.clear();
        next_ = 0;
        QByteArray starts;
        starts.reserve(kBatch * 128);
        LineSpan span = first;
        for (int i = 0; i < kBatch; ++i) {
            const QByteArrayView line = LineBytes(bytes_, span);
            starts += line.first(LeadingFieldsSize(line, 3));
            starts += '\n';
            keys_.append({span.begin, QByteArray()});
            if (!NextLine(bytes_, span.next, bytes_.size(), &span)) break;
        }
        // A line feed never belongs to another character, so the text splits where
        // the bytes do.
        const QString text = DecodeCardText(starts, encoding_);
        qsizetype from = 0;
        for (Key& key : keys_) {
            qsizetype lf = text.indexOf(u'\n', from);
            if (lf < 0) lf = text.size();
            const QStringList fields = SplitCardLine(text.sliced(from, lf - from));
            key.key = CardSortKey(fields.value(0), fields.value(2));
            from = std::min(lf + 1, text.size());
        }
    }

    struct Key {
        qsizetype begin;
        QByteArray key;
    };
    const QByteArray& bytes_;
    CardFileEncoding encoding_;
    QList<Key> keys_;
    qsizetype next_ = 0;
};

// Writes the lines of the new content, copying runs of lines that already end with
// CR LF in one piece.
class LineCopier {
public:
    LineCopier(const QByteArray& from, AtomicFileWriter& to) : from_(from), to_(to) {}

    void Copy(const LineSpan& line)
    {
        if (runEnd_ != line.begin) Flush();
        if (runEnd_ < 0) runBegin_ = line.begin;
        if (line.hasCr) {
            runEnd_ = line.next;
        } else {
            runEnd_ = line.begin + line.size;
            Flush();
            to_.Write(kCrLf);
        }
    }
    void Append(QByteArrayView bytes)
    {
        Flush();
        to_.Write(bytes);
        to_.Write(kCrLf);
    }
    void Flush()
    {
        if (runEnd_ >= 0) to_.Write(QByteArrayView(from_).sliced(runBegin_, runEnd_ - runBegin_));
        runEnd_ = -1;
    }

private:
    const QByteArray& from_;
    AtomicFileWriter& to_;
    qsizetype runBegin_ = 0;
    qsizetype runEnd_ = -1;
};

// The new card's line must stay one line whatever the caller passed.
QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

RewriteResult RewriteCardFile(const QString& path, GameType game, const RewriteRequest& request)
{
    RewriteResult result;
    const bool removing = request.removeLine != -1;
    if (!removing && !request.insert) {
        result.ok = true;
        return result;
    }

    // Read, check and rewrite as one step against every other writer of the file.
    FileWriteLock lock(path);
    switch (lock.Lock(kDataFileLockWaitMilliseconds)) {
    case FileWriteLock::Outcome::Busy:
        result.error = DataFileBusyMessage(path);
        return result;
    case FileWriteLock::Outcome::Failed:
        result.error = CannotWriteMessage(path, lock.Reason());
        return result;
    case FileWriteLock::Outcome::Locked:
        break;
    }

    CardFileBytes file;
    result.error = LoadCardFileBytes(path, &file);
    if (!result.error.isEmpty()) return result;

    QByteArray newLine;
    QByteArray newKey;
    if (request.insert) {
        EncodedCardText encoded = EncodeCardText(OneLine(request.insert->lineText), file.encoding);
        if (!encoded.ok()) {
            result.error = Cp932CannotHoldMessage(encoded.badCharacter);
            return result;
        }
        newLine = std::move(encoded.bytes);
        newKey = CardSortKey(request.insert->title, request.insert->date);
    }

    // The new content goes to a file beside the old one, which replaces it only when
    // it is complete.
    AtomicFileWriter save(path);
    auto writeFailed = [&] {
        result.error = CannotWriteMessage(path, save.Reason());
        result.insertedNumber = -1;
        return result;
    };
    if (!save.Open()) return writeFailed();

    const QByteArray& bytes = file.bytes;
    LineCopier copier(bytes, save);
    LineKeys keys(bytes, file.encoding);
    const QByteArray header = EncodeCardText(ConstantsOf(game).headerLine, file.encoding).bytes;
    if (HasByteOrderMark(file.encoding)) {
        save.Write(kUtf8ByteOrderMark);
    }
    copier.Append(header);
    int written = 1;
    int number = 0;
    bool removed = false;
    bool placed = !request.insert;
    auto place = [&] {
        copier.Append(newLine);
        result.insertedNumber = ++written;
        placed = true;
    };
    LineSpan span;
    for (qsizetype p = file.bodyStart; NextLine(bytes, p, bytes.size(), &span); p = span.next) {
        ++number;
        const QByteArrayView line = LineBytes(bytes, span);
        // The program's own header replaces the file's; a first line that is no
        // header is a card and stays.
        if (number == 1 && IsHeaderLine(DecodeCardText(line, file.encoding))) continue;
        if (number == request.removeLine) {
            if (line != QByteArrayView(request.expectedBytes)) break;
            removed = true;
            continue;
        }
        if (!placed && keys.Of(span) <= newKey) place();
        copier.Copy(span);
        ++written;
    }
    if (removing && !removed) {
        save.Abandon();
        result.stale = true;
        result.error = ChangedMessage(path);
        result.insertedNumber = -1;
        return result;
    }
    if (!placed) place();
    copier.Flush();
    if (!save.Commit()) return writeFailed();
    result.ok = true;
    return result;
}

}  // namespace kv
