// Test helper: another running copy. Takes the instance lock named by its argument,
// prints "locked" (or "busy" and exits 1), then holds the lock until stdin closes.

#include "platform/startup.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    kv::InstanceLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.TryLock()) {
        std::puts("busy");
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {}
    return 0;
}
