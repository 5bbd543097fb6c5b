#pragma once
// The card data file of a game: where it is, its creation and daily copy, reading it
// line by line, and the one rewrite that removes and/or inserts a card.
//
// Safety: a rewrite writes the complete new file beside the old one and renames it
// into place, so the file is always either the old or the new content. Lines other
// than the inserted card are copied byte for byte; every line written ends with CR LF
// (a file with LF line ends comes out with CR LF). A file read as UTF-8 (a byte-order
// mark before valid UTF-8, or valid UTF-8 that is not valid CP932) is written as UTF-8;
// a byte-order mark is kept as found, and a file never holds two code pages.
// A rewrite holds the file's write lock (path + ".lock"), shared by every program name
// and by kvcard, from reading the file to the rename.
// Lines end at LF; a CR just before the LF is part of the line end.
// Errors are returned as messages for the user, naming the file.

#include "platform/code_page.h"
#include "platform/safe_files.h"
#include "platform/settings_file.h"
#include "records/game_type.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kv {

// The code page of a card file and whether it starts with a UTF-8 byte-order mark. A
// mark before bytes that are no UTF-8 (a text editor put it before CP932 lines) is
// kept as found, and the lines stay CP932.
enum class CardFileEncoding { Cp932, Utf8, Utf8WithBom, Cp932WithBom };

inline bool IsUtf8(CardFileEncoding e)
{
    return e == CardFileEncoding::Utf8 || e == CardFileEncoding::Utf8WithBom;
}
inline bool HasByteOrderMark(CardFileEncoding e)
{
    return e == CardFileEncoding::Utf8WithBom || e == CardFileEncoding::Cp932WithBom;
}

// The path in key FILE of the game section. When the key is blank, the section name
// + ".csv" is written to it (should that fail, the path is still returned and
// settings.LastError() tells why). A value without "/" lies in the program directory.
QString DataFilePath(SettingsFile& settings, GameType game, const QString& programDirectory);

// Opening a record window: creates a missing file with the header line only (in
// CP932), or copies an existing one to the daily copy (DailyCopyPath), replacing that
// copy as a whole; a copy that already holds the same bytes is left as it is. Empty on
// success; else a message naming the file (the data file, or the copy when only the
// copy failed). The file is streamed, never held whole.
QString PrepareDataFile(const QString& path, GameType game, const QString& backupDirectory,
                        const QDate& today);

// backupDirectory/<section><day of month>.csv
QString DailyCopyPath(GameType game, const QString& backupDirectory, const QDate& today);

class LockedCardFile;

// PrepareDataFile for a writer that already holds the file's write lock and goes on to
// rewrite it: the file (created when missing) is left open in *file, and the daily
// copy is made of it.
// With DailyCopy::AtRewrite the copy is only noted in file->dailyCopy: the rewrite
// (RewriteLockedCardFile) keeps the file it replaces as the copy, which is then the
// file as it was before, without writing its bytes a second time; a command that ends
// without a rewrite makes the copy with MakeDailyCopy.
enum class DailyCopy { Now, AtRewrite };
QString PrepareLockedDataFile(const QString& path, GameType game, const QString& backupDirectory,
                              const QDate& today, LockedCardFile* file,
                              DailyCopy when = DailyCopy::Now);

// The copy noted by PrepareLockedDataFile (DailyCopy::AtRewrite), written from the
// file, unless it holds the file's bytes already; the note is cleared. Empty on
// success, else a message naming the copy (or the file, when it cannot be read).
QString MakeDailyCopy(LockedCardFile* file);

struct CardFileLine {
    int number = 0;    // line number, the header is 1
    QByteArray bytes;  // the line as stored, without its line end (nor a byte-order
                       // mark); what RewriteRequest::expectedBytes compares with
    QString text;      // decoded
};

// Calls visit for every card line, in order, until it returns false: the lines after
// the header. A first line that is no header (it does not start with "題名,") is a card
// too, visited as number 1. An empty file has no lines. Empty on success; else a
// message naming the file, also when the file is missing (it vanished after the record
// window created it). The file is streamed and decoded a block at a time
// (ReadCardLineBatches).
QString ReadCardLines(const QString& path, const std::function<bool(const CardFileLine&)>& visit,
                      CardFileEncoding* encoding = nullptr);

