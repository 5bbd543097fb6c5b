#include "shell/main_window.h"

#include "platform/paths.h"
#include "print/dialogs/preview_window.h"
#include "print/dialogs/print_options_dialog.h"
#include "records/given_files.h"
#include "records/gui/record_window.h"
#include "shell/dialogs.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace kv {

namespace {

// The document area's size at start.
constexpr int kClientWidthTwips = 9495;
constexpr int kClientHeightTwips = 5835;

// The smallest document area, as a part of its initial size.
constexpr double kMinimumClientScale = 0.85;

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
    connect(area_, &QMdiArea::subWindowActivated, this,
            &MainWindow::KeepCurrentRecordWindowInFront);

    const TwipScale scale = TwipScaleOf(screen());
    resize(scale.ToPixelsX(kClientWidthTwips),
           scale.ToPixelsY(kClientHeightTwips) + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow()
{
    if (marginQuery_) {
        marginQuery_->wait();
        delete marginQuery_;
    }
    // The document area outlives this part of the window while QWidget's destructor
    // closes it: its children must no longer reach the main window's handlers.
    disconnect(area_, nullptr, this, nullptr);
    for (const QPointer<QMdiSubWindow>& sub : recordWindows_) {
        if (!sub) continue;
        sub->removeEventFilter(this);
        if (sub->widget()) sub->widget()->removeEventFilter(this);
    }
}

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
    const StartUpResult result = StartUp(withScreen, env_, printHooks_, *dialogs_);
    if (!result.ok) {
        dialogs_->Inform(result.error, kStyleOk);
        return result;
    }
    printRun_.jobMode = env_.printJobMode;
    printRun_.prepare = [this] { PreparePrinting(); };
    if (ownDialogs_) {
        ownDialogs_->SetDefaultTitle(env_.baseName);
        ownDialogs_->SetFolderMemory(env_.settings.get(), env_.programDirectory);
    }
    setWindowTitle(env_.baseName);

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
    // The size is settled before the window is shown: a window manager places a new
    // window's frame at the position asked for, and a resize before it has done so
    // would move the frame by its own height.
    FitClientArea();
    setMinimumSize(MinimumFrameSize());
    PlaceFrame(QPoint(env_.windowLeft, env_.windowTop));
    show();
    StartPrinterMarginQuery();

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

QSize MainWindow::MinimumFrameSize() const
{
    // Below this the record windows' fonts shrink past reading.
    const TwipScale scale = TwipScaleOf(screen());
    const QSize client(scale.ToPixelsX(kClientWidthTwips), scale.ToPixelsY(kClientHeightTwips));
    const QSize minimumClient = (QSizeF(client) * kMinimumClientScale).toSize();
    return minimumClient + (size() - area_->size());
}

void MainWindow::PlaceFrame(QPoint twips)
{
    const TwipScale scale = TwipScaleOf(screen());
    const QPoint wanted(scale.ToPixelsX(twips.x()), scale.ToPixelsY(twips.y()));
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens()) screens << s->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    move(ReachableFramePosition(wanted, frameGeometry().size(), screens,
                                primary ? primary->availableGeometry() : QRect()));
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
        AdoptPrinterMargin();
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

void MainWindow::OpenGivenFiles(const QStringList& paths)
{
    if (paths.isEmpty()) return;
    if (const std::optional<GameType> game = GameOfRecordFile(paths.first())) {
        // A copy fixed to another game keeps its game; its window tells the user.
        QAction* item = menu_.GameItem(*game);
        if (item->isVisible() && item->isEnabled()) SelectGame(NamesOf(*game).key);
    }
    QMdiSubWindow* sub = CurrentRecordWindow();
    if (auto* window = sub ? qobject_cast<kv::RecordWindow*>(sub->widget()) : nullptr) {
        window->TakeFiles(paths);
    }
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
        // Record windows stay open and maximised for the run: no close, minimise or
        // restore box, no system menu (its Close would take Ctrl+W), and a close request
        // that reaches one anyway is refused.
        sub = area_->addSubWindow(window,
                                  Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->setSystemMenu(nullptr);
        sub->installEventFilter(this);
        window->installEventFilter(this);  // its paints
        sub->setWindowTitle(window->windowTitle());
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

QMdiSubWindow* MainWindow::CurrentRecordWindow() const
{
    const std::optional<GameType> game = GameFromKey(currentGameKey_);
    return game ? RecordWindow(*game) : nullptr;
}

void MainWindow::KeepCurrentRecordWindowInFront(QMdiSubWindow* activated)
{
    // A closed message box or dialog hands the activation to whichever child Qt
    // picks; the record window of the current game stays the one in front.
    QPointer<QMdiSubWindow> current = CurrentRecordWindow();
    if (activated == nullptr || current == nullptr || activated == current) return;
    QTimer::singleShot(0, this, [this, current] {
        if (current && current == CurrentRecordWindow()) Activate(current);
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && qobject_cast<QMdiSubWindow*>(watched) != nullptr) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Paint && marginQuery_ && !marginQuery_->isRunning()) {
        // Once this paint is done.
        QTimer::singleShot(0, marginQuery_, [this] { StartMarginQueryOnce(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::PressRecordButton(const QString& buttonName)
{
    // The current game's window, whatever child Qt has made active.
    QMdiSubWindow* sub = CurrentRecordWindow();
    if (sub == nullptr || sub->widget() == nullptr) return;
    if (auto* button = sub->widget()->findChild<QAbstractButton*>(buttonName)) button->click();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    StoreWindowPosition();
    event->accept();
}

void MainWindow::StartPrinterMarginQuery()
{
    if (!leftOffset_) return;
    marginQuery_ = QThread::create([this] { printerLeftOffset_ = leftOffset_(); });
    connect(marginQuery_, &QThread::finished, this, &MainWindow::AdoptPrinterMargin);
    // Loading libcups and asking the server beside the window's start would hold its
    // first paint up: the query starts once the record window has painted (eventFilter),
    // or after kPrinterQueryLatestMs should it not paint.
    QTimer::singleShot(kPrinterQueryLatestMs, marginQuery_, [this] { StartMarginQueryOnce(); });
}

void MainWindow::StartMarginQueryOnce()
{
    if (marginQuery_ && !marginQuery_->isRunning() && !marginQuery_->isFinished()) {
        marginQuery_->start();
    }
}

void MainWindow::AdoptPrinterMargin()
{
    if (!marginQuery_) return;
    const bool pending = !marginQuery_->isFinished();
    if (pending) {
        if (!marginQuery_->isRunning()) marginQuery_->start();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    marginQuery_->wait();
    if (pending) QGuiApplication::restoreOverrideCursor();
    delete marginQuery_;
    marginQuery_ = nullptr;
    // For this run only: the file keeps its value until the print options are saved.
    printSettings_.unprintableFrame = AdoptedUnprintableFrame(printSettings_, printerLeftOffset_);
}

void MainWindow::PreparePrinting()
{
    AdoptPrinterMargin();
    // Made once, on the first print, and kept for the run.
    if (!preview_) {
        preview_ = std::make_unique<PreviewWindow>(*dialogs_);
        printRun_.preview = preview_.get();
    }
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
