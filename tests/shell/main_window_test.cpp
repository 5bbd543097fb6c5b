// The main window: start-up by program name, game switching, the file commands, the
// About box and the stored window position.

#include "support/scripted_dialogs.h"

#include "platform/settings_file.h"
#include "records/given_files.h"
#include "records/gui/record_window.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QScreen>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using kv::GameType;
using kv::MainWindow;
using kv::test::ScriptedDialogs;

namespace {

const QString kRead = QStringLiteral("ファイルの切替え(読込)");
const QString kImport = QStringLiteral("他ソフトのファイルをインポート");
const QString kSearch = QStringLiteral("検索");
const QString kHelp = QStringLiteral("ヘルプ");
const QStringList kFixedItems = {QStringLiteral("-"), QStringLiteral("用紙サイズ設定"),
                                 QStringLiteral("バージョン情報"), QStringLiteral("終了(&E)")};
const QStringList kGoFileMenu = QStringList{kRead, kImport, kSearch, kHelp} + kFixedItems;
const QStringList kShogiFileMenu = QStringList{kRead, kImport, kHelp} + kFixedItems;
const QStringList kChessFileMenu = QStringList{kRead, kHelp} + kFixedItems;

// A window started in its own program directory.
struct Run {
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    kv::StartUpResult result;
};

std::unique_ptr<Run> Start(const QString& directory, const QString& baseName)
{
    auto run = std::make_unique<Run>();
    run->window = std::make_unique<MainWindow>(&run->dialogs);
    kv::StartUpRequest request;
    request.argv0 = directory + QLatin1Char('/') + baseName;
    request.homeOverride = directory;
    run->result = run->window->Load(request);
    return run;
}

QAction* Item(MainWindow& window, const QString& name) { return window.findChild<QAction*>(name); }

// The visible file-menu entries, "-" for the separator.
QStringList FileMenu(MainWindow& window)
{
    QStringList entries;
    for (QAction* a : window.findChild<QMenu*>(QStringLiteral("mnu_frmfile"))->actions()) {
        if (a->isVisible()) entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return entries;
}

// The visible menu-bar entries, each marked "+" when enabled and "-" when not.
QString MenuBar(MainWindow& window)
{
    QStringList entries;
    for (QAction* a : window.menuBar()->actions()) {
        if (a->isVisible()) entries << a->text() + (a->isEnabled() ? u'+' : u'-');
    }
    return entries.join(u' ');
}

QString ActiveRecordWindow(MainWindow& window)
{
    QMdiSubWindow* sub = window.DocumentArea()->currentSubWindow();
    return sub && sub->widget() ? sub->widget()->objectName() : QString();
}

QStringList OpenRecordWindows(MainWindow& window)
{
    QStringList names;
    for (QMdiSubWindow* sub : window.DocumentArea()->subWindowList()) {
        names << sub->widget()->objectName();
    }
    names.sort();
    return names;
}

// Records "KVGAMEx/Cmd_..." for every press of a command button of an open record window.
QStringList* RecordPresses(MainWindow& window, QObject* context)
{
    auto* presses = new QStringList;
    QObject::connect(context, &QObject::destroyed, [presses] { delete presses; });
    for (QMdiSubWindow* sub : window.DocumentArea()->subWindowList()) {
        const QString owner = sub->widget()->objectName();
        for (QAbstractButton* b : sub->widget()->findChildren<QAbstractButton*>()) {
            const QString name = owner + u'/' + b->objectName();
            QObject::connect(b, &QAbstractButton::clicked, context,
                             [presses, name] { presses->append(name); });
        }
    }
    return presses;
}

kv::SettingsFile SettingsOf(const QString& directory, const QString& baseName)
{
    return kv::SettingsFile(directory + u'/' + baseName + QStringLiteral(".ini"), baseName);
}

bool IsOneOf(const QString& family, const QStringList& names) { return names.contains(family); }

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kv::ApplyJapaneseFonts(); }

