#include "records/card_file.h"

#include "platform/code_page.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "records/card.h"
#include "records/game_type.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace kv {

namespace {

const QString kFileKey = QStringLiteral("FILE");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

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
    QByteArray bytes = EncodeCp932(constants.headerLine).bytes + kLineEnd;
    for (const QString& line : constants.extraHeaderLines) {
        if (!line.isEmpty()) bytes += EncodeCp932(line).bytes + kLineEnd;
    }
    return bytes;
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

QString DailyCopyPath(GameType game, const QString& backupDirectory, const QDate& today)
{
    return QDir(backupDirectory)
        .filePath(NamesOf(game).section + QString::number(today.day()) + QStringLiteral(".csv"));
}

namespace {

// Creates a missing data file with its header; the caller holds the write lock.
QString CreateMissingFile(const QString& path, GameType game, bool* created)
{
    *created = false;
    if (QFileInfo(path).exists()) return QString();
    const QString reason = WriteFileAtomically(path, NewFileContent(game));
    if (!reason.isEmpty()) return CannotCreateMessage(path, reason);
    *created = true;
    return QString();
}

// Whether two files hold the same bytes, read side by side a block at a time. *error
// is set when the data file (path) cannot be read; the copy not being readable only
// makes them differ.
// The copy is a second name of the file itself: left by a command killed while it kept
// the file it was replacing as the copy. Such a copy is written anew, as a file of its
// own, so that nothing written into the card file in place can reach it.
bool IsSameFile(const FileStamp& file, const QString& copy)
{
    const FileStamp kept = StampOf(copy);
    return file.device >= 0 && kept.device == file.device && kept.inode == file.inode;
}

bool SameFileBytes(const QString& path, const QString& copy, QString* error)
{
    if (IsSameFile(StampOf(path), copy)) return false;
    RegularFileReader data;
    const FileReadResult opened = data.Open(path, kMaxCardFileBytes);
    if (!opened.ok) {
        *error = opened.missing ? DataFileMissingMessage(path)
                                : CannotReadDataFileMessage(path, opened.reason);
        return false;
    }
    RegularFileReader old;
    if (!old.Open(copy, kMaxCardFileBytes).ok || old.Size() != data.Size()) return false;
    QByteArray a;
    QByteArray b;
    for (;;) {
        a.clear();
        const qsizetype n = data.Append(&a, kDecodeBlock);
        if (n < 0) {
            *error = CannotReadDataFileMessage(path, data.Result().reason);
            return false;
        }
        b.clear();
        while (b.size() < a.size()) {
            if (old.Append(&b, a.size() - b.size()) <= 0) return false;
        }
        if (a != b) return false;
        if (n == 0) return old.Append(&b, 1) == 0;
    }
}

// Copies the data file to the daily copy, streaming.
QString CopyFile(const QString& path, const QString& copy)
{
    RegularFileReader data;
    const FileReadResult opened = data.Open(path, kMaxCardFileBytes);
    if (!opened.ok) {
        return opened.missing ? DataFileMissingMessage(path)
                              : CannotReadDataFileMessage(path, opened.reason);
    }
    // Written beside and renamed like the card file: a failed copy leaves the last
    // good one.
    AtomicFileWriter save(copy);
    if (!save.Open()) return CannotBackUpMessage(copy, save.Reason());
    QByteArray block;
    for (;;) {
        block.clear();
        const qsizetype n = data.Append(&block, kDecodeBlock);
        if (n < 0) return CannotReadDataFileMessage(path, data.Result().reason);
        if (n == 0) break;
        save.Write(block);
    }
    if (!save.Commit()) return CannotBackUpMessage(copy, save.Reason());
    return QString();
}

// The copy is written only when it does not hold the file's bytes already.
QString CopyUnlessSame(const QString& path, const QString& copy)
{
    QString error;
    if (SameFileBytes(path, copy, &error) || !error.isEmpty()) return error;
    return CopyFile(path, copy);
}

}  // namespace

QString PrepareDataFile(const QString& path, GameType game, const QString& backupDirectory,
                        const QDate& today)
{
    if (!QFileInfo(path).exists()) {
        // Under the write lock, so that a file another program has just created (and
        // perhaps added to) is not replaced by an empty one.
        FileWriteLock lock(path);
        switch (lock.Lock(kDataFileLockWaitMilliseconds)) {
        case FileWriteLock::Outcome::Busy: return DataFileBusyMessage(path);
        case FileWriteLock::Outcome::Failed: return CannotCreateMessage(path, lock.Reason());
        case FileWriteLock::Outcome::Locked: break;
        }
        bool created = false;
        const QString error = CreateMissingFile(path, game, &created);
        if (!error.isEmpty() || created) return error;
    }
    return CopyUnlessSame(path, DailyCopyPath(game, backupDirectory, today));
}

QString PrepareLockedDataFile(const QString& path, GameType game, const QString& backupDirectory,
                              const QDate& today, LockedCardFile* file, DailyCopy when)
{
    bool created = false;
    QString error = CreateMissingFile(path, game, &created);
    if (!error.isEmpty()) return error;
    error = file->Open(path);
    if (!error.isEmpty() || created) return error;
    file->dailyCopy = DailyCopyPath(game, backupDirectory, today);
    return when == DailyCopy::Now ? MakeDailyCopy(file) : QString();
}

QString MakeDailyCopy(LockedCardFile* file)
{
    const QString backup = std::exchange(file->dailyCopy, QString());
    if (backup.isEmpty()) return QString();
    // The writer holds the lock, so the path still names the file it opened.
    return CopyUnlessSame(file->Path(), backup);
}

namespace {

// The code page of a file read block by block, each block ending after a line feed (or
// at the end of the file). A line feed is no byte of any other character in either
// code page, so the blocks' verdicts add up to that of the whole file.
class EncodingScan {
public:
    // The block's bytes after the byte-order mark.
    void Add(QByteArrayView block)
    {
        if (!utf8_) return;
        bool ascii = true;
        utf8_ = IsWellFormedUtf8(block, &ascii);
        ascii_ = ascii_ && ascii;
        if (utf8_ && !ascii && cp932_) cp932_ = IsValidCp932Text(block);
    }
    // No later block can change the verdict.
    bool Decided() const { return !utf8_; }
    CardFileEncoding Result(bool byteOrderMark) const
    {
        if (byteOrderMark)
            return utf8_ ? CardFileEncoding::Utf8WithBom : CardFileEncoding::Cp932WithBom;
        return !utf8_ || ascii_ || cp932_ ? CardFileEncoding::Cp932 : CardFileEncoding::Utf8;
    }

private:
    bool utf8_ = true;
    bool ascii_ = true;
    bool cp932_ = true;
};

}  // namespace

// A card file a block of whole lines at a time.
class CardFileBlocks {
public:
    QString Open(const QString& path)
    {
        path_ = path;
        const FileReadResult opened = reader_.Open(path, kMaxCardFileBytes);
        if (opened.ok) return QString();
        return opened.missing ? DataFileMissingMessage(path)
                              : CannotReadDataFileMessage(path, opened.reason);
    }
    // From now on the blocks are views of the file mapped into memory, when it can be
    // mapped: nothing is copied to read it.
    void Map() { mapped_ = reader_.Map(); }
    // From the start of the file again.
    QString Rewind()
    {
        buffer_.clear();
        taken_ = 0;
        ended_ = false;
        at_ = 0;
        if (reader_.Rewind()) return QString();
        error_ = CannotReadDataFileMessage(path_, reader_.Result().reason);
        return error_;
    }
    const FileStamp& Stamp() const { return reader_.Stamp(); }
    // The next block: whole lines up to a line feed, or the rest of the file. False at
    // the end, and on a read error (Error()).
    bool Next(QByteArrayView* block)
    {
        if (!mapped_.isEmpty()) return NextMapped(block);
        buffer_.remove(0, taken_);
        taken_ = 0;
        for (;;) {
            const qsizetype searched = buffer_.size();
            if (!ended_) {
                const qsizetype n = reader_.Append(&buffer_, kDecodeBlock);
                if (n < 0) {
                    error_ = CannotReadDataFileMessage(path_, reader_.Result().reason);
                    return false;
                }
                ended_ = n == 0;
            }
            if (ended_) {
                taken_ = buffer_.size();
                *block = QByteArrayView(buffer_);
                return taken_ > 0;
            }
            // The part kept from the last block holds no line feed.
            const qsizetype lf = buffer_.lastIndexOf('\n');
            if (lf >= searched) {
                taken_ = lf + 1;
                *block = QByteArrayView(buffer_).first(taken_);
                return true;
            }
        }
    }
    const QString& Error() const { return error_; }

private:
    bool NextMapped(QByteArrayView* block)
    {
        // What was handed out before must have been the file's bytes.
        if (reader_.CutShort()) {
            error_ = CannotReadDataFileMessage(
                path_, QStringLiteral("読んでいる間に他のプログラムがファイルを短くしました"));
            return false;
        }
        reader_.ReleaseMapped(at_);
        const qsizetype size = mapped_.size();
        if (at_ >= size) return false;
        qsizetype end = size;
        if (size - at_ > kDecodeBlock) {
            const qsizetype lf = mapped_.sliced(at_ + kDecodeBlock - 1).indexOf('\n');
            if (lf >= 0) end = at_ + kDecodeBlock + lf;
        }
        *block = mapped_.sliced(at_, end - at_);
        at_ = end;
        return true;
    }

