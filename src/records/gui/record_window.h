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
#include "platform/startup.h"
#include "platform/user_dialogs.h"
#include "print/print_settings.h"
#include "records/card.h"
#include "records/card_list.h"
#include "records/game_type.h"
#include "records/gui/record_layout.h"
#include "records/record_window_state.h"

#include <qnamespace.h>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QListWidget;
class QProgressBar;
class QThread;
class QMimeData;
class QScrollBar;
class QTimer;

namespace kv {

class BoardPicture;
struct PrintRun;

// What a record window works with during the run.
struct RecordWindowContext {
    AppEnvironment& env;  // settings file, program directory, input-method switch
    UserDialogs& dialogs;
    PrintSettings& print;
    PrintRun* printing = nullptr;  // the print button prints only with it
};

// The user dialogs of a record window. A busy window shows the wait cursor; a message
// or chooser that opens meanwhile is answered with the normal pointer, so that the
// program does not look hung while it waits for the user.
class PointerWhileAsking : public UserDialogs {
public:
    // busy: the window's busy state, read each time a dialog opens.
    PointerWhileAsking(UserDialogs& dialogs, const bool& busy) : dialogs_(dialogs), busy_(busy) {}

    void Inform(const QString& message, int style) override;
    bool Confirm(const QString& message, int style) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    int AskSearch(QString& searchText) override;

private:
    UserDialogs& dialogs_;
    const bool& busy_;
};

// The numbered hints that Cmd_help shows on a record window: one hint per line (CR LF);
// the settings line names the game's section.
QString HelpMessage(GameType game);

// Input-method modes of text-entry controls as Qt input-method hints. "off" prefers Latin
// input and leaves the user free to switch the input method on; "on", the kana modes and
// "no control" leave the input method alone, since Qt has no hint that turns one on.
Qt::InputMethodHints HintsOfImeMode(int mode);

// The pictures of a record window: the record button Image2(0) at rest, Image2(1) and
// Image2(2) its two blink phases while recording, and the mark img_kvcyan.
inline constexpr int kRecordPictureCount = 3;

// index 0 at rest, 1 and 2 the blink phases; null for other indices.
QPixmap RecordButtonPicture(int index);
QPixmap KvCyanPicture();

// Captions of Cmd_kirikae: each names the view a click switches to.
inline const QString kInfoViewCaption = QStringLiteral("情報");   // the board is shown
inline const QString kBoardViewCaption = QStringLiteral("盤面");  // the information is shown

class RecordWindow : public QWidget, public RecordView {
    Q_OBJECT

public:
    // Builds the controls and runs the opening sequence. A data file of at least
    // kListReadAfterPaint bytes is copied and listed on a thread of its own once the
    // window has painted (at the latest kListReadLatestMs after the opening, painted or
    // not): the list shows a busy bar meanwhile.
    RecordWindow(GameType game, RecordWindowContext& context, QWidget* parent = nullptr);
    ~RecordWindow() override;

    static constexpr qint64 kListReadAfterPaint = qint64(1) << 20;
    static constexpr int kListReadLatestMs = 200;

    // Whether the list of the opening is still being read.
    bool ListPending() const { return listReader_ != nullptr; }
    // Waits until the list of the opening is read, and shows it. Every action that needs
    // the list or the file starts with it.
    void WaitForList();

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

    // Files given from outside (dropped, or named on the command line): the first is
    // imported or becomes the data file (TakeGivenFiles). True when it was taken.
    bool TakeFiles(const QStringList& paths);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The first paint lets the opening's list reader start.
    void paintEvent(QPaintEvent* event) override;
    void SetBusy(bool busy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Takes file drops before the controls that would take a file's name as text.
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void StartListReading();
    // Starts the reader made by StartListReading, once.
    void StartListReader();
    void ShowReadList();
    void PlaceListBusy();

    void Relayout();
    QFont ScaledFont(const FontSpec& font) const;
    QScrollBar* MoveSlider() const;

    void SwitchView();
    void ShowHelp();

    // Dropped files (record_window_drop.cpp).
    void AcceptFileDrops();
    // A drag or drop event of local files: accepted, and a drop taken once the event
    // has been answered. False for any other drag.
    bool TakeFileDrop(QEvent* event);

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
    void RunPrint();
    bool ListKeyPressed(ListKey key, bool shiftAlone);
    void ListDoubleClicked();

    GameType game_;
    RecordWindowContext context_;  // a copy: the caller's context may be a temporary
    const RecordLayout& layout_;
    RecordWindowState state_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QRect> twips_;
    LayoutScale scale_;
    QFont defaultFont_;         // for controls whose definition names no font
    QTimer* timer1_ = nullptr;  // Timer1: blinks the record button while recording

    bool busy_ = false;
    PointerWhileAsking dialogs_{context_.dialogs, busy_};
    RecordUi ui_{dialogs_, *this, {}};
    // Disabling the window takes the keyboard focus away: it goes back to where it was,
    // or to the list when an action asked for that.
    QPointer<QWidget> focusBeforeBusy_;
    bool focusListWhenIdle_ = false;

    // The opening's list read away from the window's thread, and what it gives.
    bool readListAfterPaint_ = false;
    QThread* listReader_ = nullptr;
    OpenedList openedList_;
    QProgressBar* listBusy_ = nullptr;
};

// The local files a drag carries, in order.
QStringList LocalFilesOf(const QMimeData* mime);

// Creates the record window of a game type. The widget's objectName is the window name
// ("KVGAMEI", "KVGAMES", "KVGAMEC") and its window title the game's title prefix and
// the data file's name; the file menu finds its command buttons (Cmd_FileRead,
// Cmd_help, ...) by name.
QWidget* CreateRecordWindow(GameType game, RecordWindowContext& context, QWidget* parent = nullptr);

}  // namespace kv
