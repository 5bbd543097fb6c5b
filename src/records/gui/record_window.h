#pragma once
// A record window (KVGAMEI, KVGAMES, KVGAMEC): the controls of its window definition,
// laid out at one scale that makes the design size fill the window, bound to the card
// value and the window state of the records core.
//
// The core actions do the work: before one runs, the window copies its card controls
// into state.card and the list selection into state.selectedEntry; the view notices
// tell it which part of the state to copy back to its widgets.

#include "boards/board_edit.h"
#include "boards/positions.h"
#include "records/card.h"
#include "records/game_type.h"
#include "records/gui/record_layout.h"
#include "records/gui/pointer_while_asking.h"
#include "records/gui/record_window_context.h"
#include "records/card_list.h"
#include "records/record_window_state.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QListWidget;
class QMimeData;
class QScrollBar;
class QTimer;

namespace kv {

class BoardPicture;

// Captions of Cmd_kirikae: each names the view a click switches to.
inline const QString kInfoViewCaption = QStringLiteral("情報");   // the board is shown
inline const QString kBoardViewCaption = QStringLiteral("盤面");  // the information is shown

class RecordWindow : public QWidget, public RecordView {
    Q_OBJECT

public:
    // Builds the controls and runs the opening sequence.
    RecordWindow(GameType game, RecordWindowContext& context, QWidget* parent = nullptr);

    GameType Game() const { return game_; }
    const RecordLayout& Layout() const { return layout_; }
    RecordWindowState& State() { return state_; }
    const RecordWindowState& State() const { return state_; }

    // The card controls as a value (commentary lines end with CR LF), and back.
    CardControls ReadCard() const;
    void ShowCard(const CardControls& card);

    // Redraws the board view from the fields; in the information view it only sets
    // which panel is shown.
    void DrawBoard();

    // The control of that name ("Txt_biko(5)"), or null.
    QWidget* Control(const QString& name) const { return controls_.value(name); }
    template <class W>
    W* ControlAs(const QString& name) const
    {
        return qobject_cast<W*>(Control(name));
    }

    // The twips geometry in force (the opening sequence moves Frame1(1)).
    QRect ControlTwips(const QString& name) const { return twips_.value(name); }
    const LayoutScale& Scale() const { return scale_; }

    QSize sizeHint() const override;

    // The view notices of the core actions.
    void CardChanged() override;
    void ListChanged() override;
    void SelectionChanged() override;
    void RefreshBoard() override;
    void ResetBoard() override;
    void FocusList() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void SetBusy(bool busy) override;

private:
    void BuildControls();
    void ApplyLook();
    void ApplyTabOrder();
    void ConnectCommands();

    // Opening sequence, in this order.
    void Open();
    void OpenDataFile();
    void FillGradeLists();
    void FillPrintTypes();
    void ResetPrintSides();
    void LoadCategories();
    void AdjustInputMethods();
    void FillCardList();

    void Relayout();
    QFont ScaledFont(const FontSpec& font) const;
    QScrollBar* MoveSlider() const;

    void SwitchView();
    void ShowHelp();

    // The boards, the move slider, the record button and the date label
    // (record_window_board.cpp).
    void ConnectBoard();
    void ShowOpeningBoard();
    BoardPicture* Picture(const QString& name) const;
    // Txt_biko(5) .. Txt_biko(8) from the widgets into state.card, and back.
    void TakeBoardFields();
    void ShowBoardFields();
    void PaintPictures();
    // The slider, Lbl_tekazu, Image1 and Timer1 from state.recording.
    void ShowMoveDisplay();
    void ShowRecordButton();
    void BoardPressed(Qt::MouseButton button, QPointF at);
    void HandPressed(Side hand, Qt::MouseButton button, QPointF at);
    void BoardDropped(const QMimeData* mime, QPointF at);
    void HandDropped(Side hand, const QMimeData* mime);
    void StartPieceDrag(const Drag& drag);
    void SliderChanged(int value);
    void SliderScrolled(int position);
    void RecordButtonClicked();
    void BlinkTick();
    void DeleteMovesClicked();
    void DateLabelClicked();

    // Commands bound to the core actions.
    void ConnectRecordCommands();
    QListWidget* CardList() const;
    // The widgets into the state, before every action.
    void TakeWidgets();
    void RunAction(int k);
    void FilterPicked(int index);
    void RunSearch();
    void RunFileSwitch();
    void RunImport();
    bool ListKeyPressed(ListKey key, bool shiftAlone);
    void ListDoubleClicked();

    GameType game_;
    RecordWindowContext context_;  // a copy: the caller's context may be a temporary
    const RecordLayout& layout_;
    RecordWindowState state_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QRect> twips_;
    LayoutScale scale_;
    QFont defaultFont_;  // for controls whose definition names no font
    QTimer* timer1_ = nullptr;  // Timer1: blinks the record button while recording

    bool busy_ = false;
    PointerWhileAsking dialogs_{context_.dialogs, busy_};
    RecordUi ui_{dialogs_, *this, {}};
    // Disabling the window takes the keyboard focus away: it goes back to where it was,
    // or to the list when an action asked for that.
    QPointer<QWidget> focusBeforeBusy_;
    bool focusListWhenIdle_ = false;
};

}  // namespace kv
