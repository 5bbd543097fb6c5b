#include "print/gui/printer_surface.h"

#include "platform/safe_files.h"
#include "print/gui/printer_page.h"

#include <QPrinter>

namespace kv {

PrinterSurface::~PrinterSurface() { Finish(); }

void PrinterSurface::Finish()
{
    if (painter_.isActive()) painter_.end();
    sheetDue_ = false;
}

bool PrinterSurface::IsFile() const { return !printer_.outputFileName().isEmpty(); }

QPainter* PrinterSurface::PagePainter()
{
    if (!error_.isEmpty()) return nullptr;
    if (!painter_.isActive()) {
        if (!painter_.begin(&printer_)) {
            error_ = IsFile()
                         ? QStringLiteral("「%1」に書き込めません。").arg(printer_.outputFileName())
                         : QStringLiteral("プリンタ「%1」に印刷できません。")
                               .arg(printer_.printerName());
            return nullptr;
        }
        painter_.scale(printer_.logicalDpiX() / 25.4, printer_.logicalDpiY() / 25.4);
    } else if (sheetDue_) {
        printer_.newPage();
    }
    sheetDue_ = false;
    return &painter_;
}

void PrinterSurface::PageEvent(OpKind kind)
{
    if (!painter_.isActive()) return;
    if (kind == OpKind::NewSheet) {
        printer_.newPage();
    } else if (kind == OpKind::EndJob) {
        // Beginning a file again would overwrite it: its jobs follow one another.
        if (IsFile())
            sheetDue_ = true;
        else
            painter_.end();
    }
}

PdfFileOutput::PdfFileOutput(QString path) : path_(std::move(path)) {}

QString PdfFileOutput::PrintPath() const
{
    return directory_.isValid() ? directory_.filePath(QStringLiteral("print.pdf")) : QString();
}

QString PdfFileOutput::Commit()
{
    auto failed = [&](const QString& reason) {
        return QStringLiteral("PDFファイル「%1」に書き込めません: %2").arg(path_, reason);
    };
    if (!directory_.isValid()) return failed(QStringLiteral("一時ファイルを作れません"));
    constexpr qint64 kMaxPdfBytes = qint64(1) << 30;
    QByteArray bytes;
    const FileReadResult read = ReadRegularFile(PrintPath(), kMaxPdfBytes, &bytes);
    // A PDF the printer could not finish (a full disk) lacks its end marker.
    const QByteArrayView tail = QByteArrayView(bytes).last(std::min<qsizetype>(bytes.size(), 64));
    if (!read.ok || !tail.trimmed().endsWith("%%EOF")) {
        return failed(QStringLiteral(
            "PDFを最後まで書けませんでした（ディスクの空きが足りないかもしれません）"));
    }
    if (!exactSize_.isEmpty()) SetExactPdfPageSize(bytes, exactSize_);
    const QString reason = WriteFileAtomically(path_, bytes);
    return reason.isEmpty() ? QString() : failed(reason);
}

}  // namespace kv
