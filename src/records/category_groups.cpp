#include "records/category_groups.h"

#include "records/card.h"
#include "records/game_type.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kv {

namespace {

const QString kAttention = QStringLiteral("注目");
const QString kAll = QStringLiteral("全て");
const QString kOthers = QStringLiteral("その他");

QString GroupKey(int i) { return QStringLiteral("BUNRUI") + QString::number(i); }

// Writes the default groups in one save. Returns false when the file cannot be written.
bool WriteDefaultGroups(SettingsFile& settings, const QString& section,
                        const std::array<QString, kDefaultGroupCount>& defaults)
{
    SettingsFile::Batch batch(settings);
    bool ok = true;
    for (int i = 0; i < kDefaultGroupCount; ++i) {
        ok =
            settings.WriteSetting(section, GroupKey(i + 1), defaults[static_cast<size_t>(i)]) && ok;
    }
    return batch.Commit() && ok;
}

void AddGroup(const QString& value, UserDialogs& dialogs, RecordWindowState& state)
{
    CategoryGroup group{value, QString()};
    if (!value.trimmed().isEmpty()) {
        const QStringList items = SplitCardLine(value);
        const qsizetype count = std::min<qsizetype>(items.size(), kMaxGroupItems);
        for (qsizetype j = 0; j < count; ++j) {
            const QString item = items.at(j).trimmed();
            if (item.isEmpty()) continue;
            if (IsReservedCategoryWord(item)) {
                dialogs.Inform(ReservedCategoryMessage(item), kStyleExclamation);
                continue;
            }
            if (j == 0) {
                group.title = item;
                state.filterEntries.append(item);
            } else {
                state.filterEntries.append(QLatin1Char(' ') + item);
                state.categoryEntries.append(item);
            }
        }
    }
    state.groups.append(group);
}

}  // namespace

bool IsReservedCategoryWord(const QString& item)
{
    return item == kAll || item == kOthers || item == kAttention;
}

QString ReservedCategoryMessage(const QString& item)
{
    return QStringLiteral("分類に「") + item + QStringLiteral("」は指定できません");
}

bool LoadCategoryGroups(SettingsFile& settings, GameType game, UserDialogs& dialogs,
                        RecordWindowState& state)
{
    const QString& section = NamesOf(game).section;
    state.groups.clear();
    state.filterEntries = QStringList{kAttention, kAll};
    state.categoryEntries.clear();

    bool saved = true;
    // Set when the defaults could not be saved: they still serve this run.
    std::optional<std::array<QString, kDefaultGroupCount>> unsavedDefaults;
    for (int i = 1; i <= kCategoryGroupCount; ++i) {
        QString value;
        if (unsavedDefaults && i <= kDefaultGroupCount) {
            value = (*unsavedDefaults)[static_cast<size_t>(i - 1)];
        } else {
            value = settings.ReadSetting(section, GroupKey(i));
        }
        if (i == 1 && value.trimmed().isEmpty()) {
            const auto& defaults = ConstantsOf(game).defaultGroups;
            if (WriteDefaultGroups(settings, section, defaults)) {
                value = settings.ReadSetting(section, GroupKey(1));
            } else {
                saved = false;
                dialogs.Inform(settings.LastError(), kStyleExclamation);
                unsavedDefaults = defaults;
                value = defaults[0];
            }
        }
        AddGroup(value, dialogs, state);
    }

    state.filterEntries.append(kOthers);
    state.filterIndex = 0;
    state.card.category = state.categoryEntries.value(0);
    return saved;
}

}  // namespace kv
