#pragma once
// The whole run of the window program, for main(), and the look every window of the run
// shares: the Japanese font and the program's icon.

#include "print/gui/painter_surface.h"  // InstallJapaneseFontSubstitutes

#include <QIcon>
#include <QString>
#include <QStringList>

namespace kv {

// Runs the program invoked as argv0 inside an existing QApplication; files named on
// the command line are opened as the main window's OpenGivenFiles does. Returns the
// exit code: 0 after a normal close, 1 when start-up refused to run.
int RunProgram(const QString& argv0, const QStringList& files = {});

// The windows' Japanese font, installed at start-up together with the substitutes
// for the Windows font names of settings and layouts (kept with the printing code,
// which needs them without windows).

// "ＭＳ Ｐゴシック" when installed, else "IPAPGothic".
QString ApplicationFontFamily();

// Installs the substitutes and makes ApplicationFontFamily() the font of every window.
void ApplyJapaneseFonts();

// The program's 32 x 32 icon, from the resources built into the shell library.
QIcon ProgramIcon();

}  // namespace kv
