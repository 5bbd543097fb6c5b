#include "shell/record_window_factory.h"

#include "shell/record_window_placeholder.h"

namespace kv {

QWidget* CreateRecordWindow(GameType type, RecordWindowContext& context)
{
    // Placeholders until the record windows of the three games take their place here.
    (void)context;
    return CreatePlaceholderRecordWindow(type);
}

}  // namespace kv
