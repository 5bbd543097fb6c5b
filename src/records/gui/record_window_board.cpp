// The record window's boards: the switch between the board and the information view,
// the pictures drawn from the card's fields, mouse editing and drag and drop, the move
// slider, the record button with Timer1, the button that deletes the moves and the date
// label. The core decides every edit; the window turns
// pointer events into cells and shows the outcome.

#include "boards/positions.h"
#include "boards/shogi.h"
#include "records/card_board.h"
#include "records/gui/board_picture.h"
#include "records/gui/card_list_widget.h"
#include "records/gui/record_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace kv {

namespace {

const QString kBoardPicture = QStringLiteral("Picture1");

QString HandPictureName(Side side)
{
    return QStringLiteral("Picture2(%1)").arg(static_cast<int>(side));
}

QString FieldName(int field) { return QStringLiteral("Txt_biko(%1)").arg(field); }

constexpr MouseButton ButtonOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? MouseButton::Left : MouseButton::Other;
}

constexpr Side kSides[] = {Side::Top, Side::Bottom};

}  // namespace

BoardPicture* RecordWindow::Picture(const QString& name) const
{
    return ControlAs<BoardPicture>(name);
}

void RecordWindow::ConnectBoard()
{
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, &RecordWindow::BlinkTick);

    const auto ownDrag = [this](const QMimeData& mime) {
        return BoardDragOf(mime, this).has_value();
    };
    BoardPicture* board = Picture(kBoardPicture);
    board->SetInnerSize(twips_.value(kBoardPicture).size());
    connect(board, &BoardPicture::Pressed, this, &RecordWindow::BoardPressed);
    if (game_ != GameType::Go) {
        board->SetDropFilter(ownDrag);
        connect(board, &BoardPicture::Dropped, this, &RecordWindow::BoardDropped);
    }
    if (game_ == GameType::Shogi) {
        for (Side side : kSides) {
            BoardPicture* hand = Picture(HandPictureName(side));
            hand->SetInnerSize(twips_.value(HandPictureName(side)).size());
            hand->SetDropFilter(ownDrag);
            connect(hand, &BoardPicture::Pressed, this,
                    [this, side](Qt::MouseButton button, QPointF at) {
                        HandPressed(side, button, at);
                    });
            connect(hand, &BoardPicture::Dropped, this,
                    [this, side](const QMimeData* mime, QPointF) { HandDropped(side, mime); });
        }
    }

    // The value changes when the thumb is let go, or at once for the arrows and the
    // track; while the thumb is dragged the slider only scrolls.
    QScrollBar* slider = MoveSlider();
    slider->setTracking(false);
    slider->setPageStep(1);  // a click on the track moves one move, like the arrows
    connect(slider, &QScrollBar::valueChanged, this, &RecordWindow::SliderChanged);
    connect(slider, &QScrollBar::sliderMoved, this, &RecordWindow::SliderScrolled);

    ClickFilter::Install(Control(QStringLiteral("Image1")), [this] { RecordButtonClicked(); });
    const QString dateLabel =
        game_ == GameType::Go ? QStringLiteral("Label_data") : QStringLiteral("Lbl_data");
    ClickFilter::Install(Control(dateLabel), [this] { DateLabelClicked(); });
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_tejyun_del")), &QPushButton::clicked, this,
            &RecordWindow::DeleteMovesClicked);
}

void RecordWindow::ShowOpeningBoard()
{
    // The window opens idle, on the position after the last move of its (empty) card.
    state_.card = ReadCard();
    kv::ShowFinalPosition(state_);
    RefreshBoard();
}

void RecordWindow::TakeBoardFields()
{
    for (int field = kMovesField; field <= kPositionField; ++field) {
        state_.card.biko[static_cast<std::size_t>(field)] =
            ControlAs<QLineEdit>(FieldName(field))->text();
    }
}

