#pragma once
// The code page a card file is read and written in. Files are CP932; a file whose bytes
// (after a UTF-8 byte-order mark, if any) are valid UTF-8 and not valid CP932, or a
// mark before valid UTF-8, was written by another program in UTF-8 and stays UTF-8, so
// that one file never holds two code pages. A mark before bytes that are no UTF-8 is
// the mark of an editor, not the file's code page: the bytes decide.

#include "records/card_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kv {

inline constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);

// The code page of a whole file's bytes. Text of ASCII bytes only is CP932.
CardFileEncoding DetectCardFileEncoding(QByteArrayView bytes);


// Decodes without dropping anything: a byte-order mark inside the bytes is kept as
// U+FEFF, bytes that are not text in the code page become U+FFFD. The same bytes
// decode alike whether alone or within a longer text cut at line feeds.
QString DecodeCardText(QByteArrayView bytes, CardFileEncoding encoding);

struct EncodedCardText {
    QByteArray bytes;      // complete only when ok()
    QString badCharacter;  // the first character the code page cannot hold
    bool ok() const { return badCharacter.isEmpty(); }
};

// Encodes text for a file of this code page. UTF-8 holds everything but an unpaired
// surrogate.
EncodedCardText EncodeCardText(const QString& text, CardFileEncoding encoding);

}  // namespace kv
