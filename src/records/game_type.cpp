#include "records/game_type.h"

#include "platform/startup.h"
#include "records/card.h"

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

const GameNames& NamesOf(GameType type) { return AllGames()[static_cast<size_t>(type)]; }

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

namespace {

const QString kShogiHeader = QStringLiteral(
    "題名,分類,対戦日,フラグ,重要度,習熟度,予備１,画像,添付,日時,手合割,上手,下手,備考４,手順,"
    "持ち駒上手,持ち駒下手,面");

const std::array<GameConstants, 3>& AllConstants()
{
    static const std::array<GameConstants, 3> constants = {{
        {QStringLiteral("囲碁 - "),
         QStringLiteral("注目"),
         QStringLiteral("題名,分類,対戦日,フラグ,重要度,習熟度,解説,画像,添付,日時,上手,下手,"
                        "備考３,備考４,手順,備考６,備考７,盤面"),
         {},
         {QStringLiteral("実践,友人,師匠"),
          QStringLiteral("詰碁,詰碁,布石,手筋,死活,置碁,定石,中盤"),
          QStringLiteral("プロ戦,プロ戦"), QString()}},
        {QStringLiteral("将棋 - "),
         QStringLiteral("注目"),
         kShogiHeader,
         {},
         {QStringLiteral("実践,友人,師匠"),
          QStringLiteral("詰め将棋,詰め３手,詰め５手,詰め７手,詰め９手以上,詰め難問"),
          QStringLiteral("棋力判定問題,棋力判定問題"), QStringLiteral("プロ棋戦,プロ棋戦")}},
        {QStringLiteral("チェス - "),
         QStringLiteral("注目"),
         kShogiHeader,
         {},
         {QStringLiteral("実践,友人,師匠"),
          QStringLiteral("詰めチェス,詰め３手,詰め５手,詰め７手,詰め９手以上,詰め難問"),
          QStringLiteral("棋力判定問題,棋力判定問題"), QStringLiteral("プロ棋戦,プロ棋戦")}},
    }};
    return constants;
}

}  // namespace

const GameConstants& ConstantsOf(GameType game)
{
    return AllConstants()[static_cast<size_t>(game)];
}

QList<ControlImeMode> TextEntryImeModes(GameType /*game: the windows agree*/, int imeKanaSwitch)
{
    QList<ControlImeMode> modes{
        {QStringLiteral("Txt_key"), kImeOn},
        {QStringLiteral("Txt_data"), kImeOff},
        {QStringLiteral("txt_yobi(0)"), kImeOff},
        {QStringLiteral("txt_yobi(1)"), kImeNoControl},
        {QStringLiteral("txt_yobi(2)"), kImeNoControl},
    };
    for (int i = 0; i < kGameFieldCount; ++i) {
        modes.append({QStringLiteral("Txt_biko(%1)").arg(i), kImeHiragana});
    }
    for (ControlImeMode& m : modes) m.mode = AdjustedImeMode(imeKanaSwitch, m.mode);
    return modes;
}

}  // namespace kv
