#pragma once
// File-chooser filters: the program writes them as "caption|pattern|caption|pattern||"
// with patterns separated by ";"; Qt wants "caption (pattern pattern);;...".

#include <QString>
#include <QStringList>

namespace kv {

// One Qt name filter per caption/pattern pair, up to the first empty caption; a
// caption without a pattern is dropped.
QStringList NameFiltersOf(const QString& filter);

// The same filters joined in Qt's ";;" form.
QString QtFileFilter(const QString& filter);

}  // namespace kv
