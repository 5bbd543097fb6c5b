#include "records/record_messages.h"

#include "platform/paths.h"

namespace kv {

QString UpdateQuestion(const QString& trimmedTitle)
{
    return QStringLiteral("「") + trimmedTitle + QStringLiteral("」を更新します");
}

QString DeleteQuestion(const QString& entryText)
{
    return QStringLiteral("「") + entryText + QStringLiteral("」を削除します");
}

QString DataFileChangedMessage(const QString& path)
{
    return QStringLiteral("データファイル「") + FileNameOf(path) +
           QStringLiteral("」が他のプログラムで変更されています。一覧を読み直します");
}

}  // namespace kv
