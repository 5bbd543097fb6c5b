#pragma once
// A picture box of a record window: the board Picture1 and the Shogi hand boxes
// Picture2(0), Picture2(1). It draws in its own units: its inner area is InnerSize()
// units wide and high at any size on screen, and pointer positions are reported in the
// same units. What it shows is a drawing that the window hands it; a drop is taken
// only when the window's drop filter accepts the drag.

#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>

class QMimeData;

namespace kv {

class BoardPicture : public QWidget {
    Q_OBJECT

public:
    // Paints the whole picture; the painter is in the picture's own units.
    using Drawing = std::function<void(QPainter& painter, const QSizeF& inner)>;
    using DropFilter = std::function<bool(const QMimeData& mime)>;

    explicit BoardPicture(QWidget* parent = nullptr);

    void SetInnerSize(const QSizeF& size);
    QSizeF InnerSize() const { return inner_; }
    // From the picture's own units to widget pixels, and a widget point back.
    QTransform InnerTransform() const;
    QPointF ToInner(const QPointF& widgetPoint) const;

    // Empties the picture; the next paint shows the background only.
    void Clear();
    // The picture shows this drawing from now on.
    void Draw(Drawing drawing);

    void SetDropFilter(DropFilter accepts) { accepts_ = std::move(accepts); }

    // Drags the data from this picture until it is dropped or given up (a nested event
    // loop); the image follows the pointer.
    void StartDrag(std::unique_ptr<QMimeData> mime, const QPixmap& image);

Q_SIGNALS:
    // A mouse button went down on the picture, at `inner` in the picture's units.
    void Pressed(Qt::MouseButton button, QPointF inner);
    // A drag that the drop filter accepts was dropped at `inner`.
    void Dropped(const QMimeData* mime, QPointF inner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRectF InnerRect() const;
    bool Accepts(const QMimeData* mime) const;
    // Accepts the event as a move when the filter takes its data, else ignores it.
    bool TakeDrop(QDropEvent* event) const;

    QSizeF inner_{1, 1};
    Drawing drawing_;
    DropFilter accepts_;
};

}  // namespace kv
