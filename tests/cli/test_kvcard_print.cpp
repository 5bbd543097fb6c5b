// kvcard print: a Shogi card into a PDF file, as a user would run it.

#include "kvcard_runner.h"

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

}  // namespace
