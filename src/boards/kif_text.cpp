#include "boards/kif_text.h"

#include "platform/code_page.h"
#include "platform/text_bytes.h"

#include <QByteArray>

#include <algorithm>

namespace kv {

namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF", 3);
constexpr QByteArrayView kKifMagic("#KIF");
constexpr QByteArrayView kUtf8Declaration("encoding=utf-8");

// The bytes up to the first line feed after 4 KiB, or all of them.
QByteArrayView FirstPiece(QByteArrayView bytes)
{
    constexpr qsizetype kPiece = 4 * 1024;
    if (bytes.size() <= kPiece) return bytes;
    const qsizetype lf = bytes.indexOf('\n', kPiece);
    return lf < 0 ? bytes : bytes.first(lf + 1);
}

bool DeclaresUtf8(QByteArrayView bytes)
{
    if (!bytes.startsWith(kKifMagic)) return false;
    qsizetype end = bytes.indexOf('\n');
    if (end < 0) end = bytes.size();
    const QByteArray firstLine = bytes.first(end).toByteArray().toLower();
    return firstLine.contains(kUtf8Declaration);
}

bool HasKifuSuffix(QStringView fileName)
{
    return fileName.endsWith(u".kifu", Qt::CaseInsensitive);
}

struct DecodedText {
    KifEncoding encoding;
    QString text;
};

DecodedText Decode(QByteArrayView bytes, QStringView fileName)
{
    if (bytes.startsWith(kUtf8Mark) || DeclaresUtf8(bytes) || HasKifuSuffix(fileName)) {
        if (bytes.startsWith(kUtf8Mark)) bytes = bytes.sliced(kUtf8Mark.size());
        return {KifEncoding::Utf8, QString::fromUtf8(bytes)};
    }
    // A first piece that is not UTF-8 settles it early (CP932 text fails within its first
    // line). Faults decode to U+FFFD, so a text without one came from valid UTF-8; a
    // text with one is checked byte by byte (the file may hold U+FFFD itself).
    if (FirstPiece(bytes).isValidUtf8()) {
        QString text = QString::fromUtf8(bytes);
        if (!text.contains(QChar::ReplacementCharacter) || bytes.isValidUtf8()) {
            // As many characters as bytes: all ASCII, read alike in both code pages.
            if (text.size() == bytes.size()) return {KifEncoding::Cp932, std::move(text)};
            if (!IsValidCp932Text(bytes)) return {KifEncoding::Utf8, std::move(text)};
        }
    }
    return {KifEncoding::Cp932, DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size()))};
}

}  // namespace

KifEncoding ChooseKifEncoding(QByteArrayView bytes, QStringView fileName)
{
    return Decode(bytes, fileName).encoding;
}

QString DecodeKifText(QByteArrayView bytes, QStringView fileName)
{
    return Decode(bytes, fileName).text;
}

}  // namespace kv
