#include "records/card_filter.h"

namespace kv {

bool CategoryInGroup(const QString& groupList, const QString& category)
{
    return (groupList + QLatin1Char(',')).contains(category + QLatin1Char(','));
}

bool FilterShowsCard(const QString& w, const QString& c, const QString& flags,
                     const QList<CategoryGroup>& groups)
{
    if (w == kFilterOthers) {
        if (c == kFilterOthers) return true;
        for (const CategoryGroup& g : groups) {
            if (!g.title.isEmpty() && CategoryInGroup(g.list, c)) return false;
        }
        return true;
    }
    if (w == kFilterAll || w == c) return true;
    if (w == kFilterAttention) return flags.size() > 2 && flags.at(2) == QLatin1Char('1');
    for (const CategoryGroup& g : groups) {
        if (!g.title.isEmpty() && g.title == w && CategoryInGroup(g.list, c)) return true;
    }
    return false;
}

}  // namespace kv
