#include "print/gui/preview_page_surface.h"

#include <cmath>

namespace kv {

PreviewPageSurface::PreviewPageSurface(ColourTable& colours, double pixelsPerMm, QSizeF pageMm)
    : PainterSurface(colours, OutputTarget::Preview), pixelsPerMm_(pixelsPerMm),
      page_(int(std::lround(pageMm.width() * pixelsPerMm)),
            int(std::lround(pageMm.height() * pixelsPerMm)), QImage::Format_RGB32)
{
    page_.fill(Qt::white);
}

QImage PreviewPageSurface::Page()
{
    if (painter_.isActive()) painter_.end();
    return page_;
}

QPainter* PreviewPageSurface::PagePainter()
{
    if (!painter_.isActive()) {
        if (!painter_.begin(&page_)) return nullptr;
        painter_.scale(pixelsPerMm_, pixelsPerMm_);
    }
    return &painter_;
}

void PreviewPageSurface::PageEvent(OpKind kind)
{
    if (kind == OpKind::ClearPage) {
        if (painter_.isActive()) painter_.end();
        page_.fill(Qt::white);
    } else if (kind == OpKind::ShowPage && show_) {
        show_(Page());
    }
}

}  // namespace kv
