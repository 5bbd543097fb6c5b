#include "platform/safe_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <array>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

constexpr qsizetype kWriteBuffer = 1 << 20;
constexpr qsizetype kReadChunk = 1 << 20;

QString NotRegularReason(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("フォルダです");
    if (S_ISFIFO(mode)) return QStringLiteral("名前付きパイプです。ふつうのファイルではありません");
    if (S_ISSOCK(mode)) return QStringLiteral("ソケットです。ふつうのファイルではありません");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスです。ふつうのファイルではありません");
    return QStringLiteral("ふつうのファイルではありません");
}

QString TooLargeReason(qint64 maxBytes)
{
    return QStringLiteral("%1 MiB を超えるので読みません").arg(maxBytes / (1024 * 1024));
}

// The file a rename must replace: a symbolic link is followed to its target, so that
// the link stays a link.
QByteArray ResolvedTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return QFile::encodeName(info.isSymLink() ? path : info.filePath());
}

QByteArray DirectoryOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray NameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Temporary files are ".<name>.<pid>.XXXXXX" beside the target.
QByteArray TemporaryPrefix(const QByteArray& target)
{
    return DirectoryOf(target) + '/' + '.' + NameOf(target) + '.';
}

// Removes the temporary files of target whose writer process is gone.
void RemoveLeftovers(const QByteArray& target)
{
    const QString name = QFile::decodeName(NameOf(target));
    QDir dir(QFile::decodeName(DirectoryOf(target)));
    const QStringList entries = dir.entryList({u'.' + name + QStringLiteral(".*.*")},
                                              QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        // ".<name>.<pid>.XXXXXX"
        const QString rest = entry.mid(name.size() + 2);
        const qsizetype dot = rest.indexOf(u'.');
        if (dot <= 0 || rest.size() - dot - 1 != 6) continue;
        bool isNumber = false;
        const qint64 pid = rest.left(dot).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || pid == getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        dir.remove(entry);
    }
}

mode_t CurrentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

FileStamp StampOfStat(const struct stat& st)
{
    return FileStamp{static_cast<qint64>(st.st_dev), static_cast<qint64>(st.st_ino),
                     static_cast<qint64>(st.st_size),
                     static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

QString FileErrorReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return QStringLiteral("ディスクの空きが足りません");
    case EDQUOT: return QStringLiteral("ディスクの使用量の上限を超えました");
    case EFBIG: return QStringLiteral("ファイルの大きさの上限を超えました");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスが許可されていません");
    case EROFS: return QStringLiteral("読み取り専用の場所です");
    case ENOENT: return QStringLiteral("ファイルまたはフォルダがありません");
    case ENOTDIR: return QStringLiteral("途中のフォルダがフォルダではありません");
    case EISDIR: return QStringLiteral("フォルダです");
    case EIO: return QStringLiteral("入出力エラーが起きました");
    case ENAMETOOLONG: return QStringLiteral("名前が長すぎます");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます");
    case ENOMEM: return QStringLiteral("メモリが足りません");
    default:
        return QStringLiteral("エラー %1 (%2)")
            .arg(errorNumber)
            .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}

namespace {

// The files mapped by readers, for the SIGBUS handler: a file cut short under its
// mapping makes any access to the lost pages fault. The handler lays zero pages over
// the rest of that mapping and notes it; a fault anywhere else goes to the action
// there was before.
struct MappedRange {
    std::atomic<char*> begin{nullptr};
    std::atomic<size_t> size{0};
    std::atomic<bool> cutShort{false};
};
std::array<MappedRange, 16> mappedRanges;
struct sigaction busBefore {};
size_t pageSize = 4096;

void OnBusError(int, siginfo_t* info, void*)
{
    char* const at = static_cast<char*>(info->si_addr);
    for (MappedRange& range : mappedRanges) {
        char* const begin = range.begin.load();
        const size_t size = range.size.load();
        if (!begin || at < begin || at >= begin + size) continue;
        char* const page = begin + (static_cast<size_t>(at - begin) & ~(pageSize - 1));
        const size_t rest = static_cast<size_t>(begin + size - page);
        if (::mmap(page, rest, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
            MAP_FAILED) {
            range.cutShort.store(true);
            return;
        }
    }
    // Not a mapped file of a reader: a fault repeats under the earlier action, a signal
    // sent by a program is sent again.
    ::sigaction(SIGBUS, &busBefore, nullptr);
    if (info->si_code <= 0) ::raise(SIGBUS);
}

void InstallBusErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        pageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &busBefore);
    });
}

}  // namespace

