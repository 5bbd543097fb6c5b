#pragma once
// Which cards the category filter Cmb_bunrui shows.

#include "records/record_window_state.h"

#include <QList>
#include <QString>

namespace kv {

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

}  // namespace kv
