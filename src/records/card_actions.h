#pragma once
// The five actions of the command-button array Cmd_Update: show the selected card, add
// the fields as a new card, update the loaded card, delete the selected card, clear the
// fields.
//
// The window copies its widgets into state.card (and the list selection into
// state.selectedEntry) before it calls an action, and copies back what the view
// notices name. Every action runs inside the busy bracket, also when it stops early.
// Nothing is written unless every check has passed; a file that cannot be read or
// written is reported naming it, and then nothing stored or shown changes.

#include "records/card.h"
#include "records/card_file.h"
#include "records/record_window_state.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv {

enum CardAction : int {
    kActionShow = 0,    // "表示"
    kActionAdd = 1,     // "追加"
    kActionUpdate = 2,  // "更新"
    kActionDelete = 3,  // "削除"
    kActionClear = 4,   // "ｸﾘｱ"
};

struct ActionResult {
    bool done = false;        // false: stopped after a message, a Cancel or a file problem
    int insertedNumber = -1;  // add and update: the line the card was written to
};

// Cmd_Update(k).
ActionResult RunCardAction(int k, RecordWindowState& state, RecordUi& ui);

// Loads the card of the selected list entry; it becomes the loaded card.
ActionResult ShowSelectedCard(RecordWindowState& state, RecordUi& ui);
// Stores the fields as a new card in sort position (an empty date gets the current
// date and time), then clears the fields but keeps the category, and lists the
// "注目" cards.
ActionResult AddCard(RecordWindowState& state, RecordUi& ui);
// The rewrite that adds state.card as AddCard writes it (an empty date filled with the
// time now); nothing, the user told, when a required field is empty.
std::optional<RewriteRequest> AddRequest(const RecordWindowState& state, RecordUi& ui);
// After confirmation, replaces the loaded card's line by the fields in one rewrite; the
// card stays loaded at its new line. Refused when the line is no longer the card that
// was loaded.
ActionResult UpdateCard(RecordWindowState& state, RecordUi& ui);
// After confirmation, removes the line of the selected entry. Refused when the line is
// no longer the card that was listed. The fields keep what they show.
ActionResult DeleteSelectedCard(RecordWindowState& state, RecordUi& ui);
// Lists the "注目" cards and sets the fields to those of a new card, the category to
// the first of the category list.
ActionResult ClearCard(RecordWindowState& state, RecordUi& ui);

// ---- Texts of the card actions ----------------------------------------------
// The texts the record actions show. All use the program's default message title.

// Show or delete without a selected list entry; update without a loaded card. Style 48.
inline const QString kSelectFromListMessage = QStringLiteral("一覧から選択してください");
// Add or update with an empty title or category (the labels drawn in blue). Style 48.
inline const QString kRequiredFieldsMessage = QStringLiteral("表題が青色の項目は必須入力です");
// A search that finds nothing more. Style 0.
inline const QString kSearchEndMessage = QStringLiteral("検索終了");

// "「<title>」を更新します", asked with style 49 before an update.
QString UpdateQuestion(const QString& trimmedTitle);
// "「<entry>」を削除します", asked with style 305 before a delete.
QString DeleteQuestion(const QString& entryText);

// ---- Shared steps -----------------------------------------------------------
// Steps the card actions share.

// Title and category must not be empty (the fields whose labels are drawn in blue).
// Tells the user otherwise.
bool CheckRequiredFields(const CardControls& card, UserDialogs& dialogs);

// The card as written: an empty date becomes the current date and time.
CardControls CardToWrite(const CardControls& card, const RecordUi& ui);
CardInsertion InsertionOf(const CardControls& card, const QStringList& furtherFields);

// The data file no longer holds the expected line: tells the user and lists the file
// again.
void ReportChangedFile(RecordWindowState& state, RecordUi& ui);

// The line of the entry selected in the list, while it is still the card that was
// listed. Otherwise tells the user (nothing selected, the file unreadable, or changed
// since it was listed) and gives nothing.
std::optional<CardFileLine> SelectedCardLine(RecordWindowState& state, RecordUi& ui);

// Shows a rewrite's failure; a stale line is reported as a changed file.
void ReportRewriteFailure(const RewriteResult& result, RecordWindowState& state, RecordUi& ui);

// The fields of a cleared card; the category is the first of the category list.
void ClearFields(RecordWindowState& state);

}  // namespace kv
