#pragma once
// The Japanese double-byte code page (CP932) at the file boundary.
// Card and settings files are stored in CP932; everything inside is QString.

#include <QByteArray>
#include <QString>

namespace kv {

struct Cp932Encoding {
    QByteArray bytes;      // the encoded text, complete only when ok()
    QString badCharacter;  // the first character CP932 cannot hold, empty when none
    bool ok() const { return badCharacter.isEmpty(); }
};

// Encodes text as CP932. Stops at the first character CP932 has no code for.
Cp932Encoding EncodeCp932(const QString& text);

// Decodes CP932 bytes. A byte sequence that is not CP932 becomes U+FFFD, one per
// offending byte, so any input decodes without loss of the rest.
QString DecodeCp932(const QByteArray& bytes);

// True when every byte sequence is valid CP932.
bool IsValidCp932(const QByteArray& bytes);

// "「X」は保存できない文字です" style message for a character CP932 cannot hold.
QString Cp932CannotHoldMessage(const QString& badCharacter);

}  // namespace kv
