#include "shell/main_window.h"

#include "platform/paths.h"
#include "print/dialogs/preview_window.h"
#include "print/dialogs/print_options_dialog.h"
#include "records/gui/record_window.h"
#include "shell/dialogs.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace kv {

namespace {

// The document area's size at start.
constexpr int kClientWidthTwips = 9495;
constexpr int kClientHeightTwips = 5835;

constexpr std::array<GameType, 3> kGames = {GameType::Go, GameType::Shogi, GameType::Chess};

size_t IndexOf(GameType type) { return static_cast<size_t>(type); }

}  // namespace

MainWindow::MainWindow(ShellDialogs* dialogs, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KVBOOK"));
    setWindowIcon(ProgramIcon());
    if (dialogs == nullptr) {
        ownDialogs_ = std::make_unique<QtUserDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;

    area_ = new QMdiArea(this);
    setCentralWidget(area_);
    menu_ = BuildMainMenu(*this);
    ConnectMenu();

    const TwipScale scale = TwipScaleOf(screen());
    resize(scale.ToPixelsX(kClientWidthTwips),
           scale.ToPixelsY(kClientHeightTwips) + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectMenu()
{
    for (size_t i = 0; i < menu_.gameFileItems.size(); ++i) {
        const QString button = GameFileItems()[i].buttonName;
        connect(menu_.gameFileItems[i], &QAction::triggered, this,
                [this, button] { PressRecordButton(button); });
    }
    connect(menu_.option, &QAction::triggered, this, [this] { SelectGame(kOptionKey); });
    connect(menu_.version, &QAction::triggered, this, [this] { ShowAboutBox(); });
    connect(menu_.end, &QAction::triggered, this, [this] { close(); });
    for (GameType type : kGames) {
        const QString key = NamesOf(type).key;
        connect(menu_.GameItem(type), &QAction::triggered, this, [this, key] { SelectGame(key); });
    }
}

StartUpResult MainWindow::Load(const StartUpRequest& request)
{
    setEnabled(false);
    if (ownDialogs_) {
        ownDialogs_->SetDefaultTitle(request.baseName.isEmpty() ? ProgramBaseName(request.argv0)
                                                                : request.baseName);
    }
    StartUpRequest withScreen = request;
    withScreen.screen = ScreenTwipsOf(*this);
    // The preview window is made once, before the start-up routine, and kept for the run.
    preview_ = std::make_unique<PreviewWindow>(*dialogs_);
    printRun_.preview = preview_.get();
    const StartUpResult result = StartUp(withScreen, env_, printHooks_, *dialogs_);
    if (!result.ok) {
        dialogs_->Inform(result.error, kStyleOk);
        return result;
    }
    printRun_.jobMode = env_.printJobMode;
    if (ownDialogs_) ownDialogs_->SetDefaultTitle(env_.baseName);
    setWindowTitle(env_.baseName);
    const TwipScale scale = TwipScaleOf(screen());
    move(scale.ToPixelsX(env_.windowLeft), scale.ToPixelsY(env_.windowTop));
    show();

    // A program named after a game stays with that game; any other name starts with
    // Shogi and offers all three.
    const std::optional<GameType> fixed = GameFixedByBaseName(env_.baseName);
    if (fixed) {
        for (GameType type : kGames) {
            if (type != *fixed) menu_.GameItem(type)->setVisible(false);
        }
        SelectGame(NamesOf(*fixed).key);
    } else {
        SelectGame(NamesOf(GameType::Shogi).key);
    }
    // A maximised record window puts its buttons into the menu bar, which may grow.
    FitClientArea();

    if (result.status != kStartNormal) {
        QCoreApplication::processEvents();
        ShowAboutBox();
    }
    setEnabled(true);
    // Enabling the frame leaves the document area without an active child.
    if (const std::optional<GameType> game = GameFromKey(currentGameKey_)) {
        if (QMdiSubWindow* sub = RecordWindow(*game)) Activate(sub);
    }
    return result;
}

void MainWindow::FitClientArea()
{
    const TwipScale scale = TwipScaleOf(screen());
    const QSize wanted(scale.ToPixelsX(kClientWidthTwips), scale.ToPixelsY(kClientHeightTwips));
    if (layout() != nullptr) layout()->activate();
    const QSize difference = wanted - area_->size();
    if (!difference.isNull()) resize(size() + difference);
}

void MainWindow::SelectGame(const QString& key)
{
    for (QAction* item : menu_.gameFileItems) {
        item->setVisible(false);
        item->setText(QString());
    }

    QString applied = key;
    if (key == kOptionKey) {
        ShowPrintOptions(this, printSettings_, env_, *dialogs_);
        applied = currentGameKey_;
    } else {
        for (QAction* game : menu_.games) game->setEnabled(true);
        currentGameKey_ = key;
    }

    if (const std::optional<GameType> game = GameFromKey(applied)) {
        menu_.GameItem(*game)->setEnabled(false);
        for (size_t i = 0; i < menu_.gameFileItems.size(); ++i) {
            menu_.gameFileItems[i]->setText(GameFileItems()[i].CaptionFor(*game));
        }
        BringRecordWindowToFront(*game);
    }

    for (QAction* item : menu_.gameFileItems) item->setVisible(!item->text().isEmpty());
}

void MainWindow::ShowAboutBox()
{
    kv::ShowAboutBox(*dialogs_, env_.baseName,
                     env_.version.isEmpty() ? kProgramVersion : env_.version);
}

QMdiSubWindow* MainWindow::RecordWindow(GameType type) const
{
    return recordWindows_[IndexOf(type)].data();
}

void MainWindow::BringRecordWindowToFront(GameType type)
{
    QPointer<QMdiSubWindow>& sub = recordWindows_[IndexOf(type)];
    if (!sub) {
        RecordWindowContext context{env_, *dialogs_, printSettings_, &printRun_};
        QWidget* window = CreateRecordWindow(type, context);
        sub = area_->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(window->windowTitle());
        // Record windows stay open for the run; the child's own menu keeps no shortcut
        // (its Close would take Ctrl+W).
        if (QMenu* systemMenu = sub->systemMenu()) {
            for (QAction* action : systemMenu->actions()) action->setShortcuts({});
        }
        sub->showMaximized();
    }
    Activate(sub);
}

void MainWindow::Activate(QMdiSubWindow* sub)
{
    area_->setActiveSubWindow(sub);
    // Without the focus, the frame's next activation would hand it to the first record
    // window opened, which then makes itself the active one.
    sub->setFocus(Qt::OtherFocusReason);
}

void MainWindow::PressRecordButton(const QString& buttonName)
{
    QMdiSubWindow* sub = area_->currentSubWindow();
    if (sub == nullptr || sub->widget() == nullptr) return;
    if (auto* button = sub->widget()->findChild<QAbstractButton*>(buttonName)) button->click();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition();
    event->accept();
}

void MainWindow::StoreWindowPosition()
{
    if (!env_.settings) return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    const TwipScale scale = TwipScaleOf(screen());
    const QPoint topLeft = pos();
    SettingsFile::Batch batch(*env_.settings);
    env_.settings->WriteSetting(QString(), QStringLiteral("Y"),
                                QString::number(scale.ToTwipsY(topLeft.y())));
    env_.settings->WriteSetting(QString(), QStringLiteral("X"),
                                QString::number(scale.ToTwipsX(topLeft.x())));
    if (!batch.Commit()) dialogs_->Inform(env_.settings->LastError(), kStyleExclamation);
}

}  // namespace kv
