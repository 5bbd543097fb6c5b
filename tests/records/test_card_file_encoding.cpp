#include "card_file_fixture.h"

#include "records/card_file.h"

namespace {

using namespace kv::test;
using kv::CardFileEncoding;
using kv::RewriteRequest;

TEST_F(CardFileTest, FileInUtf8StaysUtf8AndKeepsItsByteOrderMark)
{
    struct Case {
        const char* fixture;
        CardFileEncoding encoding;
        QByteArray start;  // what the rewritten file starts with
    };
    const Case cases[] = {
        {"card_file_utf8_bom.csv", CardFileEncoding::Utf8WithBom, "\xEF\xBB\xBF"},
        {"card_file_utf8.csv", CardFileEncoding::Utf8, QByteArray()},
    };
    for (const Case& c : cases) {
        const QByteArray original = ReadAll(FixturePath(c.fixture));
        WriteAll(path, original);
        CardFileEncoding encoding = CardFileEncoding::Cp932;
        const QList<Listed> before = Cards(&encoding);
        EXPECT_EQ(encoding, c.encoding) << c.fixture;
        EXPECT_EQ(before.last().title, QStringLiteral("棋譜")) << c.fixture;

        // A character CP932 lacks is fine here.
        const kv::CardControls card =
            CardOf(QStringLiteral("囲碁 바둑"), QStringLiteral("2024/02/02 10:00"));
        RewriteRequest request;
        request.insert = InsertionOf(card);
        const kv::RewriteResult result = kv::RewriteCardFile(path, game, request);
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        const QByteArray after = ReadAll(path);
        const QByteArray header = c.start + ConstantsOf(game).headerLine.toUtf8();
        EXPECT_TRUE(after.startsWith(header + "\r\n")) << c.fixture;
        const QList<QByteArray> lines = CrLfLines(after.mid(header.size() + 2));
        ASSERT_EQ(lines.size(), before.size() + 1) << c.fixture;
        EXPECT_EQ(lines.at(result.insertedNumber - 2), kv::CardLineText(card, {}).toUtf8())
            << c.fixture;
        QList<QByteArray> kept = lines;
        kept.removeAt(result.insertedNumber - 2);
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(kept.at(i), before.at(i).bytes) << c.fixture;

        EXPECT_EQ(Cards(&encoding).at(result.insertedNumber - 2).title, card.title);
        EXPECT_EQ(encoding, c.encoding) << c.fixture;
    }
}

TEST(DetectCardFileEncoding, ReadsUtf8OnlyWhenMarkedOrValidUtf8AndNotCp932)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        CardFileEncoding encoding;
    };
    const Case cases[] = {
        {"empty", QByteArray(), CardFileEncoding::Cp932},
        {"ASCII", "\"a\",\"b\"\r\n", CardFileEncoding::Cp932},
        {"CP932", Cp932(QStringLiteral("題名,分類\r\n\"将棋\"")), CardFileEncoding::Cp932},
        {"UTF-8", QStringLiteral("題名,分類\r\n\"将棋\"").toUtf8(), CardFileEncoding::Utf8},
        {"mark",
         "\xEF\xBB\xBF"
         "abc",
         CardFileEncoding::Utf8WithBom},
        {"mark before bytes that are no UTF-8", "\xEF\xBB\xBF\x82\xA0",
         CardFileEncoding::Cp932WithBom},
        {"UTF-8 that is also CP932", QStringLiteral("題名").toUtf8(), CardFileEncoding::Cp932},
        {"overlong UTF-8", "\xC0\xAF", CardFileEncoding::Cp932},
        {"UTF-8 surrogate", "\xED\xA0\x80", CardFileEncoding::Cp932},
        {"UTF-8 cut short at the end", QStringLiteral("題名").toUtf8().chopped(1),
         CardFileEncoding::Cp932},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kv::DetectCardFileEncoding(c.bytes), c.encoding) << c.name;
}

TEST_F(CardFileTest, CardWithACharacterCp932CannotHoldIsRefusedAndNothingIsWritten)
{
    Add(QStringLiteral("a"));
    const QByteArray before = ReadAll(path);
    for (const QString& bad : {QStringLiteral("한"), QStringLiteral("😀")}) {
        kv::CardControls card = CardOf(QStringLiteral("b"), QStringLiteral("d"));
        card.biko[3] = QStringLiteral("x") + bad + QStringLiteral("y");
        RewriteRequest request;
        request.removeLine = 2;
        request.expectedBytes = Cards().at(0).bytes;
        request.insert = InsertionOf(card);
        const kv::RewriteResult result = kv::RewriteCardFile(path, game, request);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.stale);
        EXPECT_EQ(result.error, kv::Cp932CannotHoldMessage(bad));
        EXPECT_EQ(ReadAll(path), before);
    }
}

}  // namespace