RegularFileReader::~RegularFileReader() { Close(); }

void RegularFileReader::Close()
{
    if (mapped_) {
        if (mappedSlot_ >= 0) {
            mappedRanges[static_cast<size_t>(mappedSlot_)].begin.store(nullptr);
            mappedRanges[static_cast<size_t>(mappedSlot_)].cutShort.store(false);
        }
        ::munmap(mapped_, static_cast<size_t>(size_));
    }
    mapped_ = nullptr;
    mappedSlot_ = -1;
    released_ = 0;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

QByteArrayView RegularFileReader::Map()
{
    if (mapped_) return QByteArrayView(mapped_, size_);
    if (fd_ < 0 || size_ == 0) return {};
    InstallBusErrorHandler();
    void* const at = ::mmap(nullptr, static_cast<size_t>(size_), PROT_READ, MAP_PRIVATE, fd_, 0);
    if (at == MAP_FAILED) return {};
    mapped_ = static_cast<char*>(at);
    for (size_t i = 0; i < mappedRanges.size(); ++i) {
        MappedRange& range = mappedRanges[i];
        char* none = nullptr;
        if (range.begin.compare_exchange_strong(none, mapped_)) {
            // Nothing reads the mapping before Map returns, so no fault sees a size
            // that is not yet its own.
            range.size.store(static_cast<size_t>(size_));
            range.cutShort.store(false);
            mappedSlot_ = static_cast<int>(i);
            return QByteArrayView(mapped_, size_);
        }
    }
    // Every slot taken: without the handler's cover the file is read by copying.
    ::munmap(mapped_, static_cast<size_t>(size_));
    mapped_ = nullptr;
    return {};
}

void RegularFileReader::ReleaseMapped(qint64 offset)
{
    const size_t end = static_cast<size_t>(std::clamp<qint64>(offset, 0, size_)) & ~(pageSize - 1);
    if (!mapped_ || end <= released_) return;
    ::madvise(mapped_ + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

bool RegularFileReader::CutShort() const
{
    if (!mapped_) return false;
    if (mappedRanges[static_cast<size_t>(mappedSlot_)].cutShort.load()) return true;
    struct stat st {};
    return ::fstat(fd_, &st) != 0 || st.st_size < size_;
}

FileReadResult RegularFileReader::Open(const QString& path, qint64 maxBytes)
{
    Close();
    result_ = FileReadResult{};
    maxBytes_ = maxBytes;
    read_ = 0;
    size_ = 0;
    stamp_ = FileStamp{};
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO returns at once; a regular file reads the
    // same either way.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENOENT) {
            result_.missing = ::lstat(name.constData(), &st) != 0;  // a dangling link is there
            result_.reason = FileErrorReason(error);
        } else if (error == ENXIO && ::stat(name.constData(), &st) == 0) {
            result_.reason = NotRegularReason(st.st_mode);
        } else {
            result_.reason = FileErrorReason(error);
        }
        return result_;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result_.reason = FileErrorReason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        result_.reason = NotRegularReason(st.st_mode);
    } else if (st.st_size > maxBytes) {
        result_.tooLarge = true;
        result_.reason = TooLargeReason(maxBytes);
    } else {
        fd_ = fd;
        size_ = st.st_size;
        stamp_ = StampOfStat(st);
        result_.ok = true;
        return result_;
    }
    ::close(fd);
    return result_;
}

qsizetype RegularFileReader::Append(QByteArray* bytes, qsizetype most)
{
    if (fd_ < 0) return result_.ok ? 0 : -1;
    for (;;) {
        // One byte more than the limit allows tells a file that grew past it.
        const qint64 room = maxBytes_ + 1 - read_;
        const qsizetype chunk = static_cast<qsizetype>(std::min<qint64>(room, most));
        const qsizetype used = bytes->size();
        bytes->resize(used + chunk);
        const ssize_t n =
            chunk > 0 ? ::read(fd_, bytes->data() + used, static_cast<size_t>(chunk)) : 0;
        if (n < 0 && errno == EINTR) {
            bytes->resize(used);
            continue;
        }
        if (n < 0) {
            const int error = errno;
            bytes->resize(used);
            return Fail(FileErrorReason(error));
        }
        bytes->resize(used + n);
        read_ += n;
        if (read_ > maxBytes_) {
            bytes->resize(used);
            result_.tooLarge = true;
            return Fail(TooLargeReason(maxBytes_));
        }
        return n;
    }
}

bool RegularFileReader::Rewind()
{
    if (fd_ < 0) return false;
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        Fail(FileErrorReason(errno));
        return false;
    }
    read_ = 0;
    released_ = 0;  // what is read again comes back
    return true;
}

