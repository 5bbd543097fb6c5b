#pragma once
// The print options dialog "用紙サイズ設定" (KVprintO), shown modally from the file menu.

#include "platform/startup.h"
#include "print/print_settings.h"

#include <QWidget>

namespace kv {

// Returns when the dialog is closed.
void ShowPrintOptionsDialog(QWidget* parent, AppEnvironment& env, PrintSettings& print);

}  // namespace kv
