#include "records/game_type.h"

#include <array>

namespace kv {

namespace {

const std::array<GameNames, 3>& AllGames()
{
    static const std::array<GameNames, 3> games = {{
        {GameType::Go, QStringLiteral("IGO"), QStringLiteral("KVIGO"), QStringLiteral("KVGAMEI"),
         QStringLiteral("囲碁"), QStringLiteral("mnu_Frmigo")},
        {GameType::Shogi, QStringLiteral("SYOGI"), QStringLiteral("KVSYOGI"),
         QStringLiteral("KVGAMES"), QStringLiteral("将棋"), QStringLiteral("mnu_FrmSyogi")},
        {GameType::Chess, QStringLiteral("CHESS"), QStringLiteral("KVCHESS"),
         QStringLiteral("KVGAMEC"), QStringLiteral("チェス"), QStringLiteral("mnu_Frmchess")},
    }};
    return games;
}

}  // namespace

const GameNames& NamesOf(GameType type)
{
    return AllGames()[static_cast<size_t>(type)];
}

std::optional<GameType> GameFromKey(const QString& key)
{
    const QString upper = key.toUpper();
    for (const GameNames& g : AllGames()) {
        if (g.key == upper) return g.type;
    }
    return std::nullopt;
}

std::optional<GameType> GameFixedByBaseName(const QString& baseName)
{
    const QString upper = baseName.toUpper();
    for (const GameNames& g : AllGames()) {
        if (g.section == upper) return g.type;
    }
    return std::nullopt;
}

}  // namespace kv
