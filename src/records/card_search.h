#pragma once
// SearchCards: the search command Cmd_FileSearch. Finds cards by any text of their
// line, asking for the text with the search dialog, one hit per pass.

#include "records/card_file.h"
#include "records/record_ui.h"
#include "records/record_window_state.h"

#include <QString>

namespace kv {

// The search test on a whole raw line, quotes and commas included: the upper-cased
// line contains the upper-cased text. An empty text matches every line.
bool LineMatchesSearch(const QString& lineText, const QString& upperText);

struct SearchHit {
    bool found = false;
    CardFileLine line;
    QString error;  // the file cannot be read: a message naming it
};

// The first card line whose number is at least from and that matches text.
SearchHit FindCardLine(const QString& path, const QString& text, int from);

// Starts with an empty search text and from the beginning. Each pass asks with
// AskSearch: -1 ends the search, 0 searches from the beginning, 1 on from the last
// hit. A hit switches the filter to "全て", selects the hit's entry, loads the card
// and asks again; no hit tells "検索終了" and ends the search.
void SearchCards(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
