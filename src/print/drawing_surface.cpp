#include "print/drawing_surface.h"

#include "platform/code_page.h"
#include "print/print_settings.h"

#include <array>

namespace kv {

namespace {

constexpr std::array<qint64, 18> kTable = {
    Rgb(0, 0, 0),        // 0 黒
    Rgb(0, 0, 255),      // 1 青
    Rgb(0, 255, 0),      // 2 緑
    Rgb(0, 255, 255),    // 3 空
    Rgb(255, 0, 0),      // 4 赤
    Rgb(255, 0, 255),    // 5 紫
    Rgb(255, 255, 0),    // 6 黄
    Rgb(140, 140, 140),  // 7 灰
    Rgb(128, 64, 0),     // 8 茶
    Rgb(0, 208, 208),    // 9 空
    Rgb(255, 191, 213),  // 10 桃
    Rgb(243, 199, 105),  // 11 オ
    Rgb(233, 238, 15),   // 12 黄１
    Rgb(49, 187, 34),    // 13 緑１
    Rgb(0, 0, 128),      // 14 紺１
    Rgb(64, 128, 128),   // 15 緑２
    Rgb(52, 139, 52),    // 16 緑３
    Rgb(102, 102, 102),  // 17 薄黒
};

constexpr std::array<qint64, 6> kRainbow = {
    Rgb(240, 80, 80),  Rgb(255, 255, 0), Rgb(80, 240, 80),
    Rgb(80, 230, 230), Rgb(80, 80, 240), Rgb(167, 80, 254),
};

constexpr std::array<qint64, 9> kPastel = {
    Rgb(255, 204, 153), Rgb(255, 255, 102), Rgb(204, 255, 153),
    Rgb(153, 255, 153), Rgb(153, 255, 255), Rgb(153, 204, 255),
    Rgb(204, 204, 255), Rgb(204, 153, 255), Rgb(255, 153, 255),
};

}  // namespace

qint64 ColourTable::ColourOf(qint64 number)
{
    if (number == kRainbowColour) {
        if (rainbow_ >= 6) rainbow_ = 0;
        ++rainbow_;
        number = -rainbow_;
    } else if (number == kPastelColour) {
        if (pastel_ >= 9) pastel_ = 0;
        ++pastel_;
        return kPastel[std::size_t(pastel_ - 1)];
    }
    if (number >= -6 && number <= -1) return kRainbow[std::size_t(-number - 1)];
    if (number >= 0 && number <= 17) return kTable[std::size_t(number)];
    return number;
}

namespace {

QString Point(QPointF p)
{
    return QStringLiteral("(%1,%2)").arg(p.x(), 0, 'g', 6).arg(p.y(), 0, 'g', 6);
}

QString Hex(qint64 rgb) { return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')); }

}  // namespace

QString OpKindName(OpKind kind)
{
    switch (kind) {
    case OpKind::DrawLine: return QStringLiteral("DrawLine");
    case OpKind::DrawBox: return QStringLiteral("DrawBox");
    case OpKind::FillBox: return QStringLiteral("FillBox");
    case OpKind::DrawCircle: return QStringLiteral("DrawCircle");
    case OpKind::PrintText: return QStringLiteral("PrintText");
    case OpKind::PrintLine: return QStringLiteral("PrintLine");
    case OpKind::StartPage: return QStringLiteral("StartPage");
    case OpKind::EndPage: return QStringLiteral("EndPage");
    case OpKind::EndRun: return QStringLiteral("EndRun");
    case OpKind::NewSheet: return QStringLiteral("NewSheet");
    case OpKind::EndJob: return QStringLiteral("EndJob");
    case OpKind::ClearPage: return QStringLiteral("ClearPage");
    case OpKind::ShowPage: return QStringLiteral("ShowPage");
    }
    return QString();
}

QString DescribeOp(const SurfaceOp& op)
{
    QString out = OpKindName(op.kind);
    switch (op.kind) {
    case OpKind::DrawLine:
    case OpKind::DrawBox:
    case OpKind::FillBox:
        out += QStringLiteral(" style %1 %2-%3 rgb %4 width %5")
                   .arg(op.style)
                   .arg(Point(op.from), Point(op.to), Hex(op.rgb))
                   .arg(op.drawWidth);
        break;
    case OpKind::DrawCircle:
        out += QStringLiteral(" %1 r %2 rgb %3 width %4")
                   .arg(Point(op.from))
                   .arg(op.radius)
                   .arg(Hex(op.rgb))
                   .arg(op.drawWidth);
        if (op.filled) out += QStringLiteral(" fill ") + Hex(op.fillRgb);
        break;
    case OpKind::PrintText:
    case OpKind::PrintLine:
        out += QStringLiteral(" \"%1\" %2-%3 %4 %5pt%6 rgb %7")
                   .arg(op.text, Point(op.from), Point(op.to), op.font.name)
                   .arg(op.font.size)
                   .arg(op.font.bold ? QStringLiteral(" bold") : QString(), Hex(op.rgb));
        break;
    default: break;
    }
    return out;
}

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
    op.from = origin_ + QPointF(x_, y_);
    op.to = origin_ + QPointF(x_ + size.width(), y_ + size.height());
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
    op.from = origin_ + QPointF(x1, y1);
    op.to = origin_ + QPointF(x2, y2);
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

void DrawingSurface::StartSheet()
{
    pageUsed_ = false;
    if (target_ == OutputTarget::Preview) {
        Render(PageOp(OpKind::ClearPage));
    } else if (sheetInUse_) {
        Render(PageOp(OpKind::NewSheet));
        sheetInUse_ = false;
    }
}

void DrawingSurface::EndSheet()
{
    if (target_ == OutputTarget::Preview) {
        if (pageUsed_) Render(PageOp(OpKind::ShowPage));
    } else if (jobMode_ == 1) {
        EndJob();
    }
}

void DrawingSurface::StartPage()
{
    Render(PageOp(OpKind::StartPage));
    if (slots_.origins.isEmpty()) {
        StartSheet();
        return;
    }
    if (slot_ < 0) {
        StartSheet();
        slot_ = 0;
    } else {
        ++slot_;
    }
    origin_ = QPointF();
    if (slots_.decorate) slots_.decorate(*this, slot_);
    origin_ = slots_.origins.at(slot_);
}

void DrawingSurface::EndPage()
{
    Render(PageOp(OpKind::EndPage));
    if (slots_.origins.isEmpty()) {
        EndSheet();
        return;
    }
    if (slot_ + 1 < slots_.origins.size()) return;
    EndSheet();
    slot_ = -1;
    origin_ = pageOrigin_;
}

void DrawingSurface::EndRun()
{
    Render(PageOp(OpKind::EndRun));
    if (slot_ >= 0) {
        EndSheet();
        slot_ = -1;
        origin_ = pageOrigin_;
    }
    if (target_ == OutputTarget::Printer && jobMode_ == 0) EndJob();
}

void DrawingSurface::SetSheetSlots(SheetSlots slots)
{
    ClearSheetSlots();
    slots_ = std::move(slots);
}

void DrawingSurface::ClearSheetSlots()
{
    if (slot_ >= 0) EndSheet();
    slot_ = -1;
    origin_ = pageOrigin_;
    slots_ = SheetSlots();
}

void DrawingSurface::SetPageOrigin(QPointF mm)
{
    pageOrigin_ = mm;
    if (slot_ < 0) origin_ = mm;
}

QList<SurfaceOp> RecordingSurface::Ops(OpKind kind) const
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : ops_)
        if (op.kind == kind) out.append(op);
    return out;
}

QList<SurfaceOp> RecordingSurface::TextOps() const
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : ops_)
        if (op.kind == OpKind::PrintText || op.kind == OpKind::PrintLine) out.append(op);
    return out;
}

double RecordingSurface::ModelTextWidth(const QString& text, double points)
{
    // Half an em per CP932 byte.
    return Cp932ByteLength(text) * PointsToMm(points) / 2;
}

double RecordingSurface::ModelLineHeight(double points) { return PointsToMm(points); }

QSizeF RecordingSurface::MeasureText(const QString& text, const SurfaceFont& font) const
{
    return QSizeF(ModelTextWidth(text, font.size), ModelLineHeight(font.size));
}

int Cp932ByteLength(const QString& text)
{
    const Cp932Encoding whole = EncodeCp932(text);
    if (whole.ok()) return int(whole.bytes.size());
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate()) continue;  // counted with its high half
        if (c.isHighSurrogate()) {
            bytes += 2;
            continue;
        }
        const Cp932Encoding one = EncodeCp932(QString(c));
        bytes += one.ok() ? int(one.bytes.size()) : 2;
    }
    return bytes;
}

}  // namespace kv
