#pragma once
// The print settings: the units of the printed page, the shared settings of the run,
// the fourteen paper sizes, the postcard groups and the settings file store.

#include "platform/settings_file.h"
#include "platform/startup.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kv {

// The shared print settings of the run: loaded at start-up and when the user picks a
// paper size, saved by the print options dialog.

struct FontSetting {
    QString name;
    float size = 0;  // points
};

struct PrintSettings {
    int paperSize = 0;         // YOUSI, 0..13
    int unprintableFrame = 0;  // YOHAKU, mm
    int titleStyle = 0;        // KAZARI, 0..7
    int holeMarks = 0;         // ANAAKE
    int backingSheet = 0;      // DAISI
    int tabStop = 4;           // TABSTOP; 0 read from the file becomes 4
    qint64 lineColor = 0;      // LINE_COLOR: colour number or RGB
    qint64 headColor = 0;      // HEAD_COLOR
    qint64 dataColor = 0;      // DATA_COLOR
    qint64 defaultColor = 0;   // DEFAULT_COLOR
    qint64 shadingColor = 0;   // AMIKAKE_COLOR, RGB
    qint64 cutLineColor = 0;   // KIRITORI_COLOR, RGB
    int footerDown = 0;        // 1: print down to the paper's bottom edge (FOOT_DOWN >= 0)

    // Of the current paper size's section.
    int bindingMargin = 0;     // LEFT
    int cardWidth = 0;         // WIDTH
    int usableHeight = 0;      // HEIGHT - YOHAKU
    int titleTop = 0;          // HEAD_HEIGHT
    int dataTop = 0;           // DATA_HEIGHT
    int baseFooterHeight = 0;  // FOOT_HEIGHT as configured
    int footerLine = 0;        // effective: base + |FOOT_DOWN| when footerDown is 1
    FontSetting headFont;      // HEAD_FONTNAME, HEAD_FONTSIZE
    FontSetting dataFont;      // DATA_FONTNAME, DATA_FONTSIZE
    FontSetting defaultFont;   // DEFAULT_FONTNAME, DEFAULT_FONTSIZE

    // The settings file's main section, where the general keys were read; messages
    // about them name it.
    QString mainSection;
};

// Units of the printed page: lengths in millimetres, font sizes in points.

inline constexpr double kMmPerPoint = 25.4 / 72.0;

inline constexpr double PointsToMm(double points) { return points * kMmPerPoint; }

// Width in millimetres of a half-width character (half an em) at a font size in
// points. The layouts size titles and pieces with it.
inline constexpr double HalfCharWidth(double points) { return points / 5.67; }

// The fourteen paper sizes: list caption, settings section and default layout.

inline constexpr int kPaperSizeCount = 14;

struct PaperSizeDefaults {
    int left;          // LEFT: binding margin, mm
    int width;         // WIDTH: right edge of the printing area, mm
    int height;        // HEIGHT, mm
    int headHeight;    // HEAD_HEIGHT: y of the title, mm
    int dataHeight;    // DATA_HEIGHT: y of the first body line, mm
    int footHeight;    // FOOT_HEIGHT: y of the footer line, mm
    int headFontSize;  // points
    int defaultFontSize;
    int dataFontSize;
};

struct PaperSize {
    int index;        // YOUSI value
    QString caption;  // caption in the paper list of the print options
    QString section;  // "SIZE_BIBLE" ...
    PaperSizeDefaults defaults;
};

// Indexed by paper-size index 0..13.
const std::array<PaperSize, kPaperSizeCount>& PaperSizes();
// nullptr for an index outside 0..13.
const PaperSize* PaperSizeAt(int index);
// The order in which the defaults step writes the size sections (as indices).
const std::array<int, kPaperSizeCount>& DefaultsWriteOrder();

// The postcard layout groups of the settings file (KVPOST, KVPOST_CARD, KVPOST_L4).
// Nothing in the program reads them back; they are part of the settings file's format.

// KVPOST only when its NAME1 key is empty, so the sender the user wrote in stays;
// KVPOST_CARD and KVPOST_L4 every time.
// False when a write fails (settings.LastError() tells why).
bool WritePostcardDefaults(SettingsFile& settings);

// Print settings in the settings file: the defaults step, loading for a paper size,
// and saving what the print options dialog changed.

// Main-section defaults (FOOT_DOWN only when empty), the fourteen size sections and
// the postcard groups (KVPOST only when its NAME1 is empty), in the stored order.
// False when the file cannot be written (settings.LastError() tells why).
bool WriteDefaultPrintSettings(SettingsFile& settings);

// Makes paperIndex the current paper size and loads the main-section print keys and,
// for an index 0..13, that size section; for any other index the size values keep
// their contents.
void ReadPrintSettings(SettingsFile& settings, int paperIndex, PrintSettings& out);

// Saves the settings the print options dialog edits, in one file save; the size
// section only for a paper size 0..13. False, with nothing written, when the file
// cannot be written or a font name cannot be stored in CP932.
bool WritePrintSettings(SettingsFile& settings, const PrintSettings& in);

// The printer's unprintable left edge in millimetres, when the printer tells it.
using PrinterLeftOffset = std::function<std::optional<double>()>;

// The unprintable frame of the run after asking the printer: the offset taken to the
// nearest millimetre when it lies strictly between 0 and 6 and differs from the binding
// margin, else the frame as it is.
int AdoptedUnprintableFrame(const PrintSettings& settings, std::optional<double> leftOffsetMm);

// Start-up's print steps on one shared PrintSettings value. Without a printer offset
// the unprintable frame stays as stored.
class PrintStartUp : public StartUpPrintHooks {
public:
    explicit PrintStartUp(PrintSettings& settings, PrinterLeftOffset leftOffset = {})
        : settings_(settings), leftOffset_(std::move(leftOffset))
    {
    }
    bool WriteDefaultPrintSettings(SettingsFile& file) override;
    void ReadPrintSettings(SettingsFile& file, int paperIndex) override;
    void AdoptPrinterMargin() override;

private:
    PrintSettings& settings_;
    PrinterLeftOffset leftOffset_;
};

}  // namespace kv
