#include "records/gui/board_picture.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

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

void BoardPicture::dragEnterEvent(QDragEnterEvent* event)
{
    TakeDrop(event);
}

void BoardPicture::dragMoveEvent(QDragMoveEvent* event)
{
    TakeDrop(event);
}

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

}  // namespace kv
