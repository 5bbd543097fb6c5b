#include "cli/card_commands.h"

namespace kv::cli {

QString NoCardMessage(int number)
{
    return QStringLiteral("カード番号%1のカードはありません").arg(number);
}

bool ParseCardNumber(const QString& text, int& number)
{
    bool ok = false;
    number = text.toInt(&ok);
    return ok;
}

}  // namespace kv::cli
