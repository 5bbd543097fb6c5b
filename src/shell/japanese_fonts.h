#pragma once
// The Japanese fonts named in settings and layouts ("ＭＳ ゴシック" ...) are Windows
// fonts; where they are not installed the IPA fonts stand in, which keep the same
// fixed half- and full-width proportions.

#include <QString>

namespace kv {

// Maps each Windows font name that no installed family carries to its IPA font.
void InstallJapaneseFontSubstitutes();

// "ＭＳ Ｐゴシック" when installed, else "IPAPGothic".
QString ApplicationFontFamily();

// Installs the substitutes and makes ApplicationFontFamily() the font of every window.
void ApplyJapaneseFonts();

}  // namespace kv
