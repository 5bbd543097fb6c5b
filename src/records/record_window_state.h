#pragma once
// What a record window holds besides the card controls.

#include "records/card.h"
#include "records/game_type.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

struct CategoryGroup {
    QString list;   // the value of BUNRUI<i>
    QString title;  // its first item; empty when the group has no usable title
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
};

}  // namespace kv
