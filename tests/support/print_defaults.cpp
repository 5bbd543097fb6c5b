#include "support/print_defaults.h"

#include "platform/settings_file.h"
#include "print/print_settings.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kv::test {

PrintSettings DefaultPrintSettings(int paperSize)
{
    QTemporaryDir dir;
    SettingsFile file(dir.filePath(QStringLiteral("kvgame.ini")), QStringLiteral("kvgame"));
    if (!dir.isValid() || !WriteDefaultPrintSettings(file)) {
        std::fprintf(stderr, "cannot write the default print settings\n");
        std::abort();
    }
    PrintSettings p;
    ReadPrintSettings(file, paperSize, p);
    return p;
}

const PrintSettings& BibleRefillSettings()
{
    static const PrintSettings settings = DefaultPrintSettings(0);
    return settings;
}

}  // namespace kv::test
