#pragma once
// The drawing surface on the preview page: an in-memory picture of an A4 portrait
// page (by default), white, in millimetres from its top-left corner. EndPage hands
// the finished page to the preview window when text was printed on it.

#include "print/gui/painter_surface.h"

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <functional>
#include <utility>

namespace kv {

class PreviewPageSurface : public PainterSurface {
public:
    using ShowPage = std::function<void(const QImage& page)>;

    explicit PreviewPageSurface(ColourTable& colours, double pixelsPerMm = 4,
                                QSizeF pageMm = QSizeF(210, 297));

    // Called by EndPage with the page; the print run goes on when it returns (the
    // preview window shows the page modally).
    void SetShowPage(ShowPage show) { show_ = std::move(show); }

    // The page as drawn so far.
    QImage Page();
    double PixelsPerMm() const { return pixelsPerMm_; }

protected:
    QPainter* PagePainter() override;
    void PageEvent(OpKind kind) override;

private:
    double pixelsPerMm_;
    QImage page_;
    QPainter painter_;
    ShowPage show_;
};

}  // namespace kv
