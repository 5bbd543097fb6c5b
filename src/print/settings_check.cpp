#include "print/settings_check.h"

namespace kv {

namespace {

constexpr int kWidestFrameMm = 30;

QString Problem(const QString& section, const QString& key, const QString& value,
                const QString& rule)
{
    return QStringLiteral(
               "印刷の設定が正しくないので印刷できません。\r\n"
               "設定ファイルの [%1] %2 = %3 : %4\r\n")
        .arg(section, key, value, rule);
}

QString Number(double value) { return QString::number(value, 'g', 6); }

}  // namespace

QString CheckPrintSettings(const PrintSettings& p)
{
    const QString main = p.mainSection.isEmpty() ? QStringLiteral("(主セクション)") : p.mainSection;
    const PaperSize* size = PaperSizeAt(p.paperSize);
    if (!size) {
        return Problem(main, QStringLiteral("YOUSI"), Number(p.paperSize),
                       QStringLiteral("用紙サイズは 0〜%1 の番号です").arg(kPaperSizeCount - 1));
    }
    if (p.unprintableFrame < 0 || p.unprintableFrame > kWidestFrameMm) {
        return Problem(main, QStringLiteral("YOHAKU"), Number(p.unprintableFrame),
                       QStringLiteral("印刷不能な紙の枠幅は 0〜%1 mm です").arg(kWidestFrameMm));
    }
    const QString& section = size->section;
    const QString lengthRule = QStringLiteral("1〜%1 mm にしてください").arg(kLongestSettingMm);
    if (p.cardWidth <= 0 || p.cardWidth > kLongestSettingMm)
        return Problem(section, QStringLiteral("WIDTH"), Number(p.cardWidth), lengthRule);
    const int height = p.usableHeight + p.unprintableFrame;
    if (height <= 0 || height > kLongestSettingMm)
        return Problem(section, QStringLiteral("HEIGHT"), Number(height), lengthRule);
    if (p.bindingMargin < 0 || p.bindingMargin >= p.cardWidth) {
        return Problem(section, QStringLiteral("LEFT"), Number(p.bindingMargin),
                       QStringLiteral("綴じ代の幅は 0 以上、WIDTH (%1) 未満です").arg(p.cardWidth));
    }
    const QString positionRule = QStringLiteral("0〜%1 mm にしてください").arg(kLongestSettingMm);
    if (p.titleTop < 0 || p.titleTop > kLongestSettingMm)
        return Problem(section, QStringLiteral("HEAD_HEIGHT"), Number(p.titleTop), positionRule);
    if (p.dataTop < 0 || p.dataTop > kLongestSettingMm)
        return Problem(section, QStringLiteral("DATA_HEIGHT"), Number(p.dataTop), positionRule);
    if (p.footerLine <= p.dataTop || p.baseFooterHeight > kLongestSettingMm) {
        return Problem(section, QStringLiteral("FOOT_HEIGHT"), Number(p.baseFooterHeight),
                       QStringLiteral("フッターの線は DATA_HEIGHT (%1) より下、%2 mm "
                                      "までにしてください")
                           .arg(p.dataTop)
                           .arg(kLongestSettingMm));
    }
    const struct {
        const char16_t* key;
        double points;
    } fonts[] = {
        {u"HEAD_FONTSIZE", p.headFont.size},
        {u"DATA_FONTSIZE", p.dataFont.size},
        {u"DEFAULT_FONTSIZE", p.defaultFont.size},
    };
    for (const auto& font : fonts) {
        if (font.points <= 0 || font.points > kLargestFontPoints) {
            return Problem(section, QString::fromUtf16(font.key), Number(font.points),
                           QStringLiteral("文字の大きさは 0 より大きく %1 ポイントまでです")
                               .arg(kLargestFontPoints));
        }
    }
    return QString();
}

}  // namespace kv
