#include "records/gui/record_window_factory.h"

#include "records/gui/record_window.h"

namespace kv {

QWidget* CreateRecordWindow(GameType game, RecordWindowContext& context, QWidget* parent)
{
    return new RecordWindow(game, context, parent);
}

}  // namespace kv
