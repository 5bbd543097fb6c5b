#include "shell/search_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <array>

namespace kv {

namespace {

QRect ToPixels(const TwipScale& scale, const QRect& twips)
{
    return QRect(scale.ToPixelsX(twips.x()), scale.ToPixelsY(twips.y()),
                 scale.ToPixelsX(twips.width()), scale.ToPixelsY(twips.height()));
}

}  // namespace

QPoint SearchDialogPosition(const QRect& mainFrame, int dialogOuterHeight, const TwipScale& scale)
{
    return QPoint(mainFrame.left() + scale.ToPixelsX(kSearchDialogLeftOffsetTwips),
                  mainFrame.top() + (mainFrame.height() - dialogOuterHeight) / 2);
}

SearchDialog::SearchDialog(const QString& searchText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      scale_(TwipScaleOf(parent != nullptr ? parent->screen() : nullptr))
{
    setObjectName(QStringLiteral("KvprintS"));
    setWindowTitle(QStringLiteral("検索"));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);
    setFixedSize(scale_.ToPixelsX(kSearchDialogWidthTwips),
                 scale_.ToPixelsY(kSearchDialogHeightTwips));

    text_ = new QLineEdit(searchText, this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setGeometry(ToPixels(scale_, QRect(120, 120, 4635, 435)));

    const std::array<QPushButton*, 2> searchButtons = {
        AddButton(QStringLiteral("Command1(0)"), QStringLiteral("検索"),
                  QRect(150, 720, 1245, 345)),
        AddButton(QStringLiteral("Command1(1)"), QStringLiteral("次検索"),
                  QRect(1560, 720, 1245, 345)),
    };
    QPushButton* cancel = AddButton(QStringLiteral("Cmd_cancel"), QStringLiteral("ｷｬﾝｾﾙ"),
                                    QRect(3480, 720, 1245, 345));

    for (int i = 0; i < int(searchButtons.size()); ++i) {
        connect(searchButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            command_ = i;
            accept();
        });
    }
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(text_, searchButtons[0]);
    setTabOrder(searchButtons[0], searchButtons[1]);
    setTabOrder(searchButtons[1], cancel);
}

QPushButton* SearchDialog::AddButton(const QString& name, const QString& caption,
                                     const QRect& twips)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(ToPixels(scale_, twips));
    // No default button: Enter in the text box must not start a search.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void SearchDialog::PlaceOver(const QWidget& mainWindow)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    const int frameHeight = mainFrame.height() - mainWindow.geometry().height();
    move(SearchDialogPosition(mainFrame, height() + frameHeight, scale_));
}

QString SearchDialog::SearchText() const { return text_->text(); }

void SearchDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus and nothing else; Esc cancels.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int RunSearchDialog(QWidget* mainWindow, QString& searchText)
{
    SearchDialog dialog(searchText, mainWindow);
    if (mainWindow != nullptr) dialog.PlaceOver(*mainWindow);
    dialog.exec();
    searchText = dialog.SearchText();
    return dialog.Command();
}

}  // namespace kv
