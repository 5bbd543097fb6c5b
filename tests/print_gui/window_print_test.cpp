// The print button of the three record windows: the printer question, cancel, the PDF
// file entry, the preview and the messages, with the printer box scripted.

#include "print/dialogs/window_print.h"
#include "print/dialogs/preview_window.h"
#include "records/gui/record_window.h"
#include "support/file_bytes.h"
#include "support/print_defaults.h"
#include "support/record_window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using kv::GameType;
using kv::PrinterChoice;
using kv::RecordWindow;

Q_DECLARE_METATYPE(kv::GameType)

namespace {

struct Window : kv::test::RecordWindowSetup {
    kv::PrintRun run;
    QList<PrinterChoice> answers;  // of the printer box, in order; cancel when empty
    int questions = 0;
    bool enabledWhenAsked = false;
    int preparations = 0;  // of the print run, before anything is printed
    int questionsWhenPrepared = -1;

    explicit Window(GameType game)
    {
        print = kv::test::BibleRefillSettings();
        context.printing = &run;
        run.prepare = [this] {
            ++preparations;
            questionsWhenPrepared = questions;
        };
        run.askPrinter = [this](QWidget*) {
            ++questions;
            enabledWhenAsked = window->isEnabled();
            return answers.isEmpty() ? PrinterChoice{} : answers.takeFirst();
        };
        window.reset(static_cast<RecordWindow*>(kv::CreateRecordWindow(game, context)));
    }
    void Print() { window->ControlAs<QPushButton>(QStringLiteral("Cmd_print"))->click(); }
    QString File(const QString& name) const { return dir.filePath(name); }
};

PrinterChoice Pdf() { return {kv::kPrinterPrint, true, QString()}; }

class WindowPrintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Games_data()
    {
        QTest::addColumn<GameType>("game");
        QTest::newRow("Go") << GameType::Go;
        QTest::newRow("Shogi") << GameType::Shogi;
        QTest::newRow("Chess") << GameType::Chess;
    }

    void CancelDrawsNothing_data() { Games_data(); }
    void CancelDrawsNothing()
    {
        QFETCH(GameType, game);
        Window w(game);
        w.Print();
        QCOMPARE(w.questions, 1);
        QCOMPARE(w.preparations, 1);
        QCOMPARE(w.questionsWhenPrepared, 0);
        QVERIFY(w.enabledWhenAsked);
        QVERIFY(w.window->isEnabled());
        QVERIFY(w.dialogs.shown.isEmpty());
        QVERIFY(w.dialogs.fileRequests.isEmpty());
    }

    void PdfEntryWritesTheNamedFile_data() { Games_data(); }
    void PdfEntryWritesTheNamedFile()
    {
        QFETCH(GameType, game);
        Window w(game);
        w.answers = {Pdf(), Pdf()};
        QDir().mkpath(w.File(QStringLiteral("cards")));
        w.dialogs.chosenFiles = {w.File(QStringLiteral("cards/card")),
                                 w.File(QStringLiteral("cards/back.PDF"))};
        w.Print();
        QVERIFY2(w.dialogs.shown.isEmpty(), qPrintable(w.dialogs.Messages().join(u'\n')));
        const QByteArray pdf = kv::test::ReadAll(w.File(QStringLiteral("cards/card.pdf")));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(w.dialogs.fileRequests.at(0).open, false);
        QVERIFY(w.window->isEnabled());

        // The next save dialog opens in the folder of the last one; ".PDF" is kept.
        w.window->ControlAs<QComboBox>(QStringLiteral("Cmb_men"))->setCurrentIndex(1);
        w.Print();
        QCOMPARE(w.dialogs.fileRequests.at(1).initialDirectory, w.File(QStringLiteral("cards")));
        QVERIFY(kv::test::ReadAll(w.File(QStringLiteral("cards/back.PDF"))).startsWith("%PDF"));
    }

