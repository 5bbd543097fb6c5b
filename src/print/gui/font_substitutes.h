#pragma once
// The Japanese fonts named in settings and layouts ("ＭＳ ゴシック" ...) are Windows
// fonts; where they are not installed the IPA fonts stand in, which keep the same
// fixed half- and full-width proportions.

namespace kv {

// Maps each Windows font name that no installed family carries to its IPA font.
// Needs a QGuiApplication; the window program calls it at start-up, and everything
// that prints must have called it before the first text is drawn.
void InstallJapaneseFontSubstitutes();

}  // namespace kv
