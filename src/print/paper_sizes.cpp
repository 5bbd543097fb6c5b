#include "print/paper_sizes.h"

namespace kv {

const std::array<PaperSize, kPaperSizeCount>& PaperSizes()
{
    // Defaults: LEFT, WIDTH, HEIGHT, HEAD_HEIGHT, DATA_HEIGHT, FOOT_HEIGHT (mm),
    // HEAD_FONTSIZE, DEFAULT_FONTSIZE, DATA_FONTSIZE (points).
    static const std::array<PaperSize, kPaperSizeCount> sizes = {{
        {0, QStringLiteral("バイブル 6穴(約17cm×9cm)"), QStringLiteral("SIZE_BIBLE"), {8, 88, 170, 4, 9, 156, 12, 9, 9}},
        {1, QStringLiteral("ポケット 6穴(約12cm×8cm)"), QStringLiteral("SIZE_POKET"), {8, 70, 125, 4, 9, 112, 9, 8, 7}},
        {2, QStringLiteral("ミニ     5穴(約10cm×6cm)"), QStringLiteral("SIZE_MINI"), {6, 57, 105, 3, 6, 91, 7, 7, 6}},
        {3, QStringLiteral("ナロー   6穴(約17cm×8cm)"), QStringLiteral("SIZE_NARROW"), {8, 74, 170, 4, 9, 156, 12, 9, 9}},
        {4, QStringLiteral("手帳     8穴(約14cm×8cm)"), QStringLiteral("SIZE_TECHO8"), {8, 81, 140, 8, 13, 126, 12, 9, 9}},
        {5, QStringLiteral("Ａ５     6穴 20穴"), QStringLiteral("SIZE_A5"), {12, 140, 190, 10, 17, 186, 18, 10, 9}},
        {6, QStringLiteral("Ａ６     (A4を4つ折り)"), QStringLiteral("SIZE_A6"), {10, 95, 148, 4, 9, 134, 12, 9, 9}},
        {7, QStringLiteral("Ｂ５     26穴"), QStringLiteral("SIZE_B5"), {12, 177, 252, 20, 30, 236, 15, 12, 12}},
        {8, QStringLiteral("Ｂ６     "), QStringLiteral("SIZE_B6"), {8, 120, 180, 4, 9, 166, 12, 9, 9}},
        {9, QStringLiteral("Ａ４     2穴"), QStringLiteral("SIZE_A4"), {17, 200, 292, 18, 26, 281, 15, 13, 13}},
        {10, QStringLiteral("Ａ３     "), QStringLiteral("SIZE_A3"), {10, 290, 400, 32, 52, 400, 30, 24, 24}},
        {11, QStringLiteral("Letter   2穴"), QStringLiteral("SIZE_LETTER"), {17, 206, 260, 15, 25, 250, 15, 12, 12}},
        {12, QStringLiteral("付箋大   (約12cm×8cm)"), QStringLiteral("SIZE_FUSEN_DAI"), {1, 75, 128, 1, 5, 120, 9, 8, 8}},
        {13, QStringLiteral("カード   (約8cm×6cm)"), QStringLiteral("SIZE_CARD"), {0, 55, 85, 2, 5, 80, 5, 5, 5}},
    }};
    return sizes;
}

const PaperSize* PaperSizeAt(int index)
{
    if (index < 0 || index >= kPaperSizeCount) return nullptr;
    return &PaperSizes()[static_cast<std::size_t>(index)];
}

const std::array<int, kPaperSizeCount>& DefaultsWriteOrder()
{
    // The stored section order; it differs from the list order from A6 on.
    static constexpr std::array<int, kPaperSizeCount> order = {
        0,   // SIZE_BIBLE
        1,   // SIZE_POKET
        2,   // SIZE_MINI
        3,   // SIZE_NARROW
        4,   // SIZE_TECHO8
        6,   // SIZE_A6
        5,   // SIZE_A5
        9,   // SIZE_A4
        10,  // SIZE_A3
        11,  // SIZE_LETTER
        8,   // SIZE_B6
        7,   // SIZE_B5
        12,  // SIZE_FUSEN_DAI
        13,  // SIZE_CARD
    };
    return order;
}

}  // namespace kv
