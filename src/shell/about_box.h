#pragma once
// The About box: program name, file name and version, and where the latest version is
// published.

#include "platform/startup.h"
#include "shell/shell_dialogs.h"

#include <QString>

namespace kv {

inline const QString kAboutTitle = QStringLiteral("バージョン情報");

// The message text, lines broken with CR LF.
QString AboutText(const QString& baseName, const QString& version);

// Shows it with only OK, the information icon and the title "バージョン情報".
void ShowAboutBox(ShellDialogs& dialogs, const QString& baseName, const QString& version);

}  // namespace kv
