// The boards of the record windows: mouse editing, drops, promotion, recording with the
// slider and the blinking record button. The decisions are the core's; here, that the
// pointer reaches them at the right cell and the window shows their outcome.

#include "support/record_window_fixture.h"
#include "support/scripted_dialogs.h"

#include "boards/positions.h"
#include "boards/shogi.h"
#include "platform/settings_file.h"
#include "platform/startup.h"
#include "records/card_board.h"
#include "records/gui/board_picture.h"
#include "records/gui/record_window.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using kv::BoardPicture;
using kv::GameType;
using kv::RecordWindow;

namespace {

// A record window of the game on a program directory of its own.
struct Board : kv::test::RecordWindowSetup {
    int n;

    explicit Board(GameType game) : n(game == GameType::Go ? 19 : game == GameType::Shogi ? 9 : 8)
    {
        window = std::make_unique<RecordWindow>(game, context);
        window->resize(1000, 620);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    template <class W>
    W* As(const QString& name) const
    {
        return window->ControlAs<W>(name);
    }
    BoardPicture* Picture(const QString& name = QStringLiteral("Picture1")) const
    {
        return As<BoardPicture>(name);
    }
    QString Field(int i) const
    {
        return As<QLineEdit>(QStringLiteral("Txt_biko(%1)").arg(i))->text();
    }
    QString Position() const { return Field(8); }
    QString CellText(int cell) const { return Position().mid(2 * (cell - 1), 2); }
    QScrollBar* Slider() const
    {
        auto* v = As<QScrollBar>(QStringLiteral("VScroll1"));
        return v ? v : As<QScrollBar>(QStringLiteral("HScroll1"));
    }

    // The centre of cell `cell` of the board, in widget pixels.
    QPoint CellPoint(int cell) const
    {
        const int row = (cell - 1) / n + 1;
        const int column = cell - (row - 1) * n;
        const QSizeF inner = Picture()->InnerSize();
        const QPointF centre((column - 0.5) * inner.width() / n, (row - 0.5) * inner.height() / n);
        return Picture()->InnerTransform().map(centre).toPoint();
    }
    void Click(int cell, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(Picture(), button, {}, CellPoint(cell));
    }

    // A drop of `drag` on `target` at `at`, as the drag and drop system delivers it: the
    // drop reaches the widget that took the drag's entry.
    void Drop(BoardPicture* target, const kv::Drag& drag, QPoint at,
              const void* owner = nullptr) const
    {
        const std::unique_ptr<QMimeData> data =
            kv::BoardDragData(drag, owner ? owner : window.get());
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }
    void DropOnBoard(const kv::Drag& drag, int target, const void* owner = nullptr) const
    {
        Drop(Picture(), drag, CellPoint(target), owner);
    }

    // The board as drawn, in the window's pixels.
    QImage Drawn() const { return Picture()->grab().toImage(); }
    // Strongly red pixels within the cell's box.
    int RedPixels(int cell) const
    {
        const QImage image = Drawn();
        const QPoint centre = CellPoint(cell);
        const QPointF corner = Picture()->InnerTransform().map(
            QPointF(Picture()->InnerSize().width() / n, Picture()->InnerSize().height() / n));
        const QPoint half =
            ((corner - Picture()->InnerTransform().map(QPointF(0, 0))) / 2).toPoint();
        int red = 0;
        for (int y = centre.y() - half.y(); y < centre.y() + half.y(); ++y) {
            for (int x = centre.x() - half.x(); x < centre.x() + half.x(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) ++red;
            }
        }
        return red;
    }

    void VerifyIdle() const
    {
        QVERIFY(window->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};

// Cells by column and row from the top left.
constexpr int Cell(int column, int row, int n) { return (row - 1) * n + column; }

bool Shows(const QLabel* image, const QLabel* picture)
{
    return image->pixmap().toImage() == picture->pixmap().toImage();
}

}  // namespace

class RecordWindowBoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goClicksPutAndRemoveStones()
    {
        Board w(GameType::Go);
        QCOMPARE(w.Position(), QString(361, u'_'));  // drawing wrote the empty board
        const int point = Cell(4, 16, 19);

        w.Click(point);
        QCOMPARE(w.Position()[point - 1], u'B');
        QCOMPARE(w.Drawn().pixelColor(w.CellPoint(point)), QColor(Qt::black));
        // The neighbour's centre stays a bare point: the click hit exactly this cell.
        QCOMPARE(w.Position().count(u'B'), 1);
        w.VerifyIdle();

        w.Click(point, Qt::RightButton);  // the other colour replaces it
        QCOMPARE(w.Position()[point - 1], u'W');
        QCOMPARE(w.Drawn().pixelColor(w.CellPoint(point)), QColor(Qt::white));
        w.Click(point, Qt::RightButton);  // its own colour removes it
        QCOMPARE(w.Position(), QString(361, u'_'));
        w.VerifyIdle();
    }

    void shogiDropsMoveCaptureAndReturnPieces()
    {
        Board w(GameType::Shogi);
        QCOMPARE(w.Position(), kv::ShogiStartPosition());
        QCOMPARE(w.Field(7), kv::EmptyHand());
        const int pawn = Cell(3, 7, 9);    // A歩
        const int bishop = Cell(8, 2, 9);  // V角
        const kv::Drag fromBoard{kv::DragSource::Board, pawn};

        // A drag from another window is not taken.
        const int other = 0;
        w.DropOnBoard(fromBoard, bishop, &other);
        QCOMPARE(w.Position(), kv::ShogiStartPosition());

        w.DropOnBoard(fromBoard, bishop);
        QCOMPARE(w.CellText(bishop), QStringLiteral("A歩"));
        QCOMPARE(w.CellText(pawn), QStringLiteral("_・"));
        QCOMPARE(w.Field(7), QStringLiteral("角") + QString(17, u'・'));
        QCOMPARE(w.Field(6), kv::EmptyHand());
        QCOMPARE(w.Field(5), QString());  // not recording
        w.VerifyIdle();

        // Back from the bottom hand Picture2(1) onto an empty cell, then a board piece
        // dropped on the top hand box.
        const int empty = Cell(5, 5, 9);
        w.DropOnBoard({kv::DragSource::BottomHand, 1}, empty);
        QCOMPARE(w.CellText(empty), QStringLiteral("A角"));
        QCOMPARE(w.Field(7), kv::EmptyHand());
        w.Drop(w.Picture(QStringLiteral("Picture2(0)")), {kv::DragSource::Board, empty},
               QPoint(5, 5));
        QCOMPARE(w.CellText(empty), QStringLiteral("_・"));
        QCOMPARE(w.Field(6), QStringLiteral("角") + QString(17, u'・'));
        w.VerifyIdle();
    }

    void rightClickTurnsShogiPiecesOver()
    {
        Board w(GameType::Shogi);
        const int pawn = Cell(1, 7, 9);
        const int gold = Cell(4, 9, 9);
        QCOMPARE(w.RedPixels(pawn), 0);

        w.Click(pawn, Qt::RightButton);
        QCOMPARE(w.CellText(pawn), QStringLiteral("Aと"));
        QVERIFY(w.RedPixels(pawn) > 0);  // promoted glyphs are red
        w.Click(pawn, Qt::RightButton);
        QCOMPARE(w.CellText(pawn), QStringLiteral("A歩"));
        QCOMPARE(w.RedPixels(pawn), 0);

        w.Click(gold, Qt::RightButton);
        QCOMPARE(w.Position(), kv::ShogiStartPosition());
        QCOMPARE(w.Field(5), QString());  // turning over is never recorded
        w.VerifyIdle();
    }

    void recordingStoresMovesAndTheSliderFollows()
    {
        Board w(GameType::Go);
        auto* image1 = w.As<QLabel>(QStringLiteral("Image1"));
        const auto picture = [&w](int i) {
            return w.As<QLabel>(QStringLiteral("Image2(%1)").arg(i));
        };
        auto* timer = w.window->findChild<QTimer*>(QStringLiteral("Timer1"));
        auto* moveNumber = w.As<QLabel>(QStringLiteral("Lbl_tekazu"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QVERIFY(!w.Slider()->isEnabled());
        QVERIFY(!moveNumber->isVisible());

        QTest::mouseClick(image1, Qt::LeftButton);
        QCOMPARE(w.dialogs.shown.last().message, kv::kRecordMovesQuestion);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300);
        QVERIFY(Shows(image1, picture(1)));
        QVERIFY(!w.As<QLineEdit>(QStringLiteral("Txt_data"))->text().isEmpty());

        // Black first, then white, whatever the button; an occupied point records nothing.
        w.Click(Cell(4, 4, 19), Qt::RightButton);
        w.Click(Cell(16, 16, 19));
        w.Click(Cell(16, 16, 19));
        QCOMPARE(w.Field(5), QStringLiteral("BddWpp"));
        QCOMPARE(w.Slider()->maximum(), 2);
        QCOMPARE(w.Slider()->value(), 2);
        QVERIFY(w.Slider()->isEnabled());
        QVERIFY(moveNumber->isVisible());
        QCOMPARE(moveNumber->text(), QStringLiteral("2"));

        // Back to move 1: the board shows it, and the next stone replaces move 2.
        w.Slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(moveNumber->text(), QStringLiteral("1"));
        QCOMPARE(w.Position().count(u'_'), 360);
        w.Click(Cell(3, 17, 19));
        QCOMPARE(w.Field(5), QStringLiteral("BddWcq"));
        QCOMPARE(w.Slider()->maximum(), 2);

        // The button blinks between its two recording pictures.
        QTRY_VERIFY_WITH_TIMEOUT(Shows(image1, picture(2)), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(Shows(image1, picture(1)), 1000);

        QTest::mouseClick(image1, Qt::LeftButton);
        QVERIFY(!timer->isActive());
        QVERIFY(Shows(image1, picture(0)));

        // Cmd_tejyun_del asks, then the list goes and the last position stays.
        w.As<QPushButton>(QStringLiteral("Cmd_tejyun_del"))->click();
        QCOMPARE(w.dialogs.shown.last().message, kv::kDeleteMovesQuestion);
        QCOMPARE(w.Field(5), QString());
        QCOMPARE(w.Position().count(u'_'), 359);
        QVERIFY(!w.Slider()->isEnabled());
        QVERIFY(!moveNumber->isVisible());

        // The "日時" label stamps the date, replacing what was there.
        auto* date = w.As<QLineEdit>(QStringLiteral("Txt_data"));
        date->setText(QStringLiteral("x"));
        QTest::mouseClick(w.As<QLabel>(QStringLiteral("Label_data")), Qt::LeftButton);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
                    .match(date->text())
                    .hasMatch());
        w.VerifyIdle();
    }

    void chessDropsRecordEntries()
    {
        Board w(GameType::Chess);
        QCOMPARE(w.Position(), kv::ChessStartPosition());
        QTest::mouseClick(w.As<QLabel>(QStringLiteral("Image1")), Qt::LeftButton);
        w.DropOnBoard({kv::DragSource::Board, Cell(5, 7, 8)}, Cell(5, 5, 8));
        QCOMPARE(w.Field(5), QStringLiteral("A兵5557"));
        QCOMPARE(w.CellText(Cell(5, 5, 8)), QStringLiteral("A兵"));
        QCOMPARE(w.Slider()->value(), 1);
        w.VerifyIdle();
    }
};

QTEST_MAIN(RecordWindowBoardTest)
#include "record_window_board_test.moc"
