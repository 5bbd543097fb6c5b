#include "print/drawing_surface.h"

namespace kv {

namespace {

constexpr bool IsLineStyle(int style) { return style >= 1 && style <= 9; }

// A rainbow line asked for at the thinnest width is drawn one step wider, so that
// its light colours stay visible.
int RainbowStyle(int style, qint64 colourNumber)
{
    return colourNumber == kRainbowColour && style == 1 ? 2 : style;
}

SurfaceOp PageOp(OpKind kind)
{
    SurfaceOp op;
    op.kind = kind;
    return op;
}

}  // namespace

void DrawingSurface::PrintText(const QString& text) { Text(OpKind::PrintText, text); }

void DrawingSurface::PrintLine(const QString& text) { Text(OpKind::PrintLine, text); }

void DrawingSurface::Text(OpKind kind, const QString& text)
{
    const QSizeF size = MeasureText(text, font_);
    SurfaceOp op;
    op.kind = kind;
    op.from = QPointF(x_, y_);
    op.to = QPointF(x_ + size.width(), y_ + size.height());
    op.rgb = foreRgb_;
    op.text = text;
    op.font = font_;
    Render(op);
    pageUsed_ = true;
    Drawn();
    if (kind == OpKind::PrintText) {
        x_ += size.width();
    } else {
        x_ = 0;
        y_ += size.height();
    }
}

SurfaceOp DrawingSurface::ShapeOp(OpKind kind, int style, double x1, double y1, double x2,
                                  double y2, qint64 colourNumber)
{
    SurfaceOp op;
    op.kind = kind;
    op.from = QPointF(x1, y1);
    op.to = QPointF(x2, y2);
    op.style = style;
    op.colour = colourNumber;
    op.rgb = colours_.ColourOf(colourNumber);
    return op;
}

void DrawingSurface::DrawLine(int style, double x1, double y1, double x2, double y2,
                              qint64 colourNumber)
{
    drawStyle_ = 0;
    drawWidth_ = 1;
    SurfaceOp op = ShapeOp(OpKind::DrawLine, style, x1, y1, x2, y2, colourNumber);
    const int width = RainbowStyle(style, colourNumber);
    if (!IsLineStyle(width)) return;
    drawWidth_ = width;
    op.drawWidth = drawWidth_;
    op.drawStyle = drawStyle_;
    Render(op);
    Drawn();
    x_ = x2;
    y_ = y2;
}

void DrawingSurface::DrawBox(int style, double x1, double y1, double x2, double y2,
                             qint64 colourNumber)
{
    SurfaceOp op = ShapeOp(OpKind::DrawBox, style, x1, y1, x2, y2, colourNumber);
    const int width = RainbowStyle(style, colourNumber);
    if (IsLineStyle(width)) drawWidth_ = width;
    op.drawWidth = drawWidth_;
    op.drawStyle = drawStyle_;
    Render(op);
    Drawn();
    x_ = x2;
    y_ = y2;
}

void DrawingSurface::FillBox(int style, double x1, double y1, double x2, double y2,
                             qint64 colourNumber)
{
    drawStyle_ = 0;
    drawWidth_ = 1;
    SurfaceOp op = ShapeOp(OpKind::FillBox, style, x1, y1, x2, y2, colourNumber);
    op.filled = true;
    op.fillRgb = op.rgb;
    Render(op);
    Drawn();
    x_ = x2;
    y_ = y2;
}

void DrawingSurface::DrawCircle(double x, double y, double radius, qint64 colourNumber)
{
    SurfaceOp op = ShapeOp(OpKind::DrawCircle, 0, x, y, x, y, colourNumber);
    op.radius = radius;
    op.drawWidth = drawWidth_;
    op.drawStyle = drawStyle_;
    op.filled = fillStyle_ == 0;
    op.fillRgb = fillRgb_;
    Render(op);
    Drawn();
    x_ = x;
    y_ = y;
}

double DrawingSurface::TextWidth(const QString& text) const
{
    return MeasureText(text, font_).width();
}

double DrawingSurface::LineHeight() const { return MeasureText(QString(), font_).height(); }

void DrawingSurface::Drawn()
{
    sheetInUse_ = true;
    jobOpen_ = true;
}

void DrawingSurface::EndJob()
{
    if (!jobOpen_) return;
    Render(PageOp(OpKind::EndJob));
    jobOpen_ = false;
    sheetInUse_ = false;
}

void DrawingSurface::StartPage()
{
    Render(PageOp(OpKind::StartPage));
    pageUsed_ = false;
    if (target_ == OutputTarget::Preview) {
        Render(PageOp(OpKind::ClearPage));
    } else if (sheetInUse_) {
        Render(PageOp(OpKind::NewSheet));
        sheetInUse_ = false;
    }
}

void DrawingSurface::EndPage()
{
    Render(PageOp(OpKind::EndPage));
    if (target_ == OutputTarget::Preview) {
        if (pageUsed_) Render(PageOp(OpKind::ShowPage));
    } else if (jobMode_ == 1) {
        EndJob();
    }
}

void DrawingSurface::EndRun()
{
    Render(PageOp(OpKind::EndRun));
    if (target_ == OutputTarget::Printer && jobMode_ == 0) EndJob();
}

}  // namespace kv
