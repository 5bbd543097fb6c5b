// The floor of the first-paint measure: an empty main window, ended at its first paint.

#include "first_paint.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    kv::bench::ExitAtFirstPaint exit([&](const QWidget* w) { return w->window() == &window; });
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