    void FailuresAreToldAndWriteNothing()
    {
        Window w(GameType::Shogi);
        // A folder that does not exist.
        const QString unwritable = w.File(QStringLiteral("no-such/card.pdf"));
        w.answers = {Pdf()};
        w.dialogs.chosenFiles = {unwritable};
        w.Print();
        QCOMPARE(w.dialogs.shown.size(), 1);
        QVERIFY(w.dialogs.shown.at(0).message.contains(unwritable));
        QVERIFY(!QFileInfo::exists(unwritable));
        QVERIFY(w.window->isEnabled());

        // Cancel in the save dialog.
        w.dialogs.shown.clear();
        w.answers = {Pdf()};
        w.Print();
        QVERIFY(w.dialogs.shown.isEmpty());

        // A listing without moves says so and writes no file.
        auto* types = w.window->ControlAs<QComboBox>(QStringLiteral("Cmb_Type"));
        types->setCurrentIndex(1);
        w.answers = {Pdf()};
        w.dialogs.chosenFiles = {w.File(QStringLiteral("listing.pdf"))};
        w.Print();
        QCOMPARE(w.dialogs.shown.size(), 1);
        QVERIFY(w.dialogs.shown.at(0).message.startsWith(
            QStringLiteral("棋譜の手順データが無いので、印刷できません。")));
        QVERIFY(!QFileInfo::exists(w.File(QStringLiteral("listing.pdf"))));

        // No side selected: after the printer question, the not-yet message.
        w.dialogs.shown.clear();
        w.window->ControlAs<QComboBox>(QStringLiteral("Cmb_men"))->setCurrentIndex(-1);
        w.answers = {Pdf()};
        w.dialogs.chosenFiles = {w.File(QStringLiteral("none.pdf"))};
        w.Print();
        QCOMPARE(w.dialogs.shown,
                 (QList<kv::test::RecordedMessage>{
                     {QStringLiteral("まだ印刷できません、要望があったら作ります(^^;"), 48}}));
        QVERIFY(!QFileInfo::exists(w.File(QStringLiteral("none.pdf"))));

        // A printer entry with no destination chosen.
        w.dialogs.shown.clear();
        w.window->ControlAs<QComboBox>(QStringLiteral("Cmb_men"))->setCurrentIndex(0);
        w.answers = {{kv::kPrinterPrint, false, QString()}};
        w.Print();
        QCOMPARE(w.dialogs.Messages(), QStringList{kv::kNoPrinterChosenMessage});
    }

    void PreviewShowsThePageWithTheCardGuide()
    {
        Window w(GameType::Go);
        kv::PreviewWindow preview(w.dialogs);
        preview.SetForceQuit([] {});
        w.run.preview = &preview;
        w.answers = {{kv::kPrinterPreview, false, QString()}};
        bool recordWindowDisabled = false;
        int shown = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &preview, [&] {
            if (!preview.isVisible()) return;
            ++shown;
            recordWindowDisabled = !w.window->isEnabled();
            preview.findChild<QPushButton*>(QStringLiteral("Cmd_ok"))->click();
        });
        poll.start(5);
        w.Print();
        QCOMPARE(shown, 1);
        QVERIFY(recordWindowDisabled);
        QVERIFY(w.window->isEnabled());
        // Two bible refills go on an A4 sheet: the card shows its own cut lines.
        QCOMPARE(preview.Guide().kind, 0);
        QVERIFY(w.dialogs.fileRequests.isEmpty());

        // A5 fills the sheet alone and gets the outline guide of its card.
        w.print = kv::test::DefaultPrintSettings(5);
        w.answers = {{kv::kPrinterPreview, false, QString()}};
        w.Print();
        QCOMPARE(shown, 2);
        QCOMPARE(preview.Guide().kind, 1);
        QCOMPARE(preview.Guide().width, double(w.print.cardWidth));
        QCOMPARE(preview.Guide().margin, double(w.print.bindingMargin));
        QCOMPARE(preview.Guide().height, double(w.print.usableHeight));
    }

    void PdfNamesGetTheirExtension()
    {
        QCOMPARE(kv::PdfFileName(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(kv::PdfFileName(QStringLiteral("/tmp/a.Pdf")), QStringLiteral("/tmp/a.Pdf"));
        QCOMPARE(kv::PdfFileName(QStringLiteral("/tmp/a.pdf.txt")),
                 QStringLiteral("/tmp/a.pdf.txt.pdf"));
    }
};

}  // namespace

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
