#include "support/card_lines.h"

#include "platform/code_page.h"
#include "records/game_type.h"

#include <gtest/gtest.h>

namespace kv::test {

QStringList CardFields(const QString& title, const QString& category, const QString& date,
                       const QString& flags, const QStringList& more)
{
    QStringList f{title,
                  category,
                  date,
                  flags,
                  QStringLiteral("3"),
                  QStringLiteral("0"),
                  QStringLiteral("\\n"),
                  QString(),
                  QString()};
    for (int i = 0; i < 9; ++i) f << more.value(i);
    for (qsizetype i = 9; i < more.size(); ++i) f << more.at(i);
    return f;
}

QString QuotedLine(const QStringList& fields)
{
    return u'"' + fields.join(QStringLiteral("\",\"")) + u'"';
}

QString CardLine(const QString& title, const QString& category, const QString& date,
                 const QString& flags, const QStringList& more)
{
    return QuotedLine(CardFields(title, category, date, flags, more));
}

QByteArray DataFileBytes(GameType game, const QStringList& lines)
{
    QString text = ConstantsOf(game).headerLine + QStringLiteral("\r\n");
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    const Cp932Encoding encoded = EncodeCp932(text);
    EXPECT_TRUE(encoded.ok()) << text.toStdString();
    return encoded.bytes;
}

QStringList CardLinesOf(const QByteArray& fileBytes)
{
    QStringList lines = DecodeCp932(fileBytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    if (!lines.isEmpty()) lines.removeFirst();
    return lines;
}

}  // namespace kv::test
