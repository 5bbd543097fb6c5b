#pragma once
// What a record window holds besides the card controls.

#include "records/card.h"
#include "records/game_type.h"
#include "records/move_recording.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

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
    int cardNumber = -1;              // line of the loaded card in the data file, or -1
    QStringList furtherFields;        // fields 19.. of the card last loaded
    QList<CategoryGroup> groups;      // index 0 is group 1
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
    int selectedEntry = -1;           // index into listEntries, -1 when none is selected
    QString windowTitle;              // title prefix + long name of the data file

    // Search: the text shared with the search dialog, the first line that may be a
    // hit, and the line of the last hit (-1 none).
    QString searchText;
    int searchStart = 0;
    int lastHit = -1;

    // Moves: recording on or off, the move slider and the record button.
    MoveRecording recording;
};

}  // namespace kv
