#include "platform/safe_files.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The name as invoked (links not resolved) decides the game and the settings file.
    const QString argv0 = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    kv::ReportFileSizeLimitAsError();
    QApplication app(argc, argv);
    return kv::RunProgram(argv0);
}
