// kvcard: the card file on the command line.

#include "cli/commands.h"
#include "cli/print_program.h"
#include "platform/safe_files.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Standard error carries the program's own messages; Qt's notes about its runtime
// (a missing XDG_RUNTIME_DIR, font fallbacks) would only bury them. Errors stay.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kvcard: %s\n", message.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QtMessages);
    kv::ReportFileSizeLimitAsError();
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const QString argv0 = QString::fromLocal8Bit(argv[0]);
    const kv::cli::CliOptions options = kv::cli::ParseCliOptions(args);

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
