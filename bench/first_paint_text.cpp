// The least a window showing Japanese text costs: an empty main window with a menu bar
// and two lines of text in the IPA fonts, ended at its first paint. It loads the font
// configuration, two font faces and their glyphs, as any window of kvgame must, and
// nothing of kvgame's own.

#include "first_paint.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont gothic = QApplication::font();
    gothic.setFamilies({QStringLiteral("IPAPGothic")});
    QApplication::setFont(gothic);
    QFont mincho = gothic;
    mincho.setFamilies({QStringLiteral("IPAMincho")});
    mincho.setPointSize(12);

    QMainWindow window;
    kv::bench::ExitAtFirstPaint exit([&](const QWidget* w) { return w->window() == &window; });
    window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    window.menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    auto* central = new QWidget;
    auto* lines = new QVBoxLayout(central);
    lines->addWidget(
        new QLabel(QStringLiteral("題名　分類　日時　注目　解説　印刷　追加　更新　削除")));
    auto* board = new QLabel(
        QStringLiteral("先手　後手　歩　香　桂　銀　金　角　飛　玉　一二三四五六七八九"));
    board->setFont(mincho);
    lines->addWidget(board);
    window.setCentralWidget(central);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