    QString path_;
    RegularFileReader reader_;
    QByteArrayView mapped_;
    qsizetype at_ = 0;
    QByteArray buffer_;
    qsizetype taken_ = 0;
    bool ended_ = false;
    QString error_;
};

namespace {

// The code page of the file, and whether it starts with a byte-order mark: mostly told
// by the first block; a file that is UTF-8 so far is read to its end. The blocks are
// then read again from the start.
QString FindEncoding(CardFileBlocks& blocks, CardFileEncoding* encoding)
{
    EncodingScan scan;
    QByteArrayView block;
    bool mark = false;
    if (blocks.Next(&block)) {
        mark = block.startsWith(kUtf8ByteOrderMark);
        if (mark) block = block.sliced(kUtf8ByteOrderMark.size());
        scan.Add(block);
        while (!scan.Decided() && blocks.Next(&block)) scan.Add(block);
    }
    if (!blocks.Error().isEmpty()) return blocks.Error();
    // An empty file's code page is that of new files.
    *encoding = scan.Result(mark);
    return blocks.Rewind();
}

// The card lines of one block into batch.lines; number counts the lines of the file.
// The first line of the file is dropped when it is a header.
void CollectLines(QByteArrayView block, CardFileEncoding encoding, int* number,
                  CardLineBatch* batch)
{
    batch->lines.clear();
    batch->encoding = encoding;
    const QByteArray bytes = QByteArray::fromRawData(block.data(), block.size());
    LineSpan span;
    for (qsizetype p = 0; NextLine(bytes, p, bytes.size(), &span); p = span.next) {
        const QByteArrayView line = LineBytes(bytes, span);
        if (++*number == 1 && IsHeaderLine(DecodeCardText(line, encoding))) continue;
        batch->lines.append({*number, line});
    }
}

}  // namespace

LockedCardFile::LockedCardFile() = default;
LockedCardFile::~LockedCardFile() = default;

QString LockedCardFile::Open(const QString& path)
{
    path_ = path;
    blocks_ = std::make_unique<CardFileBlocks>();
    QString error = blocks_->Open(path);
    if (error.isEmpty()) {
        blocks_->Map();
        error = FindEncoding(*blocks_, &encoding_);
    }
    if (!error.isEmpty()) blocks_.reset();
    return error;
}

const FileStamp& LockedCardFile::Stamp() const
{
    static const FileStamp none;
    return blocks_ ? blocks_->Stamp() : none;
}

namespace {

// The blocks of whole lines from the start of the file, after a byte-order mark.
QString VisitBody(CardFileBlocks& blocks, CardFileEncoding encoding,
                  const std::function<bool(QByteArrayView block)>& visit)
{
    QString error = blocks.Rewind();
    if (!error.isEmpty()) return error;
    QByteArrayView block;
    bool first = true;
    while (blocks.Next(&block)) {
        if (first && HasByteOrderMark(encoding)) block = block.sliced(kUtf8ByteOrderMark.size());
        first = false;
        if (!visit(block)) return QString();
    }
    return blocks.Error();
}

}  // namespace

QString LockedCardFile::VisitBlocks(const std::function<bool(QByteArrayView block)>& visit)
{
    if (!blocks_) return CannotReadDataFileMessage(path_, FileErrorReason(EBADF));
    return VisitBody(*blocks_, encoding_, visit);
}

QString ReadCardLineBatches(const QString& path,
                            const std::function<bool(const CardLineBatch&)>& visit,
                            CardFileEncoding* encodingFound)
{
    // Read by copying a block at a time; the mapping serves the writers, which hold the
    // file's lock while they read it.
    CardFileBlocks blocks;
    CardFileEncoding encoding = CardFileEncoding::Cp932;
    QString error = blocks.Open(path);
    if (error.isEmpty()) error = FindEncoding(blocks, &encoding);
    if (!error.isEmpty()) return error;
    if (encodingFound) *encodingFound = encoding;
    CardLineBatch batch;
    int number = 0;
    return VisitBody(blocks, encoding, [&](QByteArrayView block) {
        CollectLines(block, encoding, &number, &batch);
        return batch.lines.isEmpty() || visit(batch);
    });
}

QList<QStringView> DecodeBatch(const CardLineBatch& batch, QStringList* storage)
{
    storage->clear();
    QList<QStringView> texts;
    if (batch.lines.isEmpty()) return texts;
    texts.reserve(batch.lines.size());
    const char* const begin = batch.lines.first().bytes.data();
    const char* const end = batch.lines.last().bytes.data() + batch.lines.last().bytes.size();
    storage->append(DecodeCardText(QByteArrayView(begin, end - begin), batch.encoding));
    const QString& text = storage->first();
    // A LF byte is always a line feed character and never part of another character,
    // so the text's lines are the bytes' lines, and what stands between two lines is
    // their line end, LF or CR LF, in both. Should the two ever disagree, the rest is
    // decoded line by line.
    bool inStep = true;
    qsizetype t = 0;
    const qsizetype count = batch.lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView bytes = batch.lines.at(i).bytes;
        if (inStep) {
            qsizetype stop = text.size();
            if (i + 1 < count) {
                const char* after = bytes.data() + bytes.size();
                const qsizetype gap = batch.lines.at(i + 1).bytes.data() - after;
                stop = text.indexOf(u'\n', t);
                inStep =
                    stop >= 0 && (gap == 1 || (gap == 2 && stop > t && text.at(stop - 1) == u'\r'));
                if (gap == 2) --stop;
            }
            if (inStep) {
                texts.append(QStringView(text).sliced(t, stop - t));
                t = i + 1 < count ? text.indexOf(u'\n', stop) + 1 : text.size();
                continue;
            }
        }
        storage->append(DecodeCardText(bytes, batch.encoding));
        texts.append(storage->last());
    }
    return texts;
}

