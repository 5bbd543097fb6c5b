#pragma once
// The drawing surface on a CUPS queue. Each print job is drawn into a PDF file of its
// own, on the page layout the caller gives (as a PDF file of the same card is), and
// sent to the queue when the job ends: in job mode 1 at every EndPage, in job mode 0
// at EndRun.

#include "print/gui/painter_surface.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace kv {

class QueueSurface : public PainterSurface {
public:
    // Sends one finished job file; returns a message for the user, empty on success.
    using SendJob = std::function<QString(const QString& pdfPath)>;

    // Sends to the CUPS queue through libcups, the job titled jobTitle.
    QueueSurface(ColourTable& colours, const QString& queue, const QString& jobTitle,
                 const QPageLayout& page);
    // Sends through send instead (tests).
    QueueSurface(ColourTable& colours, SendJob send, const QPageLayout& page);
    ~QueueSurface() override;

    // Ends and sends a job still open.
    void Finish();

    // Every page of a job's file gets this exact size in millimetres before it is sent,
    // as a PDF file of the card gets it (SetExactPdfPageSize).
    void SetExactPageSize(QSizeF mm) { exactSize_ = mm; }

    int JobsSent() const { return jobsSent_; }
    // The first failure, for the user; nothing is drawn or sent after it.
    const QString& ErrorMessage() const { return error_; }

protected:
    QPainter* PagePainter() override;
    void PageEvent(OpKind kind) override;

private:
    void SendOpenJob();

    SendJob send_;
    QPageLayout page_;
    QSizeF exactSize_;
    QTemporaryDir directory_;
    QPrinter printer_{QPrinter::HighResolution};
    QPainter painter_;
    int jobsSent_ = 0;
    QString error_;
};

}  // namespace kv
