#pragma once
// Text lengths in bytes of the Japanese double-byte code page, as the layouts count
// them to size titles.

#include <QString>

namespace kv {

// CP932 bytes of the text: 1 for a half-width character, 2 for a full-width one.
// A character CP932 cannot hold counts as full-width.
int Cp932ByteLength(const QString& text);

}  // namespace kv
