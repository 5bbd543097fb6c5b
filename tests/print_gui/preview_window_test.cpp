// The preview window: the page picture at A4 proportions, the scroll range, the guide
// kinds and the force-quit question.

#include "print/dialogs/preview_window.h"

#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using kv::PreviewWindow;

namespace {

class PreviewWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void PageIsA4PortraitAndScrollsToItsBottomEdge()
    {
        kv::test::ScriptedDialogs dialogs;
        PreviewWindow w(dialogs);
        w.show();
        auto* pic1 = w.findChild<QLabel*>(QStringLiteral("Pic1"));
        auto* pic2 = w.findChild<QFrame*>(QStringLiteral("Pic2"));
        auto* bar = w.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        QVERIFY(pic1 && pic2 && bar);
        QVERIFY(qAbs(pic1->height() / double(pic1->width()) - 297.0 / 210.0) < 0.01);
        QVERIFY(qAbs(w.PageMm().height() / w.PageMm().width() - 297.0 / 210.0) < 0.01);
        QVERIFY(bar->isEnabled());
        QCOMPARE(bar->pageStep(), bar->maximum() / 2);
        QCOMPARE(bar->singleStep(), bar->maximum() / 4);
        QVERIFY(w.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->isHidden());

        bar->setValue(bar->maximum());
        const int bottom = pic1->geometry().bottom();
        QVERIFY2(qAbs(bottom - pic2->contentsRect().bottom()) <= 3,
                 qPrintable(QStringLiteral("page bottom %1, viewport %2")
                                .arg(bottom)
                                .arg(pic2->contentsRect().bottom())));

        // The wheel over the page scrolls it back up.
        QWheelEvent wheel(QPointF(10, 10), pic1->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pic1, &wheel);
        QVERIFY(bar->value() < bar->maximum());
    }

    void GuideKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<bool>("marks");
        QTest::newRow("none, ticked") << 0 << true << false << false;
        QTest::newRow("card, ticked") << 1 << true << true << false;
        QTest::newRow("card, not ticked") << 1 << false << false << false;
        QTest::newRow("postcard, not ticked") << 10 << false << true << true;
    }
    void GuideKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, ticked);
        QFETCH(bool, outline);
        QFETCH(bool, marks);
        kv::test::ScriptedDialogs dialogs;
        PreviewWindow w(dialogs);
        w.SetGuide({kind, 88, 8, 167});
        w.show();
        auto* waku = w.findChild<QCheckBox*>(QStringLiteral("Chk_waku"));
        if (waku->isChecked() != ticked) waku->click();
        auto* shape1 = w.findChild<QWidget*>(QStringLiteral("Shape1"));
        QCOMPARE(shape1->isVisibleTo(&w), outline);
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Shape2(0)"))->isVisibleTo(&w), marks);
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Shape2(1)"))->isVisibleTo(&w), marks);
        if (kind == 1) {
            // Card width plus binding margin by the usable height, in the page's millimetres.
            const double pxPerMm = shape1->parentWidget()->width() / w.PageMm().width();
            QVERIFY(qAbs(shape1->width() - 96 * pxPerMm) <= 1);
            QVERIFY(qAbs(shape1->height() - 167 * pxPerMm) <= 1);
        }
    }

    void ForceQuitAsksFirst()
    {
        kv::test::ScriptedDialogs dialogs;
        PreviewWindow w(dialogs);
        int quits = 0;
        w.SetForceQuit([&] { ++quits; });
        w.show();
        auto* end = w.findChild<QPushButton*>(QStringLiteral("cmd_end"));
        dialogs.confirmAnswers = {false, true};
        end->click();
        QCOMPARE(quits, 0);
        QVERIFY(w.isVisible());
        QCOMPARE(dialogs.shown.at(0),
                 kv::test::RecordedMessage(QStringLiteral("ソフトを強制終了します"), 257));
        end->click();
        QCOMPARE(quits, 1);
    }

    void ShowPageWaitsForOk()
    {
        kv::test::ScriptedDialogs dialogs;
        PreviewWindow w(dialogs);
        QImage page(100, 141, QImage::Format_RGB32);
        page.fill(Qt::red);
        bool shownModally = false;
        QTimer::singleShot(0, &w, [&] {
            shownModally = w.isVisible() && w.isModal();
            w.findChild<QPushButton*>(QStringLiteral("Cmd_ok"))->click();
        });
        w.ShowPage(page);
        QVERIFY(shownModally);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("Pic1"))->pixmap().isNull());
    }
};

}  // namespace

QTEST_MAIN(PreviewWindowTest)
#include "preview_window_test.moc"
