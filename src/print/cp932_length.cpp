#include "print/cp932_length.h"

#include "platform/code_page.h"

namespace kv {

int Cp932ByteLength(const QString& text)
{
    const Cp932Encoding whole = EncodeCp932(text);
    if (whole.ok()) return int(whole.bytes.size());
    int bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate()) continue;  // counted with its high half
        if (c.isHighSurrogate()) {
            bytes += 2;
            continue;
        }
        const Cp932Encoding one = EncodeCp932(QString(c));
        bytes += one.ok() ? int(one.bytes.size()) : 2;
    }
    return bytes;
}

}  // namespace kv
