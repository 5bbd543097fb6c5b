#pragma once
// Input-method modes of text-entry controls as Qt input-method hints.

#include <qnamespace.h>

namespace kv {

// "off" prefers Latin input and leaves the user free to switch the input method on;
// "on", the kana modes and "no control" leave the input method alone, since Qt has no
// hint that turns one on.
Qt::InputMethodHints HintsOfImeMode(int mode);

}  // namespace kv
