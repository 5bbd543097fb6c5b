#pragma once
// The drawing surface on a QPrinter: a CUPS queue, or a PDF file
// (QPrinter::PdfFormat with an output file name). The caller sets the printer up
// (queue or file, paper, margins); coordinates start at the top-left corner of its
// printable area.
//
// A job of a queue is one QPainter session: ending the job sends it. A PDF file
// holds every job of the surface's life, one sheet after the other, and is complete
// after Finish (or destruction).

#include "print/gui/painter_surface.h"

#include <QPainter>
#include <QSizeF>
#include <QTemporaryDir>

class QPrinter;

namespace kv {

class PrinterSurface : public PainterSurface {
public:
    PrinterSurface(ColourTable& colours, QPrinter& printer)
        : PainterSurface(colours, OutputTarget::Printer), printer_(printer)
    {
    }
    ~PrinterSurface() override;

    // Ends painting; a PDF file is complete, an open queue job is sent.
    void Finish();

    // A message for the user once the printer or file could not be opened; nothing
    // is drawn after that.
    const QString& ErrorMessage() const { return error_; }

protected:
    QPainter* PagePainter() override;
    void PageEvent(OpKind kind) override;

private:
    bool IsFile() const;

    QPrinter& printer_;
    QPainter painter_;
    bool sheetDue_ = false;  // a PDF file's next job starts on a new sheet
    QString error_;
};

// A PDF file written completely or not at all: the printer writes into a temporary
// file, which replaces the named file only when it is whole (it ends with the PDF end
// marker and was copied into place with every write checked).
class PdfFileOutput {
public:
    explicit PdfFileOutput(QString path);

    // Where the printer is to write. Empty when no temporary file can be made; Commit
    // then tells why.
    QString PrintPath() const;
    // After painting has ended: empty on success, else a message naming the file.
    QString Commit();

    // Every page of the file gets this exact size in millimetres when it is committed
    // (SetExactPdfPageSize); Qt alone rounds it to whole points.
    void SetExactPageSize(QSizeF mm) { exactSize_ = mm; }

private:
    QString path_;
    QSizeF exactSize_;
    QTemporaryDir directory_;
};

}  // namespace kv