// A card line as stored, without its line end, and its number (the header is 1).
struct CardLineSpan {
    int number = 0;
    QByteArrayView bytes;
};

// The card lines of one block of the file, in order, and the file's code page. The
// lines lie one after another in memory with their line ends between them, so the
// bytes from the first line's start to the last line's end decode as one text. The
// views are valid during the call only.
struct CardLineBatch {
    QList<CardLineSpan> lines;
    CardFileEncoding encoding = CardFileEncoding::Cp932;
};

// The card lines of the file, a block at a time, undecoded (only a first line is
// decoded, to tell a header from a card). visit returns false to stop. The file is
// read in blocks of about a megabyte and never held whole; its code page is found
// before the first visit (a file that is UTF-8 up to its end is scanned for that
// first). Errors as ReadCardLines.
QString ReadCardLineBatches(const QString& path,
                            const std::function<bool(const CardLineBatch&)>& visit,
                            CardFileEncoding* encoding = nullptr);
// The decoded text of a batch's lines, in one conversion of the run of lines: element
// i is the text of batch.lines[i], viewing the strings kept in *storage.
QList<QStringView> DecodeBatch(const CardLineBatch& batch, QStringList* storage);

struct CardInsertion {
    QString lineText;  // CardLineText of the card (a line break in it is written as
                       // a blank, so the file keeps one card per line)
    QString title;     // for the sort key
    QString date;      // as written: filling an empty date is the caller's job
};

struct RewriteRequest {
    int removeLine = -1;         // card number to remove, -1 for none
    QByteArray expectedBytes;    // the removed line must still be these bytes,
    bool removeAsFound = false;  // unless this is set: the card line of that number goes
                                 // whatever it holds (a writer that looked at no line)
    std::optional<CardInsertion> insert;
};

struct RewriteResult {
    bool ok = false;
    bool stale = false;       // the line at removeLine is no longer the expected card
                              // (or there is no card line of that number)
    QString error;            // when !ok: what to tell the user (names the file, or the
                              // character the file's code page cannot hold); when stale,
                              // DataFileChangedMessage
    int insertedNumber = -1;  // the new card's line number in the rewritten file
};

// One pass over the file: the program's header first (a first line that is not a
// header is kept as a card after it), line removeLine left out, the new card put
// before the first remaining card whose sort key (CardSortKey of its fields 1 and 3) is
// less than or equal to its own, or last.
// Nothing is written when the request is stale, when the new card holds a character
// the file's code page cannot hold (the message names it), or when the file cannot be
// read (also when it is missing: a rewrite never creates the file anew). A request
// with neither removal nor insertion succeeds without touching the file. The function
// changes nothing but the file; it does not fill an empty date.
RewriteResult RewriteCardFile(const QString& path, GameType game, const RewriteRequest& request);

// The same rewrite of a file opened by a caller that holds its write lock from that
// opening to this call (PrepareLockedDataFile). When file.dailyCopy is set, the file
// being replaced becomes that copy just before the new file takes its place: as a
// second name of the old file when the old file has no other name and the copy's folder
// is on the same filesystem, else by copying the file's bytes to it. The rewrite is not
// made when the copy cannot be; the message then names the copy.
RewriteResult RewriteLockedCardFile(GameType game, const RewriteRequest& request,
                                    LockedCardFile& file);

// ---- Code page --------------------------------------------------------------
// The code page a card file is read and written in. Files are CP932; a file whose bytes
// (after a UTF-8 byte-order mark, if any) are valid UTF-8 and not valid CP932, or a
// mark before valid UTF-8, was written by another program in UTF-8 and stays UTF-8, so
// that one file never holds two code pages. A mark before bytes that are no UTF-8 is
// the mark of an editor, not the file's code page: the bytes decide.

// The code page of a whole file's bytes. Text of ASCII bytes only is CP932.
CardFileEncoding DetectCardFileEncoding(QByteArrayView bytes);

