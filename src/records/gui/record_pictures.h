#pragma once
// The pictures of a record window: the record button Image2(0) at rest, Image2(1) and
// Image2(2) its two blink phases while recording, and the mark img_kvcyan.

#include <QPixmap>

namespace kv {

inline constexpr int kRecordPictureCount = 3;

// index 0 at rest, 1 and 2 the blink phases; null for other indices.
QPixmap RecordButtonPicture(int index);
QPixmap KvCyanPicture();

}  // namespace kv
