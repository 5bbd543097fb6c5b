#pragma once
// The shared print settings of the run: loaded at start-up and when the user picks a
// paper size, saved by the print options dialog.

#include <QString>

namespace kv {

struct FontSetting {
    QString name;
    float size = 0;  // points
};

struct PrintSettings {
    int paperSize = 0;          // YOUSI, 0..13
    int unprintableFrame = 0;   // YOHAKU, mm
    int titleStyle = 0;         // KAZARI, 0..7
    int holeMarks = 0;          // ANAAKE
    int backingSheet = 0;       // DAISI
    int tabStop = 4;            // TABSTOP; 0 read from the file becomes 4
    qint64 lineColor = 0;       // LINE_COLOR: colour number or RGB
    qint64 headColor = 0;       // HEAD_COLOR
    qint64 dataColor = 0;       // DATA_COLOR
    qint64 defaultColor = 0;    // DEFAULT_COLOR
    qint64 shadingColor = 0;    // AMIKAKE_COLOR, RGB
    qint64 cutLineColor = 0;    // KIRITORI_COLOR, RGB
    int footerDown = 0;         // 1: print down to the paper's bottom edge (FOOT_DOWN >= 0)

    // Of the current paper size's section.
    int bindingMargin = 0;      // LEFT
    int cardWidth = 0;          // WIDTH
    int usableHeight = 0;       // HEIGHT - YOHAKU
    int titleTop = 0;           // HEAD_HEIGHT
    int dataTop = 0;            // DATA_HEIGHT
    int baseFooterHeight = 0;   // FOOT_HEIGHT as configured
    int footerLine = 0;         // effective: base + |FOOT_DOWN| when footerDown is 1
    FontSetting headFont;       // HEAD_FONTNAME, HEAD_FONTSIZE
    FontSetting dataFont;       // DATA_FONTNAME, DATA_FONTSIZE
    FontSetting defaultFont;    // DEFAULT_FONTNAME, DEFAULT_FONTSIZE
};

}  // namespace kv
