// The main window's position through starts and closes in a real X server, alone and
// under a window manager (with_x_server.sh runs it both ways): a window manager frames
// the window after it is shown, which the offscreen platform never does.

#include "support/scripted_dialogs.h"

#include "platform/settings_file.h"
#include "shell/main_window.h"
#include "shell/twips.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

bool UnderWindowManager() { return qEnvironmentVariableIntValue("KV_TEST_WINDOW_MANAGER") == 1; }

// Where the X server has the window's client area: its absolute top-left.
QPoint ServerPosition(const QWidget& window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-id"), QString::number(window.winId())});
    if (!xwininfo.waitForFinished(5000)) return {};
    const QString out = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const QRegularExpression x(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    const QRegularExpression y(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    return QPoint(x.match(out).captured(1).toInt(), y.match(out).captured(1).toInt());
}

class Session {
public:
    explicit Session(const QString& directory)
    {
        window_ = std::make_unique<kv::MainWindow>(&dialogs_);
        kv::StartUpRequest request;
        request.argv0 = directory + QStringLiteral("/kvgame");
        request.homeOverride = directory;
        ok_ = window_->Load(request).ok;
    }
    bool ok() const { return ok_; }
    kv::MainWindow& window() { return *window_; }

    // Shown, and framed by the window manager when there is one.
    bool WaitUntilPlaced()
    {
        if (!QTest::qWaitForWindowExposed(window_.get())) return false;
        if (!UnderWindowManager()) return true;
        return QTest::qWaitFor([this] { return window_->frameGeometry() != window_->geometry(); },
                               5000);
    }

private:
    kv::test::ScriptedDialogs dialogs_;
    std::unique_ptr<kv::MainWindow> window_;
    bool ok_ = false;
};

QString Stored(const QString& directory, const char* key)
{
    kv::SettingsFile settings(directory + QStringLiteral("/kvgame.ini"), QStringLiteral("kvgame"));
    return settings.ReadSetting(QString(), QString::fromLatin1(key));
}

void Store(const QString& directory, const QString& x, const QString& y)
{
    kv::SettingsFile settings(directory + QStringLiteral("/kvgame.ini"), QStringLiteral("kvgame"));
    QVERIFY(settings.WriteSetting(QString(), QStringLiteral("X"), x));
    QVERIFY(settings.WriteSetting(QString(), QStringLiteral("Y"), y));
}

}  // namespace

class WindowPositionX11Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAndClosesKeepThePosition()
    {
        QTemporaryDir dir;
        {
            Session first(dir.path());
        }  // creates the settings file
        Store(dir.path(), QStringLiteral("1500"), QStringLiteral("1200"));

        for (int run = 0; run < 4; ++run) {
            Session session(dir.path());
            QVERIFY(session.ok());
            QVERIFY(session.WaitUntilPlaced());
            kv::MainWindow& w = session.window();
            const kv::TwipScale scale = kv::TwipScaleOf(w.screen());
            // The frame's top-left is where it was stored, and the X server agrees with
            // what Qt believes of the client area.
            QCOMPARE(w.frameGeometry().topLeft(),
                     QPoint(scale.ToPixelsX(1500), scale.ToPixelsY(1200)));
            QCOMPARE(ServerPosition(w), w.geometry().topLeft());
            QVERIFY(w.close());
            QCOMPARE(Stored(dir.path(), "X"), QStringLiteral("1500"));
            QCOMPARE(Stored(dir.path(), "Y"), QStringLiteral("1200"));
        }
    }

    void aPositionOffTheScreenOpensOnIt()
    {
        QTemporaryDir dir;
        {
            Session first(dir.path());
        }
        Store(dir.path(), QStringLiteral("60000"), QStringLiteral("-900"));
        Session session(dir.path());
        QVERIFY(session.WaitUntilPlaced());
        kv::MainWindow& w = session.window();
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY2(
            screen.contains(w.frameGeometry().topLeft()),
            qPrintable(
                QStringLiteral("%1,%2").arg(w.frameGeometry().x()).arg(w.frameGeometry().y())));
        QVERIFY(screen.contains(ServerPosition(w)));
        // Kept until the user closes the window where it now is.
        QCOMPARE(Stored(dir.path(), "X"), QStringLiteral("60000"));
        const QPoint placed = w.frameGeometry().topLeft();
        QVERIFY(w.close());
        const kv::TwipScale scale = kv::TwipScaleOf(w.screen());
        QCOMPARE(Stored(dir.path(), "X"), QString::number(scale.ToTwipsX(placed.x())));
        QCOMPARE(Stored(dir.path(), "Y"), QString::number(scale.ToTwipsY(placed.y())));
    }
};

QTEST_MAIN(WindowPositionX11Test)
#include "window_position_x11_test.moc"
