// kvcard print: a Shogi card into a PDF file, as a user would run it.

#include "kvcard_runner.h"

#include "platform/settings_file.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class KvcardPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
        // A card with the start position (drawn from the empty field) and two moves.
        const KvcardRun add = Run({"add", "--title", "第1局", "--field", "15=A歩7776V歩3334"});
        ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
        card_ = add.out.trimmed();
    }

    KvcardRun Run(const QStringList& arguments)
    {
        return RunKvcard(QStringList{"--home", dir_.path(), "--game", "SYOGI"} + arguments);
    }

    // pdfinfo's "Pages:" and "Page size:" lines.
    static QString Info(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString Pdf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QString card_;
};

TEST_F(KvcardPrint, BoardCardOnA4AndOnTheRefillOutline)
{
    KvcardRun run = Run({"print", card_, "--pdf", Pdf("a4.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QString info = Info(Pdf("a4.pdf"));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // Bible: (88 + 8) x 170 mm, the back side.
    run = Run({"print", card_, "--side", "1", "--size", "0", "--page", "refill", "--pdf",
               Pdf("bible.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    info = Info(Pdf("bible.pdf"));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size:\\s+272(\\.\\d+)? x 48[12](\\.\\d+)? pts")))
        << info.toStdString();
}

TEST_F(KvcardPrint, ProblemsAreReportedWithExitOne)
{
    KvcardRun run = Run({"print", card_, "--side", "2", "--pdf", Pdf("none.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("まだ印刷できません、要望があったら作ります(^^;")));
    EXPECT_FALSE(QFileInfo::exists(Pdf("none.pdf")));

    const QString unwritable = dir_.filePath("no-such-dir/card.pdf");
    run = Run({"print", card_, "--pdf", unwritable});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(unwritable)) << run.err.toStdString();

    EXPECT_EQ(Run({"print", card_}).exitCode, 2);  // no --pdf
    EXPECT_EQ(Run({"print", card_, "--type", "2", "--pdf", Pdf("x.pdf")}).exitCode, 2);
    EXPECT_EQ(Run({"print", "99", "--pdf", Pdf("x.pdf")}).exitCode, 1);  // no card 99
}

// Pages of a PDF and the size of its first page, millimetres.
struct PdfPages {
    int pages = 0;
    double width = 0;
    double height = 0;
};

PdfPages PagesOf(const QString& info)
{
    PdfPages out;
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(info);
    if (pages.hasMatch()) out.pages = pages.captured(1).toInt();
    if (size.hasMatch()) {
        out.width = size.captured(1).toDouble() * 25.4 / 72;
        out.height = size.captured(2).toDouble() * 25.4 / 72;
    }
    return out;
}

// Several cards in one PDF, a page each; imposed, two bibles share an A4 sheet and five
// need three; --filter and --search choose the cards as list and search do.
TEST_F(KvcardPrint, SeveralCardsOnePdfAndImposedOnA4)
{
    const KvcardRun second = Run({"add", "--title", "第2局", "--category", "友人"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QString other = second.out.trimmed();

    KvcardRun run = Run({"print", card_, other, card_, "--pdf", Pdf("three.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    PdfPages pdf = PagesOf(Info(Pdf("three.pdf")));
    EXPECT_EQ(pdf.pages, 3);
    EXPECT_NEAR(pdf.width, 210, 0.01);
    EXPECT_NEAR(pdf.height, 297, 0.01);
    EXPECT_FALSE(run.err.contains(QStringLiteral("cards"))) << "no progress for three cards";

    run = Run({"print", card_, other, card_, other, card_, "--impose", "--size", "0", "--side", "1",
               "--pdf", Pdf("imposed.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PagesOf(Info(Pdf("imposed.pdf"))).pages, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("kvcard: print: 5/5 cards")))
        << run.err.toStdString();

    run = Run({"print", "--search", QStringLiteral("第2局"), "--pdf", Pdf("found.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PagesOf(Info(Pdf("found.pdf"))).pages, 1);
    run = Run({"print", "--filter", QStringLiteral("全て"), "--pdf", Pdf("all.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PagesOf(Info(Pdf("all.pdf"))).pages, 2);

    // The refill page is the exact outline: narrow 82 x 170 mm, not 81.84 mm.
    run = Run({"print", card_, "--size", "3", "--page", "refill", "--pdf", Pdf("narrow.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    pdf = PagesOf(Info(Pdf("narrow.pdf")));
    EXPECT_NEAR(pdf.width, 82, 0.001);
    EXPECT_NEAR(pdf.height, 170, 0.001);

    EXPECT_EQ(Run({"print", card_, "--impose", "--page", "refill", "--pdf", Pdf("x.pdf")}).exitCode,
              2);
    EXPECT_EQ(Run({"print", "--search", "nothing-like-this", "--pdf", Pdf("x.pdf")}).exitCode, 1);
    run = Run({"print", card_, "--impose", "--size", "10", "--pdf", Pdf("a3.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(Pdf("a3.pdf")));
    // A listing of a card without moves names the card.
    run = Run({"print", card_, other, "--type", "1", "--pdf", Pdf("listing.pdf")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("カード %1").arg(other))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pdf("listing.pdf")));
}

// Each odd setting gives its key and no PDF, and the settings file stays as it was.
TEST_F(KvcardPrint, BadSettingsAreNamedAndNothingIsWritten)
{
    const struct {
        const char* section;  // empty: the main section
        const char* key;
        const char* value;
        const char* named;
    } cases[] = {
        {"", "YOUSI", "99", "[kvgame] YOUSI = 99"},
        {"SIZE_BIBLE", "HEIGHT", "0", "[SIZE_BIBLE] HEIGHT = 0"},
        {"SIZE_BIBLE", "WIDTH", "-50", "[SIZE_BIBLE] WIDTH = -50"},
        {"SIZE_BIBLE", "LEFT", "120", "[SIZE_BIBLE] LEFT = 120"},
        {"SIZE_BIBLE", "FOOT_HEIGHT", "0", "[SIZE_BIBLE] FOOT_HEIGHT = 0"},
        {"SIZE_BIBLE", "DATA_FONTSIZE", "0", "[SIZE_BIBLE] DATA_FONTSIZE = 0"},
    };
    const QString ini = dir_.filePath(QStringLiteral("kvgame.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        kv::SettingsFile settings(ini, QStringLiteral("kvgame"));
        const QString section = QString::fromUtf8(c.section);
        const QString key = QString::fromUtf8(c.key);
        const QString before = settings.ReadSetting(section, key);
        ASSERT_TRUE(settings.WriteSetting(section, key, QString::fromUtf8(c.value)));
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();

        const KvcardRun run = Run({"print", card_, "--pdf", Pdf("bad.pdf")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.named))) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Pdf("bad.pdf")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), stored);
        file.close();
        ASSERT_TRUE(settings.WriteSetting(section, key, before));
    }
}

}  // namespace
