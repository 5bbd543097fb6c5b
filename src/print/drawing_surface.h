#pragma once
// The drawing primitives of the print engine. The page layout and the card layouts
// draw only through this interface, in millimetres from the top-left corner of the
// printable area (of the page picture for the preview), so one layout serves the
// printer, the preview and the tests.
//
// The rules shared by every surface live here: colour numbers, the widths of lines,
// the current position, the page-used flag and the page and job control. A surface
// implements Render (carry out one operation) and MeasureText.

#include "print/colour_table.h"
#include "print/surface_op.h"

#include <QSizeF>
#include <QString>

namespace kv {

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

protected:
    DrawingSurface(ColourTable& colours, OutputTarget target)
        : colours_(colours), target_(target) {}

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
};

}  // namespace kv
