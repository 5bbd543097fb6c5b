#include "print/gui/painter_surface.h"
#include "print/gui/printer_surface.h"
#include "print/page_layout.h"
#include "print/print_settings.h"
#include "support/print_defaults.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace kv {
namespace {

class PainterSurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_painter_surface";
            static char* argv[] = {name, nullptr};
            app_ = std::make_unique<QGuiApplication>(argc, argv);
        }
        InstallJapaneseFontSubstitutes();
    }
    static void TearDownTestSuite() { app_.reset(); }

    static std::unique_ptr<QGuiApplication> app_;
    ColourTable table_;
};

std::unique_ptr<QGuiApplication> PainterSurfaceTest::app_;

// The bible refill's default layout, front side, with visible colours.
PrintSettings Bible(int titleStyle)
{
    PrintSettings p = test::BibleRefillSettings();
    p.titleStyle = titleStyle;
    p.lineColor = 1;   // blue
    p.headColor = 14;  // navy
    p.dataColor = 0;
    p.shadingColor = 0xEEEEEE;
    return p;
}

// Whether a pixel of the area is mostly the colour (lines are antialiased).
bool HasInk(const QImage& image, const QRect& area, QColor colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 128 &&
                std::abs(c.green() - colour.green()) < 128 &&
                std::abs(c.blue() - colour.blue()) < 128)
                return true;
        }
    return false;
}

// One refill page: title, a few body lines, a box of rainbow lines, the footer.
void DrawCard(DrawingSurface& s, const PrintSettings& p, const QString& title)
{
    s.StartPage();
    DrawTitle(s, p, title, 8, 88);
    s.SetCurrentY(p.dataTop);
    s.PrintLine();
    s.SetFontName(p.dataFont.name);
    s.SetFontSize(p.dataFont.size);
    s.SetForeColor(p.dataColor);
    for (const QString& line :
         SplitLines(QStringLiteral("黒:本因坊 秀策\r\n白:井上 幻庵因碩\r\n\r\n1 ▲ ７六 歩  2 ▽ "
                                   "３四 歩\r\nABC abc 123"))) {
        s.SetCurrentX(8);
        s.PrintLine(line);
    }
    for (int i = 0; i < 7; ++i) s.DrawLine(1, 20, 60 + 3 * i, 76, 60 + 3 * i, kRainbowColour);
    s.SetFillStyle(0);
    s.SetFillColor(0);
    s.DrawCircle(48, 90, 3, 0);
    s.SetFillStyle(1);
    s.DrawBox(2, 20, 60, 76, 96, p.lineColor);
    s.SetFontSize(24);
    s.SetCurrentX(20);
    s.SetCurrentY(110);
    s.PrintText(QStringLiteral("24pt 王将"));
    DrawFooter(s, p, QStringLiteral("2001/01/02 13:45"), 8, 88);
    s.EndPage();
}

TEST_F(PainterSurfaceTest, PointSizesAreExactAndJapaneseNamesUseIpaFonts)
{
    PreviewPageSurface surface(table_);
    surface.SetFontName(QStringLiteral("ＭＳ ゴシック"));
    for (double points : {5.0, 9.0, 12.0, 24.0}) {
        SCOPED_TRACE(points);
        surface.SetFontSize(points);
        // Fixed pitch: a full em and half an em (a font sized in whole millimetres
        // would make 24 pt 8 mm instead of 8.47 mm).
        EXPECT_NEAR(surface.TextWidth(QStringLiteral("王")), PointsToMm(points), 0.01);
        EXPECT_NEAR(surface.TextWidth(QStringLiteral("1a")), PointsToMm(points), 0.01);
        EXPECT_NEAR(surface.LineHeight(), PointsToMm(points), PointsToMm(points) * 0.1);
    }
    const QString gothic =
        QFontInfo(PainterSurface::PrintFont({QStringLiteral("ＭＳ ゴシック"), 9})).family();
    const QString mincho =
        QFontInfo(PainterSurface::PrintFont({QStringLiteral("ＭＳ 明朝"), 9})).family();
    EXPECT_TRUE(gothic == u"IPAGothic" || gothic == u"IPAゴシック") << gothic.toStdString();
    EXPECT_TRUE(mincho == u"IPAMincho" || mincho == u"IPA明朝") << mincho.toStdString();
}

TEST_F(PainterSurfaceTest, PreviewPageIsShownOnlyWithTextAndClearedForTheNext)
{
    PreviewPageSurface surface(table_, 4);
    QList<QImage> shown;
    surface.SetShowPage([&](const QImage& page) { shown << page; });

    DrawCard(surface, Bible(1), QStringLiteral("第1局"));
    ASSERT_EQ(shown.size(), 1);
    const QImage page = shown.first();
    EXPECT_EQ(page.size(), QSize(840, 1188));
    // The underline at y 9 mm across 8..88 mm, in blue; nothing left of the area.
    EXPECT_TRUE(HasInk(page, QRect(48 * 4, 9 * 4 - 1, 1, 2), Qt::blue));
    EXPECT_FALSE(HasInk(page, QRect(0, 9 * 4 - 1, 7 * 4, 2), Qt::blue));
    // The filled circle at (48, 90).
    EXPECT_TRUE(HasInk(page, QRect(48 * 4, 90 * 4, 1, 1), Qt::black));

    surface.StartPage();
    surface.DrawLine(1, 0, 5, 10, 5, 0);
    surface.EndPage();
    EXPECT_EQ(shown.size(), 1);  // lines only: not shown
    EXPECT_FALSE(HasInk(surface.Page(), QRect(48 * 4, 9 * 4 - 1, 1, 2), Qt::blue));
}

// Eight refill pages, one per title style, printed as eight jobs into one PDF file;
// the Japanese font names come out as the IPA fonts. KV_PRINT_PDF_DIR keeps the file.
TEST_F(PainterSurfaceTest, PdfFileHoldsEveryJobInIpaFonts)
{
    QTemporaryDir temp;
    const QString dir = qEnvironmentVariableIsSet("KV_PRINT_PDF_DIR")
                            ? qEnvironmentVariable("KV_PRINT_PDF_DIR")
                            : temp.path();
    const QString path = dir + QStringLiteral("/title_styles.pdf");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(95, 170), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF(3, 3, 3, 3),
                                      QPageLayout::Millimeter));
    {
        PrinterSurface surface(table_, printer);
        surface.SetJobMode(1);
        for (int style = 0; style < 8; ++style)
            DrawCard(surface, Bible(style), QStringLiteral("表題スタイル%1 KAZARI=%1").arg(style));
        surface.EndRun();
        EXPECT_TRUE(surface.ErrorMessage().isEmpty());
    }

    const auto run = [](const QString& tool, const QString& file) {
        QProcess p;
        p.start(tool, {file});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        GTEST_SKIP() << "pdffonts (poppler-utils) is not installed";
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), path)
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+8\\n"))));
    const QString fonts = run(QStringLiteral("pdffonts"), path);
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAMincho"))) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QStringLiteral("DejaVu"))) << fonts.toStdString();
}

TEST_F(PainterSurfaceTest, UnwritableFileIsReportedAndNothingDrawn)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-dir/card.pdf"));
    PrinterSurface surface(table_, printer);
    DrawCard(surface, Bible(1), QStringLiteral("第1局"));
    EXPECT_TRUE(surface.ErrorMessage().contains(QStringLiteral("/nonexistent-dir/card.pdf")));
}

}  // namespace
}  // namespace kv
