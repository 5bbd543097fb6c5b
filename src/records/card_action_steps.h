#pragma once
// Steps the card actions share.

#include "records/card_file.h"
#include "records/record_ui.h"
#include "records/record_window_state.h"

#include "records/card_line_at.h"

#include <QByteArray>

#include <optional>

namespace kv {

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
