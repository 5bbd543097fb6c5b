#include "shell/about_box.h"

#include "platform/user_dialogs.h"

namespace kv {

QString AboutText(const QString& baseName, const QString& version)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("システム手帳用紙印刷 ") + baseName.toLower() +
           QStringLiteral(".exe  Ver ") + version + lineBreak + lineBreak +
           QStringLiteral("最新版は、") + kPublicationAddress + QStringLiteral(" に有ります。") +
           lineBreak + lineBreak + QStringLiteral("友達などに宣伝してくれるとうれしいです（＾＾）") +
           lineBreak + lineBreak;
}

void ShowAboutBox(ShellDialogs& dialogs, const QString& baseName, const QString& version)
{
    dialogs.InformTitled(kAboutTitle, AboutText(baseName, version), kStyleInformation);
}

}  // namespace kv
