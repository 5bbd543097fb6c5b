#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace kv {

namespace {

const QString kDefaultBaseName = QStringLiteral("kvgame");

// "/a/b" -> "/a/b/"; "/" stays "/".
QString WithSlash(const QString& directory)
{
    return directory.endsWith(u'/') ? directory : directory + u'/';
}

// Absolute and cleaned, symbolic links kept as they are.
QString AbsoluteDirectory(const QString& directory)
{
    return QDir::cleanPath(QDir(directory).absolutePath());
}

// The directory argv0 was started from: its own directory part, or for a bare name
// the PATH entry that holds it. Empty when unknown.
QString InvokedDirectory(const QString& argv0)
{
    if (argv0.isEmpty()) return QString();
    if (argv0.contains(u'/')) return QFileInfo(argv0).absolutePath();
    const QString found = QStandardPaths::findExecutable(argv0);
    return found.isEmpty() ? QString() : QFileInfo(found).absolutePath();
}

// $XDG_DATA_HOME/kvgame; a value that is unset, empty or relative counts as
// ~/.local/share, as the XDG base directory rules say.
QString DataHomeDirectory()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return dataHome + QStringLiteral("/kvgame");
}

QString CannotCreateMessage(const QString& directory)
{
    return QStringLiteral("プログラムのフォルダ「%1」を作成できません").arg(directory);
}

QString CannotWriteMessage(const QString& directory)
{
    return QStringLiteral("プログラムのフォルダ「%1」に書き込めません").arg(directory);
}

// Writability is tried with a real file: permission bits do not tell about read-only
// mounts, access lists or a root user.
bool CanWriteIn(const QString& directory)
{
    QTemporaryFile probe(WithSlash(directory) + QStringLiteral(".kvgame-write-XXXXXX"));
    return probe.open();
}

}  // namespace

QString ProgramBaseName(const QString& argv0)
{
    QString name = FileNameOf(argv0);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) name.truncate(dot);
    return name.isEmpty() ? kDefaultBaseName : name;
}

ProgramDirectoryChoice ChooseProgramDirectory(const QString& argv0, const QString& baseName,
                                              const QString& homeOverride)
{
    const QString name = baseName.isEmpty() ? ProgramBaseName(argv0) : baseName;
    QString chosen;
    if (!homeOverride.isEmpty()) {
        chosen = homeOverride;
    } else if (!qEnvironmentVariableIsEmpty("KVGAME_HOME")) {
        chosen = qEnvironmentVariable("KVGAME_HOME");
    } else {
        const QString invoked = InvokedDirectory(argv0);
        if (!invoked.isEmpty() &&
            QFileInfo(WithSlash(invoked) + name + QStringLiteral(".ini")).isFile()) {
            chosen = invoked;
        } else {
            chosen = DataHomeDirectory();
        }
    }

    ProgramDirectoryChoice choice;
    const QString directory = AbsoluteDirectory(chosen);
    choice.directory = WithSlash(directory);
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isDir()) {
        choice.error = CannotCreateMessage(directory);
    } else if (!CanWriteIn(directory)) {
        choice.error = CannotWriteMessage(directory);
    }
    return choice;
}

QString FileExists(const QString& path)
{
    if (path.trimmed().isEmpty()) return QString();
    const QFileInfo info(path);
    if (!info.isFile()) return QString();
    return info.fileName();
}

QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString DirectoryOf(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }

QString LongNameOf(const QString& path)
{
    if (path.isEmpty()) return QString();
    const QFileInfo info(path);
    if (!info.exists()) return QString();
    return info.fileName();
}

QString ShortPathOf(const QString& path)
{
    if (path.isEmpty()) return QString();
    return QFileInfo(path).canonicalFilePath();
}

}  // namespace kv
