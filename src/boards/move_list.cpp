#include "boards/move_list.h"

#include <limits>

namespace kv {

int EntryCount(const QString& moves, int width)
{
    if (width < 1) return 0;
    const qsizetype count = moves.size() / width;
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count);
}

QStringView EntryAt(const QString& moves, int width, int i)
{
    if (i < 1 || i > EntryCount(moves, width)) return {};
    return QStringView(moves).sliced(qsizetype(i - 1) * width, width);
}

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

}  // namespace kv
