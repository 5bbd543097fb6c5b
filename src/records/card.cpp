#include "records/card.h"

#include "platform/code_page.h"
#include "platform/numeric_text.h"
#include "records/record_window_state.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>

namespace kv {

namespace {

bool IsControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

void DropTrailingBlanks(QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
    text.truncate(end);
}

}  // namespace

QStringList SplitLeadingFields(const QString& line, qsizetype count)
{
    QStringList fields;
    if (count <= 0) return fields;
    QString current;
    bool quoted = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char(',') || c == QLatin1Char('\t')) {
            if (quoted) {
                current.append(c);
            } else {
                fields.append(current);
                if (fields.size() == count) return fields;
                current.clear();
            }
        } else if (c == QLatin1Char('"')) {
            if (!quoted) {
                quoted = true;
                DropTrailingBlanks(current);
            } else if (i + 1 == n) {
                quoted = false;
            } else if (line.at(i + 1) == QLatin1Char('"')) {
                current.append(c);
                ++i;
            } else {
                quoted = false;
                while (i + 1 < n && line.at(i + 1) == QLatin1Char(' ')) ++i;
            }
        } else if (!IsControl(c)) {
            current.append(c);
        }
    }
    fields.append(current);
    return fields;
}

QStringList SplitCardLine(const QString& line)
{
    return SplitLeadingFields(line, std::numeric_limits<qsizetype>::max());
}

namespace {

constexpr qsizetype kKeyPartLength = 20;  // characters of title and of date in the key
constexpr int kMaxListPosition = 5;       // cmb_jyuyou and cmb_level hold "0" .. "5"

// The check value stored at a character position of the flags (1-based).
int FlagAt(const QString& flags, qsizetype position)
{
    if (position > flags.size()) return 0;
    return IntegerValue(QStringView(flags).sliced(position - 1, 1));
}

int ListPosition(const QString& field, int fallback)
{
    const int value = IntegerValue(field.trimmed());
    return value >= 0 && value <= kMaxListPosition ? value : fallback;
}

// A check value as the one digit the flags keep for it.
QChar FlagDigit(int value) { return QChar(u'0' + std::clamp(value, 0, 9)); }

// Every CR LF, lone CR and lone LF as CR LF.
QString NormalisedLineBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            out += kLineBreak;
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Appends one field: in quotes, a quote inside doubled, a line break (CR LF, CR or LF)
// as one blank.
void AppendField(QString& line, const QString& text)
{
    if (!line.isEmpty()) line += u',';
    line += u'"';
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            line += QStringLiteral("\"\"");
        } else if (c == u'\r' || c == u'\n') {
            line += u' ';
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
        } else {
            line += c;
        }
    }
    line += u'"';
}

// The CP932 code of one character: 0 while not yet looked up, else kKnown with the
// byte count (0 when CP932 has no code for it) and the bytes. Every file line's key is
// built with it, so each character goes through the converter once per run.
constexpr quint32 kKnown = 0x1000000;

std::array<std::atomic<quint32>, 0x10000>& Cp932Codes()
{
    static std::array<std::atomic<quint32>, 0x10000> codes{};
    return codes;
}

// Writes the CP932 bytes of one character at out and returns the position after them.
char* PutCp932(char* out, char16_t c)
{
    std::atomic<quint32>& slot = Cp932Codes()[c];
    quint32 code = slot.load(std::memory_order_relaxed);
    if (code == 0) {
        const Cp932Encoding e = EncodeCp932(QString(QChar(c)));
        const QByteArray& b = e.bytes;
        code = kKnown;
        if (e.ok() && b.size() == 1) code |= 1u << 16 | static_cast<quint8>(b[0]);
        if (e.ok() && b.size() == 2)
            code |= 2u << 16 | static_cast<quint32>(static_cast<quint8>(b[0])) << 8 |
                    static_cast<quint8>(b[1]);
        slot.store(code, std::memory_order_relaxed);
    }
    switch ((code >> 16) & 0xFF) {
    case 0: *out++ = '?'; break;
    case 2: *out++ = static_cast<char>((code >> 8) & 0xFF); [[fallthrough]];
    default: *out++ = static_cast<char>(code & 0xFF);
    }
    return out;
}

// Writes the text trimmed, padded with blanks or cut to 20 characters, as CP932 (at
// most two bytes a character); a character CP932 cannot hold, a surrogate pair among
// them, counts as "?". Returns the position after it.
char* PutKeyPart(char* out, const QString& text)
{
    const QStringView part = QStringView(text).trimmed().left(kKeyPartLength);
    const qsizetype n = part.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = part[i];
        if (c.isSurrogate()) {
            *out++ = '?';
            if (c.isHighSurrogate() && i + 1 < n && part[i + 1].isLowSurrogate()) ++i;
        } else {
            out = PutCp932(out, c.unicode());
        }
    }
    for (qsizetype i = n; i < kKeyPartLength; ++i) *out++ = ' ';
    return out;
}

}  // namespace

