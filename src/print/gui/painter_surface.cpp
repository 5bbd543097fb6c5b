#include "print/gui/painter_surface.h"

#include "print/print_settings.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Text is laid out in units of 1/100 mm.
constexpr double kTextUnitsPerMm = 100;

QColor ColorOf(qint64 rgb) { return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }

Qt::PenStyle PenStyleOf(int drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPen PenOf(const QPainter& painter, const SurfaceOp& op)
{
    const double pixelMm = 1 / std::max(1e-9, std::abs(painter.transform().m11()));
    QPen pen(ColorOf(op.rgb), std::max(op.drawWidth * kDrawWidthMm, pixelMm),
             PenStyleOf(op.drawStyle), Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

}  // namespace

QFont PainterSurface::PrintFont(const SurfaceFont& font)
{
    QFont out(font.name);
    out.setPixelSize(std::max(1, int(std::lround(PointsToMm(font.size) * kTextUnitsPerMm))));
    out.setBold(font.bold);
    out.setKerning(false);
    out.setHintingPreference(QFont::PreferNoHinting);
    return out;
}

QSizeF PainterSurface::MeasureText(const QString& text, const SurfaceFont& font) const
{
    if (font.size <= 0) return QSizeF(0, 0);
    const QFontMetricsF metrics(PrintFont(font));
    return QSizeF(metrics.horizontalAdvance(text), metrics.height()) / kTextUnitsPerMm;
}

void PainterSurface::Render(const SurfaceOp& op)
{
    switch (op.kind) {
    case OpKind::StartPage:
    case OpKind::EndPage:
    case OpKind::EndRun:
    case OpKind::NewSheet:
    case OpKind::EndJob:
    case OpKind::ClearPage:
    case OpKind::ShowPage: PageEvent(op.kind); return;
    default: break;
    }
    if (QPainter* painter = PagePainter()) Paint(*painter, op);
}

void PainterSurface::Paint(QPainter& painter, const SurfaceOp& op)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (op.kind) {
    case OpKind::DrawLine:
        painter.setPen(PenOf(painter, op));
        painter.drawLine(op.from, op.to);
        break;
    case OpKind::DrawBox:
        painter.setPen(PenOf(painter, op));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(op.from, op.to).normalized());
        break;
    case OpKind::FillBox:
        painter.fillRect(QRectF(op.from, op.to).normalized(), ColorOf(op.fillRgb));
        break;
    case OpKind::DrawCircle:
        painter.setPen(PenOf(painter, op));
        painter.setBrush(op.filled ? QBrush(ColorOf(op.fillRgb)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(op.from, op.radius, op.radius);
        break;
    case OpKind::PrintText:
    case OpKind::PrintLine:
        if (op.text.isEmpty() || op.font.size <= 0) break;
        {
            const QFont font = PrintFont(op.font);
            painter.translate(op.from);
            painter.scale(1 / kTextUnitsPerMm, 1 / kTextUnitsPerMm);
            painter.setFont(font);
            painter.setPen(ColorOf(op.rgb));
            painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), op.text);
        }
        break;
    default: break;
    }
    painter.restore();
}

namespace {

struct FontPair {
    const char16_t* windowsName;
    const char* ipaName;
};

constexpr FontPair kFontPairs[] = {
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ＭＳ 明朝", "IPAMincho"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},
};

}  // namespace

void InstallJapaneseFontSubstitutes()
{
    for (const FontPair& pair : kFontPairs) {
        const QString name = QString::fromUtf16(pair.windowsName);
        const QString installed = InstalledJapaneseFamily(name);
        if (installed != name) QFont::insertSubstitution(name, installed);
    }
}

QString InstalledJapaneseFamily(const QString& family)
{
    // Each question to the font database costs a fontconfig substitution: asked once.
    static const QHash<QString, QString> installed = [] {
        QHash<QString, QString> families;
        for (const FontPair& pair : kFontPairs) {
            const QString name = QString::fromUtf16(pair.windowsName);
            families.insert(
                name, QFontDatabase::hasFamily(name) ? name : QString::fromLatin1(pair.ipaName));
        }
        return families;
    }();
    return installed.value(family, family);
}

PreviewPageSurface::PreviewPageSurface(ColourTable& colours, double pixelsPerMm, QSizeF pageMm)
    : PainterSurface(colours, OutputTarget::Preview),
      pixelsPerMm_(pixelsPerMm),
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
