// Without a CUPS server (CUPS_SERVER names a socket nobody listens on): the printer box
// says so at once, the start-up margin query gives up at once and a job is refused with
// a message naming the queue.

#include "print/dialogs/printer_box.h"
#include "print/gui/cups_printers.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QtTest>

namespace {

class CupsAbsentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void BoxSaysNoPrinterAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        int flag = 1;
        kv::PrinterBox box(flag, nullptr);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        auto* combo = box.findChild<QComboBox*>(QStringLiteral("Combo1"));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), kv::kNoPrinterEntry);
        QCOMPARE(combo->itemText(1), kv::kPdfFileEntry);
        QCOMPARE(combo->currentIndex(), 0);
        // Choosing the entry changes nothing; the PDF entry still prints into a file.
        Q_EMIT combo->activated(0);
        QVERIFY(box.Choice().destination.isEmpty());
        combo->setCurrentIndex(1);
        QVERIFY(box.Choice().pdfFile);
    }

    void NothingWaitsForTheServer()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!kv::DefaultPrinterLeftOffsetMm());
        QVERIFY(!kv::ListCupsDestinations().serverAnswered);
        QVERIFY(!kv::MakeDefaultDestination(QStringLiteral("any")));
        const kv::CupsJob job = kv::SendPdfJob(QStringLiteral("office"),
                                               QStringLiteral("/dev/null"), QStringLiteral("card"));
        QCOMPARE(job.jobId, 0);
        QVERIFY(job.error.contains(QStringLiteral("「office」")));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    }
};

}  // namespace

QTEST_MAIN(CupsAbsentTest)
#include "cups_absent_test.moc"
