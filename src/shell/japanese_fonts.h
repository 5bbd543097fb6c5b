#pragma once
// The windows' Japanese font, installed at start-up together with the substitutes
// for the Windows font names of settings and layouts (kept with the printing code,
// which needs them without windows).

#include "print/gui/painter_surface.h"  // InstallJapaneseFontSubstitutes

#include <QString>

namespace kv {

// "ＭＳ Ｐゴシック" when installed, else "IPAPGothic".
QString ApplicationFontFamily();

// Installs the substitutes and makes ApplicationFontFamily() the font of every window.
void ApplyJapaneseFonts();

}  // namespace kv
