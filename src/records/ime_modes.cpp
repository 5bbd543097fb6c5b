#include "records/ime_modes.h"

#include "platform/startup.h"
#include "records/card.h"

namespace kv {

QList<ControlImeMode> TextEntryImeModes(GameType /*game: the windows agree*/, int imeKanaSwitch)
{
    QList<ControlImeMode> modes{
        {QStringLiteral("Txt_key"), kImeOn},
        {QStringLiteral("Txt_data"), kImeOff},
        {QStringLiteral("txt_yobi(0)"), kImeOff},
        {QStringLiteral("txt_yobi(1)"), kImeNoControl},
        {QStringLiteral("txt_yobi(2)"), kImeNoControl},
    };
    for (int i = 0; i < kGameFieldCount; ++i) {
        modes.append({QStringLiteral("Txt_biko(%1)").arg(i), kImeHiragana});
    }
    for (ControlImeMode& m : modes) m.mode = AdjustedImeMode(imeKanaSwitch, m.mode);
    return modes;
}

}  // namespace kv
