#pragma once
// One operation a drawing surface carries out: what the device draws, or a page
// event. The recording surface keeps them as its log.

#include <QPointF>
#include <QString>

namespace kv {

enum class OpKind {
    // Drawing, in the order of the primitives that produce them.
    DrawLine, DrawBox, FillBox, DrawCircle, PrintText, PrintLine,
    // The page primitives as called.
    StartPage, EndPage, EndRun,
    // What the page primitives did to the device: a printer ejects a sheet or ends
    // its job; the preview page is cleared or shown.
    NewSheet, EndJob, ClearPage, ShowPage,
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
    SurfaceFont font;     // text only
};

// "DrawLine", "PrintText", "StartPage", ...
QString OpKindName(OpKind kind);
// One line for test failure output, e.g. "DrawLine style 3 (8,9)-(88,9) rgb 0 width 3".
QString DescribeOp(const SurfaceOp& op);

}  // namespace kv
