// The page set-up of a print run on a PDF: the exact paper outline in millimetres, the
// card inside its unprintable frame.

#include "print/gui/painter_surface.h"
#include "print/gui/printer_page.h"
#include "print/gui/printer_surface.h"
#include "print/sheet_layout.h"

#include "support/print_defaults.h"
#include "support/qt_print.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

TEST(SetExactPdfPageSizeTest, BoxesRewrittenInPlaceTopEdgeKept)
{
    QByteArray pdf =
        "1 0 obj\n/MediaBox [0 0 232.000000 482.000000]\nendobj\n"
        "2 0 obj\n/MediaBox [0 0 232.000000 482.000000]\nendobj\n";
    const qsizetype size = pdf.size();
    ASSERT_TRUE(SetExactPdfPageSize(pdf, QSizeF(82, 170)));
    EXPECT_EQ(pdf.size(), size);  // no offset of the cross-reference table moves
    EXPECT_EQ(pdf.count("/MediaBox [0 0.110 232.441 482.000  ]"), 2) << pdf.toStdString();

    // Too short to hold the exact figures: left as it is.
    QByteArray other = "/MediaBox [0 0 595 842]";
    EXPECT_FALSE(SetExactPdfPageSize(other, QSizeF(210, 297)));
    EXPECT_EQ(other, QByteArray("/MediaBox [0 0 595 842]"));
    QByteArray none = "no page here";
    EXPECT_FALSE(SetExactPdfPageSize(none, QSizeF(210, 297)));
    EXPECT_EQ(none, QByteArray("no page here"));
}

class PrinterPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_printer_page";
            static char* argv[] = {name, nullptr};
            app_ = std::make_unique<QGuiApplication>(argc, argv);
        }
        InstallJapaneseFontSubstitutes();
    }
    static void TearDownTestSuite() { app_.reset(); }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.start(program, arguments);
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static std::unique_ptr<QGuiApplication> app_;
    QTemporaryDir dir_;
};

std::unique_ptr<QGuiApplication> PrinterPageTest::app_;

// The narrow refill, 82 x 170 mm, drawn from 3 mm inside its corner: Qt alone makes the
// page 232 x 482 points (81.84 mm) and would round margins to whole points (3.175 mm).
TEST_F(PrinterPageTest, NarrowRefillExactlyWithTheOriginInsideTheFrame)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const PrintSettings settings = test::DefaultPrintSettings(3);
    const QString path = dir_.filePath(QStringLiteral("narrow.pdf"));
    PdfFileOutput pdf(path);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.PrintPath());
    printer.setPageLayout(RefillPageLayout(settings));
    pdf.SetExactPageSize(PaperOutline(settings));
    {
        ColourTable colours;
        PrinterSurface surface(colours, printer);
        surface.SetPageOrigin(PrintableOrigin(settings));
        surface.StartPage();
        surface.SetFontName(QStringLiteral("ＭＳ ゴシック"));
        surface.SetFontSize(12);
        surface.SetCurrentX(10);
        surface.SetCurrentY(20);
        surface.PrintText(QStringLiteral("X"));
        surface.EndPage();
        surface.EndRun();
        surface.Finish();
    }
    ASSERT_EQ(pdf.Commit(), QString());

    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:       232.441 x 481.89 pts")))
        << info.toStdString();
    const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, "-"});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral(R"re(xMin="([\d.]+)" yMin="([\d.]+)")re")).match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble() * kMmPerPoint, 13, 0.05);
    EXPECT_NEAR(m.captured(2).toDouble() * kMmPerPoint, 23, 0.3);
}

}  // namespace
}  // namespace kv
