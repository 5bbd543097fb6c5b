#include "records/game_constants.h"

namespace kv {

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
          QStringLiteral("プロ戦,プロ戦"),
          QString()}},
        {QStringLiteral("将棋 - "),
         QStringLiteral("注目"),
         kShogiHeader,
         {},
         {QStringLiteral("実践,友人,師匠"),
          QStringLiteral("詰め将棋,詰め３手,詰め５手,詰め７手,詰め９手以上,詰め難問"),
          QStringLiteral("棋力判定問題,棋力判定問題"),
          QStringLiteral("プロ棋戦,プロ棋戦")}},
        {QStringLiteral("チェス - "),
         QStringLiteral("注目"),
         kShogiHeader,
         {},
         {QStringLiteral("実践,友人,師匠"),
          QStringLiteral("詰めチェス,詰め３手,詰め５手,詰め７手,詰め９手以上,詰め難問"),
          QStringLiteral("棋力判定問題,棋力判定問題"),
          QStringLiteral("プロ棋戦,プロ棋戦")}},
    }};
    return constants;
}

}  // namespace

const GameConstants& ConstantsOf(GameType game)
{
    return AllConstants()[static_cast<size_t>(game)];
}

}  // namespace kv