QString ReadCardLines(const QString& path, const std::function<bool(const CardFileLine&)>& visit,
                      CardFileEncoding* encoding)
{
    QStringList storage;
    CardFileLine line;
    return ReadCardLineBatches(
        path,
        [&](const CardLineBatch& batch) {
            const QList<QStringView> texts = DecodeBatch(batch, &storage);
            for (qsizetype i = 0; i < texts.size(); ++i) {
                line.number = batch.lines.at(i).number;
                line.bytes = batch.lines.at(i).bytes.toByteArray();
                line.text = texts.at(i).toString();
                if (!visit(line)) return false;
            }
            return true;
        },
        encoding);
}

CardFileEncoding DetectCardFileEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        return IsWellFormedUtf8(bytes.sliced(kUtf8ByteOrderMark.size()))
                   ? CardFileEncoding::Utf8WithBom
                   : CardFileEncoding::Cp932WithBom;
    }
    return ClassifyTextBytes(bytes) == TextBytesKind::Utf8 ? CardFileEncoding::Utf8
                                                           : CardFileEncoding::Cp932;
}

QString DecodeCardText(QByteArrayView bytes, CardFileEncoding encoding)
{
    if (!IsUtf8(encoding)) {
        return DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size()));
    }
    // Stateless, and keeping a mark at the start: QString::fromUtf8 would drop it there.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

