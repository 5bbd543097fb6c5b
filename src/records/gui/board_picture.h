#pragma once
// A record window's boards on screen: the picture boxes that show them, the drawing of
// the boards and the Shogi hands, and the data a piece drag carries between them. The
// boards of a printed card are drawn by print/board_cards (PrintGoBoardCard and its
// Shogi and Chess siblings); the two do not share code.

#include "boards/board_edit.h"
#include "boards/positions.h"

#include <QColor>
#include <QMimeData>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace kv {

// A picture box of a record window: the board Picture1 and the Shogi hand boxes
// Picture2(0), Picture2(1). It draws in its own units: its inner area is InnerSize()
// units wide and high at any size on screen, and pointer positions are reported in the
// same units. What it shows is a drawing that the window hands it; a drop is taken
// only when the window's drop filter accepts the drag.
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

// Painting the boards and the Shogi hands in a picture's own units: the painter's
// coordinates run from (0, 0) to the picture's inner size.

// Black, the colour of lines, outlines and glyphs; red (palette colour 12) for the
// promoted Shogi glyphs; white (palette colour 15) for the white stones.
inline const QColor kInkColour(0, 0, 0);
inline const QColor kPromotedColour(0xFF, 0, 0);
inline const QColor kWhiteStoneColour(0xFF, 0xFF, 0xFF);

// The piece symbol of a two-character cell text in the box: a pentagon pointing up for
// side "A", down for any other side, the glyph printed upright with the painter's font.
// Nothing for the glyphs "・" and "□".
void DrawPiece(QPainter& painter, const QString& cellText, const QRectF& box,
               const QColor& glyphColour);

// The font of the glyphs for pieces drawn in cells of that size.
void SetPieceFont(QPainter& painter, const QSizeF& cell);

// The grid and the position string of each game. A string too short for a cell leaves
// that cell blank.
void PaintGoBoard(QPainter& painter, const QSizeF& inner, const QString& position);
void PaintShogiBoard(QPainter& painter, const QSizeF& inner, const QString& position);
void PaintChessBoard(QPainter& painter, const QSizeF& inner, const QString& position);

// A Shogi hand box: 2 columns of 9 slots, symbols of `side` (the top side's point down).
void PaintShogiHand(QPainter& painter, const QSizeF& inner, const QString& hand, Side side);

// The piece symbol of a cell `cell` units in size, drawn into a transparent image of
// `pixels`: the picture a drag shows under the pointer.
QPixmap PieceImage(const QString& cellText, const QSizeF& cell, const QSize& pixels,
                   const QColor& glyphColour);

// The colour of a Shogi glyph: red when promoted.
QColor ShogiGlyphColour(QChar glyph);

// The data a piece drag carries from a picture of a record window to a drop: the tag of
// the control it started from ("_", "V", "A") and the picked cell or slot. A drop takes
// only drags that started in the same window.

inline const QString kBoardDragMimeType = QStringLiteral("application/x-kvgame-piece-drag");

// `owner` is the record window the drag starts in.
std::unique_ptr<QMimeData> BoardDragData(const Drag& drag, const void* owner);

// The drag, when the data is a piece drag of `owner`; nullopt for anything else.
std::optional<Drag> BoardDragOf(const QMimeData& data, const void* owner);

}  // namespace kv
