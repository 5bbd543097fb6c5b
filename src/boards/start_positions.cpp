#include "boards/start_positions.h"

#include "boards/go_position.h"

namespace kv {

namespace {

// Rows from the top, cells from the left, two characters per cell.
QString Rows(std::initializer_list<QString> rows)
{
    QString position;
    for (const QString& row : rows) position += row;
    return position;
}

}  // namespace

const QString& ShogiStartPosition()
{
    static const QString position = [] {
        const QString empty = QStringLiteral("_・").repeated(9);
        return Rows({
            QStringLiteral("V香V桂V銀V金V玉V金V銀V桂V香"),
            QStringLiteral("_・V飛_・_・_・_・_・V角_・"),
            QStringLiteral("V歩").repeated(9),
            empty, empty, empty,
            QStringLiteral("A歩").repeated(9),
            QStringLiteral("_・A角_・_・_・_・_・A飛_・"),
            QStringLiteral("A香A桂A銀A金A王A金A銀A桂A香"),
        });
    }();
    return position;
}

const QString& ChessStartPosition()
{
    static const QString position = [] {
        const QString empty = QStringLiteral("_・").repeated(8);
        return Rows({
            QStringLiteral("V城V馬V僧V王V妃V僧V馬V城"),
            QStringLiteral("V兵").repeated(8),
            empty, empty, empty, empty,
            QStringLiteral("A兵").repeated(8),
            QStringLiteral("A城A馬A僧A王A妃A僧A馬A城"),
        });
    }();
    return position;
}

QString StartPosition(BoardKind kind)
{
    switch (kind) {
    case BoardKind::Go: return EmptyGoPosition();
    case BoardKind::Shogi: return ShogiStartPosition();
    case BoardKind::Chess: return ChessStartPosition();
    }
    return QString();
}

}  // namespace kv
