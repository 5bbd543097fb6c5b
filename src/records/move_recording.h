#pragma once
// The recording state of a record window: whether moves are recorded (Timer1 running),
// the move slider, and the record button Image1 with its blink phase.

#include "boards/moves.h"
#include "records/game_type.h"

#include <QString>

namespace kv {

// Interval of Timer1 while recording, in milliseconds; 0 while idle.
inline constexpr int kRecordingBlinkInterval = 300;

// Pictures of the record button: Image2(0) idle, Image2(1) and Image2(2) alternate
// while recording.
inline constexpr int kIdlePicture = 0;
inline constexpr int kRecordingPicture = 1;
inline constexpr int kRecordingBlinkPicture = 2;

struct MoveRecording {
    bool on = false;                 // a window opens idle
    SliderState slider;              // value = the move number shown in Lbl_tekazu
    int buttonPicture = kIdlePicture;
    int blinkPhase = 0;              // 0 or 1: which picture the next tick shows

    bool operator==(const MoveRecording&) const = default;
};

// The control of the move slider: "VScroll1" on the Go and Chess windows, "HScroll1"
// on the Shogi window.
QString MoveSliderName(GameType game);

// Timer1's interval for the state: kRecordingBlinkInterval while recording, else 0.
int BlinkInterval(const MoveRecording& recording);

// A tick of Timer1: while recording, phase 1 shows Image2(1) and turns to 0, phase 0
// shows Image2(2) and turns to 1. Idle, nothing changes.
void BlinkRecordButton(MoveRecording& recording);

}  // namespace kv
