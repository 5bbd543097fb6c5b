#include "records/gui/board_picture.h"

#include "boards/go.h"
#include "boards/shogi.h"
#include "print/gui/painter_surface.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace kv {

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

void BoardPicture::SetInnerSize(const QSizeF& size)
{
    if (size.width() > 0 && size.height() > 0) inner_ = size;
    update();
}

QRectF BoardPicture::InnerRect() const
{
    // Inside the one-pixel border.
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

QTransform BoardPicture::InnerTransform() const
{
    const QRectF area = InnerRect();
    QTransform transform;
    transform.translate(area.left(), area.top());
    transform.scale(area.width() / inner_.width(), area.height() / inner_.height());
    return transform;
}

QPointF BoardPicture::ToInner(const QPointF& widgetPoint) const
{
    return InnerTransform().inverted().map(widgetPoint);
}

void BoardPicture::Clear()
{
    drawing_ = nullptr;
    update();
}

void BoardPicture::Draw(Drawing drawing)
{
    drawing_ = std::move(drawing);
    update();
}

void BoardPicture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!drawing_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(InnerTransform());
    painter.setClipRect(QRectF(QPointF(0, 0), inner_));
    drawing_(painter, inner_);
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT Pressed(event->button(), ToInner(event->position()));
}

bool BoardPicture::Accepts(const QMimeData* mime) const
{
    return mime && accepts_ && accepts_(*mime);
}