void RecordWindow::ShowBoardFields()
{
    for (int field = kMovesField; field <= kPositionField; ++field) {
        ControlAs<QLineEdit>(FieldName(field))
            ->setText(state_.card.biko[static_cast<std::size_t>(field)]);
    }
}

void RecordWindow::PaintPictures()
{
    // What drawing writes first: the empty or start position, the empty hands.
    TakeBoardFields();
    FillEmptyBoardFields(state_.card, game_);
    ShowBoardFields();
    const BoardFields fields = BoardFieldsOf(state_.card);

    BoardPicture* board = Picture(kBoardPicture);
    switch (game_) {
    case GameType::Go:
        board->Draw([position = fields.position](QPainter& painter, const QSizeF& inner) {
            PaintGoBoard(painter, inner, position);
        });
        return;
    case GameType::Chess:
        board->Draw([position = fields.position](QPainter& painter, const QSizeF& inner) {
            PaintChessBoard(painter, inner, position);
        });
        return;
    case GameType::Shogi:
        board->Draw([position = fields.position](QPainter& painter, const QSizeF& inner) {
            PaintShogiBoard(painter, inner, position);
        });
        for (Side side : kSides) {
            Picture(HandPictureName(side))
                ->Draw([hand = HandOf(fields, side), side](QPainter& painter, const QSizeF& inner) {
                    PaintShogiHand(painter, inner, hand, side);
                });
        }
        return;
    }
}

void RecordWindow::ShowMoveDisplay()
{
    const MoveRecording& recording = state_.recording;
    QScrollBar* slider = MoveSlider();
    {
        // The program's own changes run no slider handler.
        const QSignalBlocker blocker(slider);
        slider->setRange(0, std::max(recording.slider.maximum, 0));
        slider->setValue(recording.slider.value);
    }
    ControlAs<QLabel>(QStringLiteral("Lbl_tekazu"))
        ->setText(QString::number(recording.slider.value));
    ShowRecordButton();
    const int interval = BlinkInterval(recording);
    if (interval == 0) {
        timer1_->stop();
    } else if (!timer1_->isActive() || timer1_->interval() != interval) {
        timer1_->start(interval);  // a running timer keeps its beat
    }
}

void RecordWindow::ShowRecordButton()
{
    const QString picture = QStringLiteral("Image2(%1)").arg(state_.recording.buttonPicture);
    if (const auto* source = ControlAs<QLabel>(picture)) {
        ControlAs<QLabel>(QStringLiteral("Image1"))->setPixmap(source->pixmap());
    }
}

void RecordWindow::BoardPressed(Qt::MouseButton button, QPointF at)
{
    std::optional<Drag> drag;
    {
        BusyScope busy(*this);
        TakeWidgets();
        const QSizeF inner = Picture(kBoardPicture)->InnerSize();
        const std::optional<int> cell = CellNumberAt(at.x(), at.y(), inner.width(), inner.height(),
                                                     BoardSize(BoardKindOf(game_)));
        if (!cell) return;
        drag = PressBoard(state_, *cell, ButtonOf(button), ui_);
    }
    // After the bracket: a disabled window takes no drop.
    if (drag) StartPieceDrag(*drag);
}

void RecordWindow::HandPressed(Side hand, Qt::MouseButton /*button*/, QPointF at)
{
    std::optional<Drag> drag;
    {
        BusyScope busy(*this);
        TakeWidgets();
        const QSizeF inner = Picture(HandPictureName(hand))->InnerSize();
        const std::optional<int> slot = HandSlotAt(at.x(), at.y(), inner.width(), inner.height());
        if (!slot) return;
        // Every button drags from a hand.
        drag = PressHand(state_, hand, *slot);
    }
    if (drag) StartPieceDrag(*drag);
}