EncodedCardText EncodeCardText(const QString& text, CardFileEncoding encoding)
{
    EncodedCardText result;
    if (!IsUtf8(encoding)) {
        Cp932Encoding e = EncodeCp932(text);
        result.bytes = std::move(e.bytes);
        result.badCharacter = std::move(e.badCharacter);
        return result;
    }
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            result.badCharacter = QString(c);
            return result;
        }
    }
    result.bytes = text.toUtf8();
    return result;
}

QString DataFileMissingMessage(const QString& path)
{
    return QStringLiteral("データファイル「%1」が見つかりません").arg(path);
}

QString CannotReadDataFileMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("データファイル「%1」を読めません: %2").arg(path, reason);
}

QString DataFileChangedMessage(const QString& path)
{
    return QStringLiteral("データファイル「") + FileNameOf(path) +
           QStringLiteral("」が他のプログラムで変更されています。一覧を読み直します");
}

QString DataFileBusyMessage(const QString& path)
{
    return QStringLiteral(
               "データファイル「%"
               "1」は他のプログラムが書き込み中です。しばらくしてからもう一度試してください")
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

bool IsHeaderLine(const QString& text) { return text.startsWith(QStringLiteral("題名,")); }

// RewriteCardFile: the one rewrite of a card file that removes and/or inserts a card.

namespace {

constexpr QByteArrayView kCrLf("\r\n", 2);

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("データファイル「%1」に書き込めません: %2").arg(path, reason);
}

}  // namespace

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

