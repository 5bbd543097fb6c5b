// kvcard: the card file on the command line.

#include "cli/cli_options.h"
#include "cli/commands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString argv0 = QString::fromLocal8Bit(argv[0]);
    const kv::cli::CliOptions options = kv::cli::ParseCliOptions(app.arguments().mid(1));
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