qsizetype RegularFileReader::Fail(const QString& reason)
{
    result_.ok = false;
    result_.reason = reason;
    Close();
    return -1;
}

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    bytes->clear();
    RegularFileReader reader;
    FileReadResult result = reader.Open(path, maxBytes);
    if (!result.ok) return result;
    bytes->reserve(static_cast<qsizetype>(reader.Size()));
    qsizetype n = 0;
    do {
        n = reader.Append(bytes, kReadChunk);
    } while (n > 0);
    result = reader.Result();
    if (!result.ok) bytes->clear();
    return result;
}

AtomicFileWriter::AtomicFileWriter(QString path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Fail(int errorNumber) { Fail(FileErrorReason(errorNumber)); }

void AtomicFileWriter::Fail(const QString& reason)
{
    if (reason_.isEmpty()) reason_ = reason;
}

bool AtomicFileWriter::Open()
{
    Abandon();
    reason_.clear();
    target_ = ResolvedTarget(path_);
    struct stat st {};
    const bool exists = ::stat(target_.constData(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        Fail(QStringLiteral("同じ名前のフォルダがあります"));
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        Fail(NotRegularReason(st.st_mode));
        return false;
    }
    // A file the user made read-only stays as it is.
    if (exists && ::access(target_.constData(), W_OK) != 0) {
        Fail(QStringLiteral("ファイルが書き込み禁止です"));
        return false;
    }
    const QByteArray directory = DirectoryOf(target_);
    struct stat dirStat {};
    if (::stat(directory.constData(), &dirStat) != 0 || !S_ISDIR(dirStat.st_mode)) {
        Fail(QStringLiteral("フォルダ「%1」がありません").arg(QFile::decodeName(directory)));
        return false;
    }
    RemoveLeftovers(target_);
    QByteArray pattern = TemporaryPrefix(target_) + QByteArray::number(getpid()) + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        Fail(
            error == EACCES || error == EPERM || error == EROFS
                ? QStringLiteral("フォルダ「%1」に書き込めません").arg(QFile::decodeName(directory))
                : FileErrorReason(error));
        return false;
    }
    temporary_ = pattern;
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
    ::fchmod(fd_, mode);
    buffer_.reserve(kWriteBuffer);
    return true;
}

bool AtomicFileWriter::WriteAll(const char* data, qsizetype size)
{
    if (fd_ < 0) Fail(QStringLiteral("ファイルが開かれていません"));
    // A short write is followed by another for the rest, which then reports the reason
    // (a full disk, a size limit) when nothing more fits. Pieces of at most a buffer's
    // size: the kernel copies a large write into the page cache several times slower.
    while (size > 0 && !Failed()) {
        const qsizetype piece = std::min(size, kWriteBuffer);
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(piece));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        } else if (n == 0) {
            Fail(ENOSPC);
        } else {
            data += n;
            size -= n;
        }
    }
    return !Failed();
}

