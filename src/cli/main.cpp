// kvcard: the card file on the command line.

#include "cli/commands.h"
#include "cli/print_program.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const auto [options, argv0] = kv::cli::StartProgram(argc, argv);

    // Printing loads the Qt Gui and print libraries, in a program of its own.
    if (options.error.isEmpty() && !options.help && kv::cli::NeedsGuiApplication(options.command))
        return kv::cli::RunPrintProgram(argv);
    QCoreApplication app(argc, argv);
    if (options.help) {
        std::fputs(kv::cli::UsageText().toUtf8().constData(), stdout);
        return kv::cli::kExitOk;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "kvcard: %s\n%s", options.error.toUtf8().constData(),
                     kv::cli::UsageText().toUtf8().constData());
        return kv::cli::kExitUsage;
    }
    return kv::cli::RunCommand(options, argv0);
}
