#include "shell/program.h"

#include "shell/japanese_fonts.h"
#include "shell/main_window.h"

#include <QApplication>

namespace kv {

int RunProgram(const QString& argv0)
{
    ApplyJapaneseFonts();
    MainWindow window;
    StartUpRequest request;
    request.argv0 = argv0;
    if (!window.Load(request).ok) return 1;
    return QApplication::exec();
}

}  // namespace kv
