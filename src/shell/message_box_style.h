#pragma once
// How a message-box style number looks: buttons (style & 7), icon (style & 0x70) and
// default button ((style >> 8) & 3 counts from the first button).

#include <QMessageBox>

namespace kv {

struct MessageBoxLook {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    QMessageBox::StandardButton escapeButton = QMessageBox::Ok;
};

MessageBoxLook LookOfStyle(int style);

// True for the answers that let a confirmation proceed (OK, Yes).
bool IsConfirmingAnswer(QMessageBox::StandardButton answer);

}  // namespace kv
