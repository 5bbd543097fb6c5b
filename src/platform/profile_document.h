#pragma once
// A profile-format text (sections in brackets, key=value lines) with the semantics of
// the classic Windows profile functions: section and key names compare without regard
// to letter case, the first occurrence of a duplicate section or key wins, values are
// trimmed, file order and every line that is not understood are kept byte for byte, a
// new key goes after the last line of its section and a new section at the end.
//
// Lines are held as raw CP932 bytes; only names and the values asked for are decoded,
// so a file with foreign bytes reads without loss and is written back unchanged.

#include <QByteArray>
#include <QList>
#include <QString>

namespace kv {

class ProfileDocument {
public:
    // Splits at LF, dropping one CR before it. Never fails.
    static ProfileDocument Parse(const QByteArray& bytes);

    // The value of the key, trimmed and cut at a NUL; empty when missing.
    QString Value(const QString& section, const QString& key) const;
    bool HasKey(const QString& section, const QString& key) const;
    bool HasSection(const QString& section) const;

    // Sets the key, creating section and key when needed. Line breaks in the value
    // are written as blanks, so a value can never add lines. Returns false (and
    // changes nothing) when the value or names cannot be written in CP932;
    // badCharacter then names the first such character.
    bool SetValue(const QString& section, const QString& key, const QString& value,
                  QString* badCharacter = nullptr);

    // The whole text with CRLF line ends.
    QByteArray Serialize() const;

    const QList<QByteArray>& Lines() const { return lines_; }

private:
    enum class LineKind { Other, Section, Key };
    struct LineInfo {
        LineKind kind = LineKind::Other;
        QString foldedName;  // section or key name, case-folded
    };
    struct Location {
        qsizetype sectionLine = -1;  // index of the "[section]" line, -1 when missing
        qsizetype sectionEnd = -1;   // index after the last line of the section
        qsizetype keyLine = -1;      // index of the key line, -1 when missing
    };
    static LineInfo Classify(const QByteArray& line);
    Location Find(const QString& section, const QString& key) const;
    void Insert(qsizetype at, const QByteArray& line);

    QList<QByteArray> lines_;
    QList<LineInfo> info_;
};

}  // namespace kv
