#pragma once
// The drawing surfaces of the print engine: the colour numbers, the operations a
// surface carries out, the interface every layout draws through, the recording
// surface of the tests and the CP932 text lengths the layouts and the recording
// surface measure with.

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace kv {

// Colour numbers of the print settings and their RGB values. RGB values keep the
// stored layout 0x00BBGGRR (red in the low byte), as "&H" numbers in the settings do.

inline constexpr qint64 kRainbowColour = 18;
inline constexpr qint64 kPastelColour = 19;

inline constexpr qint64 Rgb(int red, int green, int blue)
{
    return qint64(red) | (qint64(green) << 8) | (qint64(blue) << 16);
}
inline constexpr int RedOf(qint64 rgb) { return int(rgb & 0xFF); }
inline constexpr int GreenOf(qint64 rgb) { return int((rgb >> 8) & 0xFF); }
inline constexpr int BlueOf(qint64 rgb) { return int((rgb >> 16) & 0xFF); }

// The colour table with its two cycling entries. One table serves the whole run
// (printer and preview alike), so rainbow and pastel colours continue from one
// line, card and page to the next.
class ColourTable {
public:
    // 0..17: table entry; 18: next rainbow colour; 19: next pastel colour;
    // -1..-6: rainbow entry 1..6; any other number is an RGB value, returned as is.
    qint64 ColourOf(qint64 number);

    int RainbowCounter() const { return rainbow_; }
    int PastelCounter() const { return pastel_; }

private:
    int rainbow_ = 0;  // 1..6 once used
    int pastel_ = 0;   // 1..9 once used
};

// One operation a drawing surface carries out: what the device draws, or a page
// event. The recording surface keeps them as its log.

enum class OpKind {
    // Drawing, in the order of the primitives that produce them.
    DrawLine,
    DrawBox,
    FillBox,
    DrawCircle,
    PrintText,
    PrintLine,
    // The page primitives as called.
    StartPage,
    EndPage,
    EndRun,
    // What the page primitives did to the device: a printer ejects a sheet or ends
    // its job; the preview page is cleared or shown.
    NewSheet,
    EndJob,
    ClearPage,
    ShowPage,
};

struct SurfaceFont {
    QString name;
    double size = 0;  // points
    bool bold = false;
};

struct SurfaceOp {
    OpKind kind = OpKind::DrawLine;
    // Millimetres. Lines: the end points; boxes: two opposite corners; text: the
    // top-left and bottom-right corners of its line box; circles: the centre in from.
    QPointF from, to;
    double radius = 0;
    int style = 0;        // style argument of DrawLine, DrawBox and FillBox
    qint64 colour = 0;    // colour-number argument of the line, box and circle primitives
    qint64 rgb = 0;       // colour drawn: outline, box fill, or text colour
    int drawWidth = 1;    // width in effect for outlines (1 = the thinnest line)
    int drawStyle = 0;    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    bool filled = false;  // circle interior painted with fillRgb
    qint64 fillRgb = 0;
    QString text;
    SurfaceFont font;  // text only
};

// "DrawLine", "PrintText", "StartPage", ...
QString OpKindName(OpKind kind);
// One line for test failure output, e.g. "DrawLine style 3 (8,9)-(88,9) rgb 0 width 3".
QString DescribeOp(const SurfaceOp& op);

// The drawing primitives of the print engine. The page layout and the card layouts
// draw only through this interface, in millimetres from the top-left corner of the
// printable area (of the page picture for the preview), so one layout serves the
// printer, the preview and the tests.
//
// The rules shared by every surface live here: colour numbers, the widths of lines,
// the current position, the page-used flag and the page and job control. A surface
// implements Render (carry out one operation) and MeasureText.

enum class OutputTarget { Printer = 0, Preview = 1 };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    OutputTarget Target() const { return target_; }
    ColourTable& Colours() { return colours_; }

    // 1 (normal): every page ends its own print job; 0: the pages up to EndRun form
    // one job. Only a printer has jobs.
    void SetJobMode(int mode) { jobMode_ = mode; }
    int JobMode() const { return jobMode_; }
    // Set by every text output since the last StartPage.
    bool PageUsed() const { return pageUsed_; }

    // Current position, millimetres.
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }
    double GetCurrentX() const { return x_; }
    double GetCurrentY() const { return y_; }

    void SetDrawStyle(int style) { drawStyle_ = style; }  // 0 solid
    int DrawStyle() const { return drawStyle_; }
    void SetDrawWidth(int width) { drawWidth_ = width; }
    int DrawWidth() const { return drawWidth_; }
    void SetFillStyle(int style) { fillStyle_ = style; }  // 0 solid, 1 transparent
    int FillStyle() const { return fillStyle_; }
    void SetFillColor(qint64 colourNumber) { fillRgb_ = colours_.ColourOf(colourNumber); }
    qint64 GetFillColor() const { return fillRgb_; }

    void SetFontName(const QString& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    const SurfaceFont& Font() const { return font_; }
    void SetForeColor(qint64 colourNumber) { foreRgb_ = colours_.ColourOf(colourNumber); }
    qint64 ForeColor() const { return foreRgb_; }

    // Every surface works in millimetres; the scale code is ignored.
    void SetPrinterScale(int) {}

    // Prints the text with its top at CurrentY from CurrentX on; CurrentX moves to
    // the end of the text.
    void PrintText(const QString& text);
    // Prints the text, then CurrentX := 0 and CurrentY moves one line of the
    // current font down.
    void PrintLine(const QString& text = QString());

    // Styles 1..9 draw a solid line that wide (rainbow lines at least 2); any other
    // style draws nothing. The draw style becomes 0 and the width the style (1 when
    // nothing is drawn).
    void DrawLine(int style, double x1, double y1, double x2, double y2, qint64 colourNumber);
    // Rectangle outline with the current draw style; styles 1..9 set the width.
    void DrawBox(int style, double x1, double y1, double x2, double y2, qint64 colourNumber);
    // Rectangle filled with the colour; the style is not used.
    void FillBox(int style, double x1, double y1, double x2, double y2, qint64 colourNumber);
    // Circle outline at the current width, filled when the fill style is 0.
    // The current position moves to the centre.
    void DrawCircle(double x, double y, double radius, qint64 colourNumber);

    qint64 ColourOf(qint64 colourNumber) { return colours_.ColourOf(colourNumber); }

    // Millimetres, in the current font.
    double TextWidth(const QString& text) const;
    double LineHeight() const;

    // A printer ejects the sheet when something is on it and its job is still open;
    // the preview page is cleared. The page-used flag is reset.
    void StartPage();
    // A printer in job mode 1 ends its job; the preview page is shown when text was
    // printed on it.
    void EndPage();
    // After the last page of a print command: a printer in job mode 0 ends its job.
    void EndRun();

    // Several pages on one sheet (refills imposed on a larger paper). With slots set,
    // every StartPage opens the next slot of the sheet in hand and only the first slot
    // starts a sheet; EndPage ends the sheet after its last slot, and EndRun ends a
    // sheet left partly filled. While a slot is open, the page coordinates the layouts
    // draw in start at that slot's origin; the current position stays in page
    // coordinates.
    struct SheetSlots {
        QList<QPointF> origins;  // where each slot's page starts, millimetres on the device
        // Drawn in device coordinates when a slot opens (cut lines, hole marks).
        std::function<void(DrawingSurface& surface, int slot)> decorate;
    };
    void SetSheetSlots(SheetSlots slots);
    // Back to one page a sheet; a sheet left open is ended first.
    void ClearSheetSlots();
    // The slot open on the current sheet, -1 when none is.
    int SlotIndex() const { return slot_; }
    // Where the page coordinates start on the device when no slot is open (a refill
    // page drawn from inside its unprintable frame); (0, 0) unless set.
    void SetPageOrigin(QPointF mm);
    // Added to every coordinate drawn: the open slot's origin, else the page origin.
    QPointF Origin() const { return origin_; }

protected:
    DrawingSurface(ColourTable& colours, OutputTarget target) : colours_(colours), target_(target)
    {
    }

    // Carries out one operation: a drawing, or a page event (NewSheet, EndJob,
    // ClearPage, ShowPage; StartPage, EndPage and EndRun are passed on as well).
    virtual void Render(const SurfaceOp& op) = 0;
    // Width and line height in millimetres of the text in the font.
    virtual QSizeF MeasureText(const QString& text, const SurfaceFont& font) const = 0;

private:
    void Text(OpKind kind, const QString& text);
    SurfaceOp ShapeOp(OpKind kind, int style, double x1, double y1, double x2, double y2,
                      qint64 colourNumber);
    void Drawn();
    void EndJob();
    void StartSheet();
    void EndSheet();

    ColourTable& colours_;
    OutputTarget target_;
    int jobMode_ = 1;
    bool pageUsed_ = false;
    bool sheetInUse_ = false;  // something drawn on the current sheet
    bool jobOpen_ = false;     // something drawn since the job started

    double x_ = 0;
    double y_ = 0;
    int drawStyle_ = 0;
    int drawWidth_ = 1;
    int fillStyle_ = 1;
    qint64 fillRgb_ = 0;
    qint64 foreRgb_ = 0;
    SurfaceFont font_{QString(), 10, false};

    SheetSlots slots_;
    int slot_ = -1;  // open slot of the sheet in hand; -1: no sheet open
    QPointF pageOrigin_;
    QPointF origin_;
};

