#include "shell/japanese_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace kv {

namespace {

struct FontPair {
    const char16_t* windowsName;
    const char* ipaName;
};

constexpr FontPair kFontPairs[] = {
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ＭＳ 明朝", "IPAMincho"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},
};

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace

void InstallJapaneseFontSubstitutes()
{
    for (const FontPair& pair : kFontPairs) {
        const QString name = QString::fromUtf16(pair.windowsName);
        if (QFontDatabase::hasFamily(name)) continue;
        QFont::insertSubstitution(name, QString::fromLatin1(pair.ipaName));
    }
}

QString ApplicationFontFamily()
{
    return QFontDatabase::hasFamily(kPGothic) ? kPGothic : QStringLiteral("IPAPGothic");
}

void ApplyJapaneseFonts()
{
    InstallJapaneseFontSubstitutes();
    QFont font = QApplication::font();
    font.setFamilies({ApplicationFontFamily()});
    QApplication::setFont(font);
}

}  // namespace kv