bool AtomicFileWriter::Flush()
{
    WriteAll(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return !Failed();
}

bool AtomicFileWriter::Write(QByteArrayView bytes)
{
    if (Failed()) return false;
    if (buffer_.size() + bytes.size() > kWriteBuffer && !Flush()) return false;
    // A large piece goes to the file as it is: copying it into the buffer first would
    // only cost time.
    if (bytes.size() >= kWriteBuffer / 4) return Flush() && WriteAll(bytes.data(), bytes.size());
    buffer_.append(bytes.data(), bytes.size());
    return true;
}

bool AtomicFileWriter::Commit() { return Commit({}); }

QString AtomicFileWriter::TargetPath() const { return QFile::decodeName(target_); }

bool AtomicFileWriter::Commit(const std::function<QString()>& beforeReplace)
{
    if (Failed() || !Flush()) {
        Abandon();
        return false;
    }
    // The step before the replacement may take long itself (a large file it replaces
    // is freed), so it runs while the data reaches the disk.
    QString hookReason;
    std::thread hook;
    if (beforeReplace) {
        try {
            hook = std::thread([&] { hookReason = beforeReplace(); });
        } catch (const std::system_error&) {
            hookReason = beforeReplace();
        }
    }
    if (::fdatasync(fd_) != 0) Fail(errno);
    if (::close(fd_) != 0) Fail(errno);
    fd_ = -1;
    if (hook.joinable()) hook.join();
    if (!Failed() && !hookReason.isEmpty()) Fail(hookReason);
    if (Failed()) {
        Abandon();
        return false;
    }
    if (::rename(temporary_.constData(), target_.constData()) != 0) {
        Fail(errno);
        Abandon();
        return false;
    }
    temporary_.clear();
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(DirectoryOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void AtomicFileWriter::Abandon()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
    buffer_.clear();
}

void ReportFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

QString WriteFileAtomically(const QString& path, QByteArrayView bytes)
{
    AtomicFileWriter writer(path);
    if (writer.Open()) {
        writer.Write(bytes);
        writer.Commit();
    }
    return writer.Reason();
}

FileStamp StampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return FileStamp{};
    return StampOfStat(st);
}

bool KeepAsSecondName(const QString& path, const QString& copy, const FileStamp& expected)
{
    if (expected.device < 0) return false;
    const QByteArray file = ResolvedTarget(path);
    const QByteArray target = ResolvedTarget(copy);
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
        return false;
    // A copy the user made read-only stays as it is, as with a written copy.
    if (::lstat(target.constData(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || ::access(target.constData(), W_OK) != 0))
        return false;
    {
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return false;
        const bool synced = ::fdatasync(fd) == 0;
        ::close(fd);
        if (!synced) return false;
    }
    RemoveLeftovers(target);
    // Named like a writer's temporary file, so that one left by a killed process is
    // removed by the next writer of the copy.
    const QByteArray temporary = TemporaryPrefix(target) + QByteArray::number(getpid()) + ".linked";
    ::unlink(temporary.constData());
    if (::link(file.constData(), temporary.constData()) != 0) return false;
    // The link must name the file that was read, and nothing else may name it.
    const bool same = ::lstat(temporary.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
                      st.st_nlink == 2 && StampOfStat(st) == expected;
    if (!same || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The copy's rename reaches the disk before the file is replaced; when it cannot
    // be made sure of, the caller writes the copy instead.
    const int dir = ::open(DirectoryOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    const bool synced = ::fsync(dir) == 0;
    ::close(dir);
    return synced;
}

FileWriteLock::FileWriteLock(const QString& filePath)
    : lockPath_(filePath + QStringLiteral(".lock"))
{
}

FileWriteLock::~FileWriteLock()
{
    if (fd_ < 0) return;
    // Removed while still held, so that a waiter that opened this file sees, once it
    // holds it, that it is no longer the one at the path, and starts again.
    ::unlink(QFile::encodeName(lockPath_).constData());
    ::close(fd_);
}

FileWriteLock::Outcome FileWriteLock::Lock(int waitMilliseconds)
{
    if (fd_ >= 0) return Outcome::Locked;
    const QByteArray name = QFile::encodeName(lockPath_);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            const int error = errno;
            reason_ = error == EACCES || error == EPERM || error == EROFS
                          ? QStringLiteral("フォルダ「%1」に書き込めません")
                                .arg(QFileInfo(lockPath_).path())
                          : QStringLiteral("ロックファイル「%1」を作れません: %2")
                                .arg(lockPath_, FileErrorReason(error));
            return Outcome::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held {};
            struct stat atPath {};
            if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &atPath) == 0 &&
                held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino) {
                fd_ = fd;
                return Outcome::Locked;
            }
            ::close(fd);  // the holder before us removed it: try the file now at the path
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            reason_ = QStringLiteral("ロックファイル「%1」を作れません: %2")
                          .arg(lockPath_, FileErrorReason(error));
            return Outcome::Failed;
        }
        if (waited.elapsed() >= waitMilliseconds) return Outcome::Busy;
        ::usleep(10 * 1000);
    }
}

}  // namespace kv