void RecordWindow::BoardDropped(const QMimeData* mime, QPointF at)
{
    const std::optional<Drag> drag = BoardDragOf(*mime, this);
    if (!drag) return;
    BusyScope busy(*this);
    TakeWidgets();
    const QSizeF inner = Picture(kBoardPicture)->InnerSize();
    const std::optional<int> target =
        CellNumberAt(at.x(), at.y(), inner.width(), inner.height(), BoardSize(BoardKindOf(game_)));
    if (!target) return;
    DropOnBoard(state_, *drag, *target, ui_);
}

void RecordWindow::HandDropped(Side hand, const QMimeData* mime)
{
    const std::optional<Drag> drag = BoardDragOf(*mime, this);
    if (!drag) return;
    BusyScope busy(*this);
    TakeWidgets();
    DropOnHand(state_, hand, *drag, ui_);
}

void RecordWindow::StartPieceDrag(const Drag& drag)
{
    const BoardFields fields = BoardFieldsOf(state_.card);
    const std::optional<Side> hand = HandSideOf(drag.source);
    BoardPicture* from = Picture(hand ? HandPictureName(*hand) : kBoardPicture);
    QString text;
    QSizeF cell;
    if (hand) {
        const std::optional<QChar> glyph = SlotGlyph(HandOf(fields, *hand), drag.picked);
        if (glyph) text = QString(LetterOf(*hand)) + *glyph;
        cell = QSizeF(from->InnerSize().width() / kHandColumns,
                      from->InnerSize().height() / kHandRows);
    } else {
        const int n = BoardSize(BoardKindOf(game_));
        if (const auto piece = CellTextAt(fields.position, drag.picked, n)) text = piece->Text();
        cell = from->InnerSize() / n;
    }
    const QSize pixels =
        from->InnerTransform().mapRect(QRectF(QPointF(0, 0), cell)).size().toSize();
    const QColor colour =
        game_ == GameType::Shogi && !text.isEmpty() ? ShogiGlyphColour(text.back()) : kInkColour;
    from->StartDrag(BoardDragData(drag, this), PieceImage(text, cell, pixels, colour));
}

void RecordWindow::SliderChanged(int value)
{
    TakeWidgets();
    ChangeMoveNumber(state_, value, ui_);
}

void RecordWindow::SliderScrolled(int position)
{
    TakeWidgets();
    ScrollMoveNumber(state_, position, ui_);
}

void RecordWindow::RecordButtonClicked()
{
    TakeWidgets();
    kv::ToggleRecording(state_, ui_);
}

void RecordWindow::BlinkTick()
{
    BlinkRecordButton(state_.recording);
    ShowRecordButton();
}

void RecordWindow::DeleteMovesClicked()
{
    TakeWidgets();
    DeleteMoves(state_, ui_);
}

void RecordWindow::DateLabelClicked()
{
    TakeWidgets();
    StampDate(state_, ui_);
}

// The view switch and the board redraw.

void RecordWindow::SwitchView()
{
    auto* button = ControlAs<QPushButton>(QStringLiteral("Cmd_kirikae"));
    button->setText(button->text() == kInfoViewCaption ? kBoardViewCaption : kInfoViewCaption);
    DrawBoard();
}

void RecordWindow::DrawBoard()
{
    const bool boardView =
        ControlAs<QPushButton>(QStringLiteral("Cmd_kirikae"))->text() == kInfoViewCaption;
    Control(QStringLiteral("Frame1(0)"))->setVisible(boardView);
    Control(QStringLiteral("Frame1(1)"))->setVisible(!boardView);
    if (!boardView) return;

    // The move slider and the move number appear only for a card with recorded moves.
    QScrollBar* slider = MoveSlider();
    const bool hasMoves = slider->maximum() != 0;
    slider->setEnabled(hasMoves);
    slider->setVisible(hasMoves);
    Control(QStringLiteral("Lbl_tekazu"))->setVisible(hasMoves);

    ControlAs<BoardPicture>(QStringLiteral("Picture1"))->Clear();
    // The grid, the position from Txt_biko(8) (the empty or start position written into
    // it first) and, for Shogi, the two hands.
    PaintPictures();
}

}  // namespace kv
