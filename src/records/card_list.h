#pragma once
// The card list List1: which cards the category filter shows, filling the list,
// searching the cards, and the keys and clicks of the list.

#include "records/card_file.h"
#include "records/record_window_state.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace kv {

// ---- Category filter --------------------------------------------------------
// Which cards the category filter Cmb_bunrui shows.

inline const QString kFilterAttention = QStringLiteral("注目");
inline const QString kFilterAll = QStringLiteral("全て");
inline const QString kFilterOthers = QStringLiteral("その他");
inline constexpr int kFilterAllIndex = 1;  // position of "全て" in Cmb_bunrui

// Category c belongs to a group when the group's whole list text + "," contains
// c + ",": a plain substring test, so "人" belongs to a group listing "友人", and the
// empty category belongs to every group.
bool CategoryInGroup(const QString& groupList, const QString& category);

// Whether filter word w (the selected filter entry, trimmed) shows a card of category
// c (field 2, trimmed) with the flags text of field 4. Groups without title take no
// part.
// - "その他": shown unless c belongs to a titled group and is not "その他";
// - "全て", or w equal to c: shown;
// - "注目": shown when character 3 of the flags is "1";
// - else shown when a titled group is titled w and c belongs to it.
bool FilterShowsCard(const QString& w, const QString& c, const QString& flags,
                     const QList<CategoryGroup>& groups);

// ---- Filling the list -------------------------------------------------------
// FillCardList: the card list List1 and the window title, from the data file under the
// selected category filter.

// The window title while a file is open: the game's title prefix + the long name of
// the data file (only the prefix when the file cannot be found).
QString RecordWindowTitle(const RecordWindowState& state);

// Rebuilds state.listEntries in file order with the cards the filter word (the
// selected entry of state.filterEntries, trimmed) shows, selects the entry whose card
// number is state.cardNumber (none otherwise) and sets state.windowTitle. Busy while
// reading; ends with view.ListChanged(). When the file cannot be read the user is told
// (naming the file), the list is left empty and false is returned.
bool FillCardList(RecordWindowState& state, RecordUi& ui);

// The entries FillCardList lists, each handed to visit as it is read (the file is
// streamed, nothing kept). Empty on success; else the message naming the file, not yet
// told to the user.
QString ReadListEntries(const RecordWindowState& state,
                        const std::function<void(const CardListEntry&)>& visit);

// A click on the filter Cmb_bunrui: selects entry filterIndex and fills the list.
void ChooseFilter(RecordWindowState& state, int filterIndex, RecordUi& ui);

// ---- Search -----------------------------------------------------------------
// SearchCards: the search command Cmd_FileSearch. Finds cards by any text of their
// line, asking for the text with the search dialog, one hit per pass.

// The search test on a whole raw line, quotes and commas included: the upper-cased
// line contains the upper-cased text. An empty text matches every line.
bool LineMatchesSearch(const QString& lineText, const QString& upperText);

// The same test, with the text upper-cased once: the line is compared unit by unit
// through the upper-case mapping instead of being upper-cased into a new string (a
// line holding a character whose upper case is longer, such as "ß", is upper-cased
// whole).
class SearchText {
public:
    explicit SearchText(const QString& text);
    bool Matches(QStringView line) const;

private:
    QString upper_;
    const std::vector<char16_t>& upperOf_;  // of every unit of the basic plane
};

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

// ---- Keys and clicks --------------------------------------------------------
// The mouse and key actions of the card list List1.

enum class ListKey { Enter, Delete, Up, Down, Left, Right, Space, Other };

// The group jump: c is character 2 of the selected entry's text (empty when there is
// none); going from the selected entry towards the first (forward: the last), the
// first entry whose character 2 differs from c. The selection itself when there is
// none, so the first entry stays selected on a jump backwards and the last on a jump
// forwards.
int GroupJumpTarget(const QList<CardListEntry>& entries, int selected, bool forward);

// Key down on the list; shiftAlone when Shift is the only modifier held. Enter shows
// and Delete deletes the selected card. Up and Down with Shift show the card selected
// before the list moves. Left jumps to the preceding group, Right and Space to the
// following one, showing the card with Shift. Returns true when the list box must not
// act on the key itself.
bool ListKeyDown(ListKey key, bool shiftAlone, RecordWindowState& state, RecordUi& ui);

// Double click: shows the selected card.
void ListDoubleClick(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
