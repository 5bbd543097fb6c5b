// kvcard print --printer: the card sent to a queue of a private CUPS server.

#include "kvcard_runner.h"
#include "support/private_cupsd.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class KvcardPrinter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!kv::test::PrivateCupsd::Installed()) return;
        cupsd_ = new kv::test::PrivateCupsd();
        QString why;
        if (!cupsd_->Start({QStringLiteral("kvcli-a"), QStringLiteral("kvcli-b")},
                           QStringLiteral("kvcli-a"), &why)) {
            startError_ = new QString(why);
        }
    }
    static void TearDownTestSuite()
    {
        delete cupsd_;
        cupsd_ = nullptr;
        delete startError_;
        startError_ = nullptr;
    }

    void SetUp() override
    {
        if (!cupsd_) GTEST_SKIP() << "cupsd (Debian cups) is not installed";
        ASSERT_EQ(startError_, nullptr) << startError_->toStdString();
        const KvcardRun add = Run({"add", "--title", "第2局", "--field", "15=A歩7776V歩3334"});
        ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
        card_ = add.out.trimmed();
    }

    KvcardRun Run(const QStringList& arguments)
    {
        return RunKvcard(QStringList{"--home", dir_.path(), "--game", "SYOGI"} + arguments);
    }

    static kv::test::PrivateCupsd* cupsd_;
    static QString* startError_;
    QTemporaryDir dir_;
    QString card_;
};

kv::test::PrivateCupsd* KvcardPrinter::cupsd_ = nullptr;
QString* KvcardPrinter::startError_ = nullptr;

TEST_F(KvcardPrinter, TheCardArrivesAsAJobOnTheQueue)
{
    const qsizetype before = cupsd_->Jobs().size();
    const KvcardRun run = Run({"print", card_, "--printer", "kvcli-b"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<kv::test::CupsJobInfo> jobs = cupsd_->Jobs().mid(before);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_EQ(jobs.at(0).queue, QStringLiteral("kvcli-b"));
    EXPECT_EQ(jobs.at(0).title, QStringLiteral("第2局"));
    EXPECT_EQ(jobs.at(0).pages, 1);
}

TEST_F(KvcardPrinter, AQueueThatIsMissingOrRefusesIsNamed)
{
    const qsizetype before = cupsd_->Jobs().size();
    KvcardRun run = Run({"print", card_, "--printer", "no-such-queue"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("「no-such-queue」"))) << run.err.toStdString();

    ASSERT_TRUE(cupsd_->Admin(QStringLiteral("cupsreject"), {QStringLiteral("kvcli-a")}));
    run = Run({"print", card_, "--printer", "kvcli-a"});
    EXPECT_TRUE(cupsd_->Admin(QStringLiteral("cupsaccept"), {QStringLiteral("kvcli-a")}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("「kvcli-a」"))) << run.err.toStdString();
    EXPECT_EQ(cupsd_->Jobs().size(), before);

    EXPECT_EQ(
        Run({"print", card_, "--printer", "kvcli-a", "--pdf", dir_.filePath("x.pdf")}).exitCode, 2);
    EXPECT_EQ(Run({"print", card_, "--printer"}).exitCode, 2);
}

}  // namespace
