#pragma once
// The category groups of a record window: settings keys BUNRUI1 .. BUNRUI<n> of the
// game section, each a comma-separated list whose first item is the group title and
// whose other items are the group's categories.

#include "platform/settings_file.h"
#include "platform/user_dialogs.h"
#include "records/game_type.h"
#include "records/record_window_state.h"

#include <QString>

namespace kv {

inline constexpr int kMaxGroupItems = 20;  // items of a value after the 20th are ignored

// Category words the filter reserves for itself.
bool IsReservedCategoryWord(const QString& item);
// "分類に「<item>」は指定できません"
QString ReservedCategoryMessage(const QString& item);

// Run when a record window opens. Reads BUNRUI1 .. BUNRUI<kCategoryGroupCount>; when
// BUNRUI1 is empty, first writes the game's four default groups (one save). Fills
// state.groups (one entry per key, absent groups with empty list and title),
// state.filterEntries ("注目", "全て", per group its title and its categories each with
// one leading blank, "その他"), state.categoryEntries (all categories, in group order),
// selects filter position 0 and sets state.card.category to the first category.
// Items are trimmed; empty ones are skipped; reserved words are skipped with one
// message (style 48) per occurrence. Item 1 is the title position: when it is empty or
// reserved the group has no title, and its categories are still listed.
// Returns false when the defaults could not be saved: the user has been told why and
// the defaults are used for this run.
bool LoadCategoryGroups(SettingsFile& settings, GameType game, UserDialogs& dialogs,
                        RecordWindowState& state);

}  // namespace kv
