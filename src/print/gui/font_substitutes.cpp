#include "print/gui/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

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

}  // namespace

void InstallJapaneseFontSubstitutes()
{
    for (const FontPair& pair : kFontPairs) {
        const QString name = QString::fromUtf16(pair.windowsName);
        if (QFontDatabase::hasFamily(name)) continue;
        QFont::insertSubstitution(name, QString::fromLatin1(pair.ipaName));
    }
}

}  // namespace kv
