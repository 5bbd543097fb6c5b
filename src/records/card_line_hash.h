#pragma once
// The fingerprint the card list keeps of each listed line, so that delete can tell
// whether the line at an entry's number is still the card that was listed.

#include <QByteArray>
#include <QtGlobal>

namespace kv {

// A 64-bit hash of the line's bytes as stored (without its line end), with a fixed
// seed: the same bytes give the same value in every run.
quint64 CardLineHash(const QByteArray& lineBytes);

}  // namespace kv