// A drawing surface for tests: it logs every operation with its arguments and the
// state it was drawn with, and measures text with a fixed model instead of fonts:
// a character CP932 holds in one byte is half an em wide, any other a full em
// (as with the fixed-pitch Japanese fonts), and a line is one em high, where one em
// is the font size in points converted to millimetres.

class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(ColourTable& colours, OutputTarget target = OutputTarget::Printer)
        : DrawingSurface(colours, target)
    {
    }

    const QList<SurfaceOp>& Ops() const { return ops_; }
    // The operations of one kind, in order.
    QList<SurfaceOp> Ops(OpKind kind) const;
    // The text operations (PrintText and PrintLine), in order.
    QList<SurfaceOp> TextOps() const;
    void ClearOps() { ops_.clear(); }

    // The measuring model on its own, millimetres.
    static double ModelTextWidth(const QString& text, double points);
    static double ModelLineHeight(double points);

protected:
    void Render(const SurfaceOp& op) override { ops_.append(op); }
    QSizeF MeasureText(const QString& text, const SurfaceFont& font) const override;

private:
    QList<SurfaceOp> ops_;
};

// Text lengths in bytes of the Japanese double-byte code page, as the layouts count
// them to size titles.

// CP932 bytes of the text: 1 for a half-width character, 2 for a full-width one.
// A character CP932 cannot hold counts as full-width.
int Cp932ByteLength(const QString& text);

}  // namespace kv
