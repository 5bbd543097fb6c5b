#include "platform/profile_document.h"

#include "platform/code_page.h"

namespace kv {

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArray TrimBytes(const QByteArray& bytes)
{
    qsizetype b = 0;
    qsizetype e = bytes.size();
    while (b < e && IsSpace(bytes[b])) ++b;
    while (e > b && IsSpace(bytes[e - 1])) --e;
    return bytes.mid(b, e - b);
}

QString Fold(const QString& name) { return name.trimmed().toCaseFolded(); }

}  // namespace

ProfileDocument::LineInfo ProfileDocument::Classify(const QByteArray& line)
{
    LineInfo info;
    const QByteArray trimmed = TrimBytes(line);
    if (trimmed.startsWith('[')) {
        qsizetype close = trimmed.indexOf(']');
        if (close < 0) close = trimmed.size();
        info.kind = LineKind::Section;
        info.foldedName = Fold(DecodeCp932(trimmed.mid(1, close - 1)));
        return info;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq > 0) {
        const QByteArray key = TrimBytes(line.left(eq));
        if (!key.isEmpty()) {
            info.kind = LineKind::Key;
            info.foldedName = Fold(DecodeCp932(key));
        }
    }
    return info;
}

ProfileDocument ProfileDocument::Parse(const QByteArray& bytes)
{
    ProfileDocument doc;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool lastLine = end < 0;
        if (lastLine) end = bytes.size();
        qsizetype lineEnd = end;
        if (!lastLine && lineEnd > start && bytes[lineEnd - 1] == '\r') --lineEnd;
        const QByteArray line = bytes.mid(start, lineEnd - start);
        doc.lines_.append(line);
        doc.info_.append(Classify(line));
        start = end + 1;
    }
    return doc;
}

ProfileDocument::Location ProfileDocument::Find(const QString& section, const QString& key) const
{
    Location loc;
    const QString foldedSection = Fold(section);
    const QString foldedKey = Fold(key);
    const qsizetype n = lines_.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (info_[i].kind == LineKind::Section && info_[i].foldedName == foldedSection) {
            loc.sectionLine = i;
            break;
        }
    }
    if (loc.sectionLine < 0) return loc;
    qsizetype i = loc.sectionLine + 1;
    for (; i < n && info_[i].kind != LineKind::Section; ++i) {
        if (loc.keyLine < 0 && info_[i].kind == LineKind::Key && info_[i].foldedName == foldedKey) {
            loc.keyLine = i;
        }
    }
    loc.sectionEnd = i;
    return loc;
}

QString ProfileDocument::Value(const QString& section, const QString& key) const
{
    const Location loc = Find(section, key);
    if (loc.keyLine < 0) return QString();
    const QByteArray& line = lines_[loc.keyLine];
    QByteArray value = line.mid(line.indexOf('=') + 1);
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0) value.truncate(nul);
    return DecodeCp932(TrimBytes(value));
}

bool ProfileDocument::HasKey(const QString& section, const QString& key) const
{
    return Find(section, key).keyLine >= 0;
}

bool ProfileDocument::HasSection(const QString& section) const
{
    return Find(section, QString()).sectionLine >= 0;
}

void ProfileDocument::Insert(qsizetype at, const QByteArray& line)
{
    lines_.insert(at, line);
    info_.insert(at, Classify(line));
}

bool ProfileDocument::SetValue(const QString& section, const QString& key, const QString& value,
                               QString* badCharacter)
{
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(0), u' ');
    const Cp932Encoding keyBytes = EncodeCp932(key.trimmed());
    const Cp932Encoding valueBytes = EncodeCp932(oneLine);
    const Cp932Encoding sectionBytes = EncodeCp932(section.trimmed());
    for (const Cp932Encoding* e : {&sectionBytes, &keyBytes, &valueBytes}) {
        if (!e->ok()) {
            if (badCharacter) *badCharacter = e->badCharacter;
            return false;
        }
    }
    const QByteArray keyLine = keyBytes.bytes + '=' + valueBytes.bytes;

    const Location loc = Find(section, key);
    if (loc.keyLine >= 0) {
        lines_[loc.keyLine] = keyLine;
        return true;
    }
    if (loc.sectionLine >= 0) {
        // After the last non-blank line of the section, before blank separator lines.
        qsizetype at = loc.sectionEnd;
        while (at > loc.sectionLine + 1 && TrimBytes(lines_[at - 1]).isEmpty()) --at;
        Insert(at, keyLine);
        return true;
    }
    Insert(lines_.size(), '[' + sectionBytes.bytes + ']');
    Insert(lines_.size(), keyLine);
    return true;
}

QByteArray ProfileDocument::Serialize() const
{
    QByteArray out;
    qsizetype total = 0;
    for (const QByteArray& line : lines_) total += line.size() + 2;
    out.reserve(total);
    for (const QByteArray& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace kv
