#include "print/colour_table.h"

#include <array>

namespace kv {

namespace {

constexpr std::array<qint64, 18> kTable = {
    Rgb(0, 0, 0),        // 0 黒
    Rgb(0, 0, 255),      // 1 青
    Rgb(0, 255, 0),      // 2 緑
    Rgb(0, 255, 255),    // 3 空
    Rgb(255, 0, 0),      // 4 赤
    Rgb(255, 0, 255),    // 5 紫
    Rgb(255, 255, 0),    // 6 黄
    Rgb(140, 140, 140),  // 7 灰
    Rgb(128, 64, 0),     // 8 茶
    Rgb(0, 208, 208),    // 9 空
    Rgb(255, 191, 213),  // 10 桃
    Rgb(243, 199, 105),  // 11 オ
    Rgb(233, 238, 15),   // 12 黄１
    Rgb(49, 187, 34),    // 13 緑１
    Rgb(0, 0, 128),      // 14 紺１
    Rgb(64, 128, 128),   // 15 緑２
    Rgb(52, 139, 52),    // 16 緑３
    Rgb(102, 102, 102),  // 17 薄黒
};

constexpr std::array<qint64, 6> kRainbow = {
    Rgb(240, 80, 80), Rgb(255, 255, 0), Rgb(80, 240, 80),
    Rgb(80, 230, 230), Rgb(80, 80, 240), Rgb(167, 80, 254),
};

constexpr std::array<qint64, 9> kPastel = {
    Rgb(255, 204, 153), Rgb(255, 255, 102), Rgb(204, 255, 153),
    Rgb(153, 255, 153), Rgb(153, 255, 255), Rgb(153, 204, 255),
    Rgb(204, 204, 255), Rgb(204, 153, 255), Rgb(255, 153, 255),
};

}  // namespace

qint64 ColourTable::ColourOf(qint64 number)
{
    if (number == kRainbowColour) {
        if (rainbow_ >= 6) rainbow_ = 0;
        ++rainbow_;
        number = -rainbow_;
    } else if (number == kPastelColour) {
        if (pastel_ >= 9) pastel_ = 0;
        ++pastel_;
        return kPastel[std::size_t(pastel_ - 1)];
    }
    if (number >= -6 && number <= -1) return kRainbow[std::size_t(-number - 1)];
    if (number >= 0 && number <= 17) return kTable[std::size_t(number)];
    return number;
}

}  // namespace kv
