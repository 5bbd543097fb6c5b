// kvgame as its own main starts it, ended at the first paint of a record window (the
// one kvgame opens at start for its game, with that game's card file).

#include "first_paint.h"

#include "platform/safe_files.h"
#include "shell/program.h"

#include <QFileInfo>
#include <QStringList>

int main(int argc, char** argv)
{
    const QString argv0 = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    kv::ReportFileSizeLimitAsError();
    QApplication app(argc, argv);
    kv::bench::ExitAtFirstPaint exit([](const QWidget* w) {
        for (; w != nullptr; w = w->parentWidget()) {
            if (w->inherits("kv::RecordWindow")) return true;
        }
        return false;
    });
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        files << QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
    }
    return kv::RunProgram(argv0, files);
}
