#pragma once
// Helpers of the card file tests: a temporary data file, its bytes and lines, and the
// rewrites the record actions make.

#include "platform/code_page.h"
#include "records/card.h"
#include "records/card_file.h"
#include "records/game_type.h"
#include "support/file_bytes.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {

// A file of tests/data.
inline QString FixturePath(const char* name)
{
    return QStringLiteral(KV_TEST_DATA "/") + QLatin1String(name);
}

inline QByteArray Cp932(const QString& text)
{
    const Cp932Encoding e = EncodeCp932(text);
    EXPECT_TRUE(e.ok()) << text.toStdString();
    return e.bytes;
}

// The lines of bytes that all end with CR LF; fails when one does not.
inline QList<QByteArray> CrLfLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty()) << "no line end at the end";
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
    }
    return lines;
}

inline CardControls CardOf(const QString& title, const QString& date)
{
    CardControls card = ClearedCard();
    card.title = title;
    card.category = QStringLiteral("友人");
    card.date = date;
    return card;
}

inline CardInsertion InsertionOf(const CardControls& card, const QStringList& further = {})
{
    return CardInsertion{CardLineText(card, further), card.title, card.date};
}

inline QByteArray HeaderBytes(GameType game) { return Cp932(ConstantsOf(game).headerLine); }

class CardFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("KVSYOGI.csv"));
    GameType game = GameType::Shogi;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(PrepareDataFile(path, game, dir.path(), QDate(2024, 5, 6)).isEmpty());
    }

    // Adds a card; returns its new line number.
    int Add(const QString& title, const QString& date = QStringLiteral("2024/01/01 10:00"))
    {
        RewriteRequest request;
        request.insert = InsertionOf(CardOf(title, date));
        const RewriteResult result = RewriteCardFile(path, game, request);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        return result.insertedNumber;
    }

    struct Listed {
        int number;
        QByteArray bytes;
        QString title;
    };
    QList<Listed> Cards(CardFileEncoding* encoding = nullptr) const
    {
        QList<Listed> cards;
        const QString error = ReadCardLines(
            path,
            [&](const CardFileLine& line) {
                cards.append(
                    {line.number, line.bytes, CardFromFields(SplitCardLine(line.text)).card.title});
                return true;
            },
            encoding);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return cards;
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const Listed& c : Cards()) titles << c.title;
        return titles;
    }
};

}  // namespace kv::test
