#pragma once
// One card: the controls a record window shows and edits, the card as a line of
// the card file (its fields, its sort key and fingerprint), and loading a line of
// the data file into the window.

#include "records/card_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>

namespace kv {

struct RecordWindowState;

// ---- The card controls ------------------------------------------------------
// The card controls of a record window as one value: what the window shows and edits
// is the working copy of one card.

inline constexpr int kEtcCheckCount = 5;    // chk_etc(0) .. chk_etc(4)
inline constexpr int kYobiCount = 3;        // txt_yobi(0) .. txt_yobi(2)
inline constexpr int kGameFieldCount = 9;   // Txt_biko(0) .. Txt_biko(8)
inline constexpr int kCardFieldCount = 18;  // fields written for every card

struct CardControls {
    QString title;                          // Txt_key
    QString category;                       // text of Cmb_bunruiM
    QString date;                           // Txt_data
    int noPrint = 0;                        // Chk_noprint "印刷不要"
    int active = 1;                         // Chk_Active "注目"
    std::array<int, kEtcCheckCount> etc{};  // chk_etc(i)
    int importance = 3;                     // list position of cmb_jyuyou, 0..5
    int level = 0;                          // list position of cmb_level, 0..5
    // txt_yobi(0) commentary (lines end with CR LF), (1) picture, (2) attachment.
    std::array<QString, kYobiCount> yobi;
    std::array<QString, kGameFieldCount> biko;  // Txt_biko(i), the game data fields

    bool operator==(const CardControls&) const = default;
};

// The controls of a cleared card. The category is left to the caller: the clear
// action takes the first entry of the category list.
inline CardControls ClearedCard() { return CardControls{}; }

// ---- Splitting a line into fields -------------------------------------------
// Splitting one card line (or one comma-separated settings value) into its fields.

// Fields 1, 2, 3, ... of the line as elements 0, 1, 2, ...; there is always at least
// one field, and fields past the end read as empty through QStringList::value().
// - A comma or a tab outside quotes ends a field; inside quotes it is text.
// - A double quote outside quotes opens a quoted part and drops the blanks before it.
//   Inside quotes, "" stands for one quote; a quote as the last character of the line
//   closes; any other quote closes and the blanks after it are skipped.
// - Control characters (below U+0020, and DEL) are dropped wherever they stand.
// Works in one pass over any input; never fails.
QStringList SplitCardLine(const QString& line);

// SplitCardLine(line).mid(0, count), but stops reading the line after field count,
// for readers that need only the first fields (the card list reads 1, 2 and 4).
QStringList SplitLeadingFields(const QString& line, qsizetype count);

// ---- The card line ----------------------------------------------------------
// One card as a line of the card file: the eighteen quoted fields and the further
// fields, and the sort key the file is ordered by.

struct LoadedCard {
    CardControls card;          // category as stored (trimmed); the window adds it to
                                // its category list when it is not there
    QStringList furtherFields;  // fields 19.. exactly as read (untrimmed)
};

// The controls a card line loads into (what showing a card does with fields 1..18),
// from the fields SplitCardLine gave. Texts are trimmed, the commentary decoded (it
// ends with one CR LF). Flags: the digit at character 1 of field 4 (untrimmed), 3, and
// 3 + 2i for chk_etc(i - 1); a missing or non-digit character is 0. Importance and
// proficiency: the numeric value of the field, an empty one 0; outside 0..5 the
// defaults stay. Missing fields read as empty.
LoadedCard CardFromFields(const QStringList& fields);

// The line written for a card: each field in double quotes (a quote inside written
// doubled), separated by commas; field 4 the seven check values as digits each followed
// by "|"; field 7 with every line break (CR LF, or a lone CR or LF) encoded as "\n"; a
// line break in any other field written as a blank; the further fields appended up to
// the last non-empty one. No line end, and no CR or LF anywhere in it.
QString CardLineText(const CardControls& card, const QStringList& furtherFields);

// The sort key: title and date, each trimmed and padded with blanks or cut to 20
// characters, as CP932 bytes (a character CP932 cannot hold, a surrogate pair among
// them, counts as "?"). Lines stand in descending order of this key, compared bytewise
// (unsigned), also in a file kept in UTF-8.
QByteArray CardSortKey(const QString& title, const QString& date);

// The sort key of a stored CP932 line, straight from its bytes, when the line has the
// shape this program writes: fields 1 to 3 in quotes, none with a quote inside, title
// and date with no blank at either end and only characters whose CP932 bytes are the
// ones CP932 writes for them. The key is then the one CardSortKey gives for the decoded
// fields; false for any other line, which is decoded for its key.
bool StoredCp932SortKey(QByteArrayView line, QByteArray* key);

// Whether the sort key of a stored CP932 line is at most key (a CardSortKey), when the
// first characters of its title tell: they are compared where they are the key's bytes
// already. Nothing when they do not tell (the whole key is then needed).
std::optional<bool> StoredCp932KeyAtMost(QByteArrayView line, QByteArrayView key);

// ---- Fingerprint of a listed line -------------------------------------------
// The fingerprint the card list keeps of each listed line, so that delete can tell
// whether the line at an entry's number is still the card that was listed.

// A 64-bit hash of the line's bytes as stored (without its line end), with a fixed
// seed: the same bytes give the same value in every run.
quint64 CardLineHash(QByteArrayView lineBytes);

// ---- The date stamp ---------------------------------------------------------
// The date and time the program writes into a card's date field.

// "yyyy/mm/dd hh:mm", the hour from 00 to 23.
QString DateStampText(const QDateTime& when);

// ---- A card line by number --------------------------------------------------
// One card line of the data file by its number.

struct CardLineLookup {
    bool found = false;  // the file has a card line with that number
    CardFileLine line;
    QString error;  // the file cannot be read: a message naming it
};

// Reads the data file up to line number (the header is 1, so cards start at 2).
// Not found when the file has no card line with that number.
CardLineLookup ReadCardLineAt(const QString& path, int number);

// ---- Loading a card ---------------------------------------------------------
// Loading a card line into the window state (what showing a card does).

// Fills state.card and state.furtherFields from the line, selects the card's category
// in state.categoryEntries (appending it when no entry equals it, so the list grows for
// the rest of the run), and makes the line the loaded card: state.cardNumber is its
// number and state.loadedLineBytes its bytes.
void LoadCardLine(RecordWindowState& state, const CardFileLine& line);

}  // namespace kv