LoadedCard CardFromFields(const QStringList& fields)
{
    auto field = [&fields](qsizetype number) { return fields.value(number - 1).trimmed(); };
    LoadedCard loaded;
    CardControls& card = loaded.card;
    card.title = field(1);
    card.category = field(2);
    card.date = field(3);
    const QString flags = fields.value(3);  // positions count in the field as stored
    card.noPrint = FlagAt(flags, 1);
    card.active = FlagAt(flags, 3);
    for (int i = 1; i <= kEtcCheckCount; ++i) {
        card.etc[static_cast<size_t>(i - 1)] = FlagAt(flags, 3 + 2 * i);
    }
    card.importance = ListPosition(fields.value(4), card.importance);
    card.level = ListPosition(fields.value(5), card.level);
    card.yobi[0] = DecodeLineBreaks(field(7));
    card.yobi[1] = field(8);
    card.yobi[2] = field(9);
    for (int i = 0; i < kGameFieldCount; ++i) card.biko[static_cast<size_t>(i)] = field(10 + i);
    if (fields.size() > kCardFieldCount) loaded.furtherFields = fields.mid(kCardFieldCount);
    return loaded;
}

QString CardLineText(const CardControls& card, const QStringList& furtherFields)
{
    QString flags;
    flags.reserve(2 * (2 + kEtcCheckCount));
    auto addFlag = [&flags](int value) {
        flags += FlagDigit(value);
        flags += u'|';
    };
    addFlag(card.noPrint);
    addFlag(card.active);
    for (int value : card.etc) addFlag(value);

    QString line;
    line.reserve(256);
    AppendField(line, card.title);
    AppendField(line, card.category);
    AppendField(line, card.date);
    AppendField(line, flags);
    AppendField(line, QString::number(card.importance));
    AppendField(line, QString::number(card.level));
    // Every line break becomes "\n", so none reaches the line.
    AppendField(line, EncodeLineBreaks(NormalisedLineBreaks(card.yobi[0])));
    AppendField(line, card.yobi[1]);
    AppendField(line, card.yobi[2]);
    for (const QString& text : card.biko) AppendField(line, text);

    qsizetype further = furtherFields.size();
    while (further > 0 && furtherFields.at(further - 1).isEmpty()) --further;
    for (qsizetype i = 0; i < further; ++i) AppendField(line, furtherFields.at(i));
    return line;
}

QByteArray CardSortKey(const QString& title, const QString& date)
{
    QByteArray key(4 * kKeyPartLength, Qt::Uninitialized);
    char* end = PutKeyPart(PutKeyPart(key.data(), title), date);
    key.truncate(end - key.constData());
    return key;
}

namespace {

// How the bytes of one CP932 character stand in a sort key: kSame, the key holds
// them as they are; kBlank, the same, but trimming drops it at a field's ends; kDecode,
// the line's key needs its decoded text (bytes that are no character, a control
// character, or a character CP932 writes with other bytes: the NEC and IBM duplicates).
// 0 while not looked at. Indexed by the byte, or lead << 8 | trail for a pair.
enum : quint8 { kUnknown = 0, kSame, kBlank, kDecode };

std::array<std::atomic<quint8>, 0x10000>& StoredKeyClasses()
{
    static std::array<std::atomic<quint8>, 0x10000> classes{};
    return classes;
}

quint8 StoredKeyClass(const char* bytes, qsizetype size)
{
    const quint32 index = size == 1 ? static_cast<quint8>(bytes[0])
                                    : static_cast<quint32>(static_cast<quint8>(bytes[0])) << 8 |
                                          static_cast<quint8>(bytes[1]);
    std::atomic<quint8>& slot = StoredKeyClasses()[index];
    quint8 found = slot.load(std::memory_order_relaxed);
    if (found != kUnknown) return found;
    const QString text = DecodeCp932(QByteArray(bytes, size));
    found = kDecode;
    if (text.size() == 1 && !IsControl(text.at(0)) && !text.at(0).isSurrogate() &&
        text.at(0) != QChar::ReplacementCharacter) {
        char again[2];
        const char* end = PutCp932(again, text.at(0).unicode());
        if (end - again == size && std::memcmp(again, bytes, static_cast<size_t>(size)) == 0)
            found = text.at(0).isSpace() ? kBlank : kSame;
    }
    slot.store(found, std::memory_order_relaxed);
    return found;
}

// The quoted field at *at (its opening quote) up to its closing quote, which must be
// followed by a comma, or by the end when it may be the last field. *at is left after
// the comma. With out, the field's key part is written there (see PutKeyPart).
bool TakeStoredField(const char** at, const char* end, bool mayEnd, char** out)
{
    const char* p = *at;
    if (p == end || *p != '"') return false;
    ++p;
    const char* close = static_cast<const char*>(std::memchr(p, '"', static_cast<size_t>(end - p)));
    if (!close) return false;
    const char* after = close + 1;
    if (after == end ? !mayEnd : *after != ',') return false;
    const char* const start = p;
    const char* keyEnd = close;  // after the characters the key holds
    qsizetype characters = 0;
    quint8 last = kSame;
    while (p < close) {
        const qsizetype size = IsCp932LeadByte(static_cast<quint8>(*p)) ? 2 : 1;
        if (size == 2 && (p + 1 == close || !IsCp932TrailByte(static_cast<quint8>(p[1]))))
            return false;
        if (out) {
            last = StoredKeyClass(p, size);
            if (last == kDecode || (last == kBlank && characters == 0)) return false;
        }
        p += size;
        if (++characters == kKeyPartLength) keyEnd = p;
    }
    if (out) {
        if (last == kBlank) return false;
        const size_t used = static_cast<size_t>(keyEnd - start);
        std::memcpy(*out, start, used);
        *out += used;
        for (qsizetype i = characters; i < kKeyPartLength; ++i) *(*out)++ = ' ';
    }
    *at = after == end ? end : after + 1;
    return true;
}

}  // namespace

