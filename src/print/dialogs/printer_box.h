#pragma once
// kvpri_bx, the printer box shown before every print run: the CUPS destinations with
// the user's default selected, and a last entry "PDFファイル" for printing into a file.
// Choosing a destination makes it the user's default. The box ends with 0 cancel,
// 1 print or 2 preview.

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kv {

inline const QString kNoPrinterEntry = QStringLiteral("プリンターが見つかりません");
inline const QString kPdfFileEntry = QStringLiteral("PDFファイル");

enum PrinterBoxResult : int { kPrinterCancel = 0, kPrinterPrint = 1, kPrinterPreview = 2 };

// What the user chose: the result and, for printing, where to.
struct PrinterChoice {
    int result = kPrinterCancel;
    bool pdfFile = false;  // the entry "PDFファイル"
    QString destination;   // the CUPS destination; empty when none is chosen
};

class PrinterBox : public QDialog {
    Q_OBJECT

public:
    // confirmationFlag: the print-confirmation flag of the run, shown and changed by
    // Chk_kakunin_msg. The box lists the destinations as it opens.
    PrinterBox(int& confirmationFlag, QWidget* over);

    int Result() const { return result_; }
    PrinterChoice Choice() const;

    // Shows the box modally over the window and returns the choice.
    static PrinterChoice Ask(int& confirmationFlag, QWidget* over);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load(QWidget* over);
    void EntryPicked(int index);
    void Run(int element);

    int& confirmationFlag_;
    int result_ = kPrinterCancel;
    bool loaded_ = false;
    int destinationCount_ = 0;  // entries before "PDFファイル" that are destinations
    QComboBox* combo_ = nullptr;
    QCheckBox* confirm_ = nullptr;
};

}  // namespace kv
