#include "print/print_selection.h"

namespace kv {

QStringList PrintTypeEntries(GameType game)
{
    switch (game) {
    case GameType::Go:
        return {QStringLiteral("１９ｘ１９")};
    case GameType::Shogi:
        return {QStringLiteral("盤面９ｘ９"), QStringLiteral("棋譜")};
    case GameType::Chess:
        return {QStringLiteral("盤面"), QStringLiteral("棋譜")};
    }
    return {};
}

QStringList PrintSideEntries()
{
    return {QStringLiteral("表"), QStringLiteral("裏")};
}

int PrintCode(int typeIndex, int sideIndex)
{
    return (typeIndex + 1) * 100 + (sideIndex + 1);
}

}  // namespace kv
