#include "shell/program_icon.h"

// The resources of a static library must be registered by hand; outside any namespace.
static void InitShellResources()
{
    Q_INIT_RESOURCE(kvgame);
}

namespace kv {

QIcon ProgramIcon()
{
    static const bool registered = (InitShellResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/kvgame.png"));
}

}  // namespace kv
