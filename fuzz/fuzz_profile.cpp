// Arbitrary bytes as a settings file: reading never fails, an unmodified document
// writes back every line byte for byte, and a write changes only its own key.

#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/profile_document.h"
#include "raw_lines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {


constexpr qsizetype kMaxNames = 6;
constexpr qsizetype kMaxWrites = 4;

QByteArray Joined(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& line : lines) out += line + "\r\n";
    return out;
}

// A name the program itself could use: no brackets, "=", line break or NUL, and the
// same text after a trip through CP932.
bool IsPlainName(const QString& name)
{
    const QString t = name.trimmed();
    if (t.isEmpty() || t != name) return false;
    for (QChar c : t) {
        if (c == u'[' || c == u']' || c == u'=' || c == u'\r' || c == u'\n' || c.isNull())
            return false;
    }
    const kv::Cp932Encoding e = kv::EncodeCp932(t);
    return e.ok() && kv::DecodeCp932(e.bytes) == t;
}

QByteArray TrimmedAscii(const QByteArray& bytes)
{
    qsizetype b = 0;
    qsizetype e = bytes.size();
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (b < e && space(bytes[b])) ++b;
    while (e > b && space(bytes[e - 1])) --e;
    return bytes.mid(b, e - b);
}

// Section and key names found in the lines, plus a few the file may lack.
void CollectNames(const QList<QByteArray>& lines, QList<QString>* sections, QList<QString>* keys)
{
    *sections = {QStringLiteral("kvgame"), QStringLiteral("新しい棋譜")};
    *keys = {QStringLiteral("VERSION"), QStringLiteral(";FONT")};
    for (const QByteArray& line : lines) {
        const QByteArray t = TrimmedAscii(line);
        if (t.startsWith('[')) {
            if (sections->size() < kMaxNames) {
                const qsizetype close = t.indexOf(']');
                sections->append(kv::DecodeCp932(t.mid(1, close < 0 ? -1 : close - 1)));
            }
        } else if (line.indexOf('=') > 0 && keys->size() < kMaxNames) {
            keys->append(kv::DecodeCp932(line.left(line.indexOf('='))));
        }
    }
}

// True when `after` is `before` with at most one line changed.
bool DiffersInOneLineAtMost(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    if (before.size() != after.size()) return false;
    int differing = 0;
    for (qsizetype i = 0; i < before.size(); ++i) differing += before[i] != after[i] ? 1 : 0;
    return differing <= 1;
}

// True when `after` is `before` with lines inserted.
bool IsSubsequence(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    qsizetype j = 0;
    for (const QByteArray& line : before) {
        while (j < after.size() && after[j] != line) ++j;
        if (j == after.size()) return false;
        ++j;
    }
    return true;
}

void CheckWrite(const kv::ProfileDocument& doc, const QString& section, const QString& key,
                const QString& value)
{
    kv::ProfileDocument changed = doc;
    QString bad;
    const bool hadKey = doc.HasKey(section, key);
    const bool hadSection = doc.HasSection(section);
    if (!changed.SetValue(section, key, value, &bad)) {
        KV_CHECK(!bad.isEmpty());
        KV_CHECK(changed.Lines() == doc.Lines());
        return;
    }
    const qsizetype added = changed.Lines().size() - doc.Lines().size();
    KV_CHECK(added == (hadKey ? 0 : hadSection ? 1 : 2));
    KV_CHECK(hadKey ? DiffersInOneLineAtMost(doc.Lines(), changed.Lines())
                    : IsSubsequence(doc.Lines(), changed.Lines()));
    KV_CHECK(kv::ProfileDocument::Parse(changed.Serialize()).Lines() == changed.Lines());

    if (IsPlainName(section) && IsPlainName(key)) {
        KV_CHECK(changed.HasKey(section, key));
        QString oneLine = value;
        oneLine.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(0), u' ');
        const QString expected = kv::DecodeCp932(TrimmedAscii(kv::EncodeCp932(oneLine).bytes));
        KV_CHECK(changed.Value(section, key) == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kv::ProfileDocument doc = kv::ProfileDocument::Parse(bytes);

    // Unmodified: every line held raw, written back with CRLF.
    KV_CHECK(doc.Lines() == RawLines(bytes));
    const QByteArray written = doc.Serialize();
    KV_CHECK(written == Joined(doc.Lines()));
    KV_CHECK(kv::ProfileDocument::Parse(written).Lines() == doc.Lines());

    QList<QString> sections;
    QList<QString> keys;
    CollectNames(doc.Lines(), &sections, &keys);
    for (const QString& section : sections) {
        const bool hasSection = doc.HasSection(section);
        for (const QString& key : keys) {
            const bool hasKey = doc.HasKey(section, key);
            const QString value = doc.Value(section, key);
            KV_CHECK(!hasKey || hasSection);
            KV_CHECK(hasKey || value.isEmpty());
            KV_CHECK(!value.contains(QChar(0)));
        }
    }

    // Writes of names and values taken from the file.
    qsizetype writes = 0;
    for (qsizetype i = 0; i < sections.size() && writes < kMaxWrites; ++i) {
        const QString& key =
            keys[(i + static_cast<qsizetype>(size % static_cast<std::size_t>(keys.size()))) %
                 keys.size()];
        const QString value = doc.Lines().isEmpty()
                                  ? QStringLiteral("値")
                                  : kv::DecodeCp932(doc.Lines()[i % doc.Lines().size()]);
        CheckWrite(doc, sections[i], key, value);
        ++writes;
    }
    return 0;
}
