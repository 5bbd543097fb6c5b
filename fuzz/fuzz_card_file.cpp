// Arbitrary bytes as a card file: reading gives every line as stored, a card read from
// a line writes back as one line that reads as the same card, and a rewrite that
// removes one line and inserts a card keeps every other line byte for byte, in order,
// with the card at its sort position. A refused rewrite changes nothing.

#include "fuzz_check.h"
#include "platform/code_page.h"
#include "raw_lines.h"
#include "records/card.h"
#include "records/card_file.h"
#include "records/game_type.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {


constexpr qsizetype kMaxCardsChecked = 16;
const kv::GameType kGame = kv::GameType::Shogi;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    KV_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    KV_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    KV_CHECK(f.write(bytes) == bytes.size());
}

// The key of a line by the book: the whole line decoded and split.
QByteArray KeyOfLine(const QByteArray& line, kv::CardFileEncoding encoding)
{
    const QStringList fields = kv::SplitCardLine(kv::DecodeCardText(line, encoding));
    return kv::CardSortKey(fields.value(0), fields.value(2));
}

QStringList WithoutTrailingEmpty(QStringList fields)
{
    while (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
}

// A card read from a line is written as one line that reads back as the same card.
// The commentary is trimmed on reading, so it settles after one more round.
void CheckCardRoundTrip(const QString& text)
{
    const kv::LoadedCard loaded = kv::CardFromFields(kv::SplitCardLine(text));
    const QString line = kv::CardLineText(loaded.card, loaded.furtherFields);
    KV_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
    const kv::LoadedCard again = kv::CardFromFields(kv::SplitCardLine(line));
    kv::CardControls expected = loaded.card;
    expected.yobi[0] = again.card.yobi[0];
    KV_CHECK(again.card == expected);
    KV_CHECK(again.furtherFields == WithoutTrailingEmpty(loaded.furtherFields));
    const kv::LoadedCard third =
        kv::CardFromFields(kv::SplitCardLine(kv::CardLineText(again.card, again.furtherFields)));
    KV_CHECK(third.card == again.card);
}

struct Stored {
    QList<kv::CardFileLine> cards;
    kv::CardFileEncoding encoding = kv::CardFileEncoding::Cp932;
};

Stored Read(const QString& path)
{
    Stored stored;
    const QString error = kv::ReadCardLines(
        path,
        [&](const kv::CardFileLine& line) {
            stored.cards.append(line);
            return true;
        },
        &stored.encoding);
    KV_CHECK(error.isEmpty());
    return stored;
}

// One rewrite and what it must leave behind.
void CheckRewrite(const QString& path, const QByteArray& before, const Stored& stored,
                  const kv::RewriteRequest& request)
{
    const kv::RewriteResult result = kv::RewriteCardFile(path, kGame, request);
    const QByteArray after = ReadAll(path);
    if (!result.ok) {
        KV_CHECK(!result.error.isEmpty());
        KV_CHECK(after == before);
        KV_CHECK(!result.stale);  // the expected bytes are the line's own
        KV_CHECK(request.insert &&
                 !kv::EncodeCardText(request.insert->lineText, stored.encoding).ok());
        return;
    }

    QByteArray body = after;
    if (kv::HasByteOrderMark(stored.encoding)) {
        KV_CHECK(body.startsWith(kv::kUtf8ByteOrderMark));
        body.remove(0, kv::kUtf8ByteOrderMark.size());
    }
    KV_CHECK(body.endsWith("\r\n"));
    QList<QByteArray> lines = body.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines) {
        KV_CHECK(line.endsWith('\r'));
        line.chop(1);
    }
    KV_CHECK(!lines.isEmpty());
    KV_CHECK(lines.takeFirst() ==
             kv::EncodeCardText(kv::ConstantsOf(kGame).headerLine, stored.encoding).bytes);

    // The untouched lines in their order, the card among them.
    QList<QByteArray> kept;
    for (const kv::CardFileLine& card : stored.cards) {
        if (card.number != request.removeLine) kept.append(card.bytes);
    }
    if (request.insert) {
        const qsizetype at = result.insertedNumber - 2;
        KV_CHECK(at >= 0 && at < lines.size());
        const QByteArray inserted = lines.takeAt(at);
        KV_CHECK(inserted == kv::EncodeCardText(request.insert->lineText, stored.encoding).bytes);
        const QByteArray key = kv::CardSortKey(request.insert->title, request.insert->date);
        for (qsizetype i = 0; i < at; ++i) KV_CHECK(KeyOfLine(lines.at(i), stored.encoding) > key);
        if (at < lines.size()) KV_CHECK(KeyOfLine(lines.at(at), stored.encoding) <= key);
    } else {
        KV_CHECK(result.insertedNumber == -1);
    }
    KV_CHECK(lines == kept);
    WriteAll(path, before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KVSYOGI.csv"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteAll(path, bytes);

    // Reading: every line as stored and decoded on its own; a first line that is no
    // header is card 1.
    const Stored stored = Read(path);
    QByteArray body = bytes;
    if (kv::HasByteOrderMark(stored.encoding)) body.remove(0, kv::kUtf8ByteOrderMark.size());
    const QList<QByteArray> raw = RawLines(body);
    const bool header =
        !raw.isEmpty() &&
        kv::DecodeCardText(raw.first(), stored.encoding).startsWith(QStringLiteral("題名,"));
    KV_CHECK(stored.cards.size() == raw.size() - (header ? 1 : 0));
    for (qsizetype i = 0; i < stored.cards.size(); ++i) {
        const kv::CardFileLine& card = stored.cards.at(i);
        KV_CHECK(card.number == i + (header ? 2 : 1));
        KV_CHECK(card.bytes == raw.at(card.number - 1));
        KV_CHECK(card.text == kv::DecodeCardText(card.bytes, stored.encoding));
        if (i < kMaxCardsChecked) CheckCardRoundTrip(card.text);
    }
    KV_CHECK(kv::DetectCardFileEncoding(bytes) == stored.encoding);

    // Rewrites: a removal and an insertion of a card made from the file's own lines.
    const qsizetype count = stored.cards.size();
    kv::RewriteRequest request;
    kv::CardControls card = kv::ClearedCard();
    if (count > 0) {
        const kv::CardFileLine& removed =
            stored.cards.at(static_cast<qsizetype>(size % static_cast<std::size_t>(count)));
        request.removeLine = removed.number;
        request.expectedBytes = removed.bytes;
        card = kv::CardFromFields(
                   kv::SplitCardLine(
                       stored.cards
                           .at(static_cast<qsizetype>((size / 3) % static_cast<std::size_t>(count)))
                           .text))
                   .card;
    }
    request.insert = kv::CardInsertion{kv::CardLineText(card, {}), card.title, card.date};
    CheckRewrite(path, bytes, stored, request);

    // The same card with a title every code page holds, and a plain removal.
    card.title = QString::number(size % 1000);
    card.date = card.date.left(4);
    request.insert = kv::CardInsertion{kv::CardLineText(card, {}), card.title, card.date};
    if (kv::EncodeCardText(request.insert->lineText, stored.encoding).ok())
        CheckRewrite(path, bytes, stored, request);
    if (count > 0) {
        request.insert.reset();
        CheckRewrite(path, bytes, stored, request);

        // The line changed since it was read: nothing is written.
        request.expectedBytes += 'x';
        const kv::RewriteResult stale = kv::RewriteCardFile(path, kGame, request);
        KV_CHECK(!stale.ok && stale.stale);
        KV_CHECK(ReadAll(path) == bytes);
    }
    return 0;
}
