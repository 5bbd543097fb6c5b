// kvcard: the card file on the command line.

#include "cli/commands.h"
#include "platform/safe_files.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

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

    // Printing needs fonts, and so a GUI application; without a display it runs
    // offscreen.
    std::unique_ptr<QCoreApplication> app;
    if (options.error.isEmpty() && !options.help && kv::cli::NeedsGuiApplication(options.command)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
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
