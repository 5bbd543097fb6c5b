#include "records/move_recording.h"

namespace kv {

QString MoveSliderName(GameType game)
{
    return game == GameType::Shogi ? QStringLiteral("HScroll1") : QStringLiteral("VScroll1");
}

int BlinkInterval(const MoveRecording& recording)
{
    return recording.on ? kRecordingBlinkInterval : 0;
}

void BlinkRecordButton(MoveRecording& recording)
{
    if (!recording.on) return;
    if (recording.blinkPhase == 1) {
        recording.buttonPicture = kRecordingPicture;
        recording.blinkPhase = 0;
    } else {
        recording.buttonPicture = kRecordingBlinkPicture;
        recording.blinkPhase = 1;
    }
}

}  // namespace kv
