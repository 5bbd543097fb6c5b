#include "shell/japanese_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace kv {

namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace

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
