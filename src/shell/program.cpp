#include "shell/program.h"

#include "shell/dialogs.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFont>
#include <QFontDatabase>

#include <system_error>
#include <thread>

// The resources of a static library must be registered by hand; outside any namespace.
static void InitShellResources() { Q_INIT_RESOURCE(kvgame); }

namespace kv {

namespace {

// Opens the session-bus connection on a thread of its own while the window is built.
// Qt's accessibility bridge asks for that connection at the first change of a
// control's state and waits for it on the main thread; where the session has no bus,
// the wait includes starting one (dbus-launch), several milliseconds before the first
// paint. The bridge then finds the connection open, or waits for the one under way.
// Joined when destroyed, at the end of the run.
class SessionBusConnection {
public:
    SessionBusConnection()
    {
        try {
            thread_ = std::thread([] { QDBusConnection::sessionBus(); });
        } catch (const std::system_error&) {
            // No thread: the bridge connects when it needs to, as without this.
        }
    }
    ~SessionBusConnection()
    {
        if (thread_.joinable()) thread_.join();
    }
    SessionBusConnection(const SessionBusConnection&) = delete;
    SessionBusConnection& operator=(const SessionBusConnection&) = delete;

private:
    std::thread thread_;
};

}  // namespace

int RunProgram(const QString& argv0, const QStringList& files)
{
    const SessionBusConnection bus;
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
