#include "records/card_file_encoding.h"

#include "platform/code_page.h"
#include "platform/text_bytes.h"

#include <QStringDecoder>

namespace kv {

CardFileEncoding DetectCardFileEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        return IsWellFormedUtf8(bytes.sliced(kUtf8ByteOrderMark.size())) ? CardFileEncoding::Utf8WithBom
                                                                         : CardFileEncoding::Cp932WithBom;
    }
    return ClassifyTextBytes(bytes) == TextBytesKind::Utf8 ? CardFileEncoding::Utf8
                                                           : CardFileEncoding::Cp932;
}

QString DecodeCardText(QByteArrayView bytes, CardFileEncoding encoding)
{
    if (!IsUtf8(encoding)) {
        return DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size()));
    }
    // Stateless, and keeping a mark at the start: QString::fromUtf8 would drop it there.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

EncodedCardText EncodeCardText(const QString& text, CardFileEncoding encoding)
{
    EncodedCardText result;
    if (!IsUtf8(encoding)) {
        Cp932Encoding e = EncodeCp932(text);
        result.bytes = std::move(e.bytes);
        result.badCharacter = std::move(e.badCharacter);
        return result;
    }
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            result.badCharacter = QString(c);
            return result;
        }
    }
    result.bytes = text.toUtf8();
    return result;
}

}  // namespace kv
