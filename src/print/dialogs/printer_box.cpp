#include "print/dialogs/printer_box.h"

#include "print/dialogs/twips_geometry.h"
#include "print/gui/cups_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace kv {

namespace {

constexpr int kBoxWidth = 4980;
constexpr int kBoxHeight = 1950;
const QColor kBoxGrey(0xC0, 0xC0, 0xC0);

}  // namespace

PrinterBox::PrinterBox(int& confirmationFlag, QWidget* over)
    : QDialog(over ? over->window() : nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                   Qt::CustomizeWindowHint),
      confirmationFlag_(confirmationFlag)
{
    setObjectName(QStringLiteral("kvpri_bx"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBoxGrey);
    setPalette(p);
    setAutoFillBackground(true);

    const double f = PixelsPerTwip(*this);
    setFixedSize(TwipsToPixels(0, 0, kBoxWidth, kBoxHeight, f).size());

    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setEditable(false);
    combo_->setGeometry(TwipsToPixels(480, 180, 4305, 390, f));

    struct Button {
        int element;
        const char16_t* caption;
        QRect twips;
    };
    const Button buttons[] = {
        {1, u"印刷", {450, 720, 1335, 585}},
        {2, u"印刷イメージ", {1890, 750, 1725, 555}},
        {0, u"ｷｬﾝｾﾙ", {3690, 750, 1065, 555}},
    };
    QList<QWidget*> order;
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), this);
        button->setObjectName(QStringLiteral("cmd_run(%1)").arg(b.element));
        button->setGeometry(
            TwipsToPixels(b.twips.x(), b.twips.y(), b.twips.width(), b.twips.height(), f));
        button->setAutoDefault(false);
        if (b.element == kPrinterPrint) button->setDefault(true);
        const int element = b.element;
        connect(button, &QPushButton::clicked, this, [this, element] { Run(element); });
        order << button;
    }
    order << combo_;

    confirm_ = new QCheckBox(QStringLiteral("印刷確認メッセージボックス表示"), this);
    confirm_->setObjectName(QStringLiteral("Chk_kakunin_msg"));
    confirm_->setGeometry(TwipsToPixels(450, 1440, 4335, 330, f));
    confirm_->setChecked(true);
    order << confirm_;
    connect(confirm_, &QCheckBox::clicked, this,
            [this](bool checked) { confirmationFlag_ = checked ? 1 : 0; });

    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // Esc and the close box end the box with 0 (cancel).
    connect(this, &QDialog::rejected, this, [this] { result_ = kPrinterCancel; });
    // The user's choice only: the selection the box makes itself changes nothing.
    connect(combo_, &QComboBox::activated, this, &PrinterBox::EntryPicked);

    Load(over);
}

void PrinterBox::Load(QWidget* over)
{
    if (QWidget* main = over ? over->window() : nullptr) {
        const QRect m = main->frameGeometry();
        move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
    }

    combo_->clear();
    const CupsDestinations list = ListCupsDestinations();
    for (const CupsDestination& d : list.destinations) combo_->addItem(d.name);
    destinationCount_ = int(combo_->count());
    if (destinationCount_ == 0) {
        // Shown, so that the user sees why; printing to it asks for a printer.
        combo_->addItem(kNoPrinterEntry);
        combo_->addItem(kPdfFileEntry);
        combo_->setCurrentIndex(0);
        return;
    }
    combo_->addItem(kPdfFileEntry);
    // The default by its exact name; none is selected when it is not listed.
    const QString standard = DefaultDestinationName(list);
    int selected = -1;
    for (int i = 0; i < destinationCount_ && !standard.isEmpty(); ++i) {
        if (combo_->itemText(i) == standard) {
            selected = i;
            break;
        }
    }
    combo_->setCurrentIndex(selected);
    loaded_ = true;
}

void PrinterBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    result_ = kPrinterCancel;
    confirm_->setChecked(confirmationFlag_ != 0);
}

void PrinterBox::EntryPicked(int index)
{
    if (!loaded_ || index < 0 || index >= destinationCount_) return;
    // A destination that is gone or refuses jobs stays selected but is not made the
    // default.
    MakeDefaultDestination(combo_->itemText(index));
}

void PrinterBox::Run(int element)
{
    result_ = element;
    done(element == kPrinterCancel ? QDialog::Rejected : QDialog::Accepted);
    result_ = element;
}

PrinterChoice PrinterBox::Choice() const
{
    PrinterChoice choice;
    choice.result = result_;
    const int index = combo_->currentIndex();
    if (index >= 0 && index < destinationCount_)
        choice.destination = combo_->itemText(index);
    else
        choice.pdfFile = index >= 0 && combo_->itemText(index) == kPdfFileEntry;
    return choice;
}

PrinterChoice PrinterBox::Ask(int& confirmationFlag, QWidget* over)
{
    PrinterBox box(confirmationFlag, over);
    box.exec();
    return box.Choice();
}

}  // namespace kv
