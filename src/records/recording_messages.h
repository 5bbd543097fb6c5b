#pragma once
// The questions of recording and deleting moves. Both use the program's default title.

#include "platform/user_dialogs.h"

#include <QString>

namespace kv {

// Asked with kStyleOkCancel before recording starts.
inline const QString kRecordMovesQuestion = QStringLiteral("手順を記録します");
// Asked with kStyleOkCancelDefaultCancel (257) before the move list is deleted.
inline const QString kDeleteMovesQuestion = QStringLiteral("手順を消します");

}  // namespace kv
