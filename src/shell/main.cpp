#include "platform/safe_files.h"
#include "shell/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

int main(int argc, char** argv)
{
    // The name as invoked (links not resolved) decides the game and the settings file.
    const QString argv0 = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    kv::ReportFileSizeLimitAsError();
    QApplication app(argc, argv);
    // What Qt leaves of the arguments: the files to open, relative to the folder the
    // program was started in.
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    }
    return kv::RunProgram(argv0, files);
}
