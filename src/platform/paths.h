#pragma once
// Program directory and base name, and the small path routines of the record windows.
// Paths use "/"; a directory always ends with "/".

#include <QString>

namespace kv {

// The program's file name as invoked, without directory and extension
// ("/usr/bin/kvigo" -> "kvigo"); symbolic links are not resolved. An empty argv0
// gives "kvgame".
QString ProgramBaseName(const QString& argv0);

struct ProgramDirectoryChoice {
    QString directory;  // ends with "/"
    QString error;      // non-empty when the directory cannot be created or written
};

// KVGAME_HOME when set (homeOverride when non-empty comes first); else the directory of
// argv0 when <baseName>.ini already lies there; else $XDG_DATA_HOME/kvgame
// (~/.local/share/kvgame). A bare argv0 is looked up in PATH. The chosen directory is
// made absolute (links kept), created when missing and must be writable; otherwise
// error names it. An empty baseName is taken from argv0.
ProgramDirectoryChoice ChooseProgramDirectory(const QString& argv0, const QString& baseName,
                                              const QString& homeOverride = QString());

// Empty when the trimmed path is empty or names no existing file; else the file's name.
QString FileExists(const QString& path);
// The part after the last "/"; the whole path when it has none.
QString FileNameOf(const QString& path);
// The path up to and including its last "/"; empty when it has none.
QString DirectoryOf(const QString& path);
// The file name of an existing path as stored on disk; empty on any error.
QString LongNameOf(const QString& path);
// The canonical form of an existing path; empty on any error.
QString ShortPathOf(const QString& path);

}  // namespace kv
