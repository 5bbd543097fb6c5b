#include "records/split_card_line.h"

#include <limits>

namespace kv {

namespace {

bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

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

}  // namespace kv
