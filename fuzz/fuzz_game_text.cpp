// The decoding rule of game files on any bytes and declarations: nothing crashes, a
// problem leaves no text, and the code page chosen is one the bytes are read right in:
// ASCII and UTF-8 give back the very bytes, and CP932 is chosen only for bytes that are
// not UTF-8 (or when CP932 is declared). A head of the bytes that ends after a byte
// below 0x40 decodes to the beginning of the whole text.
//
// Input: one byte choosing the declaration, then the file's bytes.

#include "boards/game_text.h"
#include "fuzz_check.h"
#include "platform/code_page.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

const char* const kDeclarations[] = {"",       "UTF-8",  "Shift_JIS",  "GB2312", "EUC-KR", "Big5",
                                     "UTF-16", "EUC-JP", "ISO-8859-1", "x-none", " sjis "};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const QString declared = QString::fromLatin1(kDeclarations[data[0] % std::size(kDeclarations)]);
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const kv::GameText text = kv::DecodeGameText(bytes, declared);
    if (text.problem) {
        KV_CHECK(text.text.isEmpty());
        return 0;
    }
    const kv::GameTextCoding coding = kv::ChooseGameTextCoding(bytes, declared);
    KV_CHECK(coding.encoding == text.encoding && !coding.problem);
    if (coding.units != kv::GameTextUnits::Decoded) {
        for (qsizetype cut = std::max(coding.bodyStart, bytes.size() / 2); cut < bytes.size();
             ++cut) {
            if (static_cast<unsigned char>(bytes[cut]) >= 0x40) continue;
            KV_CHECK(text.text.startsWith(kv::DecodeGameTextHead(bytes, coding, cut + 1)));
            break;
        }
    }
    KV_CHECK(!text.encoding.isEmpty());
    KV_CHECK(!text.text.trimmed().isEmpty());
    const bool utf8Mark = bytes.startsWith(kv::kUtf8ByteOrderMark);
    if (text.encoding == u"ASCII") {
        KV_CHECK(text.text.toLatin1() == bytes);
    } else if (text.encoding == u"UTF-8") {
        const QByteArray body = utf8Mark ? bytes.sliced(3) : bytes;
        if (!utf8Mark) KV_CHECK(kv::IsWellFormedUtf8(body));
        if (kv::IsWellFormedUtf8(body)) KV_CHECK(text.text.toUtf8() == body);
    } else if (text.encoding == u"CP932" && !utf8Mark) {
        const QString page = declared.trimmed().toUpper();
        KV_CHECK(!kv::IsWellFormedUtf8(bytes) || page == u"SHIFT_JIS" || page == u"SJIS");
    }
    return 0;
}
