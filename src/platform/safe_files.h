#pragma once
// Reading and writing the program's files so that nothing stored is lost.
//
// Reading: only a regular file is read (a device, FIFO, socket or folder is refused at
// once, without blocking on it), and only up to a limit, so that a path pointing at
// /dev/zero or a pipe cannot hang or exhaust the program.
//
// Writing: a file is written completely or not at all. The new content goes to a
// temporary file beside the target; every write is checked (a short write is retried,
// a failing one abandons the temporary file), the data reaches the disk (fdatasync)
// before the temporary file is renamed over the target, and the folder is synced after.
// A temporary file left by a process that was killed mid-write is removed by the next
// writer of the same target.
//
// Reasons are short Japanese texts for the user; callers put them into a message that
// names the file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace kv {

// ---- Reading -------------------------------------------------------------------------

struct FileReadResult {
    bool ok = false;
    bool missing = false;   // there is nothing at the path
    bool tooLarge = false;  // larger than the limit (also grown past it while read)
    QString reason;         // when !ok and !missing: why it cannot be read
};

// What a path names, to tell later whether it still names the same file unchanged.
struct FileStamp {
    qint64 device = -1;  // -1: there was no file
    qint64 inode = -1;
    qint64 size = -1;
    qint64 modifiedNanoseconds = -1;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Reads the whole regular file at path into *bytes. A file larger than maxBytes (also
// one that grows past it while being read) is refused.
FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes);

// The same reading piece by piece, for files read as a stream of blocks.
class RegularFileReader {
public:
    RegularFileReader() = default;
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    // The checks of ReadRegularFile; ok when the file is open for reading.
    FileReadResult Open(const QString& path, qint64 maxBytes);
    // Reads up to `most` bytes onto the end of *bytes: the number read, 0 at the end
    // of the file, -1 when reading failed or the file grew past the limit (Result()
    // tells why).
    qsizetype Append(QByteArray* bytes, qsizetype most);
    // Reads the file again from its start: false (Result() tells why) when it cannot.
    bool Rewind();
    // The whole file as it was opened, mapped into memory read-only, for reading it
    // without copying; empty when the file is empty or cannot be mapped (Append still
    // reads it then). The mapping lasts as long as the reader.
    QByteArrayView Map();
    // Whether another program cut the mapped file short since it was opened. The lost
    // part then reads as zero bytes instead of stopping the program (SIGBUS), so a
    // reader checks this once it has read what it needs.
    bool CutShort() const;
    // The mapped bytes before `offset` are read: their pages leave the program's memory
    // (they stay in the system's cache and read again if asked for).
    void ReleaseMapped(qint64 offset);
    // ok while reading goes well and once the end is reached.
    const FileReadResult& Result() const { return result_; }
    // The size when the file was opened.
    qint64 Size() const { return size_; }
    // The file that was opened, as it was then.
    const FileStamp& Stamp() const { return stamp_; }

private:
    void Close();
    qsizetype Fail(const QString& reason);

    int fd_ = -1;
    qint64 maxBytes_ = 0;
    qint64 read_ = 0;
    qint64 size_ = 0;
    FileStamp stamp_;
    FileReadResult result_;
    char* mapped_ = nullptr;
    int mappedSlot_ = -1;
    size_t released_ = 0;  // mapped bytes whose pages were let go
};

// Why an operation on a file failed, for the user, from an errno value.
QString FileErrorReason(int errorNumber);

// ---- Writing -------------------------------------------------------------------------

// Writes one file completely or not at all. Writes are buffered; the first failure is
// kept, later writes do nothing, and Commit() then fails with that reason. Destroying
// a writer that was not committed removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(QString path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file. False with Reason() set when that is not possible
    // (the target is a folder or read-only, the folder is missing or not writable).
    bool Open();
    bool Write(QByteArrayView bytes);
    // Flushes, syncs and renames into place. False with Reason() set; the target is
    // then as it was.
    bool Commit();
    // Commit, with beforeReplace run on a thread of its own while the new content goes
    // to the disk, and finished before it replaces the target (TargetPath()); a reason
    // it returns abandons the commit with that reason. It runs before the sync is known
    // to have worked: when the commit fails, it has run all the same.
    bool Commit(const std::function<QString()>& beforeReplace);
    // The file the commit replaces: the path given, a symbolic link resolved. Set by
    // Open().
    QString TargetPath() const;
    // Drops the temporary file; the target stays as it was.
    void Abandon();

    bool Failed() const { return !reason_.isEmpty(); }
    const QString& Reason() const { return reason_; }

private:
    bool Flush();
    bool WriteAll(const char* data, qsizetype size);
    void Fail(int errorNumber);
    void Fail(const QString& reason);

    QString path_;       // as given
    QByteArray target_;  // the file the rename replaces (a symbolic link resolved)
    QByteArray temporary_;
    int fd_ = -1;
    QByteArray buffer_;
    QString reason_;
};

// A write past the process's file-size limit (ulimit -f) then fails with a reason the
// user is told, instead of killing the program by SIGXFSZ. Called once at start.
void ReportFileSizeLimitAsError();

// Writes bytes to path through an AtomicFileWriter. Empty on success, else the reason.
QString WriteFileAtomically(const QString& path, QByteArrayView bytes);

// A symbolic link is followed.
FileStamp StampOf(const QString& path);

// Makes copy a second name (a hard link) of the regular file at path, replacing copy
// as a whole: the file's data is synced, the link made under a temporary name beside
// copy and renamed over it, and copy's folder synced. False, with nothing changed, when
// it cannot or must not be done; the caller then copies the bytes instead: copy lies
// on another filesystem or one without hard links, copy is read-only, path no longer
// names the file `expected` describes, or that file has a second name already (a copy
// must never share a file that someone can write in place, so this is only for a file
// about to be replaced by a rename, which nobody writes any more).
bool KeepAsSecondName(const QString& path, const QString& copy, const FileStamp& expected);

// ---- Locking -------------------------------------------------------------------------

// A lock held for the length of one read-check-rewrite of a shared file, by every
// program and tool that writes it: the file's path + ".lock", locked with flock(2), so
// that the system releases the lock of a process that dies, whenever it dies. The lock
// file is removed when the lock is released. A second writer waits up to
// waitMilliseconds.
class FileWriteLock {
public:
    explicit FileWriteLock(const QString& filePath);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    enum class Outcome { Locked, Busy, Failed };
    Outcome Lock(int waitMilliseconds);
    // When Lock failed: why the lock file could not be made.
    QString Reason() const { return reason_; }
    const QString& LockPath() const { return lockPath_; }

private:
    QString lockPath_;
    int fd_ = -1;
    QString reason_;
};

}  // namespace kv
