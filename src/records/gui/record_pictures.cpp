/*
 * Loads the record button's pictures and the mark from the program's resources; both public
 * functions go through Load, which registers the resources once before the first lookup, and an
 * index outside 0 to 2 gives a null pixmap.
 */
#include "records/gui/record_pictures.h"

#include <QString>

// Resources of a static library are registered by hand.
static void InitRecordPictures()
{
    Q_INIT_RESOURCE(records_gui);
}

namespace kv {

namespace {

QPixmap Load(const char* name)
{
    static const bool initialised = (InitRecordPictures(), true);
    (void)initialised;
    return QPixmap(QStringLiteral(":/records/") + QLatin1String(name));
}

}  // namespace

QPixmap RecordButtonPicture(int index)
{
    switch (index) {
    case 0: return Load("record_idle.png");
    case 1: return Load("record_blink_on.png");
    case 2: return Load("record_blink_off.png");
    default: return {};
    }
}

QPixmap KvCyanPicture()
{
    return Load("kvcyan.png");
}

}  // namespace kv
