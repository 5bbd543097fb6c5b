// kvcard-print: the print command of kvcard, started by kvcard with its command line.

#include "cli/card_commands.h"
#include "cli/commands.h"
#include "cli/session.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const auto [options, argv0] = kv::cli::StartProgram(argc, argv);
    if (!options.error.isEmpty() || options.help ||
        !kv::cli::NeedsGuiApplication(options.command)) {
        kv::cli::PrintError(
            QStringLiteral("kvcard-print: started by kvcard for its print command"));
        return kv::cli::kExitUsage;
    }
    // Printing needs fonts, and so a GUI application; without a display it runs
    // offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return kv::cli::PrintCommand(options, argv0);
}
