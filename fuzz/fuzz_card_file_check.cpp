// Arbitrary bytes offered as a card file: the check answers for every game without
// failing, a file it takes holds no NUL or other control byte, and a UTF-8 byte-order
// mark before the bytes does not change the answer.

#include "fuzz_check.h"
#include "records/card_file_check.h"
#include "records/game_type.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray marked = QByteArray("\xEF\xBB\xBF") + bytes;
    for (kv::GameType game : {kv::GameType::Go, kv::GameType::Shogi, kv::GameType::Chess}) {
        const bool taken = kv::IsCardFileOf(bytes, game);
        if (!bytes.startsWith("\xEF\xBB\xBF")) KV_CHECK(kv::IsCardFileOf(marked, game) == taken);
        if (!taken) continue;
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            KV_CHECK(b >= 0x20 || b == '\t' || b == '\r' || b == '\n');
        }
    }
    return 0;
}
