#pragma once
// The print command of the record windows: the printer question (the printer box), then
// the card drawn by the print engine on a CUPS queue, into a PDF file or on the preview
// page shown in the preview window.

#include "platform/user_dialogs.h"
#include "print/dialogs/printer_box.h"
#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"
#include "records/game_type.h"

#include <QString>

#include <functional>

class QWidget;

namespace kv {

class PreviewWindow;

// What printing from the windows keeps for the whole run.
struct PrintRun {
    ColourTable colours;               // one colour cycle for every print and preview of the run
    int jobMode = 1;                   // 1: a job per page; 0: a job per print command
    int confirmationFlag = 1;          // Chk_kakunin_msg of the printer box
    QString lastPdfFolder;             // where the last PDF file was printed
    PreviewWindow* preview = nullptr;  // KVprintV, kept for the run
    // The printer question; by default the printer box over the window.
    std::function<PrinterChoice(QWidget* over)> askPrinter;
    // Makes ready, before anything is printed, what the main window leaves until after
    // its first paint: the default printer's margin in the settings of the run (this
    // waits for the printer's answer) and the preview window.
    std::function<void()> prepare;
};

inline const QString kNoPrinterChosenMessage = QStringLiteral(
    "印刷するプリンターが選ばれていません。\r\n"
    "一覧からプリンターを選んでください。");

// The card's print command: nothing when typeIndex names no print type of the game;
// otherwise the printer question and, unless cancelled, the card by the print code of
// typeIndex and sideIndex (-1: no selection) on the chosen target. setBusy brackets the
// drawing (the window is disabled and shows the hourglass). Messages go to dialogs.
// True when a page was sent to a printer, written into a file or previewed.
bool RunWindowPrint(QWidget* window, PrintRun& run, const PrintSettings& settings, GameType game,
                    const CardControls& card, int typeIndex, int sideIndex, UserDialogs& dialogs,
                    const std::function<void(bool busy)>& setBusy);

// The file a PDF is written to for the name the user gave: ".pdf" added when missing.
QString PdfFileName(const QString& chosen);

}  // namespace kv
