#pragma once
// What a record window holds and what its actions need of it: the state, the
// busy bracket, the view notices, and the window's data file (opening it,
// switching to another).

#include "boards/moves.h"
#include "platform/startup.h"
#include "platform/user_dialogs.h"
#include "records/card.h"
#include "records/game_type.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

// ---- The busy bracket -------------------------------------------------------
// The busy bracket of the record actions: the window is disabled and shows the wait
// cursor for the duration of an action, and is restored on every way out of it.

class BusyHook {
public:
    virtual ~BusyHook() = default;

protected:
    // true: disable the window and show the wait cursor; false: restore both.
    virtual void SetBusy(bool busy) = 0;

private:
    friend class BusyScope;
    int depth_ = 0;
};

// Busy from construction to destruction. Nested scopes (an action that fills the list)
// bracket only once: the hook sees one true and one false.
class BusyScope {
public:
    explicit BusyScope(BusyHook& hook) : hook_(hook)
    {
        if (hook_.depth_++ == 0) hook_.SetBusy(true);
    }
    ~BusyScope()
    {
        if (--hook_.depth_ == 0) hook_.SetBusy(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyHook& hook_;
};

// ---- Recording state --------------------------------------------------------
// The recording state of a record window: whether moves are recorded (Timer1 running),
// the move slider, and the record button Image1 with its blink phase.

// Interval of Timer1 while recording, in milliseconds; 0 while idle.
inline constexpr int kRecordingBlinkInterval = 300;

// Pictures of the record button: Image2(0) idle, Image2(1) and Image2(2) alternate
// while recording.
inline constexpr int kIdlePicture = 0;
inline constexpr int kRecordingPicture = 1;
inline constexpr int kRecordingBlinkPicture = 2;

struct MoveRecording {
    bool on = false;     // a window opens idle
    SliderState slider;  // value = the move number shown in Lbl_tekazu
    int buttonPicture = kIdlePicture;
    int blinkPhase = 0;  // 0 or 1: which picture the next tick shows

    bool operator==(const MoveRecording&) const = default;
};

// The control of the move slider: "VScroll1" on the Go and Chess windows, "HScroll1"
// on the Shogi window.
QString MoveSliderName(GameType game);

// Timer1's interval for the state: kRecordingBlinkInterval while recording, else 0.
int BlinkInterval(const MoveRecording& recording);

// A tick of Timer1: while recording, phase 1 shows Image2(1) and turns to 0, phase 0
// shows Image2(2) and turns to 1. Idle, nothing changes.
void BlinkRecordButton(MoveRecording& recording);

// ---- The window state -------------------------------------------------------
// What a record window holds besides the card controls.

struct CategoryGroup {
    QString list;   // the value of BUNRUI<i>
    QString title;  // its first item; empty when the group has no usable title
};

// One entry of the card list List1.
struct CardListEntry {
    QString title;         // field 1 exactly as read, untrimmed
    int cardNumber = -1;   // the card's line in the data file (header = 1)
    quint64 lineHash = 0;  // CardLineHash of the line's bytes when it was listed

    bool operator==(const CardListEntry&) const = default;
};

struct RecordWindowState {
    GameType game = GameType::Shogi;
    CardControls card;
    int cardNumber = -1;          // line of the loaded card in the data file, or -1
    QStringList furtherFields;    // fields 19.. of the card last loaded
    QList<CategoryGroup> groups;  // index 0 is group 1
    QString dataFilePath;

    // Category filter Cmb_bunrui and card category list Cmb_bunruiM.
    QStringList filterEntries;
    int filterIndex = 0;
    QStringList categoryEntries;

    // The loaded card's line as stored: update acts only while the line at cardNumber
    // is still these bytes. Empty when cardNumber is -1.
    QByteArray loadedLineBytes;

    // Card list List1 and the window title it was filled with.
    QList<CardListEntry> listEntries;
    int selectedEntry = -1;  // index into listEntries, -1 when none is selected
    QString windowTitle;     // title prefix + long name of the data file

    // Search: the text shared with the search dialog, the first line that may be a
    // hit, and the line of the last hit (-1 none).
    QString searchText;
    int searchStart = 0;
    int lastHit = -1;

    // Moves: recording on or off, the move slider and the record button.
    MoveRecording recording;
};

// ---- The window -------------------------------------------------------------
// What the record actions need of their window: message boxes and choosers, the busy
// bracket, the clock, and notices of what changed in the state, so that the window
// only copies the state to its widgets.

class RecordView : public BusyHook {
public:
    // The card controls (state.card) and the category list (state.categoryEntries)
    // changed: show them.
    virtual void CardChanged() {}
    // The card list was filled again: state.listEntries, state.selectedEntry,
    // state.filterIndex and state.windowTitle.
    virtual void ListChanged() {}
    // Only state.selectedEntry moved.
    virtual void SelectionChanged() {}
    // Draw the board and move display from the card's fields and state.recording: the
    // slider's maximum and value, Lbl_tekazu, the record button and Timer1's interval.
    virtual void RefreshBoard() {}
    // Put the board and move display back to the empty card of the game.
    virtual void ResetBoard() {}
    // Give the card list the keyboard focus.
    virtual void FocusList() {}
};

struct RecordUi {
    UserDialogs& dialogs;
    RecordView& view;
    std::function<QDateTime()> now;  // the clock of the date fill; empty: the system clock

    QDateTime Now() const { return now ? now() : QDateTime::currentDateTime(); }
};

// ---- Opening the data file --------------------------------------------------
// The data file of a record window when the window opens.

// Sets state.dataFilePath from key FILE of the game section (writing the default name
// when the key is blank), creates a missing file with its header line or copies an
// existing one to the day's backup, and sets state.cardNumber to -1. When the file
// cannot be created or copied the user is told (naming the file) and false is
// returned; the path is kept, so the window still works on it.
bool OpenRecordStore(RecordWindowState& state, AppEnvironment& env, const QDate& today,
                     UserDialogs& dialogs);

// A window that paints first opens its file in two steps: the path on the window's
// thread (it reads and may write the settings file), then the file's creation or daily
// copy and the card list, which touch only the files and may run on another thread.

// The first step of OpenRecordStore: state.dataFilePath from key FILE, card number -1.
void SetDataFilePath(RecordWindowState& state, AppEnvironment& env);

// What the second step gives back to the window.
struct OpenedList {
    struct Message {
        QString text;
        int style = 0;
    };
    QList<Message> messages;  // to tell the user, in order
    QList<CardListEntry> entries;
    int selectedEntry = -1;
    QString windowTitle;
};

// The second step on a copy of the window's state: PrepareDataFile, then FillCardList
// with its messages kept instead of shown.
OpenedList PrepareAndList(RecordWindowState state, const QString& backupDirectory,
                          const QDate& today);

// ---- Switching the data file ------------------------------------------------
// SwitchDataFile: the file-read command Cmd_FileRead. The user chooses another card
// file of the same layout; it becomes the game's data file from now on.

inline const QString kDataFileFilter = QStringLiteral("ＣＳＶ (*.csv)|*.csv|全て (*.*)|*.*||");

// The settings key of the folder the data-file dialog was last used in.
inline const QString kDataFileFolderKey = QStringLiteral("LASTDIR_FILE");

// Asks for an existing file (filter choice 1, the folder of the last choice or the
// program directory, the window title as the dialog title) and switches to it with
// SwitchDataFileTo. Cancel changes nothing. Returns true when the file was switched.
bool SwitchDataFile(RecordWindowState& state, AppEnvironment& env, RecordUi& ui);

// A path naming no file changes nothing. A file that is not a card file of the game
// (CheckCardFile) is refused with a message naming it, and nothing changes. Otherwise
// the path is written to key FILE at once, becomes state.dataFilePath, no card is
// loaded any more (card number -1) and the list shows the new file; the fields keep
// what they show. A file without any line counts as holding only the header; it is
// not written until a card is added. When FILE cannot be written the user is told and
// nothing changes. Returns true when the file was switched.
bool SwitchDataFileTo(RecordWindowState& state, AppEnvironment& env, const QString& path,
                      RecordUi& ui);

}  // namespace kv