bool StoredCp932SortKey(QByteArrayView line, QByteArray* key)
{
    key->resize(4 * kKeyPartLength);
    char* out = key->data();
    const char* at = line.data();
    const char* end = at + line.size();
    if (!TakeStoredField(&at, end, false, &out) || !TakeStoredField(&at, end, false, nullptr) ||
        !TakeStoredField(&at, end, true, &out))
        return false;
    key->truncate(out - key->constData());
    return true;
}

std::optional<bool> StoredCp932KeyAtMost(QByteArrayView line, QByteArrayView key)
{
    // The key's bytes up to the first difference are those of title characters that
    // stand in it as they are, after an opening quote; whatever follows them cannot
    // change that first difference. The first one must be no blank, which trimming
    // would drop.
    if (line.isEmpty() || line.front() != '"') return std::nullopt;
    const qsizetype end = line.size();
    qsizetype p = 1;
    qsizetype k = 0;
    for (qsizetype characters = 0; characters < kKeyPartLength && p < end; ++characters) {
        const char* at = line.data() + p;
        if (*at == '"') return std::nullopt;
        const qsizetype size = IsCp932LeadByte(static_cast<quint8>(*at)) ? 2 : 1;
        if (size == 2 && (p + 1 == end || !IsCp932TrailByte(static_cast<quint8>(at[1]))))
            return std::nullopt;
        if (StoredKeyClass(at, size) != kSame) return std::nullopt;
        for (qsizetype i = 0; i < size; ++i, ++k) {
            if (k == key.size()) return false;
            const quint8 mine = static_cast<quint8>(at[i]);
            const quint8 theirs = static_cast<quint8>(key[k]);
            if (mine != theirs) return mine < theirs;
        }
        p += size;
    }
    return std::nullopt;
}

namespace {
constexpr size_t kSeed = 0x6b7663617264u;  // fixed: never the per-process QHash seed
}

quint64 CardLineHash(QByteArrayView lineBytes)
{
    static_assert(sizeof(size_t) == 8, "the list keeps 64-bit line hashes");
    return static_cast<quint64>(
        qHashBits(lineBytes.constData(), static_cast<size_t>(lineBytes.size()), kSeed));
}

QString DateStampText(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

CardLineLookup ReadCardLineAt(const QString& path, int number)
{
    CardLineLookup lookup;
    // Lines are counted on their bytes; only the one asked for is decoded.
    lookup.error = ReadCardLineBatches(path, [&](const CardLineBatch& batch) {
        if (batch.lines.last().number < number) return true;
        for (const CardLineSpan& line : batch.lines) {
            if (line.number != number) continue;
            lookup.found = true;
            lookup.line.number = number;
            lookup.line.bytes = line.bytes.toByteArray();
            lookup.line.text = DecodeCardText(line.bytes, batch.encoding);
        }
        return false;
    });
    if (!lookup.error.isEmpty()) lookup.found = false;
    return lookup;
}

void LoadCardLine(RecordWindowState& state, const CardFileLine& line)
{
    LoadedCard loaded = CardFromFields(SplitCardLine(line.text));
    const QString category = loaded.card.category.trimmed();
    const bool listed =
        std::any_of(state.categoryEntries.cbegin(), state.categoryEntries.cend(),
                    [&](const QString& entry) { return entry.trimmed() == category; });
    if (!listed) state.categoryEntries.append(category);
    loaded.card.category = category;

    state.card = loaded.card;
    state.furtherFields = loaded.furtherFields;
    state.cardNumber = line.number;
    state.loadedLineBytes = line.bytes;
}

}  // namespace kv
