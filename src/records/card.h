#pragma once
// The card controls of a record window as one value: what the window shows and edits
// is the working copy of one card.

#include <QString>

#include <array>

namespace kv {

inline constexpr int kEtcCheckCount = 5;   // chk_etc(0) .. chk_etc(4)
inline constexpr int kYobiCount = 3;       // txt_yobi(0) .. txt_yobi(2)
inline constexpr int kGameFieldCount = 9;  // Txt_biko(0) .. Txt_biko(8)
inline constexpr int kCardFieldCount = 18; // fields written for every card

struct CardControls {
    QString title;                               // Txt_key
    QString category;                            // text of Cmb_bunruiM
    QString date;                                // Txt_data
    int noPrint = 0;                             // Chk_noprint "印刷不要"
    int active = 1;                              // Chk_Active "注目"
    std::array<int, kEtcCheckCount> etc{};       // chk_etc(i)
    int importance = 3;                          // list position of cmb_jyuyou, 0..5
    int level = 0;                               // list position of cmb_level, 0..5
    // txt_yobi(0) commentary (lines end with CR LF), (1) picture, (2) attachment.
    std::array<QString, kYobiCount> yobi;
    std::array<QString, kGameFieldCount> biko;   // Txt_biko(i), the game data fields

    bool operator==(const CardControls&) const = default;
};

// The controls of a cleared card. The category is left to the caller: the clear
// action takes the first entry of the category list.
inline CardControls ClearedCard()
{
    return CardControls{};
}

}  // namespace kv
