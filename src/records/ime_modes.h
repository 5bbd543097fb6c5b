#pragma once
// Input-method modes of a record window's text-entry controls, as the window opens.

#include "records/game_type.h"

#include <QList>
#include <QString>

namespace kv {

// Input-method modes of a text-entry control (the modes AdjustedImeMode knows).
enum ImeMode : int {
    kImeNoControl = 0,  // the user's own input-method state is left alone
    kImeOn = 1,
    kImeOff = 2,
    kImeHiragana = 4,
};

struct ControlImeMode {
    QString control;  // control name as the window's objectName: "Txt_key", "Txt_biko(5)"
    int mode = kImeNoControl;

    bool operator==(const ControlImeMode&) const = default;
};

// Every text-entry control of the game's record window with its mode: Txt_key on,
// Txt_data and the commentary txt_yobi(0) off, the picture and attachment references
// txt_yobi(1), txt_yobi(2) without control, Txt_biko(0) .. Txt_biko(8) hiragana; the
// three windows agree. With imeKanaSwitch (settings key IMEKANA) non-zero, the modes
// "on" and the kana modes become kImeNoControl (AdjustedImeMode).
QList<ControlImeMode> TextEntryImeModes(GameType game, int imeKanaSwitch);

}  // namespace kv
