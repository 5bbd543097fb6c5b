#pragma once
// Whether a file is a card file of a game, before it becomes that game's data file, and
// what happens when the data file is gone: the question before it is made anew, and
// making it.

#include "records/game_type.h"

#include <QByteArrayView>
#include <QString>

namespace kv {

// A file is a card file of the game when it is text in CP932 or UTF-8 (a UTF-8
// byte-order mark allowed; no NUL or other control byte but tab, CR and LF) and its
// first line is the game's header or splits into a card line of at least the card's
// field count. A file without any byte holds only the header.
bool IsCardFileOf(QByteArrayView bytes, GameType game);

struct CardFileCheck {
    bool ok = false;
    QString message;  // when !ok: what to tell the user (style 48), naming the file
};

// Reads the file at path and checks it with IsCardFileOf. A missing or unreadable file
// is refused with the message of the card file's readers.
CardFileCheck CheckCardFile(const QString& path, GameType game);

// 「<path>」はカードのデータファイルではありません
QString NotACardFileMessage(const QString& path);

// 「<path>」がありません。新しく作りますか, asked with style 49 before a card is written
// to a data file that has gone.
QString CreateMissingDataFileQuestion(const QString& path);

// Makes the data file with its header line only, unless a file has appeared at path
// meanwhile (then it is left as it is). Empty on success, else a message naming the
// file.
QString CreateDataFile(const QString& path, GameType game);

}  // namespace kv