// Decodes without dropping anything: a byte-order mark inside the bytes is kept as
// U+FEFF, bytes that are not text in the code page become U+FFFD. The same bytes
// decode alike whether alone or within a longer text cut at line feeds.
QString DecodeCardText(QByteArrayView bytes, CardFileEncoding encoding);

struct EncodedCardText {
    QByteArray bytes;      // complete only when ok()
    QString badCharacter;  // the first character the code page cannot hold
    bool ok() const { return badCharacter.isEmpty(); }
};

// Encodes text for a file of this code page. UTF-8 holds everything but an unpaired
// surrogate.
EncodedCardText EncodeCardText(const QString& text, CardFileEncoding encoding);

// ---- Bytes, lines and messages ----------------------------------------------
// A card file's bytes as read for one operation, cut into lines, and the messages that
// name the file when it cannot be read or written.

struct CardFileBytes {
    QByteArray bytes;  // the whole file
    CardFileEncoding encoding = CardFileEncoding::Cp932;
    qsizetype bodyStart = 0;  // after a byte-order mark
};

// Card files larger than this are refused before they are read.
inline constexpr qint64 kMaxCardFileBytes = qint64(2) * 1024 * 1024 * 1024;

// Reads the whole file. Empty on success; else a message naming the file, also when
// it is missing, a folder, a device or pipe, or larger than kMaxCardFileBytes.
QString LoadCardFileBytes(const QString& path, CardFileBytes* file);

class CardFileBlocks;

// A card file opened by a writer that holds its write lock from this opening to the end
// of its work. The code page and the file's stamp are found when it is opened; a
// rewrite reads it from its start a block at a time, through a read-only mapping when
// the file can be mapped, so that it is neither copied into memory nor held there
// whole. A file that another program cuts short meanwhile fails the read with a
// message (RegularFileReader::CutShort).
class LockedCardFile {
public:
    LockedCardFile();
    ~LockedCardFile();
    LockedCardFile(const LockedCardFile&) = delete;
    LockedCardFile& operator=(const LockedCardFile&) = delete;

    // Opens the file and finds its code page (a file that is UTF-8 up to its end is
    // read to its end for that). Empty on success; else a message naming the file, as
    // LoadCardFileBytes gives.
    QString Open(const QString& path);
    const QString& Path() const { return path_; }
    CardFileEncoding Encoding() const { return encoding_; }
    // The file that was opened, as it was then.
    const FileStamp& Stamp() const;

    // Calls visit with the file's blocks of whole lines from its start (after a byte-
    // order mark), about a megabyte each, until it returns false. A block is valid during
    // the call only. Empty on success, else a message naming the file.
    QString VisitBlocks(const std::function<bool(QByteArrayView block)>& visit);

    QString dailyCopy;  // today's copy, still to be made (PrepareLockedDataFile)

private:
    QString path_;
    CardFileEncoding encoding_ = CardFileEncoding::Cp932;
    std::unique_ptr<CardFileBlocks> blocks_;
};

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

// The bytes up to and including the separator that ends field `count`, or the whole
// line. Quotes, commas, tabs and blanks are ASCII bytes that are never part of another
// character in CP932 or UTF-8, so this is where SplitCardLine ends the field, and the
// bytes before it decode as the start of the line does.
qsizetype LeadingFieldsSize(QByteArrayView line, int count);

// A header line, as this program and its predecessors wrote it, starts with "題名,".
// Any other first line is a card.
bool IsHeaderLine(const QString& text);

QString DataFileMissingMessage(const QString& path);
QString CannotReadDataFileMessage(const QString& path, const QString& reason);
// The line a list entry or the loaded card stands for is no longer in the data file as
// it was (a stale rewrite). The record window tells it (style 48) before it reads the
// list again.
QString DataFileChangedMessage(const QString& path);
// Another program holds the file's write lock longer than a writer waits.
QString DataFileBusyMessage(const QString& path);

// How long a writer waits for another one to finish its rewrite.
inline constexpr int kDataFileLockWaitMilliseconds = 5000;

}  // namespace kv
