#include "shell/print_options.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kv {

void ShowPrintOptionsDialog(QWidget* parent, AppEnvironment& env, PrintSettings& print)
{
    // Until the print options are editable the dialog only opens and closes.
    (void)env;
    (void)print;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("KVprintO"));
    dialog.setWindowTitle(QStringLiteral("用紙サイズ設定"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("用紙サイズ設定"), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

}  // namespace kv
