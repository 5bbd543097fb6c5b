// kvcard-print: the print command of kvcard, started by kvcard with its command line.

#include "cli/card_commands.h"
#include "cli/commands.h"
#include "cli/session.h"
#include "platform/safe_files.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// As in kvcard: standard error carries the program's own messages and Qt's errors.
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