    void programNameDecidesGameAndMenus_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("menuBar");
        QTest::addColumn<QStringList>("fileMenu");
        QTest::addColumn<QString>("recordWindow");
        QTest::addColumn<QString>("caption");
        QTest::newRow("kvgame") << QStringLiteral("kvgame")
                                << QStringLiteral("ﾌｧｲﾙ(&F)+ 将棋(&S)- 囲碁(&I)+ チェス(&C)+")
                                << kShogiFileMenu << QStringLiteral("KVGAMES")
                                << QStringLiteral("将棋");
        QTest::newRow("KVIGO") << QStringLiteral("KVIGO") << QStringLiteral("ﾌｧｲﾙ(&F)+ 囲碁(&I)-")
                               << kGoFileMenu << QStringLiteral("KVGAMEI")
                               << QStringLiteral("囲碁");
        QTest::newRow("kvsyogi") << QStringLiteral("kvsyogi")
                                 << QStringLiteral("ﾌｧｲﾙ(&F)+ 将棋(&S)-") << kShogiFileMenu
                                 << QStringLiteral("KVGAMES") << QStringLiteral("将棋");
        QTest::newRow("kvchess") << QStringLiteral("kvchess")
                                 << QStringLiteral("ﾌｧｲﾙ(&F)+ チェス(&C)-") << kChessFileMenu
                                 << QStringLiteral("KVGAMEC") << QStringLiteral("チェス");
    }

    void programNameDecidesGameAndMenus()
    {
        QFETCH(QString, baseName);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        auto run = Start(dir.path(), baseName);
        MainWindow& w = *run->window;
        QVERIFY(run->result.ok);
        QCOMPARE(w.objectName(), QStringLiteral("KVBOOK"));
        // The frame's title is the base name; a maximised record window adds its title,
        // the game's prefix and the data file's name.
        QVERIFY2(w.windowTitle().startsWith(baseName + QStringLiteral(" - [") + caption +
                                            QStringLiteral(" - ")),
                 qPrintable(w.windowTitle()));
        QVERIFY2(w.windowTitle().endsWith(QStringLiteral(".csv]")), qPrintable(w.windowTitle()));
        QVERIFY(w.isVisible());
        QVERIFY(w.isEnabled());
        QVERIFY(w.windowIcon().availableSizes().contains(QSize(32, 32)));
        const kv::TwipScale scale = kv::TwipScaleOf(w.screen());
        QCOMPARE(w.DocumentArea()->size(), QSize(scale.ToPixelsX(9495), scale.ToPixelsY(5835)));

        QTEST(MenuBar(w), "menuBar");
        QTEST(FileMenu(w), "fileMenu");
        QTEST(ActiveRecordWindow(w), "recordWindow");
        QCOMPARE(w.DocumentArea()->subWindowList().size(), 1);
        QVERIFY(w.DocumentArea()->currentSubWindow()->isMaximized());
    }

    void switchingGamesKeepsEarlierWindowsOpen()
    {
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        MainWindow& w = *run->window;
        QMdiSubWindow* shogi = w.RecordWindow(GameType::Shogi);

        const struct {
            const char* item;
            QString menuBar;
            QStringList fileMenu;
            QString active;
            QStringList open;
            QString key;
        } steps[] = {
            {"mnu_Frmigo",
             QStringLiteral("ﾌｧｲﾙ(&F)+ 将棋(&S)+ 囲碁(&I)- チェス(&C)+"),
             kGoFileMenu,
             QStringLiteral("KVGAMEI"),
             {"KVGAMEI", "KVGAMES"},
             "IGO"},
            {"mnu_FrmSyogi",
             QStringLiteral("ﾌｧｲﾙ(&F)+ 将棋(&S)- 囲碁(&I)+ チェス(&C)+"),
             kShogiFileMenu,
             QStringLiteral("KVGAMES"),
             {"KVGAMEI", "KVGAMES"},
             "SYOGI"},
            {"mnu_Frmchess",
             QStringLiteral("ﾌｧｲﾙ(&F)+ 将棋(&S)+ 囲碁(&I)+ チェス(&C)-"),
             kChessFileMenu,
             QStringLiteral("KVGAMEC"),
             {"KVGAMEC", "KVGAMEI", "KVGAMES"},
             "CHESS"},
            // The item of the current game is disabled: choosing it again changes nothing.
            {"mnu_Frmchess",
             QStringLiteral("ﾌｧｲﾙ(&F)+ 将棋(&S)+ 囲碁(&I)+ チェス(&C)-"),
             kChessFileMenu,
             QStringLiteral("KVGAMEC"),
             {"KVGAMEC", "KVGAMEI", "KVGAMES"},
             "CHESS"},
        };
        for (const auto& step : steps) {
            Item(w, QString::fromLatin1(step.item))->trigger();
            QCOMPARE(MenuBar(w), step.menuBar);
            QCOMPARE(FileMenu(w), step.fileMenu);
            QCOMPARE(ActiveRecordWindow(w), step.active);
            QCOMPARE(OpenRecordWindows(w), step.open);
            QCOMPARE(w.CurrentGameKey(), step.key);
        }
        // The Shogi window was brought back, not made anew.
        QCOMPARE(w.RecordWindow(GameType::Shogi), shogi);

        // Lower-case keys select the same game.
        w.SelectGame(QStringLiteral("igo"));
        QCOMPARE(FileMenu(w), kGoFileMenu);
        QCOMPARE(ActiveRecordWindow(w), QStringLiteral("KVGAMEI"));
    }

    void activatingFrameKeepsCurrentRecordWindow()
    {
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        MainWindow& w = *run->window;
        // Switched while another window is active: coming back must not bring Shogi back.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Item(w, QStringLiteral("mnu_Frmigo"))->trigger();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(ActiveRecordWindow(w), QStringLiteral("KVGAMEI"));
    }

    void printOptionsLeaveMenusAsBefore()
    {
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        MainWindow& w = *run->window;
        Item(w, QStringLiteral("mnu_Frmigo"))->trigger();
        const QString menuBar = MenuBar(w);
        const QStringList fileMenu = FileMenu(w);
        QMdiSubWindow* active = w.DocumentArea()->currentSubWindow();

        QString dialogName;
        QString dialogTitle;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogName = modal->objectName();
                dialogTitle = modal->windowTitle();
                // It closes only by saving.
                if (auto* save = modal->findChild<QAbstractButton*>(QStringLiteral("Cmd_settei")))
                    save->click();
                else
                    modal->close();
            }
        });
        closer.start(10);
        Item(w, QStringLiteral("mnu_option"))->trigger();
        closer.stop();

        QCOMPARE(dialogName, QStringLiteral("KVprintO"));
        QCOMPARE(dialogTitle, QStringLiteral("用紙サイズ設定"));
        QCOMPARE(MenuBar(w), menuBar);
        QCOMPARE(FileMenu(w), fileMenu);
        QCOMPARE(w.DocumentArea()->currentSubWindow(), active);
        QCOMPARE(w.CurrentGameKey(), QStringLiteral("IGO"));
    }

    void fileItemsPressButtonsOfActiveRecordWindow()
    {
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        MainWindow& w = *run->window;
        Item(w, QStringLiteral("mnu_Frmigo"))->trigger();
        QObject context;
        QStringList* presses = RecordPresses(w, &context);

        const struct {
            const char* item;
            const char* button;
        } items[] = {
            {"mnu_FileRead", "Cmd_FileRead"},     {"mnu_FileWrite", "Cmd_FileWrite"},
            {"mnu_FileImport", "Cmd_Fileimport"}, {"mnu_FileExport", "Cmd_FileExport"},
            {"mnu_FileSearch", "Cmd_FileSearch"}, {"mnu_help", "Cmd_help"},
        };
        for (const auto& item : items) {
            presses->clear();
            Item(w, QString::fromLatin1(item.item))->trigger();
            QCOMPARE(*presses,
                     QStringList{QStringLiteral("KVGAMEI/") + QString::fromLatin1(item.button)});
        }

        // After switching back, the Shogi window receives the presses.
        Item(w, QStringLiteral("mnu_FrmSyogi"))->trigger();
        presses->clear();
        Item(w, QStringLiteral("mnu_FileRead"))->trigger();
        QCOMPARE(*presses, QStringList{QStringLiteral("KVGAMES/Cmd_FileRead")});
    }

    void recordWindowsStayOpenAndCommandsFollowTheCurrentGame()
    {
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        MainWindow& w = *run->window;
        Item(w, QStringLiteral("mnu_Frmigo"))->trigger();
        QMdiSubWindow* go = w.RecordWindow(GameType::Go);
        QMdiSubWindow* shogi = w.RecordWindow(GameType::Shogi);

        // No box that closes, minimises or restores them, and no way to close them.
        for (QMdiSubWindow* sub : {go, shogi}) {
            const Qt::WindowFlags flags = sub->windowFlags();
            QVERIFY(!(flags & Qt::WindowSystemMenuHint));
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(sub->systemMenu() == nullptr);
            QVERIFY(!sub->close());
        }
        w.DocumentArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(OpenRecordWindows(w), (QStringList{"KVGAMEI", "KVGAMES"}));
        QVERIFY(go->isMaximized());

        // Qt makes the Shogi window active (as a closing message box may): the menu
        // commands still act on Go, and Go comes back to the front.
        QObject context;
        QStringList* presses = RecordPresses(w, &context);
        w.DocumentArea()->setActiveSubWindow(shogi);
        Item(w, QStringLiteral("mnu_FileImport"))->trigger();
        QCOMPARE(*presses, QStringList{QStringLiteral("KVGAMEI/Cmd_Fileimport")});
        QTRY_COMPARE(ActiveRecordWindow(w), QStringLiteral("KVGAMEI"));
    }

    void filesNamedAtStartOpenInTheirGame()
    {
        QTemporaryDir dir;
        const QString sgf = QStringLiteral(KV_TEST_DATA "/sgf_example.sgf");
        const auto title = [](MainWindow& w, GameType game) {
            auto* window = qobject_cast<kv::RecordWindow*>(w.RecordWindow(game)->widget());
            return window->ReadCard().title;
        };
        {
            // Any program name switches to the record's game and imports it.
            auto run = Start(dir.path(), QStringLiteral("kvgame"));
            MainWindow& w = *run->window;
            run->dialogs.shown.clear();  // the About box of a first run
            w.OpenGivenFiles({sgf});
            QCOMPARE(w.CurrentGameKey(), QStringLiteral("IGO"));
            QCOMPARE(ActiveRecordWindow(w), QStringLiteral("KVGAMEI"));
            QVERIFY(!title(w, GameType::Go).isEmpty());
            QVERIFY(run->dialogs.shown.empty());
        }
        {
            // A copy fixed to Shogi stays with it and says why it takes no Go record.
            auto run = Start(dir.path(), QStringLiteral("kvsyogi"));
            MainWindow& w = *run->window;
            run->dialogs.shown.clear();  // the About box of a first run
            w.OpenGivenFiles({sgf});
            QCOMPARE(w.CurrentGameKey(), QStringLiteral("SYOGI"));
            QCOMPARE(run->dialogs.Messages(),
                     QStringList{kv::NotForThisGameMessage(sgf, GameType::Shogi)});
            QVERIFY(title(w, GameType::Shogi).isEmpty());
        }
    }

    void storedPositionOffEveryScreenComesOntoThePrimary_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("placed");
        const QPoint centred((1280 - 640) / 2, (800 - 480) / 2);
        QTest::newRow("on the screen") << QPoint(100, 50) << QPoint(100, 50);
        QTest::newRow("partly right of it") << QPoint(1200, 700) << QPoint(1200, 700);
        QTest::newRow("on the second screen") << QPoint(1400, 100) << QPoint(1400, 100);
        QTest::newRow("title bar above the screen") << QPoint(100, -60) << centred;
        QTest::newRow("a sliver on the screen") << QPoint(1260, 700) << centred;
        QTest::newRow("far to the right") << QPoint(4000, 100) << centred;
        QTest::newRow("below the screens") << QPoint(100, 1000) << centred;
        QTest::newRow("far to the left") << QPoint(-2000, 100) << centred;
    }

    void storedPositionOffEveryScreenComesOntoThePrimary()
    {
        QFETCH(QPoint, wanted);
        const QList<QRect> screens = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 600)};
        QTEST(kv::ReachableFramePosition(wanted, QSize(640, 480), screens, screens.first()),
              "placed");
    }

    void absurdStoredPositionOpensOnScreen()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("kvgame");
        delete Start(dir.path(), name).release();
        {
            kv::SettingsFile settings = SettingsOf(dir.path(), name);
            QVERIFY(settings.WriteSetting(QString(), QStringLiteral("X"), QStringLiteral("60000")));
            QVERIFY(settings.WriteSetting(QString(), QStringLiteral("Y"), QStringLiteral("-900")));
        }
        auto run = Start(dir.path(), name);
        MainWindow& w = *run->window;
        const QRect screen = w.screen()->availableGeometry();
        QVERIFY2(screen.contains(w.frameGeometry().topLeft()),
                 qPrintable(QStringLiteral("%1,%2").arg(w.x()).arg(w.y())));
        // Stored again only when the user closes the window.
        QCOMPARE(SettingsOf(dir.path(), name).ReadSetting(QString(), QStringLiteral("X")),
                 QStringLiteral("60000"));
        QVERIFY(w.minimumWidth() > 0 && w.minimumHeight() > 0);
        QVERIFY(w.minimumWidth() < w.width() && w.minimumHeight() < w.height());
    }

    void shortcutsActOnlyForShownItems()
    {
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        MainWindow& w = *run->window;
        Item(w, QStringLiteral("mnu_Frmigo"))->trigger();
        Item(w, QStringLiteral("mnu_FrmSyogi"))->trigger();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QObject context;
        QStringList* presses = RecordPresses(w, &context);

        // Shogi: write, export and search are not shown.
        for (Qt::Key key : {Qt::Key_W, Qt::Key_O, Qt::Key_F, Qt::Key_R, Qt::Key_I, Qt::Key_H}) {
            QTest::keyClick(&w, key, Qt::ControlModifier);
        }
        QCOMPARE(*presses, (QStringList{QStringLiteral("KVGAMES/Cmd_FileRead"),
                                        QStringLiteral("KVGAMES/Cmd_Fileimport"),
                                        QStringLiteral("KVGAMES/Cmd_help")}));
        // Ctrl+W is no close command for the record windows either.
        QCOMPARE(OpenRecordWindows(w), (QStringList{"KVGAMEI", "KVGAMES"}));

        presses->clear();
        Item(w, QStringLiteral("mnu_Frmigo"))->trigger();
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(*presses, QStringList{QStringLiteral("KVGAMEI/Cmd_FileSearch")});
    }

    void aboutBoxOnFirstRunAndNewVersionOnly()
    {
        QTemporaryDir dir;
        const QString expected =
            QStringLiteral("システム手帳用紙印刷 kvgame.exe  Ver ") + kv::kProgramVersion +
            QStringLiteral("\r\n\r\n最新版は、") + kv::kPublicationAddress +
            QStringLiteral(
                " に有ります。\r\n\r\n友達などに宣伝してくれるとうれしいです（＾＾）\r\n\r\n");
        {
            // The program file is written in capitals; the About box names it in lower case.
            auto run = std::make_unique<Run>();
            run->window = std::make_unique<MainWindow>(&run->dialogs);
            MainWindow& w = *run->window;
            int openWhenShown = -1;
            bool enabledWhenShown = true;
            run->dialogs.onShow = [&](const kv::test::RecordedMessage&) {
                openWhenShown = int(w.DocumentArea()->subWindowList().size());
                enabledWhenShown = w.isEnabled();
            };
            kv::StartUpRequest request;
            request.argv0 = dir.path() + QStringLiteral("/KVGAME");
            request.homeOverride = dir.path();
            QCOMPARE(w.Load(request).status, int(kv::kStartCreated));
            QCOMPARE(run->dialogs.shown.size(), qsizetype(1));
            QCOMPARE(run->dialogs.shown[0].title, QStringLiteral("バージョン情報"));
            QCOMPARE(run->dialogs.shown[0].style, 64);
            QCOMPARE(run->dialogs.shown[0].message, expected);
            QCOMPARE(openWhenShown, 1);
            QVERIFY(!enabledWhenShown);
            QVERIFY(w.isEnabled());

            run->dialogs.onShow = nullptr;
            Item(w, QStringLiteral("mnu_Version"))->trigger();
            QCOMPARE(run->dialogs.shown.size(), qsizetype(2));
            QCOMPARE(run->dialogs.shown[1].message, expected);
            QCOMPARE(run->dialogs.shown[1].title, QStringLiteral("バージョン情報"));
        }
        {
            auto run = Start(dir.path(), QStringLiteral("KVGAME"));
            QCOMPARE(run->result.status, int(kv::kStartNormal));
            QVERIFY(run->dialogs.shown.empty());
        }
        QVERIFY(SettingsOf(dir.path(), QStringLiteral("KVGAME"))
                    .WriteSetting(QString(), QStringLiteral("VERSION"), QStringLiteral("0.04.01")));
        {
            auto run = Start(dir.path(), QStringLiteral("KVGAME"));
            QCOMPARE(run->result.status, int(kv::kStartOtherVersion));
            QCOMPARE(run->dialogs.shown.size(), qsizetype(1));
            QCOMPARE(run->dialogs.shown[0].message, expected);
        }
    }

    void positionStoredOnlyInNormalState()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("kvgame");
        const QPoint normalPos(120, 60);
        QString storedX;
        QString storedY;
        {
            auto run = Start(dir.path(), name);
            MainWindow& w = *run->window;
            w.move(normalPos);
            QCOMPARE(w.pos(), normalPos);
            const kv::TwipScale scale = kv::TwipScaleOf(w.screen());
            QVERIFY(w.close());
            storedX = SettingsOf(dir.path(), name).ReadSetting(QString(), QStringLiteral("X"));
            storedY = SettingsOf(dir.path(), name).ReadSetting(QString(), QStringLiteral("Y"));
            QCOMPARE(storedX, QString::number(scale.ToTwipsX(normalPos.x())));
            QCOMPARE(storedY, QString::number(scale.ToTwipsY(normalPos.y())));
        }
        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
            auto run = Start(dir.path(), name);
            MainWindow& w = *run->window;
            // The next start puts the window where it was last closed in normal state.
            QCOMPARE(w.pos(), normalPos);
            w.move(300, 200);
            w.setWindowState(state);
            QVERIFY(w.close());
            QCOMPARE(SettingsOf(dir.path(), name).ReadSetting(QString(), QStringLiteral("X")),
                     storedX);
            QCOMPARE(SettingsOf(dir.path(), name).ReadSetting(QString(), QStringLiteral("Y")),
                     storedY);
        }
    }

    void secondCopyIsRefused()
    {
        QTemporaryDir dir;
        auto first = Start(dir.path(), QStringLiteral("kvgame"));
        QVERIFY(first->result.ok);
        auto second = Start(dir.path(), QStringLiteral("kvgame"));
        QVERIFY(!second->result.ok);
        QVERIFY(second->result.alreadyRunning);
        QCOMPARE(second->dialogs.shown.size(), qsizetype(1));
        QCOMPARE(second->dialogs.shown[0].message, QStringLiteral("既に起動されています"));
        QCOMPARE(second->dialogs.shown[0].style, 0);
        QVERIFY(!second->window->isVisible());
        QVERIFY(first->window->isVisible());
    }

    // The default printer's margin is asked once the window is shown, off the paint's
    // way; the run adopts it when the answer comes, and a print command waits for it.
    void printerMarginIsAdoptedAfterTheWindowShows_data()
    {
        QTest::addColumn<bool>("printFirst");
        QTest::newRow("answer arrives") << false;
        QTest::newRow("print command waits") << true;
    }

    void printerMarginIsAdoptedAfterTheWindowShows()
    {
        QFETCH(bool, printFirst);
        QTemporaryDir dir;
        auto run = std::make_unique<Run>();
        run->window = std::make_unique<MainWindow>(&run->dialogs);
        MainWindow& w = *run->window;
        QSemaphore answer;
        std::atomic<int> asked = 0;
        std::atomic<bool> shownWhenAsked = false;
        w.SetPrinterLeftOffset([&] {
            shownWhenAsked = w.isVisible();
            ++asked;
            answer.tryAcquire(1, 10000);  // bounded, should it be asked before the show
            return std::optional<double>(4.0);
        });
        kv::StartUpRequest request;
        request.argv0 = dir.path() + QStringLiteral("/kvgame");
        request.homeOverride = dir.path();
        QVERIFY(w.Load(request).ok);
        const kv::PrintSettings& settings = w.PrintSettingsOfRun();
        QCOMPARE(settings.unprintableFrame, 3);  // as stored, until the printer answers
        QVERIFY(settings.bindingMargin != 4);

        answer.release();
        if (printFirst) {
            w.Printing().prepare();
            QCOMPARE(settings.unprintableFrame, 4);
            QVERIFY(w.Printing().preview != nullptr);
        } else {
            QTRY_COMPARE(settings.unprintableFrame, 4);
        }
        QCOMPARE(asked.load(), 1);
        QVERIFY(shownWhenAsked);
    }

    void japaneseFontNamesUseIpaFonts()
    {
        const struct {
            QString windows;
            QStringList ipa;
        } fonts[] = {
            {QStringLiteral("ＭＳ ゴシック"), {"IPAGothic", QStringLiteral("IPAゴシック")}},
            {QStringLiteral("ＭＳ 明朝"), {"IPAMincho", QStringLiteral("IPA明朝")}},
            {QStringLiteral("ＭＳ Ｐゴシック"), {"IPAPGothic", QStringLiteral("IPA Pゴシック")}},
            {QStringLiteral("ＭＳ Ｐ明朝"), {"IPAPMincho", QStringLiteral("IPA P明朝")}},
        };
        for (const auto& font : fonts) {
            if (QFontDatabase::hasFamily(font.windows)) continue;
            const QString family = QFontInfo(QFont(font.windows)).family();
            QVERIFY2(IsOneOf(family, font.ipa), qPrintable(font.windows + " -> " + family));
            // The windows ask for the installed family itself: the same face.
            QCOMPARE(QFontInfo(QFont(kv::InstalledJapaneseFamily(font.windows))).family(), family);
        }
        QTemporaryDir dir;
        auto run = Start(dir.path(), QStringLiteral("kvgame"));
        const QString menuFamily = QFontInfo(run->window->menuBar()->font()).family();
        QVERIFY2(IsOneOf(menuFamily, {QStringLiteral("ＭＳ Ｐゴシック"), "IPAPGothic",
                                      QStringLiteral("IPA Pゴシック")}),
                 qPrintable(menuFamily));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
