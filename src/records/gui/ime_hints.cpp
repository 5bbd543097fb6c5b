#include "records/gui/ime_hints.h"

#include "records/game_type.h"

namespace kv {

Qt::InputMethodHints HintsOfImeMode(int mode)
{
    switch (mode) {
    case kImeOff: return Qt::ImhPreferLatin;
    case 3: return Qt::ImhLatinOnly;  // disabled: no input method at all
    default: return Qt::ImhNone;
    }
}

}  // namespace kv
