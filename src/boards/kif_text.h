#pragma once
// The text of an imported KIF file. KIF files come from many programs, in CP932 or in
// UTF-8 (often UTF-8 even when named .kif). A file is read as UTF-8 when it starts with
// a UTF-8 byte-order mark, when its first line declares it ("#KIF version=2.0
// encoding=UTF-8"), when it is named *.kifu, or when its bytes are valid UTF-8 and not
// valid CP932; otherwise as CP932.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kv {

enum class KifEncoding { Cp932, Utf8 };

// fileName: the file's name (a directory part does not matter). Bytes that are all
// ASCII, read alike in both, count as CP932.
KifEncoding ChooseKifEncoding(QByteArrayView bytes, QStringView fileName);

// The decoded text without a leading byte-order mark. Bytes that are not text in the
// chosen code page become U+FFFD; the rest is kept.
QString DecodeKifText(QByteArrayView bytes, QStringView fileName);

}  // namespace kv
