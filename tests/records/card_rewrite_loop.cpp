// Test helper: rewrites a card file until it is killed, adding a marker card and
// removing it again in turn. Prints "ready" before the first rewrite; exits 1 when a
// rewrite fails.

#include "platform/code_page.h"
#include "records/card_file.h"
#include "records/card_line.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString title = QString::fromLocal8Bit(argv[2]);
    kv::CardControls card = kv::ClearedCard();
    card.title = title;
    card.category = QStringLiteral("友人");
    card.date = QStringLiteral("2024/01/01 10:00");
    const kv::CardInsertion insertion{kv::CardLineText(card, {}), card.title, card.date};
    const QByteArray markerBytes = kv::EncodeCp932(insertion.lineText).bytes;

    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        kv::RewriteRequest request;
        const QString error = kv::ReadCardLines(path, [&](const kv::CardFileLine& line) {
            if (line.bytes != markerBytes) return true;
            request.removeLine = line.number;
            request.expectedBytes = line.bytes;
            return false;
        });
        if (!error.isEmpty()) return 1;
        if (request.removeLine == -1) request.insert = insertion;
        if (!kv::RewriteCardFile(path, kv::GameType::Shogi, request).ok) return 1;
    }
}
