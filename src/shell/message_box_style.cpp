#include "shell/message_box_style.h"

#include <QList>

namespace kv {

namespace {

QList<QMessageBox::StandardButton> ButtonsOf(int group)
{
    switch (group) {
    case 1: return {QMessageBox::Ok, QMessageBox::Cancel};
    case 2: return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case 3: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case 4: return {QMessageBox::Yes, QMessageBox::No};
    case 5: return {QMessageBox::Retry, QMessageBox::Cancel};
    default: return {QMessageBox::Ok};
    }
}

QMessageBox::Icon IconOf(int group)
{
    switch (group) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

MessageBoxLook LookOfStyle(int style)
{
    const QList<QMessageBox::StandardButton> buttons = ButtonsOf(style & 7);
    MessageBoxLook look;
    look.icon = IconOf(style & 0x70);
    look.buttons = {};
    for (QMessageBox::StandardButton b : buttons) look.buttons |= b;
    const int defaultIndex = (style >> 8) & 3;
    look.defaultButton = buttons.value(defaultIndex, buttons.first());
    if (buttons.contains(QMessageBox::Cancel)) {
        look.escapeButton = QMessageBox::Cancel;
    } else if (buttons.contains(QMessageBox::No)) {
        look.escapeButton = QMessageBox::No;
    } else if (buttons.contains(QMessageBox::Ignore)) {
        look.escapeButton = QMessageBox::Ignore;
    } else {
        look.escapeButton = buttons.first();
    }
    return look;
}

bool IsConfirmingAnswer(QMessageBox::StandardButton answer)
{
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

}  // namespace kv