namespace {

// The sort key of a stored line, from its fields 1 and 3, into *key: from the bytes
// where they are the key already, else from the decoded start of the line.
void StoredLineKey(QByteArrayView line, CardFileEncoding encoding, QByteArray* key)
{
    if (!IsUtf8(encoding) && StoredCp932SortKey(line, key)) return;
    const QStringList fields =
        SplitLeadingFields(DecodeCardText(line.first(LeadingFieldsSize(line, 3)), encoding), 3);
    *key = CardSortKey(fields.value(0), fields.value(2));
}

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
    case FileWriteLock::Outcome::Busy: result.error = DataFileBusyMessage(path); return result;
    case FileWriteLock::Outcome::Failed:
        result.error = CannotWriteMessage(path, lock.Reason());
        return result;
    case FileWriteLock::Outcome::Locked: break;
    }

    LockedCardFile file;
    result.error = file.Open(path);
    if (!result.error.isEmpty()) return result;
    return RewriteLockedCardFile(game, request, file);
}

RewriteResult RewriteLockedCardFile(GameType game, const RewriteRequest& request,
                                    LockedCardFile& file)
{
    RewriteResult result;
    const bool removing = request.removeLine != -1;
    if (!removing && !request.insert) {
        result.ok = true;
        return result;
    }
    const QString& path = file.Path();
    const CardFileEncoding encoding = file.Encoding();

    QByteArray newLine;
    QByteArray newKey;
    if (request.insert) {
        EncodedCardText encoded = EncodeCardText(OneLine(request.insert->lineText), encoding);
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

    const QByteArray header = EncodeCardText(ConstantsOf(game).headerLine, encoding).bytes;
    if (HasByteOrderMark(encoding)) save.Write(kUtf8ByteOrderMark);
    save.Write(header);
    save.Write(kCrLf);
    int written = 1;
    int number = 0;
    bool removed = false;
    bool stale = false;
    bool placed = !request.insert;
    QByteArray key;
    // The file is read a block of whole lines at a time and written as it is read.
    const QString readError = file.VisitBlocks([&](QByteArrayView block) {
        const QByteArray bytes = QByteArray::fromRawData(block.data(), block.size());
        LineCopier copier(bytes, save);
        LineSpan span;
        for (qsizetype p = 0; NextLine(bytes, p, bytes.size(), &span); p = span.next) {
            ++number;
            const QByteArrayView line = LineBytes(bytes, span);
            // The program's own header replaces the file's; a first line that is no
            // header is a card and stays.
            if (number == 1 && IsHeaderLine(DecodeCardText(line, encoding))) continue;
            if (number == request.removeLine) {
                if (!request.removeAsFound && line != QByteArrayView(request.expectedBytes)) {
                    stale = true;
                    return false;
                }
                removed = true;
                continue;
            }
            if (!placed) {
                std::optional<bool> atMost;
                if (!IsUtf8(encoding)) atMost = StoredCp932KeyAtMost(line, newKey);
                if (!atMost) {
                    StoredLineKey(line, encoding, &key);
                    atMost = key <= newKey;
                }
                if (*atMost) {
                    copier.Append(newLine);
                    result.insertedNumber = ++written;
                    placed = true;
                }
            }
            copier.Copy(span);
            ++written;
        }
        copier.Flush();
        return true;
    });
    if (!readError.isEmpty()) {
        save.Abandon();
        result.error = readError;
        return result;
    }
    if (stale || (removing && !removed)) {
        save.Abandon();
        result.stale = true;
        result.error = DataFileChangedMessage(path);
        result.insertedNumber = -1;
        return result;
    }
    if (!placed) {
        save.Write(newLine);
        save.Write(kCrLf);
        result.insertedNumber = ++written;
    }
    QString copyError;
    bool keptAsSecondName = false;
    const auto keepDailyCopy = [&] {
        keptAsSecondName = KeepAsSecondName(save.TargetPath(), file.dailyCopy, file.Stamp());
        if (keptAsSecondName) return QString();
        // Written from the file about to be replaced. A copy that is a second name of it
        // (left by a killed command) is written as a file of its own.
        copyError = CopyUnlessSame(save.TargetPath(), file.dailyCopy);
        return copyError;
    };
    const bool committed = file.dailyCopy.isEmpty() ? save.Commit() : save.Commit(keepDailyCopy);
    if (!committed && !copyError.isEmpty()) {
        result.error = copyError;
        result.insertedNumber = -1;
        return result;
    }
    if (!committed) {
        // The file stays, and the copy made of it must not remain a second name of it.
        if (keptAsSecondName) CopyUnlessSame(save.TargetPath(), file.dailyCopy);
        return writeFailed();
    }
    result.ok = true;
    return result;
}

}  // namespace kv
