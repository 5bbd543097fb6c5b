#include "records/date_stamp.h"

namespace kv {

QString DateStampText(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

}  // namespace kv
