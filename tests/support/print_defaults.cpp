#include "support/print_defaults.h"

#include "platform/settings_file.h"
#include "print/print_settings.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kv::test {

const PrintSettings& BibleRefillSettings()
{
    static const PrintSettings settings = [] {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("kvgame.ini")), QStringLiteral("kvgame"));
        if (!dir.isValid() || !WriteDefaultPrintSettings(file)) {
            std::fprintf(stderr, "cannot write the default print settings\n");
            std::abort();
        }
        PrintSettings p;
        ReadPrintSettings(file, 0, p);
        return p;
    }();
    return settings;
}

}  // namespace kv::test
