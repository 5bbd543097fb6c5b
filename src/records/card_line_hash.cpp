#include "records/card_line_hash.h"

#include <QHashFunctions>

namespace kv {

namespace {
constexpr size_t kSeed = 0x6b7663617264u;  // fixed: never the per-process QHash seed
}

quint64 CardLineHash(const QByteArray& lineBytes)
{
    static_assert(sizeof(size_t) == 8, "the list keeps 64-bit line hashes");
    return static_cast<quint64>(qHashBits(lineBytes.constData(), static_cast<size_t>(lineBytes.size()), kSeed));
}

}  // namespace kv
