#include "shell/program.h"

#include "shell/dialogs.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

// The resources of a static library must be registered by hand; outside any namespace.
static void InitShellResources() { Q_INIT_RESOURCE(kvgame); }

namespace kv {

int RunProgram(const QString& argv0, const QStringList& files)
{
    ApplyJapaneseFonts();
    LoadQtJapaneseTranslations();
    // The menu bar is part of the window's layout, also on desktops with a global menu;
    // nor is the desktop asked for one, which costs a session-bus round trip (or the
    // start of a bus) before the first paint.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    MainWindow window;
    StartUpRequest request;
    request.argv0 = argv0;
    if (!window.Load(request).ok) return 1;
    window.OpenGivenFiles(files);
    return QApplication::exec();
}

QString ApplicationFontFamily()
{
    return InstalledJapaneseFamily(QStringLiteral("ＭＳ Ｐゴシック"));
}

void ApplyJapaneseFonts()
{
    InstallJapaneseFontSubstitutes();
    QFont font = QApplication::font();
    font.setFamilies({ApplicationFontFamily()});
    QApplication::setFont(font);
}

QIcon ProgramIcon()
{
    static const bool registered = (InitShellResources(), true);
    (void)registered;
    return QIcon(QStringLiteral(":/kvgame.png"));
}

}  // namespace kv
