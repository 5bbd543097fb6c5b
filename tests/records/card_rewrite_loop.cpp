// Test helper: rewrites a card file until it is killed, adding a marker card and
// removing it again in turn. Prints "ready" once it has found the marker (or not) and
// before the first rewrite and "done" after
// each finished one; exits 1 when a rewrite fails. With a third argument, each rewrite
// is a command's: under the write lock, the file read once and the file it replaces
// kept as that daily copy.

#include "platform/code_page.h"
#include "platform/safe_files.h"
#include "records/card.h"
#include "records/card_file.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) return 2;
    const QString dailyCopy = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString title = QString::fromLocal8Bit(argv[2]);
    kv::CardControls card = kv::ClearedCard();
    card.title = title;
    card.category = QStringLiteral("友人");
    card.date = QStringLiteral("2024/01/01 10:00");
    const kv::CardInsertion insertion{kv::CardLineText(card, {}), card.title, card.date};
    const QByteArray markerBytes = kv::EncodeCp932(insertion.lineText).bytes;

    // Where the marker is, read once (a search of the bytes, quick even in a large
    // file); after that each rewrite says where it put it.
    kv::RewriteRequest next;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("\n" + markerBytes + "\r\n");
    if (at >= 0) {
        next.removeLine = static_cast<int>(QByteArrayView(bytes).first(at + 1).count('\n')) + 1;
        next.expectedBytes = markerBytes;
    }
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        kv::RewriteRequest request = next;
        if (request.removeLine == -1) request.insert = insertion;
        kv::RewriteResult result;
        if (dailyCopy.isEmpty()) {
            result = kv::RewriteCardFile(path, kv::GameType::Shogi, request);
        } else {
            kv::FileWriteLock lock(path);
            if (lock.Lock(10000) != kv::FileWriteLock::Outcome::Locked) return 1;
            kv::LockedCardFile opened;
            result.error = opened.Open(path);
            opened.dailyCopy = dailyCopy;
            if (result.error.isEmpty())
                result = kv::RewriteLockedCardFile(kv::GameType::Shogi, request, opened);
        }
        if (!result.ok) {
            std::fputs(result.error.toLocal8Bit().constData(), stderr);
            return 1;
        }
        next = kv::RewriteRequest();
        if (request.insert) {
            next.removeLine = result.insertedNumber;
            next.expectedBytes = markerBytes;
        }
        std::puts("done");
        std::fflush(stdout);
    }
}
