// Printing to a private CUPS server: the printer box lists its queues with the default
// selected and makes a chosen one the user's default; a print lands as jobs, one per
// page in job mode 1 and one for all pages in job mode 0; a queue that is gone or
// refuses jobs is reported.

#include "print/dialogs/printer_box.h"
#include "print/dialogs/window_print.h"
#include "print/gui/cups_printers.h"
#include "support/file_bytes.h"
#include "support/print_defaults.h"
#include "support/private_cupsd.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using kv::PrinterBox;
using kv::test::PrivateCupsd;

namespace {

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// A Shogi card whose move listing fills two bible pages.
kv::CardControls LongGame()
{
    kv::CardControls card;
    card.title = QStringLiteral("長い棋譜");
    QString moves;
    for (int i = 0; i < 60; ++i) moves += QStringLiteral("A歩7776V歩3334");
    card.biko[5] = moves;
    return card;
}

class CupsPrintingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateCupsd> cupsd_;
    kv::PrintSettings settings_ = kv::test::BibleRefillSettings();

    QString Lpoptions() const
    {
        return QString::fromUtf8(kv::test::ReadAll(cupsd_->UserLpoptions()));
    }

    // Prints the card as the window does, to the queue, and returns the messages.
    QStringList PrintTo(const QString& queue, int jobMode, const kv::CardControls& card,
                        int typeIndex, const kv::PrintSettings* settings = nullptr)
    {
        kv::test::ScriptedDialogs dialogs;
        kv::PrintRun run;
        run.jobMode = jobMode;
        run.askPrinter = [&](QWidget*) {
            return kv::PrinterChoice{kv::kPrinterPrint, false, queue};
        };
        kv::RunWindowPrint(nullptr, run, settings ? *settings : settings_, kv::GameType::Shogi,
                           card, typeIndex, 0, dialogs, {});
        return dialogs.Messages();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!PrivateCupsd::Installed()) QSKIP("cupsd (Debian cups) is not installed");
        cupsd_ = std::make_unique<PrivateCupsd>();
        QString why;
        QVERIFY2(cupsd_->Start({QStringLiteral("kvtest-a"), QStringLiteral("kvtest-b"),
                                QStringLiteral("kvtest-closed")},
                               QStringLiteral("kvtest-b"), &why),
                 qPrintable(why));
        QVERIFY(cupsd_->Admin(QStringLiteral("cupsreject"), {QStringLiteral("kvtest-closed")}));
    }

    void init() { QFile::remove(cupsd_->UserLpoptions()); }

    void BoxListsTheQueuesWithTheDefaultSelected()
    {
        int flag = 1;
        PrinterBox box(flag, nullptr);
        auto* combo = box.findChild<QComboBox*>(QStringLiteral("Combo1"));
        QCOMPARE(Items(combo), QStringList({QStringLiteral("kvtest-a"), QStringLiteral("kvtest-b"),
                                            QStringLiteral("kvtest-closed"), kv::kPdfFileEntry}));
        QCOMPARE(combo->currentText(), QStringLiteral("kvtest-b"));
        QCOMPARE(box.Choice().destination, QStringLiteral("kvtest-b"));
        // Opening the box writes nothing.
        QVERIFY(!QFile::exists(cupsd_->UserLpoptions()));
    }

    void ChoosingAQueueMakesItTheUsersDefault()
    {
        {
            int flag = 1;
            PrinterBox box(flag, nullptr);
            auto* combo = box.findChild<QComboBox*>(QStringLiteral("Combo1"));
            combo->setCurrentIndex(0);
            Q_EMIT combo->activated(0);
            QVERIFY2(Lpoptions().contains(QStringLiteral("Default kvtest-a")),
                     qPrintable(Lpoptions()));

            // Neither a queue that refuses jobs nor the PDF entry becomes the default.
            for (int i : {2, 3}) {
                combo->setCurrentIndex(i);
                Q_EMIT combo->activated(i);
                QCOMPARE(combo->currentIndex(), i);
            }
            QVERIFY(Lpoptions().contains(QStringLiteral("Default kvtest-a")));
            QVERIFY(!Lpoptions().contains(QStringLiteral("kvtest-closed")));
            QVERIFY(box.Choice().pdfFile);
        }
        // The next box starts on the new default.
        int flag = 1;
        PrinterBox again(flag, nullptr);
        QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(),
                 QStringLiteral("kvtest-a"));
    }

    void ButtonsKeysAndTheConfirmationBox()
    {
        struct Case {
            const char* name;
            std::function<void(PrinterBox&)> act;
            int result;
        };
        const Case cases[] = {
            {"Enter", [](PrinterBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
            {"Esc", [](PrinterBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, 0},
            {"preview",
             [](PrinterBox& b) {
                 b.findChild<QPushButton*>(QStringLiteral("cmd_run(2)"))->click();
             },
             2},
            {"cancel",
             [](PrinterBox& b) {
                 b.findChild<QPushButton*>(QStringLiteral("cmd_run(0)"))->click();
             },
             0},
            {"close box", [](PrinterBox& b) { b.close(); }, 0},
        };
        int flag = 0;
        for (const Case& c : cases) {
            PrinterBox box(flag, nullptr);
            bool shownFlag = true;
            QTimer::singleShot(0, &box, [&] {
                auto* check = box.findChild<QCheckBox*>(QStringLiteral("Chk_kakunin_msg"));
                shownFlag = check->isChecked();
                c.act(box);
            });
            box.exec();
            QCOMPARE(box.Result(), c.result);
            QVERIFY2(!shownFlag, c.name);  // the flag's value, not the design-time tick
        }
        PrinterBox box(flag, nullptr);
        box.show();
        box.findChild<QCheckBox*>(QStringLiteral("Chk_kakunin_msg"))->click();
        QCOMPARE(flag, 1);
    }

    void JobsArriveOnePerPageInModeOneAndAllInOneInModeZero()
    {
        // A5 fills its A4 sheet alone, so every refill page is a sheet of its own.
        const kv::PrintSettings a5 = kv::test::DefaultPrintSettings(5);
        const int before = int(cupsd_->Jobs().size());
        QCOMPARE(PrintTo(QStringLiteral("kvtest-a"), 1, LongGame(), 1, &a5), QStringList());
        QList<kv::test::CupsJobInfo> jobs = cupsd_->Jobs().mid(before);
        QCOMPARE(jobs.size(), 2);
        for (const auto& job : jobs) {
            QCOMPARE(job.queue, QStringLiteral("kvtest-a"));
            QCOMPARE(job.pages, 1);
            QCOMPARE(job.title, QStringLiteral("長い棋譜"));
        }

        QCOMPARE(PrintTo(QStringLiteral("kvtest-b"), 0, LongGame(), 1, &a5), QStringList());
        jobs = cupsd_->Jobs().mid(before + 2);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.at(0).pages, 2);

        // A board card is one page, one job.
        QCOMPARE(PrintTo(QStringLiteral("kvtest-b"), 1, LongGame(), 0), QStringList());
        jobs = cupsd_->Jobs().mid(before + 3);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.at(0).pages, 1);

        // Two bible refills fit on A4: both pages of the listing share one sheet.
        QCOMPARE(PrintTo(QStringLiteral("kvtest-a"), 1, LongGame(), 1), QStringList());
        jobs = cupsd_->Jobs().mid(before + 4);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.at(0).pages, 1);
    }

    void AQueueGoneOrRefusingIsReported()
    {
        const int before = int(cupsd_->Jobs().size());
        QVERIFY(cupsd_->Admin(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), QStringLiteral("kvtest-gone"), QStringLiteral("-E"),
             QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-m"),
             QStringLiteral("raw")}));
        QVERIFY(cupsd_->Admin(QStringLiteral("lpadmin"),
                              {QStringLiteral("-x"), QStringLiteral("kvtest-gone")}));
        QStringList messages = PrintTo(QStringLiteral("kvtest-gone"), 1, LongGame(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).contains(QStringLiteral("「kvtest-gone」")),
                 qPrintable(messages.at(0)));

        messages = PrintTo(QStringLiteral("kvtest-closed"), 1, LongGame(), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.at(0).contains(QStringLiteral("「kvtest-closed」")));
        QCOMPARE(cupsd_->Jobs().size(), before);
    }

    void TheDefaultPrintersLeftMarginOnA4()
    {
        // Raw queues know no paper.
        QVERIFY(!kv::DefaultPrinterLeftOffsetMm());
        // The sample DeskJet driver keeps 18 points free at the left of A4.
        if (!cupsd_->Admin(
                QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), QStringLiteral("kvtest-deskjet"), QStringLiteral("-E"),
                 QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-m"),
                 QStringLiteral("drv:///sample.drv/deskjet.ppd")})) {
            QSKIP("the sample drivers of cups are not installed");
        }
        QVERIFY(kv::MakeDefaultDestination(QStringLiteral("kvtest-deskjet")));
        const std::optional<double> left = kv::DefaultPrinterLeftOffsetMm();
        QVERIFY(left.has_value());
        QVERIFY2(qAbs(*left - 18 * 25.4 / 72) < 0.01, qPrintable(QString::number(*left)));
        QVERIFY(cupsd_->Admin(QStringLiteral("lpadmin"),
                              {QStringLiteral("-x"), QStringLiteral("kvtest-deskjet")}));
    }
};

}  // namespace

QTEST_MAIN(CupsPrintingTest)
#include "cups_printing_test.moc"