bool BoardPicture::TakeDrop(QDropEvent* event) const
{
    if (!Accepts(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

void BoardPicture::dragEnterEvent(QDragEnterEvent* event) { TakeDrop(event); }

void BoardPicture::dragMoveEvent(QDragMoveEvent* event) { TakeDrop(event); }

void BoardPicture::dropEvent(QDropEvent* event)
{
    if (TakeDrop(event)) Q_EMIT Dropped(event->mimeData(), ToInner(event->position()));
}

void BoardPicture::StartDrag(std::unique_ptr<QMimeData> mime, const QPixmap& image)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(mime.release());
    if (!image.isNull()) {
        drag->setPixmap(image);
        drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
    }
    const QPointer<QDrag> alive(drag);
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    if (alive) alive->deleteLater();
}

// The boards and the Shogi hands.

namespace {

constexpr int kGoSize = 19;
constexpr int kShogiSize = 9;
constexpr int kChessSize = 8;

// Share of the cell's smaller side that the glyph's font takes: the glyph starts a
// quarter into the cell and stays inside the symbol.
constexpr double kGlyphShare = 0.48;

QPen InkPen()
{
    QPen pen(kInkColour);
    pen.setCosmetic(true);  // one pixel, whatever the picture's scale
    return pen;
}

// Lines at i * cell for i = 1 .. n across the picture; none along the top and left edges.
void PaintCellLines(QPainter& painter, const QSizeF& inner, int n)
{
    painter.setPen(InkPen());
    const double cw = inner.width() / n;
    const double ch = inner.height() / n;
    for (int i = 1; i <= n; ++i)
        painter.drawLine(QPointF(i * cw, 0), QPointF(i * cw, inner.height()));
    for (int i = 1; i <= n; ++i)
        painter.drawLine(QPointF(0, i * ch), QPointF(inner.width(), i * ch));
}

QRectF CellBox(const QSizeF& inner, int columns, int rows, int column, int row)
{
    const double x1 = (column - 1) * inner.width() / columns;
    const double y1 = (row - 1) * inner.height() / rows;
    const double x2 = column * inner.width() / columns;
    const double y2 = row * inner.height() / rows;
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

template <class ColourOf>
void PaintPieces(QPainter& painter, const QSizeF& inner, const QString& position, int n,
                 ColourOf colourOf)
{
    SetPieceFont(painter, QSizeF(inner.width() / n, inner.height() / n));
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            const std::optional<CellText> text =
                CellTextAt(position, CellNumber(Cell{column, row}, n), n);
            if (!text) continue;
            DrawPiece(painter, text->Text(), CellBox(inner, n, n, column, row),
                      colourOf(text->glyph));
        }
    }
}

}  // namespace

void DrawPiece(QPainter& painter, const QString& cellText, const QRectF& box,
               const QColor& glyphColour)
{
    if (cellText.isEmpty() || IsBlankGlyph(cellText.back())) return;
    const double mx = box.width() * 0.1;
    const double my = box.height() * 0.1;
    const double l = box.left() + mx;
    const double r = box.right() - mx;
    const double t = box.top() + my;
    const double b = box.bottom() - my;
    const double middle = (l + r) / 2;

    QPolygonF outline;
    if (cellText.front() == kBottomLetter) {
        outline << QPointF(l, b) << QPointF(l + mx, t + my) << QPointF(middle, t)
                << QPointF(r - mx, t + my) << QPointF(r, b);
    } else {
        outline << QPointF(l, t) << QPointF(l + mx, b - my) << QPointF(middle, b)
                << QPointF(r - mx, b - my) << QPointF(r, t);
    }
    painter.setPen(InkPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);

    // The text cursor is the glyph's top left corner.
    const QPointF cursor(l + 1.5 * mx, t + 1.5 * my);
    painter.setPen(glyphColour);
    painter.drawText(QRectF(cursor, QSizeF(box.width(), box.height())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString(cellText.back()));
}

void SetPieceFont(QPainter& painter, const QSizeF& cell)
{
    QFont font(InstalledJapaneseFamily(QStringLiteral("ＭＳ 明朝")));
    font.setPixelSize(
        std::max(1, static_cast<int>(std::min(cell.width(), cell.height()) * kGlyphShare)));
    painter.setFont(font);
}

QPixmap PieceImage(const QString& cellText, const QSizeF& cell, const QSize& pixels,
                   const QColor& glyphColour)
{
    if (pixels.isEmpty() || cell.isEmpty()) return {};
    QPixmap image(pixels);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / cell.width(), pixels.height() / cell.height());
    SetPieceFont(painter, cell);
    DrawPiece(painter, cellText, QRectF(QPointF(0, 0), cell), glyphColour);
    return image;
}

QColor ShogiGlyphColour(QChar glyph)
{
    return IsPromotedGlyph(glyph) ? kPromotedColour : kInkColour;
}

void PaintGoBoard(QPainter& painter, const QSizeF& inner, const QString& position)
{
    const double width = inner.width();
    const double height = inner.height();
    // The lines keep to whole units (halves to even); the stones sit on the exact grid.
    const double w = std::nearbyint(width / kGoSize);
    const double h = std::nearbyint(height / kGoSize);
    painter.setPen(InkPen());
    for (int i = 1; i <= kGoSize; ++i) {
        painter.drawLine(QPointF((i - 0.5) * w, h / 2), QPointF((i - 0.5) * w, height - h / 2));
    }
    for (int i = 1; i <= kGoSize; ++i) {
        painter.drawLine(QPointF(w / 2, (i - 0.5) * h), QPointF(width - w / 2, (i - 0.5) * h));
    }

    const double radius = width / kGoSize / 3;
    for (int row = 1; row <= kGoSize; ++row) {
        for (int column = 1; column <= kGoSize; ++column) {
            const std::optional<QChar> stone =
                StoneAt(position, CellNumber(Cell{column, row}, kGoSize));
            if (stone != kBlackStone && stone != kWhiteStone) continue;
            painter.setBrush(stone == kBlackStone ? kInkColour : kWhiteStoneColour);
            const QPointF centre((column - 0.5) * width / kGoSize, (row - 0.5) * height / kGoSize);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void PaintShogiBoard(QPainter& painter, const QSizeF& inner, const QString& position)
{
    PaintCellLines(painter, inner, kShogiSize);
    PaintPieces(painter, inner, position, kShogiSize, ShogiGlyphColour);
}

void PaintChessBoard(QPainter& painter, const QSizeF& inner, const QString& position)
{
    PaintCellLines(painter, inner, kChessSize);
    PaintPieces(painter, inner, position, kChessSize, [](QChar) { return kInkColour; });
}

void PaintShogiHand(QPainter& painter, const QSizeF& inner, const QString& hand, Side side)
{
    SetPieceFont(painter, QSizeF(inner.width() / kHandColumns, inner.height() / kHandRows));
    for (int column = 1; column <= kHandColumns; ++column) {
        for (int row = 1; row <= kHandRows; ++row) {
            const std::optional<QChar> glyph = SlotGlyph(hand, (column - 1) * kHandRows + row);
            if (!glyph) continue;
            DrawPiece(painter, QString(LetterOf(side)) + *glyph,
                      CellBox(inner, kHandColumns, kHandRows, column, row),
                      ShogiGlyphColour(*glyph));
        }
    }
}

// Piece drags.

namespace {

// Process and window, so that a drag from another copy of the program or from another
// record window is not taken for one of this window.
QString OwnerToken(const void* owner)
{
    return QStringLiteral("%1:%2")
        .arg(QCoreApplication::applicationPid())
        .arg(reinterpret_cast<quintptr>(owner));
}

}  // namespace

std::unique_ptr<QMimeData> BoardDragData(const Drag& drag, const void* owner)
{
    auto data = std::make_unique<QMimeData>();
    const QString payload =
        QStringList{TagOf(drag.source), QString::number(drag.picked), OwnerToken(owner)}.join(u' ');
    data->setData(kBoardDragMimeType, payload.toUtf8());
    return data;
}

std::optional<Drag> BoardDragOf(const QMimeData& data, const void* owner)
{
    if (!data.hasFormat(kBoardDragMimeType)) return std::nullopt;
    const QStringList parts = QString::fromUtf8(data.data(kBoardDragMimeType)).split(u' ');
    if (parts.size() != 3 || parts[2] != OwnerToken(owner)) return std::nullopt;
    const std::optional<DragSource> source = DragSourceFromTag(parts[0]);
    bool ok = false;
    const int picked = parts[1].toInt(&ok);
    if (!source || !ok) return std::nullopt;
    return Drag{*source, picked};
}

}  // namespace kv
