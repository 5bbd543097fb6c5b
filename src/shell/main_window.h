#pragma once
// KVBOOK, the main window: the menu bar and a document area holding one record window
// per game type. Load runs the program's start-up; closing the window ends the program
// and stores its position.

#include "platform/startup.h"
#include "print/dialogs/window_print.h"
#include "print/gui/cups_printers.h"
#include "print/print_settings.h"
#include "records/game_type.h"
#include "shell/main_menu.h"
#include "shell/shell_dialogs.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>

#include <array>
#include <memory>

namespace kv {

class QtUserDialogs;
class PreviewWindow;

inline const QString kOptionKey = QStringLiteral("option");

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // dialogs: where messages go; null for real message boxes and file choosers.
    explicit MainWindow(ShellDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; shows the window. When the result is not ok the user has
    // been told why and the program is to end.
    StartUpResult Load(const StartUpRequest& request);

    // Makes a game current ("IGO", "SYOGI", "CHESS", any letter case), or with "option"
    // shows the print options dialog and then re-applies the current game.
    void SelectGame(const QString& key);

    void ShowAboutBox();

    // Files named on the command line (or handed over by a file manager): a game
    // record file makes its game current where the program may switch to it; the
    // current game's record window then takes the first file as a dropped one.
    void OpenGivenFiles(const QStringList& paths);

    // Where the default printer's left margin is asked (by default the CUPS server);
    // set before Load.
    void SetPrinterLeftOffset(PrinterLeftOffset leftOffset) { leftOffset_ = std::move(leftOffset); }
    // Waits for the printer's margin asked after the first paint and adopts it into the
    // print settings of the run, as start-up would have. Every print command and the
    // print options call it first; once adopted it returns at once.
    void AdoptPrinterMargin();
    // What printing needs that the window leaves until after its first paint: the
    // printer's margin and the preview window (PrintRun::prepare).
    void PreparePrinting();

    const QString& CurrentGameKey() const { return currentGameKey_; }
    AppEnvironment& Environment() { return env_; }
    PrintSettings& PrintSettingsOfRun() { return printSettings_; }
    PrintRun& Printing() { return printRun_; }
    QMdiArea* DocumentArea() const { return area_; }
    // The open record window of a game, or null.
    QMdiSubWindow* RecordWindow(GameType type) const;

    // The record window of the current game, or null before one is selected.
    QMdiSubWindow* CurrentRecordWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Refuses the close requests of the record windows; their first paint starts the
    // printer's margin query.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectMenu();
    // Sizes the window so that the document area has its initial size.
    void FitClientArea();
    // The smallest frame at which the record windows stay legible.
    QSize MinimumFrameSize() const;
    // Moves the frame's top-left to the stored position (twips), or onto the primary
    // screen when its title bar would lie on no screen.
    void PlaceFrame(QPoint twips);
    void KeepCurrentRecordWindowInFront(QMdiSubWindow* activated);
    void BringRecordWindowToFront(GameType type);
    void Activate(QMdiSubWindow* sub);
    // Clicks the named command button of the active record window, if any.
    void PressRecordButton(const QString& buttonName);
    void StoreWindowPosition();
    // Asks the printer's margin on a thread of its own: the question reaches the CUPS
    // server and may take up to its time limits.
    void StartPrinterMarginQuery();
    void StartMarginQueryOnce();
    static constexpr int kPrinterQueryLatestMs = 200;

    std::unique_ptr<QtUserDialogs> ownDialogs_;
    ShellDialogs* dialogs_ = nullptr;
    AppEnvironment env_;
    PrintSettings printSettings_;
    // The printer's margin is left out of start-up and asked after the first paint.
    PrintStartUp printHooks_{printSettings_};
    PrinterLeftOffset leftOffset_ = DefaultPrinterLeftOffsetMm;
    QThread* marginQuery_ = nullptr;
    std::optional<double> printerLeftOffset_;  // written by marginQuery_ alone
    PrintRun printRun_;
    std::unique_ptr<PreviewWindow> preview_;
    QMdiArea* area_ = nullptr;
    MainMenu menu_;
    QString currentGameKey_;
    std::array<QPointer<QMdiSubWindow>, 3> recordWindows_;
};

}  // namespace kv
